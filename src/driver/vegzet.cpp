/*
 * Prints a message, calls Szunet with the status and exits with it.
 */
#include <cstdlib>
#include <iostream>

#include "driver/driver.h"
#include "driver/platform.h"

[[noreturn]] void Vegzet(const char* uzenet, int statusz) {
  std::cout << uzenet << std::endl;
  Szunet(statusz);
  std::exit(statusz);
}

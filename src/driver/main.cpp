#include <cstdlib>
#include <fstream>
#include <iostream>

#include "driver/driver.h"
#include "driver/platform.h"
#include "engine/lossless.h"

[[noreturn]] void Vegzet(const char* uzenet, int statusz) {
  std::cout << uzenet << std::endl;
  Szunet();
  std::exit(statusz);
}

int main(int argc, char** argv) {
  if (argc < 3) Vegzet("Hianyzo parameter(ek)!", 1);

  std::ifstream be;
  Megnyit(be, argv[1]);
  Beolvas(be);
  Felepit();
  Chase();
  Kiiras(be, argv[1], argv[2], Verdikt());
  return 0;
}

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

  // Binary mode: line ends are cut by the reader, the same on every platform.
  std::ifstream be(argv[1], std::ios::in | std::ios::binary);
  // A directory opens on some systems but cannot be read; a first read tells.
  if (!be || (be.peek(), be.bad())) Vegzet("A megadott fajlt nem talalom!", 2);
  be.clear();

  Beolvas(be);
  Felepit();
  return 0;
}

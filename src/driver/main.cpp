#include <fstream>

#include "driver/driver.h"
#include "engine/lossless.h"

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

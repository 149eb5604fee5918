#include <new>

#include "driver/driver.h"
#include "driver/platform.h"

int main(int argc, char** argv) {
  Indul();
  if (argc < 3) Vegzet("Hianyzo parameter(ek)!", 1);
  try {
    Futas(argv[1], argv[2]);
  } catch (const std::bad_alloc&) {
    Vegzet("Nincs eleg memoria!", 4);
  }
  return 0;
}

#include <new>

#include "driver/driver.h"
#include "driver/platform.h"

#ifdef _WIN32
// The MinGW start-up expands wildcard patterns in the arguments, as a Unix
// shell does: `lossless ex*.txt out.txt` names the one matching file.
int _dowildcard = -1;
#endif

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

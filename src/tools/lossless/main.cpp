#include <cstring>
#include <iostream>
#include <new>

#include "driver/driver.h"
#include "driver/platform.h"
#include "szavak/figyelmeztet.h"
#include "szavak/konzol.h"
#include "szavak/parancs.h"

#ifdef _WIN32
// The MinGW start-up expands wildcard patterns in the arguments, as a Unix
// shell does: `lossless ex*.txt out.txt` names the one matching file.
int _dowildcard = -1;
#endif

namespace {

// The input's warnings on standard error, as lossless-explain words them:
// the console and the result file stay as they always were.
void Figyel(const std::vector<tipFigyelmeztetes>& figyelmeztetesek) {
  Figyelmeztet(std::cerr, "lossless", figyelmeztetesek);
}

}  // namespace

int main(int argc, char** argv) {
  Indul();
  // A file named like an option is still reachable as ./--help.
  for (int i = 1; i < argc; ++i) {
    const bool sugo = std::strcmp(argv[i], "--help") == 0;
    if (sugo || std::strcmp(argv[i], "--version") == 0) {
      nyelv = AlapNyelv();
      std::cout << (sugo ? Sugo(tipSzo::kLHasznalat, tipSzo::kLHibak)
                         : Valtozat("lossless", tipSzo::kLValtozat))
                << std::flush;
      return 0;
    }
  }
  if (argc < 3) Vegzet("Hianyzo parameter(ek)!", 1);
  // A wildcard that matched more than one file would otherwise make one input
  // the result of another.
  if (argc > 3) Vegzet("Tul sok parameter!", 1);
  nyelv = AlapNyelv();
  KonzolraIr(std::cerr);
  try {
    Futas(argv[1], argv[2], Figyel);
  } catch (const std::bad_alloc&) {
    Vegzet("Nincs eleg memoria!", 4);
  }
  return 0;
}

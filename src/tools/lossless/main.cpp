#include <cstring>
#include <iostream>
#include <new>

#include "driver/driver.h"
#include "driver/platform.h"
#include "szavak/figyelmeztet.h"
#include "szavak/konzol.h"

#ifdef _WIN32
// The MinGW start-up expands wildcard patterns in the arguments, as a Unix
// shell does: `lossless ex*.txt out.txt` names the one matching file.
int _dowildcard = -1;
#endif

namespace {

const char kHasznalat[] =
    "Hasznalat: lossless BEMENET EREDMENY\n"
    "A BEMENET fajl egy felbontas semait es a funkcionalis fuggosegeket sorolja\n"
    "fel; az EREDMENY fajlba a feladat es a valasz kerul: \"vesztesegmentes\" vagy\n"
    "\"nem vesztesegmentes\".\n"
    "  --help     ez a leiras\n"
    "  --version  a program valtozata\n";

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
    if (std::strcmp(argv[i], "--help") == 0) {
      std::cout << kHasznalat << std::flush;
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::cout << "lossless " LOSSLESS_VERSION "\n" << std::flush;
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

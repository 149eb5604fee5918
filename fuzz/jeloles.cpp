// The notation reader in memory: the first byte picks a problem or an
// answer (over the attributes A to F: a decomposition's, a task's sets or
// its dependencies), the language, and whether the
// reading is explained as JSON; the rest is the text. Traps on an exception
// other than running out of memory, a sentence that is not UTF-8, a
// reading numbered with columns out of range or out of order, and an
// explanation of the reading that breaks tests/explain_schema.json.
#include <cstdint>
#include <cstdio>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/lossless.h"
#include "explain/forma.h"
#include "jeloles/jeloles.h"
#include "json.h"
#include "szavak/szotar.h"
#include "szavak/utf8.h"

namespace {

tipJson sema;

void Elvar(bool igaz, const std::string& miert, const std::string& mi) {
  if (igaz) return;
  std::fprintf(stderr, "%s\n--- on ---\n%s\n", miert.c_str(), mi.c_str());
  __builtin_trap();
}

// A scheme's columns ascending, once each; a side's in its order, 0 for a
// name no scheme has.
void Sorrendben(const std::vector<int32_t>& oszlopok, int32_t n, bool szigoru, bool nulla,
                const std::string& bemenet) {
  for (size_t i = 0; i < oszlopok.size(); ++i) {
    Elvar(oszlopok[i] >= (nulla ? 0 : 1) && oszlopok[i] <= n, "a column out of range", bemenet);
    Elvar(!szigoru || i == 0 || oszlopok[i - 1] < oszlopok[i], "columns out of order", bemenet);
  }
}

void Olvasott(const tipOlvasat& o, const std::string& bemenet) {
  for (const tipJelzes& j : o.jelzesek) Elvar(Ervenyes(JelzesMondat(j)), "a note not UTF-8", bemenet);
  if (!o.jo()) {
    const std::string m = HibaMondat(o.hiba);
    Elvar(!m.empty() && Ervenyes(m), "a refusal not UTF-8", bemenet);
    Elvar(Ervenyes(Javaslat(o.hiba)), "a suggestion not UTF-8", bemenet);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sema = SemaFajl(LOSSLESS_SCHEMA);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  if (meret == 0) return 0;
  const unsigned valaszto = adat[0];
  const std::string bemenet(reinterpret_cast<const char*>(adat) + 1, meret - 1);
  nyelv = (valaszto & 2) != 0 ? tipNyelv::kMagyar : tipNyelv::kAngol;
  run = tipRun{};
  try {
    if ((valaszto & 1) != 0) {
      const std::vector<std::string> nevek = {"A", "B", "C", "D", "E", "F"};
      const tipValaszFajta mit = (valaszto & 8) != 0   ? tipValaszFajta::kHalmazok
                                 : (valaszto & 16) != 0 ? tipValaszFajta::kFuggosegek
                                                        : tipValaszFajta::kSemak;
      const tipOlvasat o = ValaszOlvasat(bemenet, nevek, mit);
      Olvasott(o, bemenet);
      return 0;
    }
    const tipOlvasat o = Olvasat(bemenet);
    Olvasott(o, bemenet);
    if (!o.jo()) return 0;
    const tipFeladat f = FeladatOlvasva(o);
    Elvar(f.k() == static_cast<int32_t>(o.semak.size()), "schemes lost in numbering", bemenet);
    for (const tipSema& s : f.semak) Sorrendben(s.oszlopok, f.n(), true, false, bemenet);
    for (const tipFugg& d : f.fuggosegek) {
      Sorrendben(d.balo, f.n(), false, true, bemenet);
      Sorrendben(d.jobbo, f.n(), false, true, bemenet);
    }


    if ((valaszto & 4) != 0) {
      std::ostringstream ki;
      Magyarazat(f, "json", tipBeallitas(), ki);
      tipJson ertek;
      std::string hiba;
      Elvar(JsonOlvas(ki.str(), ertek, hiba), "JSON: " + hiba, ki.str());
      Elvar(SemaSzerint(sema, sema, ertek, hiba), "schema: " + hiba, ki.str());
    }
  } catch (const std::bad_alloc&) {
  }
  return 0;
}

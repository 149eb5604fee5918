#include <algorithm>
#include <string>

#include "engine/lossless.h"
#include "explain/minoseg.h"

namespace {

// The columns of a name list, or false when a name has none.
bool Oszlopai(const std::string& lista, bool teljes, tipOszlopok& oszlopok) {
  bool mind = true;
  Nevenkent(lista, teljes, [&](std::string_view nev) {
    const auto it = run.A_set.find(std::string(nev));
    if (it == run.A_set.end()) {
      mind = false;
    } else {
      oszlopok.push_back(it->second);
    }
  });
  std::sort(oszlopok.begin(), oszlopok.end());
  oszlopok.erase(std::unique(oszlopok.begin(), oszlopok.end()), oszlopok.end());
  return mind;
}

}  // namespace

tipMinosegBe MinosegBe() {
  tipMinosegBe be;
  be.n = run.n;
  for (const std::string& sema : run.R_set) {
    be.semak.emplace_back();
    Oszlopai(sema, true, be.semak.back());
  }
  for (int32_t l = 1; l <= run.m; ++l) {
    tipFuggo f{l, {}, {}};
    if (Oszlopai(run.F[l].left, false, f.bal) && Oszlopai(run.F[l].right, false, f.jobb)) {
      be.fuggosegek.push_back(std::move(f));
    } else {
      be.kihagyott.push_back(l);
    }
  }
  return be;
}

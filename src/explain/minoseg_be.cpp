#include <algorithm>

#include "explain/forma.h"

namespace {

// The columns, ascending and once each, or false when a name has none.
bool Oszlopai(const std::vector<int32_t>& nevek, tipOszlopok& oszlopok) {
  oszlopok = nevek;
  std::sort(oszlopok.begin(), oszlopok.end());
  oszlopok.erase(std::unique(oszlopok.begin(), oszlopok.end()), oszlopok.end());
  return oszlopok.empty() || oszlopok.front() != 0;
}

}  // namespace

std::vector<tipFuggosor> Fuggosorok(const tipFeladat& f) {
  std::vector<tipFuggosor> sorok;
  for (const tipFugg& d : f.fuggosegek) sorok.push_back({&d, false});
  for (const tipFugg& d : f.tobbertekuek) sorok.push_back({&d, true});
  std::stable_sort(sorok.begin(), sorok.end(), [](const tipFuggosor& a, const tipFuggosor& b) {
    return a.fugg->sor < b.fugg->sor;
  });
  return sorok;
}

tipMinosegBe MinosegBe(const tipFeladat& f) {
  tipMinosegBe be;
  be.n = f.n();
  for (const tipSema& s : f.semak) be.semak.push_back(s.oszlopok);
  const std::vector<tipFuggosor> sorok = Fuggosorok(f);
  for (size_t l = 0; l < sorok.size(); ++l) {
    const tipFugg& d = *sorok[l].fugg;
    const bool tobbes = sorok[l].tobbes;
    tipFuggo fuggo{static_cast<int32_t>(l + 1), {}, {}};
    if (!Oszlopai(d.balo, fuggo.bal) || !Oszlopai(d.jobbo, fuggo.jobb)) {
      be.kihagyott.push_back(fuggo.index);
    } else if (tobbes) {
      be.tobbesek.push_back({fuggo.index, std::move(fuggo.bal), std::move(fuggo.jobb)});
    } else {
      be.fuggosegek.push_back(std::move(fuggo));
    }
  }
  return be;
}

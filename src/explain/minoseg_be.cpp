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

tipMinosegBe MinosegBe(const tipFeladat& f, bool tobbes) {
  tipMinosegBe be;
  be.n = f.n();
  for (const tipSema& s : f.semak) be.semak.push_back(s.oszlopok);
  // Numbered as the explanation numbers them, multivalued ones among them.
  std::vector<tipEgyFugg> mind;
  if (tobbes) {
    mind = Fuggosegei(f);
  } else {
    for (const tipFugg& d : f.fuggosegek) mind.push_back({&d, false});
  }
  for (size_t l = 0; l < mind.size(); ++l) {
    const tipFugg& d = *mind[l].d;
    tipFuggo fuggo{static_cast<int32_t>(l + 1), {}, {}};
    if (!Oszlopai(d.balo, fuggo.bal) || !Oszlopai(d.jobbo, fuggo.jobb)) {
      be.kihagyott.push_back(fuggo.index);
    } else if (mind[l].tobb) {
      be.tobbesek.push_back({fuggo.index, std::move(fuggo.bal), std::move(fuggo.jobb)});
    } else {
      be.fuggosegek.push_back(std::move(fuggo));
    }
  }
  return be;
}

void KetTobb(tipMinoseg& q, const tipMinosegBe& be) {
  const std::vector<tipTobbes>& tobbesek = be.tobbesek;
  if (q.ket.empty() || tobbesek.empty()) return;
  tipKetSema& k = q.ket[0];
  const tipHalmaz r1(be.n, be.semak[0]), r2(be.n, be.semak[1]), metszet(be.n, k.metszet);
  const tipHalmaz lezart = TLezar(be.n, be.fuggosegek, tobbesek, metszet);
  k.lezart = lezart.lista();
  k.elso = (r1 - r2).resze(lezart);
  k.masodik = (r2 - r1).resze(lezart);
  k.tobb = true;
  for (const tipHalmaz& b : Bazis(be.n, be.fuggosegek, tobbesek, metszet)) k.bazis.push_back(b.lista());
  k.tobbkovet = TobbKovet(be.n, be.fuggosegek, tobbesek, metszet, r1 - r2);
}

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

tipMinosegBe MinosegBe(const tipFeladat& f) {
  tipMinosegBe be;
  be.n = f.n();
  for (const tipSema& s : f.semak) be.semak.push_back(s.oszlopok);
  // Numbered as the explanation numbers them, multivalued ones among them.
  const std::vector<tipEgyFugg> mind = Fuggosegei(f);
  for (size_t l = 0; l < mind.size(); ++l) {
    const tipFugg& d = *mind[l].d;
    if (mind[l].tobb) {
      const auto nulla = [](const std::vector<int32_t>& v) { return std::find(v.begin(), v.end(), 0) != v.end(); };
      if (nulla(d.balo) || nulla(d.jobbo)) be.kihagyott.push_back(static_cast<int32_t>(l + 1));
      continue;
    }
    tipFuggo fuggo{static_cast<int32_t>(l + 1), {}, {}};
    if (Oszlopai(d.balo, fuggo.bal) && Oszlopai(d.jobbo, fuggo.jobb)) {
      be.fuggosegek.push_back(std::move(fuggo));
    } else {
      be.kihagyott.push_back(fuggo.index);
    }
  }
  return be;
}

void KetTobb(tipMinoseg& q, const tipMinosegBe& be, const std::vector<tipTobbes>& tobbesek) {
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

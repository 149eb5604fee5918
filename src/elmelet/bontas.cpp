// The BCNF decomposition: a scheme that breaks BCNF by X -> Y is split into
// X ∪ Y and the rest with X, until every scheme is in BCNF. Which violation
// splits a scheme decides the result, so the choice is fixed and told: the
// first dependency of the cover that lies within the scheme and breaks BCNF
// there; failing that, the first found from closures, attribute by
// attribute in column order.
#include <algorithm>

#include "elmelet/elmelet.h"

namespace {

class tipVizsgalo {
 public:
  tipVizsgalo(int32_t n, const std::vector<tipFuggo>& f, const tipFedes& fedes)
      : n_(n), l_(n, f), fedes_(fedes) {}

  // X of a violation of BCNF in r, 1; or 0 when r is in BCNF; or -1 when
  // the closures allowed ran out before either was shown.
  int Sertes(const tipHalmaz& r, tipHalmaz& x) {
    keret_ = terv_keret;
    for (const tipEgyes& e : fedes_.fuggosegek) {
      const tipHalmaz bal(n_, e.bal);
      if (!r.van(e.jobb) || !bal.resze(r)) continue;
      if (!Lezar(bal, z_)) return -1;
      if (!r.resze(z_)) {
        x = bal;
        return 1;
      }
    }
    int32_t jobb = 0;
    const int par = ParosBCNF(l_, r, keret_, x, jobb);
    if (par != -1) return par;
    const tipOszlopok oszlopok = r.lista();
    // Only pairs whose r - {a, b} is a superkey: every minimal left side
    // within r, attribute by attribute, until one is not a superkey.
    for (int32_t a : oszlopok) {
      tipHalmaz u = r, cel(n_);
      u.vesz(a);
      cel.tesz(a);
      bool van = false;
      const bool vege = Minimalisak(l_, u, cel, keret_, [&](const tipHalmaz& jelolt) {
        if (r.resze(l_.Lezar(jelolt))) return true;
        x = jelolt;
        van = true;
        return false;
      });
      if (van) return 1;
      if (!vege) return -1;
    }
    return 0;
  }

  tipHalmaz Lezar(const tipHalmaz& x) { return l_.Lezar(x); }
  tipLezaro& lezaro() { return l_; }

 private:
  bool Lezar(const tipHalmaz& x, tipHalmaz& z) {
    if (keret_ <= 0) return false;
    --keret_;
    z = l_.Lezar(x);
    return true;
  }

  int32_t n_;
  tipLezaro l_;
  const tipFedes& fedes_;
  int64_t keret_ = 0;
  tipHalmaz z_;
};

}  // namespace

tipBontas Bontas(int32_t n, const std::vector<tipFuggo>& f, const tipFedes& fedes) {
  tipBontas b;
  if (n == 0) return b;
  tipVizsgalo v(n, f, fedes);
  struct tipVarakozo {
    tipHalmaz sema;
    int32_t szulo, oldal;
  };
  tipHalmaz minden(n);
  for (int32_t c = 1; c <= n; ++c) minden.tesz(c);
  std::vector<tipVarakozo> verem{{minden, -1, 0}};
  while (!verem.empty()) {
    const tipVarakozo s = verem.back();
    verem.pop_back();
    tipHalmaz x(n);
    const int eredmeny = v.Sertes(s.sema, x);
    if (eredmeny != 1) {
      b.semak.push_back(s.sema.lista());
      b.eldontott.push_back(eredmeny == 0);
      b.helye.push_back(s.szulo);
      b.oldala.push_back(s.oldal);
      b.teljes = b.teljes && eredmeny == 0;
      continue;
    }
    const tipHalmaz elso = v.Lezar(x) & s.sema, masodik = s.sema - (elso - x);
    const int32_t i = static_cast<int32_t>(b.hasitasok.size());
    b.hasitasok.push_back({s.sema.lista(), x.lista(), (elso - x).lista(), s.szulo, s.oldal,
                           elso.lista(), masodik.lista()});
    verem.push_back({masodik, i, 1});
    verem.push_back({elso, i, 0});
  }
  std::vector<tipHalmaz> semak;
  for (const tipOszlopok& s : b.semak) semak.emplace_back(n, s);
  for (const tipFuggo& d : f)
    if (!Megoriz(v.lezaro(), semak, d).megmarad) b.elveszett.push_back(d.index);
  return b;
}

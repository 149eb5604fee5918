// The BCNF decomposition: a scheme that breaks BCNF by X -> Y is split into
// X ∪ Y and the rest with X, until every scheme is in BCNF. Which violation
// splits a scheme decides the result, so the choice is fixed and told: the
// first dependency of the cover that lies within the scheme and breaks BCNF
// there; failing that, the first found from closures, attribute by
// attribute in column order.
#include <algorithm>

#include "elmelet/elmelet.h"

tipBcnfTeszt::tipBcnfTeszt(int32_t n, const std::vector<tipFuggo>& f, const tipFedes& fedes)
    : n_(n), l_(n, f), fedes_(fedes) {}

int tipBcnfTeszt::Sertes(const tipHalmaz& r, int64_t& keret, tipHalmaz& x, int32_t& a) {
  // The cover's left sides within r: these closures are as many as the
  // cover's dependencies, and they settle r whenever every such left side is
  // a superkey of it, so they are counted but never stopped.
  bool mind_szuperkulcs = true;
  for (const tipEgyes& e : fedes_.fuggosegek) {
    const tipHalmaz bal(n_, e.bal);
    if (!bal.resze(r)) continue;
    --keret;
    const tipHalmaz z = l_.Lezar(bal);
    if (r.resze(z)) continue;
    mind_szuperkulcs = false;
    if (r.van(e.jobb)) {
      x = bal;
      a = e.jobb;
      return 1;
    }
  }
  if (mind_szuperkulcs) return 0;
  const int par = ParosBCNF(l_, r, keret, x, a);
  if (par != -1) return par;
  const tipOszlopok oszlopok = r.lista();
  // Only pairs whose r - {a, b} is a superkey: every minimal left side
  // within r, attribute by attribute, until one is not a superkey.
  for (int32_t c : oszlopok) {
    tipHalmaz u = r, cel(n_);
    u.vesz(c);
    cel.tesz(c);
    bool van = false;
    const bool vege = Minimalisak(l_, u, cel, keret, [&](const tipHalmaz& jelolt) {
      if (r.resze(l_.Lezar(jelolt))) return true;
      x = jelolt;
      a = c;
      van = true;
      return false;
    });
    if (van) return 1;
    if (!vege) return -1;
  }
  return 0;
}

tipBontas Bontas(int32_t n, const std::vector<tipFuggo>& f, const tipFedes& fedes, bool egyenkent,
                 const tipEgyes* gyoker) {
  tipBontas b;
  if (n == 0) return b;
  tipBcnfTeszt v(n, f, fedes);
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
    int32_t a = 0;
    int64_t keret = terv_keret;
    const bool elso_hasitas = gyoker != nullptr && s.szulo == -1;
    if (elso_hasitas) {
      x = tipHalmaz(n, gyoker->bal);
      a = gyoker->jobb;
    }
    const int eredmeny = elso_hasitas ? 1 : v.Sertes(s.sema, keret, x, a);
    if (eredmeny != 1) {
      b.semak.push_back(s.sema.lista());
      b.eldontott.push_back(eredmeny == 0);
      b.helye.push_back(s.szulo);
      b.oldala.push_back(s.oldal);
      b.teljes = b.teljes && eredmeny == 0;
      continue;
    }
    tipHalmaz elso = v.Lezar(x) & s.sema;
    if (egyenkent) {
      elso = x;
      elso.tesz(a);
    }
    const tipHalmaz masodik = s.sema - (elso - x);
    const int32_t i = static_cast<int32_t>(b.hasitasok.size());
    b.hasitasok.push_back({s.sema.lista(), x.lista(), (elso - x).lista(), s.szulo, s.oldal,
                           elso.lista(), masodik.lista()});
    verem.push_back({masodik, i, 1});
    verem.push_back({elso, i, 0});
  }
  std::vector<tipHalmaz> semak;
  for (const tipOszlopok& s : b.semak) semak.emplace_back(n, s);
  tipMegorzoTeszt megorzo(v.lezaro(), semak);
  for (const tipFuggo& d : f)
    if (!megorzo.Megoriz(d).megmarad) b.elveszett.push_back(d.index);
  return b;
}

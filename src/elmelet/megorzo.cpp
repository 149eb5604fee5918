// A BCNF decomposition that keeps every dependency, when one exists. The
// splits of bontas.cpp can lose a dependency some other BCNF decomposition
// keeps: the relation itself when it is in BCNF, then the 3NF synthesis
// when its schemes are, then the splits when they lose nothing, and last a
// search over the largest BCNF subsets of the relation, which either finds
// one or proves that none exists.
#include <algorithm>
#include <set>

#include "elmelet/elmelet.h"

namespace {

class tipKereso {
 public:
  tipKereso(int32_t n, const std::vector<tipFuggo>& f, const tipFedes& fedes)
      : n_(n), f_(f), v_(n, f, fedes), minden_(n) {
    for (int32_t c = 1; c <= n; ++c) minden_.tesz(c);
  }

  // 1 when r is in BCNF, 0 when not, -1 not known.
  int Bcnf(const tipHalmaz& r) {
    int64_t keret = terv_keret;
    tipHalmaz x(n_);
    int32_t a = 0;
    const int e = v_.Sertes(r, keret, x, a);
    return e == -1 ? -1 : e == 0;
  }

  // The largest BCNF subsets of the relation; false when the closures ran
  // out. A BCNF T ⊆ S, where X -> a breaks BCNF in S, lacks a, or lacks an
  // attribute of X, or has X for a superkey and so lies within X+.
  bool Legnagyobbak(std::vector<tipHalmaz>& ki) {
    std::vector<tipHalmaz> verem{minden_}, bcnf;
    std::set<std::vector<uint64_t>> latott;
    while (!verem.empty()) {
      const tipHalmaz s = verem.back();
      verem.pop_back();
      if (!latott.insert(s.w).second) continue;
      if (std::any_of(bcnf.begin(), bcnf.end(), [&](const tipHalmaz& t) { return s.resze(t); }))
        continue;
      if (--keret_ < 0) return false;
      tipHalmaz x(n_);
      int32_t a = 0;
      const int e = v_.Sertes(s, keret_, x, a);
      if (e == -1 || keret_ < 0) return false;
      if (e == 0) {
        bcnf.push_back(s);
        continue;
      }
      verem.push_back(s & v_.Lezar(x));
      for (int32_t c : x.lista()) {
        tipHalmaz t = s;
        t.vesz(c);
        verem.push_back(t);
      }
      tipHalmaz t = s;
      t.vesz(a);
      verem.push_back(t);
    }
    for (size_t i = 0; i < bcnf.size(); ++i) {
      bool benne = false;
      for (size_t j = 0; j < bcnf.size() && !benne; ++j) benne = j != i && bcnf[i].resze(bcnf[j]);
      if (!benne) ki.push_back(bcnf[i]);
    }
    return true;
  }

  // The first dependency `semak` do not preserve (its index), 0 when they
  // preserve every one, -1 when the closures ran out.
  int32_t Elveszett(const std::vector<tipHalmaz>& semak) {
    tipLezaro& l = v_.lezaro();
    for (const tipFuggo& d : f_) {
      const tipHalmaz y(n_, d.jobb);
      tipHalmaz z(n_, d.bal);
      for (bool nott = true; nott && !y.resze(z);) {
        nott = false;
        for (const tipHalmaz& r : semak) {
          if (--keret_ < 0) return -1;
          const tipHalmaz uj = (l.Lezar(z & r) & r) - z;
          if (uj.ures()) continue;
          z |= uj;
          nott = true;
        }
      }
      if (!y.resze(z)) return d.index;
    }
    return 0;
  }

  // A decomposition from `jeloltek`, which preserve every dependency: each
  // left out, last first, while the rest still preserve them; a key of the
  // relation added when no scheme holds one, `kulcs` if given.
  std::vector<tipOszlopok> Valogat(std::vector<tipHalmaz> jeloltek, const tipOszlopok& kulcs) {
    for (size_t i = jeloltek.size(); i-- > 0;) {
      std::vector<tipHalmaz> tobbi = jeloltek;
      tobbi.erase(tobbi.begin() + static_cast<std::ptrdiff_t>(i));
      const int32_t e = Elveszett(tobbi);
      if (e == -1) break;
      if (e == 0) jeloltek = std::move(tobbi);
    }
    std::vector<tipOszlopok> ki;
    bool kulcsos = false;
    for (size_t i = 0; i < jeloltek.size(); ++i) {
      bool benne = false;
      for (size_t j = 0; j < jeloltek.size() && !benne; ++j)
        benne =
            j != i && jeloltek[i].resze(jeloltek[j]) && (!(jeloltek[i] == jeloltek[j]) || j < i);
      if (benne) continue;
      kulcsos = kulcsos || minden_.resze(v_.Lezar(jeloltek[i]));
      ki.push_back(jeloltek[i].lista());
    }
    if (!kulcsos) {
      tipHalmaz k = minden_;
      if (!kulcs.empty()) {
        k = tipHalmaz(n_, kulcs);
      } else {
        for (int32_t c = 1; c <= n_; ++c) {
          k.vesz(c);
          if (!minden_.resze(v_.Lezar(k))) k.tesz(c);
        }
      }
      ki.push_back(k.lista());
    }
    return ki;
  }

  int64_t Lezarasok() const { return terv_keret - std::max<int64_t>(keret_, 0); }

 private:
  int32_t n_;
  const std::vector<tipFuggo>& f_;
  tipBcnfTeszt v_;
  tipHalmaz minden_;
  int64_t keret_ = terv_keret;
};

}  // namespace

std::vector<tipKanonikus> Kanonikus(const tipFedes& fedes) {
  std::vector<tipKanonikus> fc;
  for (const tipEgyes& e : fedes.fuggosegek) {
    auto hol =
        std::find_if(fc.begin(), fc.end(), [&](const tipKanonikus& k) { return k.bal == e.bal; });
    if (hol == fc.end()) {
      fc.push_back({e.bal, {e.jobb}});
    } else if (!std::binary_search(hol->jobb.begin(), hol->jobb.end(), e.jobb)) {
      hol->jobb.insert(std::upper_bound(hol->jobb.begin(), hol->jobb.end(), e.jobb), e.jobb);
    }
  }
  return fc;
}

tipMegorzo Megorzo(int32_t n, const std::vector<tipFuggo>& f, const tipFedes& fedes,
                   const tipSzintezis& sz, const tipBontas& b) {
  tipMegorzo m;
  m.semak = b.semak;
  if (n == 0 || (b.hasitasok.empty() && b.teljes)) {
    m.honnan = tipMegorzo::kRelacio;
    return m;
  }
  tipKereso k(n, f, fedes);
  std::vector<tipHalmaz> jeloltek;
  for (const tipOszlopok& s : sz.semak)
    if (k.Bcnf(tipHalmaz(n, s)) == 1) jeloltek.emplace_back(n, s);
  if (jeloltek.size() == sz.semak.size()) {
    m.honnan = tipMegorzo::kSzintezis;
    m.semak = sz.semak;
    return m;
  }
  if (b.teljes && b.elveszett.empty()) {
    m.honnan = tipMegorzo::kHasitas;
    return m;
  }
  std::vector<tipHalmaz> nagyok;
  const bool vege = k.Legnagyobbak(nagyok);
  const int32_t e = vege ? k.Elveszett(nagyok) : -1;
  m.lezarasok = k.Lezarasok();
  if (e == -1) {
    m.honnan = tipMegorzo::kNemTudni;
  } else if (e > 0) {
    m.honnan = tipMegorzo::kNincs;
    m.vesztett = e;
  } else {
    m.honnan = tipMegorzo::kKereses;
    jeloltek.insert(jeloltek.end(), nagyok.begin(), nagyok.end());
    m.semak = k.Valogat(std::move(jeloltek), sz.kulcs_teljes ? sz.kulcs : tipOszlopok{});
    m.lezarasok = k.Lezarasok();
  }
  return m;
}

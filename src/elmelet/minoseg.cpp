#include "elmelet/elmelet.h"

#include <algorithm>
#include <iterator>

int64_t minoseg_keret = 200000;

namespace {

constexpr size_t kLezartSzavak = size_t{1} << 22;

// Shortest first, then by columns.
void Rendez(std::vector<tipOszlopok>& kulcsok) {
  // So {3} comes before {1,2}, and {1,2} before {1,3}.
  std::sort(kulcsok.begin(), kulcsok.end(), [](const tipOszlopok& a, const tipOszlopok& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
}

class tipSemaVizsgalo {
 public:
  tipSemaVizsgalo(tipLezaro& l, const tipHalmaz& r, tipSemaMinoseg& s) : l_(l), r_(r), s_(s) {}

  void Vizsgal() {
    const int32_t n = l_.n();
    s_.lezart = l_.Lezar(r_).lista();
    int64_t keret = minoseg_keret;
    tipHalmaz elsodleges(n);
    s_.kulcsok_teljes = Minimalisak(l_, r_, r_, keret, [&](const tipHalmaz& k) {
      s_.kulcsok.push_back(k.lista());
      elsodleges |= k;
      return true;
    });
    Rendez(s_.kulcsok);
    keret_ = minoseg_keret;
    tipHalmaz x(n);
    int32_t a = 0;
    const int balok = Balok(x, a);
    if (balok == 0) {
      s_.forma = tipForma::kBCNF;
      return;
    }
    if (!s_.kulcsok_teljes) {
      Elsodlegesek(elsodleges);
      // A left side within the scheme that breaks BCNF needs no search.
      const auto sert = [&](tipMiert miert) {
        if (balok == 1) Ad(x, a, tipForma::kBCNF, miert);
        return balok == 1 || Sert(r_, tipForma::kBCNF, miert);
      };
      if (r_.resze(elsodleges)) {
        // Every attribute is prime, so nothing breaks 3NF: only BCNF is open.
        s_.forma = tipForma::k3NF;
        if (sert(tipMiert::kElsodleges)) return;
        const int bcnf = elfogyott_ ? Paros(tipMiert::kElsodleges) : 0;
        if (bcnf == 0) s_.forma = tipForma::kBCNF;
        if (bcnf == -1) Felbehagy();
        return;
      }
      // Without every key no attribute is known not to be prime, and only
      // BCNF can be settled.
      s_.eldontott = false;
      const int bcnf = sert(tipMiert::kNemTudott)  ? 1
                       : elfogyott_                ? Paros(tipMiert::kNemTudott)
                                                   : 0;
      if (bcnf == 1) {
        if (elsodleges.van(s_.jobb)) s_.miert = tipMiert::kElsodleges;
        return;
      }
      s_.eldontott = bcnf == 0;
      s_.forma = s_.eldontott ? tipForma::kBCNF : tipForma::k1NF;
      return;
    }
    if (Masodik(elsodleges)) return;
    s_.forma = tipForma::k2NF;
    if (Sert(r_ - elsodleges, tipForma::k3NF, tipMiert::kNemSzuperkulcs)) return;
    if (elfogyott_) {
      // A violation of BCNF by an attribute that is not prime breaks 3NF.
      const int bcnf = Paros(tipMiert::kElsodleges);
      if (bcnf == 0) s_.forma = tipForma::kBCNF;
      if (bcnf == 1 && !elsodleges.van(s_.jobb)) {
        s_.sertett = tipForma::k3NF;
        s_.miert = tipMiert::kNemSzuperkulcs;
      } else if (bcnf != 0) {
        Felbehagy();
      }
      return;
    }
    s_.forma = tipForma::k3NF;
    if (Sert(elsodleges, tipForma::kBCNF, tipMiert::kElsodleges)) return;
    if (elfogyott_) {
      const int bcnf = Paros(tipMiert::kElsodleges);
      if (bcnf == 0) s_.forma = tipForma::kBCNF;
      if (bcnf == -1) Felbehagy();
      return;
    }
    s_.forma = tipForma::kBCNF;
  }

 private:
  void Felbehagy() { s_.eldontott = false; }

  // Where the search for a violation ran out, the test by pairs may still
  // settle BCNF: 1 with the violation it shows, 0 in BCNF, -1 neither.
  int Paros(tipMiert miert) {
    tipHalmaz x(l_.n());
    int32_t a = 0;
    int64_t keret = minoseg_keret;
    const int bcnf = ParosBCNF(l_, r_, keret, x, a);
    if (bcnf == 1) Ad(x, a, tipForma::kBCNF, miert);
    return bcnf;
  }

  // Adds to `elsodleges` the keys that hold its other attributes, each found
  // by dropping from the scheme, one by one, what a superkey can do without,
  // those the attribute determines first: where the attribute cannot be
  // dropped at the end, what is left is a key. A search of polynomial cost,
  // which may miss a key.
  void Elsodlegesek(tipHalmaz& elsodleges) {
    int64_t keret = minoseg_keret;
    for (int32_t a : r_.lista()) {
      if (elsodleges.van(a)) continue;
      tipHalmaz egy(l_.n());
      egy.tesz(a);
      const tipHalmaz elore = l_.Lezar(egy) & r_;
      tipOszlopok sorrend = (elore - egy).lista();
      for (int32_t c : (r_ - elore).lista()) sorrend.push_back(c);
      tipHalmaz k = r_;
      for (int32_t c : sorrend) {
        if (--keret < 0) return;
        k.vesz(c);
        if (!r_.resze(l_.Lezar(k))) k.tesz(c);
      }
      if (--keret < 0) return;
      k.vesz(a);
      if (r_.resze(l_.Lezar(k))) continue;
      k.tesz(a);
      elsodleges |= k;
    }
  }

  // The left sides of the dependencies within the scheme: 0 when each is a
  // superkey of it, so that it is in BCNF (the first dependency to fire in
  // the closure of an X within it has its left side within X); 1 with X ->
  // a, X narrowed, when one is not and determines more of the scheme; -1
  // otherwise. As many closures as dependencies, and no budget.
  int Balok(tipHalmaz& x, int32_t& a) {
    bool mind = true;
    // Only the dependencies with a column of the scheme on the left, in order.
    std::vector<int32_t> jeloltek = l_.Ures();
    for (int32_t c : r_.lista())
      jeloltek.insert(jeloltek.end(), l_.Hol(c).begin(), l_.Hol(c).end());
    std::sort(jeloltek.begin(), jeloltek.end());
    jeloltek.erase(std::unique(jeloltek.begin(), jeloltek.end()), jeloltek.end());
    for (int32_t i : jeloltek) {
      const tipHalmaz bal(l_.n(), l_.Bal(i));
      if (!bal.resze(r_)) continue;
      const tipHalmaz z = l_.Lezar(bal);
      if (r_.resze(z)) continue;
      mind = false;
      const tipHalmaz tobb = (z & r_) - bal;
      if (tobb.ures()) continue;
      const tipHalmaz jobb = tobb & tipHalmaz(l_.n(), l_.Jobb(i));
      a = (jobb.ures() ? tobb : jobb).lista().front();
      x = Szukit(l_, bal, a);
      return 1;
    }
    return mind ? 0 : -1;
  }

  // A part of a key that determines an attribute that is not prime.
  bool Masodik(const tipHalmaz& elsodleges) {
    // Dropping one column at a time covers every proper part of a key, since closures are
    // monotone. With key {1,2} and 2 -> 3, dropping 1 leaves {2}, which reaches 3, so {2} -> 3
    // breaks 2NF.
    for (const tipOszlopok& k : s_.kulcsok)
      for (int32_t b : k) {
        tipHalmaz y(l_.n(), k);
        y.vesz(b);
        const tipHalmaz tobb = (l_.Lezar(y) & r_) - elsodleges;
        if (tobb.ures()) continue;
        const int32_t a = tobb.lista().front();
        Ad(Szukit(l_, y, a), a, tipForma::k2NF, tipMiert::kKulcsResze);
        s_.kulcs = k;
        s_.forma = tipForma::k1NF;
        return true;
      }
    return false;
  }

  // Looks, for each attribute a of `jeloltek`, for a minimal left side within
  // the scheme that determines a and is not a superkey; the first found
  // breaks `forma`.
  bool Sert(const tipHalmaz& jeloltek, tipForma forma, tipMiert miert) {
    for (int32_t a : jeloltek.lista()) {
      tipHalmaz u = r_, cel(l_.n());
      // Without a in the pool, the trivial left sides that contain it never come up.
      u.vesz(a);
      cel.tesz(a);
      bool van = false;
      const bool vege = Minimalisak(l_, u, cel, keret_, [&](const tipHalmaz& x) {
        if (r_.resze(l_.Lezar(x))) return true;
        Ad(x, a, forma, miert);
        van = true;
        return false;
      });
      // Tested before vege, because a search stopped by the callback also reports that it
      // finished.
      if (van) return true;
      if (!vege) {
        // Tells the caller that false means the search was cut short, not that there is no
        // violation.
        elfogyott_ = true;
        return false;
      }
    }
    return false;
  }

  void Ad(const tipHalmaz& x, int32_t a, tipForma sertett, tipMiert miert) {
    s_.bal = x.lista();
    s_.jobb = a;
    s_.sertett = sertett;
    s_.miert = miert;
  }

  tipLezaro& l_;
  const tipHalmaz& r_;
  tipSemaMinoseg& s_;
  int64_t keret_ = 0;
  bool elfogyott_ = false;
};

}  // namespace

tipMegorzoTeszt::tipMegorzoTeszt(tipLezaro& l, const std::vector<tipHalmaz>& semak, const std::vector<tipFuggo>* f,
                                 const std::vector<tipTobbes>* t)
    : l_(l),
      f_(f),
      t_(t != nullptr && !t->empty() && f != nullptr ? t : nullptr),
      semak_(semak),
      hol_(static_cast<size_t>(l.n()) + 1),
      jelolt_(semak.size() / 64 + 1) {
  for (size_t i = 0; i < semak.size(); ++i) {
    oszlopai_.push_back(semak[i].lista());
    for (int32_t c : oszlopai_.back()) hol_[static_cast<size_t>(c)].push_back(static_cast<int32_t>(i));
  }
  ures_ = !Lezar(tipHalmaz(l.n())).ures();
}

tipHalmaz tipMegorzoTeszt::Lezar(const tipHalmaz& x) {
  return t_ == nullptr ? l_.Lezar(x) : TLezar(l_.n(), *f_, *t_, x);
}

void tipMegorzoTeszt::Jelol(const tipOszlopok& oszlopok) {
  for (int32_t c : oszlopok)
    for (int32_t i : hol_[static_cast<size_t>(c)])
      jelolt_[static_cast<size_t>(i) >> 6] |= uint64_t{1} << (i & 63);
}

int32_t tipMegorzoTeszt::Egyben(const tipOszlopok& oszlopok) const {
  if (oszlopok.empty()) return 0;
  // Only the schemes of its rarest column can hold them all.
  const std::vector<int32_t>* ritka = &hol_[static_cast<size_t>(oszlopok.front())];
  for (int32_t c : oszlopok)
    if (hol_[static_cast<size_t>(c)].size() < ritka->size()) ritka = &hol_[static_cast<size_t>(c)];
  for (int32_t i : *ritka) {
    const tipHalmaz& r = semak_[static_cast<size_t>(i)];
    if (std::all_of(oszlopok.begin(), oszlopok.end(), [&](int32_t c) { return r.van(c); })) return i + 1;
  }
  return 0;
}

tipMegorzes tipMegorzoTeszt::Megoriz(const tipFuggo& f) {
  const int32_t n = l_.n();
  const tipHalmaz y(n, f.jobb);
  tipHalmaz z(n, f.bal);
  tipMegorzes m{f.index, y.resze(z), {}, {}};
  if (!m.megmarad) {
    tipOszlopok xy;
    std::set_union(f.bal.begin(), f.bal.end(), f.jobb.begin(), f.jobb.end(), std::back_inserter(xy));
    m.sema = Egyben(xy);
    if (m.sema > 0) {
      m.megmarad = true;
      m.z = std::move(xy);
      return m;
    }
  }
  // A scheme that Z does not meet adds only what the empty set determines.
  std::fill(jelolt_.begin(), jelolt_.end(), ures_ ? ~uint64_t{0} : 0);
  Jelol(z.lista());
  const size_t k = semak_.size();
  tipOszlopok oszlopok, uj;  // Z ∩ R and what it adds, each ascending
  std::string kulcs;
  for (bool nott = true; nott && !m.megmarad;) {
    nott = false;
    for (size_t i = 0; i < k && !m.megmarad; ++i) {
      // The next marked scheme from i on.
      size_t w = i >> 6;
      uint64_t b = jelolt_[w] & (~uint64_t{0} << (i & 63));
      while (b == 0 && ++w < jelolt_.size()) b = jelolt_[w];
      if (b == 0) break;
      i = w * 64 + static_cast<size_t>(__builtin_ctzll(b));
      if (i >= k) break;
      jelolt_[w] &= ~(uint64_t{1} << (i & 63));
      // A scheme is a few columns: Z ∩ R is read off its list, not a set
      // as wide as the relation.
      oszlopok.clear();
      for (int32_t c : oszlopai_[i])
        if (z.van(c)) oszlopok.push_back(c);
      kulcs.assign(reinterpret_cast<const char*>(oszlopok.data()), oszlopok.size() * sizeof(int32_t));
      auto hol = lezartak_.find(kulcs);
      if (hol == lezartak_.end()) {
        // Kept to 32 MB of closures, whatever the number of columns.
        if (lezartak_.size() * z.w.size() >= kLezartSzavak) lezartak_.clear();
        hol = lezartak_.emplace(kulcs, Lezar(tipHalmaz(n, oszlopok))).first;
      }
      uj.clear();
      for (int32_t c : oszlopai_[i])
        if (hol->second.van(c) && !z.van(c)) uj.push_back(c);
      if (uj.empty()) continue;
      for (int32_t c : uj) z.tesz(c);
      m.lepesek.push_back({static_cast<int32_t>(i + 1), oszlopok, uj});
      Jelol(uj);
      jelolt_[w] &= ~(uint64_t{1} << (i & 63));  // its own gain adds nothing to it
      nott = true;
      m.megmarad = y.resze(z);
    }
  }
  m.z = z.lista();
  return m;
}

tipMegorzes Megoriz(tipLezaro& l, const std::vector<tipHalmaz>& semak, const tipFuggo& f) {
  return tipMegorzoTeszt(l, semak).Megoriz(f);
}

tipSemaMinoseg SemaMinoseg(int32_t n, const std::vector<tipFuggo>& f, const tipOszlopok& sema) {
  tipLezaro l(n, f);
  const tipHalmaz r(n, sema);
  tipSemaMinoseg s;
  tipSemaVizsgalo(l, r, s).Vizsgal();
  return s;
}

tipMinoseg Minoseg(const tipMinosegBe& be) {
  tipMinoseg q;
  tipLezaro l(be.n, be.fuggosegek);
  std::vector<tipHalmaz> semak;
  tipHalmaz minden(be.n);
  for (const tipOszlopok& s : be.semak) {
    semak.emplace_back(be.n, s);
    minden |= semak.back();
  }
  tipMegorzoTeszt megorzo(l, semak, &be.fuggosegek, &be.tobbesek);
  for (const tipFuggo& f : be.fuggosegek) {
    q.megorzes.push_back(megorzo.Megoriz(f));
    if (!q.megorzes.back().megmarad) q.elveszett.push_back(f.index);
  }
  for (size_t i = 0; i < semak.size(); ++i) {
    q.semak.emplace_back();
    q.semak.back().sor = static_cast<int32_t>(i + 1);
    tipSemaVizsgalo(l, semak[i], q.semak.back()).Vizsgal();
  }
  int64_t keret = minoseg_keret;
  q.kulcsok_teljes = Minimalisak(l, minden, minden, keret, [&](const tipHalmaz& k) {
    q.kulcsok.push_back(k.lista());
    return true;
  });
  Rendez(q.kulcsok);
  if (semak.size() == 2) {
    const tipHalmaz metszet = semak[0] & semak[1], lezart = l.Lezar(metszet);
    q.ket.push_back({metszet.lista(), lezart.lista(), (semak[0] - semak[1]).resze(lezart),
                     (semak[1] - semak[0]).resze(lezart), false, {}, false});
  }
  return q;
}

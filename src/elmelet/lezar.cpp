#include "elmelet/elmelet.h"

#include <algorithm>

tipHalmaz::tipHalmaz(int32_t n, const tipOszlopok& oszlopok) : tipHalmaz(n) {
  for (int32_t c : oszlopok) tesz(c);
}

// Both sets must be made for the same n, since only this one's word count bounds the loop.
bool tipHalmaz::resze(const tipHalmaz& masik) const {
  for (size_t i = 0; i < w.size(); ++i)
    if (w[i] & ~masik.w[i]) return false;
  return true;
}

bool tipHalmaz::ures() const {
  return std::all_of(w.begin(), w.end(), [](uint64_t x) { return x == 0; });
}

tipHalmaz& tipHalmaz::operator|=(const tipHalmaz& masik) {
  for (size_t i = 0; i < w.size(); ++i) w[i] |= masik.w[i];
  return *this;
}

tipHalmaz& tipHalmaz::operator&=(const tipHalmaz& masik) {
  for (size_t i = 0; i < w.size(); ++i) w[i] &= masik.w[i];
  return *this;
}

tipHalmaz& tipHalmaz::operator-=(const tipHalmaz& masik) {
  for (size_t i = 0; i < w.size(); ++i) w[i] &= ~masik.w[i];
  return *this;
}

// Clearing the lowest bit each time yields the columns in ascending order: bit 3 of word 1 is
// column 67.
tipOszlopok tipHalmaz::lista() const {
  tipOszlopok l;
  for (size_t i = 0; i < w.size(); ++i)
    for (uint64_t x = w[i]; x != 0; x &= x - 1)
      l.push_back(static_cast<int32_t>(i * 64 + static_cast<size_t>(__builtin_ctzll(x))));
  return l;
}

tipHalmaz operator&(tipHalmaz a, const tipHalmaz& b) { return a &= b; }
tipHalmaz operator-(tipHalmaz a, const tipHalmaz& b) { return a -= b; }

tipLezaro::tipLezaro(int32_t n, const std::vector<tipFuggo>& fuggosegek)
    : n_(n), hol_(static_cast<size_t>(n) + 1), egyes_(static_cast<size_t>(n) + 1, -1) {
  for (const tipFuggo& f : fuggosegek) {
    const int32_t i = static_cast<int32_t>(bal_.size());
    bal_.push_back(tipHalmaz(n, f.bal).lista());  // without repeats
    jobb_.push_back(tipHalmaz(n, f.jobb).lista());
    if (bal_.back().empty()) ures_.push_back(i);
    for (int32_t c : bal_.back()) hol_[c].push_back(i);
  }
  ki_.resize(bal_.size());
  hany_.resize(bal_.size());
  mikor_.resize(bal_.size());
}

namespace {

// The closures of single columns kept, whatever the number of columns.
constexpr size_t kTartottSzavak = size_t{1} << 22;

// The columns 1..n in x.
int32_t Hany(const tipHalmaz& x) {
  int32_t db = -static_cast<int32_t>(x.w[0] & 1);
  for (uint64_t w : x.w) db += __builtin_popcountll(w);
  return db;
}

}  // namespace

const tipHalmaz* tipLezaro::Alap(const tipHalmaz& x) {
  if (!tart_) return nullptr;
  int32_t legjobb = -1;
  bool uj = false;  // one closure of a column is made a call, at most
  for (size_t i = 0; i < x.w.size(); ++i)
    for (uint64_t w = x.w[i]; w != 0; w &= w - 1) {
      const size_t c = i * 64 + static_cast<size_t>(__builtin_ctzll(w));
      if (egyes_[c] < 0 && !uj && (lezartak_.size() + 1) * x.w.size() <= kTartottSzavak) {
        uj = true;
        tipHalmaz egy(n_);
        egy.tesz(static_cast<int32_t>(c));
        egyes_[c] = static_cast<int32_t>(lezartak_.size());
        tipHalmaz z = Alapbol(egy, nullptr);
        meret_.push_back(Hany(z));
        lezartak_.push_back(std::move(z));
      }
      if (egyes_[c] >= 0 && (legjobb < 0 || meret_[egyes_[c]] > meret_[legjobb])) {
        legjobb = egyes_[c];
        if (meret_[legjobb] == n_) return &lezartak_[legjobb];
      }
    }
  return legjobb < 0 ? nullptr : &lezartak_[legjobb];
}

tipHalmaz tipLezaro::Lezar(const tipHalmaz& x) { return Alapbol(x, Alap(x)); }

tipHalmaz tipLezaro::Alapbol(const tipHalmaz& x, const tipHalmaz* alap) {
  tipHalmaz z = x;
  if (alap != nullptr) z |= *alap;
  int32_t db = Hany(z);
  if (db == n_) return z;
  // A counter is set when first reached: a closure costs what it touches,
  // not the number of dependencies. A dependency whose left side lies in
  // the closed set alap has fired there; the others count only their
  // columns outside it.
  if (++ora_ == 0) {
    std::fill(mikor_.begin(), mikor_.end(), 0);
    ora_ = 1;
  }
  sor_ = alap == nullptr ? x.lista() : (x - *alap).lista();
  bool tele = false;
  auto tuzel = [&](int32_t f) {
    if (ki_[static_cast<size_t>(f)]) return;
    for (int32_t c : jobb_[f])
      if (!z.van(c)) {
        z.tesz(c);
        sor_.push_back(c);
        tele = ++db == n_;
      }
  };
  if (alap == nullptr)
    for (int32_t f : ures_) tuzel(f);
  for (size_t i = 0; i < sor_.size() && !tele; ++i)
    for (int32_t f : hol_[sor_[i]]) {
      if (mikor_[f] != ora_) {
        mikor_[f] = ora_;
        int32_t h = 0;
        for (int32_t c : bal_[f]) h += alap == nullptr || !alap->van(c);
        hany_[f] = h;
      }
      if (--hany_[f] == 0) tuzel(f);
    }
  return z;
}

void tipLezaro::Kapcsol(int32_t i, bool be) {
  ki_[static_cast<size_t>(i)] = !be;
  Felejt();
}

void tipLezaro::BalbolVesz(int32_t i, int32_t c) {
  tipOszlopok& bal = bal_[static_cast<size_t>(i)];
  bal.erase(std::find(bal.begin(), bal.end(), c));
  std::vector<int32_t>& hol = hol_[static_cast<size_t>(c)];
  hol.erase(std::find(hol.begin(), hol.end(), i));
  if (bal.empty()) ures_.push_back(i);
  Felejt();
}

void tipLezaro::Felejt() {
  if (!tart_) return;
  tart_ = false;
  lezartak_.clear();
  meret_.clear();
  std::fill(egyes_.begin(), egyes_.end(), -1);
}

namespace {

// Depth first over the sets that hold the core, adding the other attributes
// in column order. Two cuts keep it small: an attribute X+ already holds is
// never added (a set holding it is not minimal), and a branch stops when
// even all the attributes still to come do not cover the target. Both cuts
// hold under any closure: the functional one, or the one under both kinds.
template <typename L>
class tipKereso {
 public:
  tipKereso(L& l, const tipHalmaz& cel, int64_t& keret,
            const std::function<bool(const tipHalmaz&)>& talal)
      : l_(l), cel_(cel), keret_(keret), talal_(talal) {}

  bool Keres(const tipHalmaz& u) {
    if (!Fedi(u)) return !kifogyott_;
    mag_ = tipHalmaz(l_.n());
    for (int32_t c : u.lista()) {
      tipHalmaz nelkule = u;
      nelkule.vesz(c);
      // Closures are monotone, so a column u cannot spare belongs to every covering subset of u:
      // it joins the core, and only the others are branched on.
      if (!Fedi(nelkule)) {
        mag_.tesz(c);
      } else {
        tobbi_.push_back(c);
      }
      if (kifogyott_) return false;
    }
    tipHalmaz x = mag_;
    Mely(x, 0);
    // A stop asked for by talal_ also counts as finished; only an empty budget gives false.
    return !kifogyott_;
  }

 private:
  bool Fedi(const tipHalmaz& x) { return cel_.resze(Lezar(x)); }

  tipHalmaz Lezar(const tipHalmaz& x) {
    if (keret_ <= 0) {
      // The set returned here is no closure, so callers check kifogyott_ before they rely on an
      // answer.
      kifogyott_ = true;
      return x;
    }
    --keret_;
    return l_.Lezar(x);
  }

  void Mely(tipHalmaz& x, size_t i) {
    const tipHalmaz z = Lezar(x);
    if (kifogyott_) return;
    if (cel_.resze(z)) {
      // The core is in every minimal set: no need to try it.
      for (int32_t c : (x - mag_).lista()) {
        x.vesz(c);
        const bool fedi = Fedi(x);
        x.tesz(c);
        if (fedi || kifogyott_) return;
      }
      leallt_ = !talal_(x);
      return;
    }
    // At the root, x with all of tobbi_ is u itself, already known to cover.
    if (i > 0) {
      tipHalmaz felso = x;
      for (size_t j = i; j < tobbi_.size(); ++j) felso.tesz(tobbi_[j]);
      if (!Fedi(felso)) return;
    }
    for (size_t j = i; j < tobbi_.size() && !leallt_ && !kifogyott_; ++j) {
      if (z.van(tobbi_[j])) continue;
      x.tesz(tobbi_[j]);
      Mely(x, j + 1);
      x.vesz(tobbi_[j]);
    }
  }

  L& l_;
  const tipHalmaz& cel_;
  int64_t& keret_;
  const std::function<bool(const tipHalmaz&)>& talal_;
  tipHalmaz mag_;
  std::vector<int32_t> tobbi_;
  bool kifogyott_ = false, leallt_ = false;
};

}  // namespace

bool Minimalisak(tipLezaro& l, const tipHalmaz& u, const tipHalmaz& cel, int64_t& keret,
                 const std::function<bool(const tipHalmaz&)>& talal) {
  return tipKereso<tipLezaro>(l, cel, keret, talal).Keres(u);
}

bool Minimalisak(tipTLezaro& l, const tipHalmaz& u, const tipHalmaz& cel, int64_t& keret,
                 const std::function<bool(const tipHalmaz&)>& talal) {
  return tipKereso<tipTLezaro>(l, cel, keret, talal).Keres(u);
}

// y must determine a on entry. One pass is enough, since a column needed once stays needed as y
// shrinks. With 2 -> 1 and 1 -> 4, {1,2} narrows to {2} for a = 4.
tipHalmaz Szukit(tipLezaro& l, tipHalmaz y, int32_t a) {
  for (int32_t c : y.lista()) {
    y.vesz(c);
    if (!l.Lezar(y).van(a)) y.tesz(c);
  }
  return y;
}

int ParosBCNF(tipLezaro& l, const tipHalmaz& r, int64_t& keret, tipHalmaz& x, int32_t& a) {
  bool ketes = false;
  const tipOszlopok oszlopok = r.lista();
  const auto lezar = [&](const tipHalmaz& y, tipHalmaz& z) {
    if (keret <= 0) return false;
    --keret;
    z = l.Lezar(y);
    return true;
  };
  tipHalmaz z;
  for (int32_t c : oszlopok) {
    tipHalmaz y = r;
    y.vesz(c);
    if (!lezar(y, z)) return -1;
    // If the rest of r does not give c, no smaller part of it can, so c needs no pairs.
    if (!z.van(c)) continue;
    for (int32_t b : oszlopok) {
      if (b == c) continue;
      y.vesz(b);
      if (!lezar(y, z)) return -1;
      // With r = {1,2,3} and 1 -> 2, c = 2 and b = 3 leave {1}, which reaches 2 but not 3: x =
      // {1}, a = 2.
      if (z.van(c) && !z.van(b)) {
        x = Szukit(l, y, c);
        a = c;
        return 1;
      }
      ketes = ketes || z.van(c);
      y.tesz(b);
    }
  }
  return ketes ? -1 : 0;
}

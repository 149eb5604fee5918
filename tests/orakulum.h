// Dependency theory worked out from its definitions, over every subset of
// at most eight attributes: the oracle the theory library is tested
// against. It calls nothing of the library, only takes its types.
#ifndef LOSSLESS_TESTS_ORAKULUM_H_
#define LOSSLESS_TESTS_ORAKULUM_H_

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "elmelet/elmelet.h"

namespace orakulum {

using Maszk = uint32_t;  // a set of columns 1..8, column c at bit c-1

struct Fd {
  Maszk bal, jobb;
};

inline Maszk Maszkja(const tipOszlopok& oszlopok) {
  Maszk m = 0;
  for (int32_t c : oszlopok) m |= Maszk{1} << (c - 1);
  return m;
}

inline bool Resze(Maszk a, Maszk b) { return (a & ~b) == 0; }

// The closure by applying every dependency until nothing changes.
inline Maszk Lezart(Maszk x, const std::vector<Fd>& f) {
  for (bool valt = true; valt;) {
    valt = false;
    for (const Fd& d : f)
      if (Resze(d.bal, x) && !Resze(d.jobb, x)) {
        x |= d.jobb;
        valt = true;
      }
  }
  return x;
}

inline std::vector<Maszk> Kulcsai(Maszk r, const std::vector<Fd>& f) {
  std::vector<Maszk> kulcsok;
  for (Maszk x = 0;; x = (x - r) & r) {  // every subset of r
    bool kulcs = Resze(r, Lezart(x, f));
    for (int c = 0; c < 8 && kulcs; ++c)
      if ((x >> c) & 1) kulcs = !Resze(r, Lezart(x & ~(Maszk{1} << c), f));
    if (kulcs) kulcsok.push_back(x);
    if (x == r) break;
  }
  std::sort(kulcsok.begin(), kulcsok.end());
  return kulcsok;
}

struct Feladat {
  int n;
  std::vector<Maszk> semak;
  std::vector<Fd> f;
};

inline Feladat General(std::mt19937& g) {
  auto egy = [&](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
  Feladat p;
  p.n = 1 + egy(8);
  const Maszk minden = (Maszk{1} << p.n) - 1;
  const int k = 1 + egy(4);
  for (int i = 0; i < k; ++i) p.semak.push_back(static_cast<Maszk>(g()) & minden);
  for (int c = 0; c < p.n; ++c) p.semak[static_cast<size_t>(egy(k))] |= Maszk{1} << c;
  for (Maszk& s : p.semak)
    if (s == 0) s = 1;
  const int m = egy(7);
  auto nehany = [&](int legfeljebb) {
    Maszk x = 0;
    for (int i = egy(legfeljebb + 1); i > 0; --i) x |= Maszk{1} << egy(p.n);
    return x;
  };
  for (int i = 0; i < m; ++i) p.f.push_back({nehany(3), nehany(2) | Maszk{1} << egy(p.n)});
  return p;
}

inline tipOszlopok Oszlopok(Maszk m) {
  tipOszlopok o;
  for (int c = 0; c < 8; ++c)
    if ((m >> c) & 1) o.push_back(c + 1);
  return o;
}

inline tipMinosegBe Be(const Feladat& p) {
  tipMinosegBe be;
  be.n = p.n;
  for (Maszk s : p.semak) be.semak.push_back(Oszlopok(s));
  for (size_t i = 0; i < p.f.size(); ++i)
    be.fuggosegek.push_back(
        {static_cast<int32_t>(i + 1), Oszlopok(p.f[i].bal), Oszlopok(p.f[i].jobb)});
  return be;
}

// Whether X->A, within the scheme, breaks the form.
inline bool Serti(Maszk r, const std::vector<Fd>& f, Maszk x, int a, tipForma forma) {
  const Maszk am = Maszk{1} << (a - 1);
  if (!Resze(x, r) || !(r & am) || (x & am) || !(Lezart(x, f) & am)) return false;
  const std::vector<Maszk> kulcsok = Kulcsai(r, f);
  Maszk elsodleges = 0;
  for (Maszk k : kulcsok) elsodleges |= k;
  const bool szuperkulcs = Resze(r, Lezart(x, f));
  switch (forma) {
    case tipForma::kBCNF:
      return !szuperkulcs;
    case tipForma::k3NF:
      return !szuperkulcs && !(elsodleges & am);
    case tipForma::k2NF:
      return !(elsodleges & am) && std::any_of(kulcsok.begin(), kulcsok.end(),
                                               [&](Maszk k) { return Resze(x, k) && x != k; });
    default:
      return false;
  }
}

// The highest form no nontrivial dependency of the projection breaks.
inline tipForma Formaja(Maszk r, const std::vector<Fd>& f) {
  tipForma forma = tipForma::kBCNF;
  for (Maszk x = 0;; x = (x - r) & r) {
    for (int a = 1; a <= 8; ++a)
      for (tipForma g : {tipForma::k2NF, tipForma::k3NF, tipForma::kBCNF})
        if (g <= forma && Serti(r, f, x, a, g))
          forma = static_cast<tipForma>(static_cast<int>(g) - 1);
    if (x == r) break;
  }
  return forma;
}

// Every dependency of every projection onto `semak`, listed.
inline std::vector<Fd> Vetulet(const std::vector<Maszk>& semak, const std::vector<Fd>& f) {
  std::vector<Fd> v;
  for (Maszk r : semak)
    for (Maszk x = 0;; x = (x - r) & r) {
      v.push_back({x, Lezart(x, f) & r});
      if (x == r) break;
    }
  return v;
}

// The chase on a tableau of at most eight columns, symbol by symbol: the
// decomposition is lossless when some row ends all distinguished (0).
inline bool Vesztesegmentes(int n, const std::vector<Maszk>& semak, const std::vector<Fd>& f) {
  std::vector<std::vector<int>> t;
  for (size_t r = 0; r < semak.size(); ++r) {
    t.emplace_back();
    for (int c = 0; c < n; ++c)
      t.back().push_back((semak[r] >> c) & 1 ? 0 : static_cast<int>(r) + 1);
  }
  for (bool valt = true; valt;) {
    valt = false;
    for (const Fd& d : f)
      for (auto& u : t)
        for (auto& w : t) {
          bool egyezik = true;
          for (int c = 0; c < n; ++c)
            if ((d.bal >> c) & 1) egyezik = egyezik && u[c] == w[c];
          if (!egyezik) continue;
          for (int c = 0; c < n; ++c) {
            if (!((d.jobb >> c) & 1) || u[c] == w[c]) continue;
            const int regi = std::max(u[c], w[c]), uj = std::min(u[c], w[c]);
            for (auto& x : t)
              if (x[c] == regi) x[c] = uj;
            valt = true;
          }
        }
  }
  return std::any_of(t.begin(), t.end(), [](const std::vector<int>& sor) {
    return std::all_of(sor.begin(), sor.end(), [](int v) { return v == 0; });
  });
}

inline std::string Leiras(const Feladat& p) {
  std::string s = "n=" + std::to_string(p.n) + " schemes";
  for (Maszk r : p.semak) s += " " + std::to_string(r);
  s += " deps";
  for (const Fd& d : p.f) s += " " + std::to_string(d.bal) + "->" + std::to_string(d.jobb);
  return s;
}

}  // namespace orakulum

#endif  // LOSSLESS_TESTS_ORAKULUM_H_

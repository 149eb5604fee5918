// Multivalued dependencies worked out from their definitions: a chase over a
// set of tuples, rows added and symbols replaced one pair at a time, and
// implication by the chase of two tuples. The oracle the chase with
// multivalued dependencies and the 4NF theory are tested against; it calls
// nothing of either.
#ifndef LOSSLESS_TESTS_TOBB_ORAKULUM_H_
#define LOSSLESS_TESTS_TOBB_ORAKULUM_H_

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace tobb_orakulum {

using Maszk = uint32_t;  // columns 1..n, column c at bit c-1
using Sor = std::vector<int>;

struct Fugg {
  bool tobb;  // X ->> Y, otherwise X -> Y
  Maszk bal, jobb;
};

inline bool Egyezik(const Sor& u, const Sor& v, Maszk x) {
  for (size_t c = 0; c < u.size(); ++c)
    if (((x >> c) & 1) && u[c] != v[c]) return false;
  return true;
}

// One rule applied to every pair of tuples (a multivalued one), or to the
// first pair it changes anything for (a functional one): false when it
// changes nothing.
inline bool Lep(std::set<Sor>& t, const Fugg& d) {
  std::vector<Sor> ujak;
  for (const Sor& u : t)
    for (const Sor& v : t) {
      if (!Egyezik(u, v, d.bal)) continue;
      if (d.tobb) {
        Sor w = v;
        for (size_t c = 0; c < w.size(); ++c)
          if (((d.bal | d.jobb) >> c) & 1) w[c] = u[c];
        if (!t.count(w)) ujak.push_back(w);
        continue;
      }
      for (size_t c = 0; c < u.size(); ++c) {
        if (!((d.jobb >> c) & 1) || u[c] == v[c]) continue;
        const int regi = std::max(u[c], v[c]), uj = std::min(u[c], v[c]);
        std::set<Sor> masik;
        for (Sor s : t) {
          if (s[c] == regi) s[c] = uj;
          masik.insert(s);
        }
        t.swap(masik);
        return true;
      }
    }
  t.insert(ujak.begin(), ujak.end());
  return !ujak.empty();
}

// The chase to its fixed point, or until the tuples pass `korlat`.
inline std::set<Sor> Chase(std::set<Sor> t, const std::vector<Fugg>& f, size_t korlat = 100000) {
  for (bool valt = true; valt && t.size() <= korlat;) {
    valt = false;
    for (const Fugg& d : f) valt = Lep(t, d) || valt;
  }
  return t;
}

// The two tuples that agree on x alone, chased.
inline std::set<Sor> Ketsoros(int n, Maszk x, const std::vector<Fugg>& f) {
  Sor a(static_cast<size_t>(n), 0), b(static_cast<size_t>(n), 0);
  for (int c = 0; c < n; ++c) b[static_cast<size_t>(c)] = ((x >> c) & 1) ? 0 : 1;
  return Chase({a, b}, f);
}

// Whether the chased two tuples hold the one with X and Y of the first and
// the rest of the second, its symbols as the chase left them: a column whose
// 1 was replaced holds 0 everywhere, and nothing brings a 1 back.
inline bool Benne(const std::set<Sor>& t, Maszk x, Maszk y) {
  Sor w(t.begin()->size(), 0);
  for (size_t c = 0; c < w.size(); ++c) {
    if (((x | y) >> c) & 1) continue;
    for (const Sor& s : t) w[c] |= s[c];
  }
  return t.count(w) > 0;
}

inline bool TobbKovet(int n, Maszk x, Maszk y, const std::vector<Fugg>& f) {
  return Benne(Ketsoros(n, x, f), x, y);
}

// Whether X ->> Y' follows for some Y' whose part in s, less X, is y.
inline bool Vetuleten(int n, Maszk s, Maszk x, Maszk y, const std::vector<Fugg>& f) {
  const std::set<Sor> t = Ketsoros(n, x, f);
  const Maszk r = (Maszk{1} << n) - 1;
  for (Maszk z = 0;; z = (z - r) & r) {
    if ((z & s & ~x) == y && Benne(t, x, z)) return true;
    if (z == r) break;
  }
  return false;
}

inline Maszk Lezart(int n, Maszk x, const std::vector<Fugg>& f) {
  const std::set<Sor> t = Ketsoros(n, x, f);
  Maszk z = 0;
  for (int c = 0; c < n; ++c) {
    bool egy = true;
    for (const Sor& s : t) egy = egy && s[static_cast<size_t>(c)] == 0;
    if (egy) z |= Maszk{1} << c;
  }
  return z;
}

inline bool Vesztesegmentes(int n, const std::vector<Maszk>& semak, const std::vector<Fugg>& f) {
  std::set<Sor> t;
  for (size_t r = 0; r < semak.size(); ++r) {
    Sor s(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c) s[static_cast<size_t>(c)] = ((semak[r] >> c) & 1) ? 0 : static_cast<int>(r + 1);
    t.insert(s);
  }
  for (const Sor& s : Chase(t, f))
    if (s == Sor(static_cast<size_t>(n), 0)) return true;
  return false;
}

// Whether s is in 4NF: no X within s and Y with X ->> Y such that the part
// of Y in s, less X, is neither empty nor the rest of s while X is no
// superkey of s.
inline bool Negyedik(int n, Maszk s, const std::vector<Fugg>& f) {
  const Maszk r = (Maszk{1} << n) - 1;
  for (Maszk x = 0;; x = (x - s) & s) {
    if ((s & ~Lezart(n, x, f)) != 0) {
      const std::set<Sor> t = Ketsoros(n, x, f);
      for (Maszk y = 0;; y = (y - r) & r) {
        const Maszk ys = y & s & ~x;
        if (ys != 0 && (x | ys) != s && Benne(t, x, y)) return false;
        if (y == r) break;
      }
    }
    if (x == s) break;
  }
  return true;
}

struct Feladat {
  int n;
  std::vector<Maszk> semak;
  std::vector<Fugg> f;
};

inline Feladat General(std::mt19937& g, int legfeljebb = 5) {
  auto egy = [&](int k) { return static_cast<int>(g() % static_cast<unsigned>(k)); };
  Feladat p;
  p.n = 1 + egy(legfeljebb);
  const Maszk minden = (Maszk{1} << p.n) - 1;
  const int k = 1 + egy(4);
  for (int i = 0; i < k; ++i) p.semak.push_back(static_cast<Maszk>(g()) & minden);
  for (int c = 0; c < p.n; ++c) p.semak[static_cast<size_t>(egy(k))] |= Maszk{1} << c;
  for (Maszk& s : p.semak)
    if (s == 0) s = 1;
  auto nehany = [&](int db) {
    Maszk x = 0;
    for (int i = egy(db + 1); i > 0; --i) x |= Maszk{1} << egy(p.n);
    return x;
  };
  for (int i = egy(4); i > 0; --i) p.f.push_back({false, nehany(2), nehany(2) | Maszk{1} << egy(p.n)});
  for (int i = egy(4); i > 0; --i) p.f.push_back({true, nehany(2), nehany(3) | Maszk{1} << egy(p.n)});
  std::shuffle(p.f.begin(), p.f.end(), g);
  return p;
}

}  // namespace tobb_orakulum

#endif  // LOSSLESS_TESTS_TOBB_ORAKULUM_H_

#include "engine/tobberteku.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

struct tipSorHash {
  size_t operator()(const std::vector<int32_t>& s) const {
    size_t h = 1469598103934665603ull;
    for (int32_t v : s) h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ull;
    return h;
  }
};

using tipSorHalmaz = std::unordered_set<std::vector<int32_t>, tipSorHash>;

// The cells of row s in columns `oszlopok`.
std::vector<int32_t> Vetit(const std::vector<int32_t>& s, const std::vector<int32_t>& oszlopok) {
  std::vector<int32_t> v;
  v.reserve(oszlopok.size());
  for (int32_t c : oszlopok) v.push_back(s[static_cast<size_t>(c - 1)]);
  return v;
}

bool Nullas(const std::vector<int32_t>& s) {
  return std::all_of(s.begin(), s.end(), [](int32_t v) { return v == 0; });
}

// Row pairs looked at, at most: the rows' bound alone would still let a
// pass look at the square of them for every dependency.
constexpr int64_t kParKorlat = int64_t{1} << 26;

struct tipMenet {
  tipTChase& t;
  const std::vector<tipTFugg>& f;
  size_t korlat;
  bool tanuig, naplo;
  size_t hozzaadott = 0;
  int64_t parok = 0;

  bool Tanu() {
    for (size_t r = 0; r < t.sorok.size(); ++r)
      if (Nullas(t.sorok[r])) {
        t.tanu = static_cast<int32_t>(r + 1);
        return true;
      }
    return false;
  }

  // X -> Y: every row that agrees with an earlier one on X takes its symbols
  // on Y, the smaller of each two replacing the larger in the whole column.
  bool Funkcionalis(int32_t i) {
    const tipTFugg& d = f[static_cast<size_t>(i)];
    bool valt = false;
    std::unordered_map<std::vector<int32_t>, int32_t, tipSorHash> elso;
    for (size_t r = 0; r < t.sorok.size(); ++r) {
      const auto [it, uj] = elso.emplace(Vetit(t.sorok[r], d.bal), static_cast<int32_t>(r));
      if (uj) continue;
      const size_t q = static_cast<size_t>(it->second);
      for (int32_t c : d.jobb) {
        const int32_t a = t.sorok[q][static_cast<size_t>(c - 1)];
        const int32_t b = t.sorok[r][static_cast<size_t>(c - 1)];
        if (a == b) continue;
        const int32_t kisebb = std::min(a, b), nagyobb = std::max(a, b);
        for (auto& s : t.sorok)
          if (s[static_cast<size_t>(c - 1)] == nagyobb) s[static_cast<size_t>(c - 1)] = kisebb;
        if (naplo)
          t.lepesek.push_back({false, i, static_cast<int32_t>(q + 1), static_cast<int32_t>(r + 1), 0, c,
                               nagyobb, kisebb});
        valt = true;
      }
    }
    return valt;
  }

  // X ->> Y: for two rows that agree on X, the row with X and Y of the first
  // and the rest of the second, where no row equals it. `megall` is set when
  // a bound or the witness stopped the chase.
  bool Tobberteku(int32_t i, bool& megall) {
    const tipTFugg& d = f[static_cast<size_t>(i)];
    std::vector<char> elsobol(t.sorok.empty() ? 0 : t.sorok[0].size(), 0);
    for (int32_t c : d.bal) elsobol[static_cast<size_t>(c - 1)] = 1;
    for (int32_t c : d.jobb) elsobol[static_cast<size_t>(c - 1)] = 1;
    tipSorHalmaz van(t.sorok.begin(), t.sorok.end());
    std::unordered_map<std::vector<int32_t>, std::vector<int32_t>, tipSorHash> csoport;
    const size_t eddig = t.sorok.size();
    for (size_t r = 0; r < eddig; ++r) csoport[Vetit(t.sorok[r], d.bal)].push_back(static_cast<int32_t>(r));
    bool valt = false;
    std::vector<std::pair<std::vector<int32_t>, std::vector<int32_t>>> rendezett(csoport.begin(), csoport.end());
    std::sort(rendezett.begin(), rendezett.end(),
              [](const auto& a, const auto& b) { return a.second.front() < b.second.front(); });
    for (const auto& [kulcs, sorai] : rendezett) {
      for (int32_t p : sorai)
        for (int32_t q : sorai) {
          if (p == q) continue;
          if (++parok > kParKorlat) return t.kesz = false, megall = true, valt;
          std::vector<int32_t> uj = t.sorok[static_cast<size_t>(q)];
          for (size_t c = 0; c < uj.size(); ++c)
            if (elsobol[c]) uj[c] = t.sorok[static_cast<size_t>(p)][c];
          if (!van.insert(uj).second) continue;
          if (hozzaadott == korlat) return t.kesz = false, megall = true, valt;
          ++hozzaadott;
          t.sorok.push_back(std::move(uj));
          if (naplo)
            t.lepesek.push_back({true, i, p + 1, q + 1, static_cast<int32_t>(t.sorok.size()), 0, 0, 0});
          valt = true;
          if (tanuig && Nullas(t.sorok.back())) {
            t.tanu = static_cast<int32_t>(t.sorok.size());
            return megall = true, valt;
          }
        }
    }
    return valt;
  }
};

}  // namespace

tipTSorok TKezdo(int32_t n, const std::vector<std::vector<int32_t>>& semak) {
  tipTSorok sorok;
  for (size_t r = 0; r < semak.size(); ++r) {
    std::vector<int32_t> s(static_cast<size_t>(n), static_cast<int32_t>(r + 1));
    for (int32_t c : semak[r]) s[static_cast<size_t>(c - 1)] = 0;
    sorok.push_back(std::move(s));
  }
  return sorok;
}

tipTChase TChase(tipTSorok sorok, const std::vector<tipTFugg>& f, size_t korlat, bool tanuig,
                 bool naplo) {
  tipTChase t;
  t.sorok = std::move(sorok);
  tipMenet m{t, f, korlat, tanuig, naplo};
  if (tanuig && m.Tanu()) return t;
  for (bool valt = true; valt;) {
    valt = false;
    for (int32_t i = 0; i < static_cast<int32_t>(f.size()); ++i) {
      if (f[static_cast<size_t>(i)].tobb) {
        bool megall = false;
        valt |= m.Tobberteku(i, megall);
        if (megall) {
          if (t.tanu == 0) m.Tanu();
          return t;
        }
      } else if (m.Funkcionalis(i)) {
        valt = true;
        if (tanuig && m.Tanu()) return t;
      }
    }
  }
  m.Tanu();
  return t;
}

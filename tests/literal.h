// The chase exactly as the textbook spells it, kept as a reference for the
// engine: passes over every pair of rows for every dependency, the left side
// resolved once per dependency and pass, the right side once per matching
// pair, each equation rewriting its whole column at once. Slow, and plain
// enough to trust.
#ifndef LOSSLESS_TESTS_LITERAL_H_
#define LOSSLESS_TESTS_LITERAL_H_

#include <algorithm>
#include <string>
#include <vector>

#include "engine/lossless.h"

struct LiteralChase {
  std::vector<std::vector<int32_t>> s;  // s[r][c], rows and columns from 0
  std::string verdikt;
};

// Chases the initial tableau run.T by F[1..m], looking names up in A_set.
inline LiteralChase Literal() {
  auto oszlopok = [](const std::string& oldal) {
    std::vector<int32_t> cs;
    size_t p = 0;
    while (p < oldal.size()) {
      size_t v = oldal.find(',', p);
      if (v == std::string::npos) v = oldal.size();
      auto it = run.A_set.find(oldal.substr(p, v - p));
      cs.push_back(it == run.A_set.end() ? -1 : it->second - 1);
      p = v + 1;
    }
    return cs;
  };
  const int32_t k = run.k, n = run.n;
  LiteralChase e;
  e.s.assign(k, std::vector<int32_t>(n));
  for (int32_t r = 0; r < k; ++r)
    for (int32_t c = 0; c < n; ++c) e.s[r][c] = run.T[r + 1][c + 1];
  // An unknown name (-1) stands for a column that is distinguished everywhere.
  auto cella = [&](int32_t r, int32_t c) { return c < 0 ? 0 : e.s[r][c]; };
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (int32_t l = 1; l <= run.m; ++l) {
      std::vector<int32_t> bal = oszlopok(run.F[l].left);
      for (int32_t r1 = 0; r1 < k; ++r1)
        for (int32_t r2 = r1 + 1; r2 < k; ++r2) {
          bool egyezik = true;
          for (int32_t c : bal) egyezik = egyezik && cella(r1, c) == cella(r2, c);
          if (!egyezik) continue;
          for (int32_t c : oszlopok(run.F[l].right)) {
            if (c < 0) continue;
            int32_t x = e.s[r1][c], y = e.s[r2][c];
            if (x == y) continue;
            int32_t lo = std::min(x, y), hi = std::max(x, y);
            for (int32_t r = 0; r < k; ++r)
              if (e.s[r][c] == hi) e.s[r][c] = lo;
            valtozott = true;
          }
        }
    }
  }
  e.verdikt = "nem vesztesegmentes";
  for (const auto& sor : e.s)
    if (std::all_of(sor.begin(), sor.end(), [](int32_t v) { return v == 0; }))
      e.verdikt = "vesztesegmentes";
  return e;
}

#endif  // LOSSLESS_TESTS_LITERAL_H_

// What --brief shows of a large tableau, the same rows and columns in every
// format and every table: the first rows and the rows the verdict rests on.
#include <algorithm>

#include "explain/forma.h"

namespace {

// Beside the first rows, up to kReszSor that end with more distinguished
// symbols than any of them, the most first, the lowest among equals.
void Kozeliek(const tipAllas& vegso, tipResz& r) {
  const int32_t k = vegso.k(), n = vegso.n();
  std::vector<int32_t> nullas(static_cast<size_t>(k) + 1, 0), tobbi;
  for (int32_t c = 1; c <= n; ++c) {
    const int32_t* o = vegso.Oszlop(c);
    for (int32_t s = 1; s <= k; ++s) nullas[s] += o[s] == 0;
  }
  const int32_t elol = *std::max_element(nullas.begin() + 1, nullas.begin() + 1 + kReszSor);
  for (int32_t s = kReszSor + 1; s <= k; ++s)
    if (nullas[s] > elol) tobbi.push_back(s);
  if (tobbi.empty()) return;
  const auto db = static_cast<std::ptrdiff_t>(std::min<size_t>(tobbi.size(), kReszSor));
  std::partial_sort(tobbi.begin(), tobbi.begin() + db, tobbi.end(), [&](int32_t a, int32_t b) {
    return nullas[a] != nullas[b] ? nullas[a] > nullas[b] : a < b;
  });
  tobbi.resize(static_cast<size_t>(db));
  r.sorok.insert(r.sorok.end(), tobbi.begin(), tobbi.end());
  r.kozel = true;
}

}  // namespace

tipResz Reszlet(const tipFeladat& f, const tipVeg& veg, const tipAllas& vegso) {
  tipResz r;
  const int32_t k = vegso.k(), n = vegso.n();
  if (static_cast<int64_t>(k) * n <= static_cast<int64_t>(kOlvashato) * kOlvashato) return r;
  r.van = true;
  r.k = k;
  if (k <= kOlvashato) {
    for (int32_t s = 1; s <= k; ++s) r.sorok.push_back(s);
  } else {
    for (int32_t s = 1; s <= kReszSor; ++s) r.sorok.push_back(s);
    if (veg.tanu > kReszSor) r.sorok.push_back(veg.tanu);
    // A witness a multivalued dependency added: the two rows it came from.
    if (veg.tanu > f.k())
      for (int32_t s : {veg.tanuelso, veg.tanumasodik})
        if (s > kReszSor) r.sorok.push_back(s);
    if (veg.tanu == 0) Kozeliek(vegso, r);
    std::sort(r.sorok.begin(), r.sorok.end());
    r.sorok.erase(std::unique(r.sorok.begin(), r.sorok.end()), r.sorok.end());
  }
  // The columns where the rows start distinguished (their schemes'; for a
  // row added, where it ends so), then the first columns, up to kOlvashato.
  std::vector<bool> van(static_cast<size_t>(n) + 1, false);
  for (int32_t s : r.sorok) {
    if (s <= f.k()) {
      for (int32_t c : f.semak[static_cast<size_t>(s - 1)].oszlopok) van[c] = true;
    } else {
      for (int32_t c = 1; c <= n; ++c) van[c] = van[c] || vegso(s, c) == 0;
    }
  }
  for (int32_t c = 1; c <= n; ++c)
    if (van[c] && r.oszlopok.size() < static_cast<size_t>(kOlvashato)) r.oszlopok.push_back(c);
  for (int32_t c = 1; c <= n && r.oszlopok.size() < static_cast<size_t>(kOlvashato); ++c)
    if (!van[c]) r.oszlopok.push_back(c);
  std::sort(r.oszlopok.begin(), r.oszlopok.end());
  return r;
}

bool tipResz::Reszben(int32_t k, int32_t n) const {
  return van && static_cast<int64_t>(k) * n > static_cast<int64_t>(kOlvashato) * kOlvashato;
}

std::vector<int32_t> tipResz::Sorai(int32_t k) const {
  std::vector<int32_t> s;
  if (k <= kOlvashato) {
    for (int32_t i = 1; i <= k; ++i) s.push_back(i);
  } else {
    for (int32_t i : sorok)
      if (i <= k) s.push_back(i);
  }
  return s;
}

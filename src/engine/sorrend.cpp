#include "engine/sorrend.h"

#include <algorithm>
#include <numeric>
#include <utility>

// Counted first and then placed, in one array: a list per column, each
// allocated on its own, cost more than the rest of the work on a wide schema.
tipListak Forditott(const tipListak& listak, int32_t n) {
  const int32_t db = static_cast<int32_t>(listak.kezd.size()) - 1;
  tipListak ki;
  ki.kezd.assign(n + 2, 0);
  // utolso[c]: the last list counted for column c, so a list that names a
  // column twice holds it once.
  std::vector<int32_t> utolso(n + 1, -1);
  for (int32_t i = 0; i < db; ++i)
    for (const int32_t* c = listak.eleje(i); c != listak.vege(i); ++c)
      if (utolso[*c] != i) {
        utolso[*c] = i;
        ++ki.kezd[*c + 1];
      }
  for (int32_t c = 0; c <= n; ++c) ki.kezd[c + 1] += ki.kezd[c];
  ki.elem.resize(ki.kezd[n + 1]);
  std::vector<int32_t> hova(ki.kezd.begin(), ki.kezd.end() - 1);
  std::fill(utolso.begin(), utolso.end(), -1);
  for (int32_t i = 0; i < db; ++i)
    for (const int32_t* c = listak.eleje(i); c != listak.vege(i); ++c)
      if (utolso[*c] != i) {
        utolso[*c] = i;
        ki.elem[hova[*c]++] = i;
      }
  return ki;
}

// Strongly connected groups of the graph whose nodes are the dependencies and
// the columns: a dependency leads to its right-side columns, a column to the
// dependencies with it on the left. Tarjan's method, without recursion, since
// a chain may be thousands of nodes deep; it finishes a group only after every
// group reachable from it, so ranks count groups back from the last found.
std::vector<int32_t> Rangok(const tipListak& jobb, const tipListak& hasznal, int32_t n,
                            std::vector<int32_t>* elso) {
  const int32_t m = static_cast<int32_t>(jobb.kezd.size()) - 1;
  const int32_t csucsok = m + n;  // dependency l-1 is node l-1, column c node m+c-1
  auto szomszedok = [&](int32_t v) {
    return v < m ? std::make_pair(jobb.eleje(v), jobb.vege(v))
                 : std::make_pair(hasznal.eleje(v - m + 1), hasznal.vege(v - m + 1));
  };
  // A right-side column 0 stands for no attribute and leads nowhere.
  auto csucs = [&](int32_t v, int32_t cel) { return v < m ? (cel == 0 ? -1 : m + cel - 1) : cel; };

  std::vector<int32_t> sorszam(csucsok, -1), also(csucsok), csoport(csucsok, -1);
  std::vector<int32_t> verem, ut, tovabb(csucsok);
  int32_t szamlalo = 0, csoportok = 0;
  for (int32_t gyoker = 0; gyoker < csucsok; ++gyoker) {
    if (sorszam[gyoker] >= 0) continue;
    ut.push_back(gyoker);
    sorszam[gyoker] = also[gyoker] = szamlalo++;
    verem.push_back(gyoker);
    tovabb[gyoker] = 0;
    while (!ut.empty()) {
      int32_t v = ut.back();
      auto [eleje, vege] = szomszedok(v);
      if (eleje + tovabb[v] < vege) {
        int32_t w = csucs(v, eleje[tovabb[v]++]);
        if (w < 0) continue;
        if (sorszam[w] < 0) {
          sorszam[w] = also[w] = szamlalo++;
          verem.push_back(w);
          tovabb[w] = 0;
          ut.push_back(w);
        } else if (csoport[w] < 0) {
          also[v] = std::min(also[v], sorszam[w]);
        }
        continue;
      }
      ut.pop_back();
      if (!ut.empty()) also[ut.back()] = std::min(also[ut.back()], also[v]);
      if (also[v] == sorszam[v]) {
        int32_t w;
        do {
          w = verem.back();
          verem.pop_back();
          csoport[w] = csoportok;
        } while (w != v);
        ++csoportok;
      }
    }
  }
  std::vector<int32_t> rang(m);
  for (int32_t l = 0; l < m; ++l) rang[l] = csoportok - 1 - csoport[l];
  if (elso != nullptr) {
    elso->resize(m);
    std::iota(elso->begin(), elso->end(), 0);
    std::sort(elso->begin(), elso->end(), [&](int32_t a, int32_t b) {
      return std::make_pair(rang[a], sorszam[a]) < std::make_pair(rang[b], sorszam[b]);
    });
  }
  return rang;
}

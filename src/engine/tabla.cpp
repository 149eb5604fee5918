#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "engine/lossless.h"

void Felepit() {
  run.k = static_cast<int32_t>(run.R_set.size());
  run.n = static_cast<int32_t>(run.att_set.size());
  int32_t j = 0;
  for (const std::string& nev : run.att_set) run.A_set[nev] = ++j;

  // Each scheme line is cut once, not searched once per column, and its
  // names are looked up by hash: every name of a scheme line is an attribute.
  // The distinguished cells are then sorted by column, so that T, stored
  // column by column, is written in order.
  std::unordered_map<std::string_view, int32_t> oszlopa(2 * static_cast<size_t>(run.n) + 1);
  for (const auto& [nev, c] : run.A_set) oszlopa.emplace(nev, c);
  std::vector<int32_t> oszlopok, sorvegek{0};
  for (const std::string& sema : run.R_set) {
    for (size_t p = 0;;) {
      size_t vege = std::min(sema.find(',', p), sema.size());
      auto it = oszlopa.find(std::string_view(sema).substr(p, vege - p));
      if (it != oszlopa.end()) oszlopok.push_back(it->second);
      if (vege == sema.size()) break;
      p = vege + 1;
    }
    sorvegek.push_back(static_cast<int32_t>(oszlopok.size()));
  }
  std::vector<int32_t> kezd(run.n + 2, 0), sorok(oszlopok.size());
  for (int32_t c : oszlopok) ++kezd[c + 1];
  for (int32_t c = 1; c <= run.n; ++c) kezd[c + 1] += kezd[c];
  for (int32_t i = 1; i <= run.k; ++i)
    for (int32_t p = sorvegek[i - 1]; p < sorvegek[i]; ++p) sorok[kezd[oszlopok[p]]++] = i;

  // Placing moved each kezd[c] to where column c's rows end.
  run.T.meretez(run.k, run.n);
  for (int32_t c = 1, p = 0; c <= run.n; ++c) {
    int32_t* oszlop = run.T.oszlop(c);
    for (int32_t i = 1; i <= run.k; ++i) oszlop[i] = i;
    for (; p < kezd[c]; ++p) oszlop[sorok[p]] = 0;
  }
  run.S = run.T;
}

bool keres1(std::string sema, std::string nev) {
  size_t p = 0;
  for (;;) {
    size_t vege = sema.find(',', p);
    if (vege == std::string::npos) vege = sema.size();
    if (sema.compare(p, vege - p, nev) == 0) return true;
    if (vege == sema.size()) return false;
    p = vege + 1;
  }
}

namespace {

void Felold(const std::string& oldal, std::vector<int32_t>& lista, int32_t& db) {
  db = 0;
  for (const std::string& nev : Vag(oldal, false)) {
    ++db;
    if (static_cast<size_t>(db) >= lista.size()) lista.resize(db + 1, 0);
    auto it = run.A_set.find(nev);
    lista[db] = it == run.A_set.end() ? 0 : it->second;
  }
}

}  // namespace

void initH(std::string oldal) { Felold(oldal, run.H, run.hmax); }
void initL(std::string oldal) { Felold(oldal, run.L, run.lmax); }

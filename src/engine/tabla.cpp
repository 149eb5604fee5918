#include "engine/lossless.h"

void Felepit() {
  run.k = static_cast<int32_t>(run.R_set.size());
  run.n = static_cast<int32_t>(run.att_set.size());
  int32_t j = 0;
  for (const std::string& nev : run.att_set) run.A_set[nev] = ++j;

  run.T.meretez(run.k, run.n);
  for (int32_t c = 1; c <= run.n; ++c) {
    int32_t* oszlop = run.T.oszlop(c);
    for (int32_t i = 1; i <= run.k; ++i) oszlop[i] = i;
  }
  // Each scheme line is cut once and its names marked distinguished, rather
  // than searching the line once per column; every name of a scheme line is
  // an attribute, so the lookup always finds it.
  int32_t i = 0;
  for (const std::string& sema : run.R_set) {
    ++i;
    for (const std::string& nev : Vag(sema, true)) run.T[i][run.A_set.find(nev)->second] = 0;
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

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/lossless.h"
#include "engine/tar.h"

int64_t suru_hatar = int64_t{1} << 27;
int64_t ritka_arany = 64;
int64_t rovid_hatar = int64_t{1} << 16;

void Szamoz() {
  run.k = static_cast<int32_t>(run.R_set.size());
  run.n = static_cast<int32_t>(run.att_set.size());
  if (run.A_hash.size() == run.att_set.size()) return;
  int32_t j = 0;
  run.A_hash.foglal(static_cast<size_t>(run.n));
  for (const std::string& nev : run.att_set) {
    run.A_set.emplace_hint(run.A_set.end(), nev, ++j);
    run.A_hash.betesz(nev, j);
  }
}

void Felepit() {
  Szamoz();

  // Each scheme line is cut once, not searched once per column, and its
  // names are looked up by hash: every name of a scheme line is an attribute.
  std::vector<int32_t> oszlopok, sorvegek{0};
  for (const std::string& sema : run.R_set) {
    Nevenkent(sema, true, [&](std::string_view nev) { run.A_hash.Elore(nev); });
    Nevenkent(sema, true, [&](std::string_view nev) {
      if (const int32_t c = run.A_hash[nev]) oszlopok.push_back(c);
    });
    // A scheme that names an attribute twice holds it once.
    auto eleje = oszlopok.begin() + sorvegek.back();
    std::sort(eleje, oszlopok.end());
    oszlopok.erase(std::unique(eleje, oszlopok.end()), oszlopok.end());
    sorvegek.push_back(static_cast<int32_t>(oszlopok.size()));
  }
  // The distinguished cells sorted by column, each column's rows ascending.
  auto kezdo = std::make_shared<tipKezdo>();
  kezdo->kezd.assign(run.n + 2, 0);
  kezdo->sorok.resize(oszlopok.size());
  for (int32_t c : oszlopok) ++kezdo->kezd[c + 1];
  for (int32_t c = 1; c <= run.n; ++c) kezdo->kezd[c + 1] += kezdo->kezd[c];
  std::vector<int32_t> hova(kezdo->kezd.begin(), kezdo->kezd.end() - 1);
  for (int32_t i = 1; i <= run.k; ++i)
    for (int32_t p = sorvegek[i - 1]; p < sorvegek[i]; ++p) kezdo->sorok[hova[oszlopok[p]]++] = i;

  const uint64_t cellak = static_cast<uint64_t>(run.k + 1) * static_cast<uint64_t>(run.n + 1);
  const bool ritkas = ritka_arany > 0 && oszlopok.size() < cellak / ritka_arany;
  // T keeps the initial tableau sparse, whatever S is: the chase needs it
  // only to be S again when it ends.
  run.T.ritkit(run.k, run.n, std::move(kezdo));
  run.S = run.T;
  if (cellak <= static_cast<uint64_t>(suru_hatar) && !ritkas && SuruFer()) run.S.suruit();
}

bool SuruFer() {
  const uint64_t cellak = static_cast<uint64_t>(run.k + 1) * static_cast<uint64_t>(run.n + 1);
  // A cell's own bytes, and one more for the chase's bit per cell and lists.
  return Elfer(cellak * (RovidCellak(run.k + 1) ? 3 : 5));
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
  Nevenkent(oldal, false, [&](std::string_view nev) {
    ++db;
    if (static_cast<size_t>(db) >= lista.size()) lista.resize(db + 1, 0);
    lista[db] = run.A_hash[nev];
  });
}

}  // namespace

void initH(std::string oldal) { Felold(oldal, run.H, run.hmax); }
void initL(std::string oldal) { Felold(oldal, run.L, run.lmax); }

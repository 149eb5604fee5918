#include <algorithm>

#include "engine/lossless.h"
#include "engine/munka.h"

// A dependency is applied to groups of rows rather than to pairs: rows that
// hold the same symbols on the left side match pairwise, and equating each
// with one row of the group equates them all. Two kinds of group can hold
// more than one row: the rows distinguished on the whole left side, and rows
// that share non-distinguished symbols. Neither needs a sweep over all rows.

tipMunka munka;

void Csoportosit() {
  const int32_t k = run.k, n = run.n, sorok = run.S.sorok;
  munka.kov.assign(static_cast<size_t>(sorok) * (n + 1), 0);
  munka.nullas.assign(n + 1, 0);
  munka.nulldb.assign(n + 1, 0);
  munka.kezd.assign(n + 2, 0);
  munka.nemdb.assign(n + 1, 0);
  munka.kozdb.assign(n + 1, 0);
  for (int32_t c = 1; c <= n; ++c) {
    const int32_t* oszlop = run.S.oszlop(c);
    int32_t* kov = munka.kov.data() + static_cast<size_t>(c) * sorok;
    int32_t elozo = 0;
    for (int32_t r = 1; r <= k; ++r) {
      kov[r] = r;
      if (oszlop[r] != 0) continue;
      if (elozo == 0) {
        munka.nullas[c] = r;
      } else {
        kov[r] = kov[elozo];
        kov[elozo] = r;
      }
      elozo = r;
      ++munka.nulldb[c];
    }
    munka.kezd[c + 1] = munka.kezd[c] + (k - munka.nulldb[c]);
  }
  munka.nemnulla.resize(munka.kezd[n + 1]);
  munka.kozos.resize(munka.kezd[n + 1]);
  for (int32_t c = 1; c <= n; ++c) {
    const int32_t* oszlop = run.S.oszlop(c);
    int32_t* lista = munka.nemnulla.data() + munka.kezd[c];
    for (int32_t r = 1; r <= k; ++r)
      if (oszlop[r] != 0) lista[munka.nemdb[c]++] = r;
  }
  size_t meret = 16;
  while (meret < 2 * static_cast<size_t>(k)) meret *= 2;
  munka.kor = 0;
  munka.jel.assign(k + 1, 0);
  munka.elsojel.assign(k + 1, 0);
  munka.elso.assign(k + 1, 0);
  munka.hashjel.assign(meret, 0);
  munka.hashsor.assign(meret, 0);
  munka.maszk = meret - 1;
}

void Atvesz(int32_t c, int32_t kisebb, int32_t nagyobb) {
  int32_t* kov = munka.kov.data() + static_cast<size_t>(c) * run.S.sorok;
  if (kisebb == 0) {
    int32_t r = nagyobb;
    do {
      ++munka.nulldb[c];
      r = kov[r];
    } while (r != nagyobb);
    kisebb = munka.nullas[c];
  } else {
    // A ring of one row joins another for the first time: from now on the
    // row shares its symbol. Rows of larger rings are listed already.
    int32_t* kozos = munka.kozos.data() + munka.kezd[c];
    for (int32_t r : {kisebb, nagyobb})
      if (kov[r] == r) kozos[munka.kozdb[c]++] = r;
  }
  std::swap(kov[kisebb], kov[nagyobb]);
}

namespace {

void UjKor() {
  if (++munka.kor != 0) return;
  for (auto* jel : {&munka.jel, &munka.elsojel, &munka.hashjel})
    std::fill(jel->begin(), jel->end(), 0);
  munka.kor = 1;
}

// Calls f(r) for every row r of a list of column c whose symbol there is not
// distinguished, dropping the rows whose symbol has become so.
template <typename Fn>
void Bejar(int32_t c, std::vector<int32_t>& listak, std::vector<int32_t>& db, Fn f) {
  int32_t* oszlop = run.S.oszlop(c);
  int32_t* lista = listak.data() + munka.kezd[c];
  for (int32_t i = 0; i < db[c];) {
    int32_t r = lista[i];
    if (Gyoker(oszlop, r) == 0) {
      lista[i] = lista[--db[c]];
    } else {
      ++i;
      f(r);
    }
  }
}

// Whether row r is distinguished in every column of the list.
bool Nullas(const std::vector<int32_t>& oszlopok, int32_t db, int32_t r) {
  for (int32_t j = 1; j <= db; ++j)
    if (Gyoker(run.S.oszlop(oszlopok[j]), r) != 0) return false;
  return true;
}

// Whether rows r1 and r2 hold the same symbol in every left-side column.
bool Egyezik(int32_t r1, int32_t r2) {
  for (int32_t j = 1; j <= run.hmax; ++j) {
    int32_t* oszlop = run.S.oszlop(run.H[j]);
    if (Gyoker(oszlop, r1) != Gyoker(oszlop, r2)) return false;
  }
  return true;
}

uint64_t Kulcs(int32_t r) {
  uint64_t h = 0x9E3779B97F4A7C15ull;
  for (int32_t j = 1; j <= run.hmax; ++j) {
    h ^= static_cast<uint32_t>(Gyoker(run.S.oszlop(run.H[j]), r));
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
  }
  return h;
}

// The first row seen with the same left-side symbols as row r, or r itself.
int32_t Elso(int32_t r) {
  if (run.hmax == 1) {
    int32_t v = Gyoker(run.S.oszlop(run.H[1]), r);
    if (munka.elsojel[v] == munka.kor) return munka.elso[v];
    munka.elsojel[v] = munka.kor;
    return munka.elso[v] = r;
  }
  for (size_t hely = Kulcs(r) & munka.maszk;; hely = (hely + 1) & munka.maszk) {
    if (munka.hashjel[hely] != munka.kor) {
      munka.hashjel[hely] = munka.kor;
      return munka.hashsor[hely] = r;
    }
    if (Egyezik(munka.hashsor[hely], r)) return munka.hashsor[hely];
  }
}

// Calls f(r) for the rows distinguished in column c, or for every row when c
// is 0, until f returns true.
template <typename Fn>
void Nullasok(int32_t c, Fn f) {
  if (c == 0) {
    for (int32_t r = 1; r <= run.k; ++r)
      if (f(r)) return;
    return;
  }
  const int32_t* kov = munka.kov.data() + static_cast<size_t>(c) * run.S.sorok;
  int32_t r = munka.nullas[c];
  do {
    if (f(r)) return;
    r = kov[r];
  } while (r != munka.nullas[c]);
}

// Equates, on the right side, the rows distinguished on the whole left side.
// Those distinguished on the whole right side too need nothing but one of
// them as the partner of the rest. The rows are found from whichever is
// shorter: the distinguished rows of the left-side column that has fewest,
// or the non-distinguished rows of the right side.
void NullasCsoport(int32_t l) {
  int32_t bal = 0, balnull = run.k;
  for (int32_t j = 1; j <= run.hmax; ++j)
    if (run.H[j] != 0 && munka.nulldb[run.H[j]] < balnull) {
      bal = run.H[j];
      balnull = munka.nulldb[bal];
    }
  if (balnull < 2) return;
  initL(run.F[l].right);
  int64_t jobbnem = 0;
  for (int32_t i = 1; i <= run.lmax; ++i)
    if (run.L[i] != 0) jobbnem += run.k - munka.nulldb[run.L[i]];

  std::vector<int32_t>& sorok = munka.sorok;
  sorok.clear();
  int32_t par = 0;
  if (balnull <= jobbnem) {
    Nullasok(bal, [&](int32_t r) {
      if (!Nullas(run.H, run.hmax, r)) return false;
      if (par == 0 && Nullas(run.L, run.lmax, r)) {
        par = r;
      } else {
        sorok.push_back(r);
      }
      return false;
    });
  } else {
    for (int32_t i = 1; i <= run.lmax; ++i) {
      if (run.L[i] == 0) continue;
      Bejar(run.L[i], munka.nemnulla, munka.nemdb, [&](int32_t r) {
        if (munka.jel[r] == munka.kor || !Nullas(run.H, run.hmax, r)) return;
        munka.jel[r] = munka.kor;
        sorok.push_back(r);
      });
    }
    Nullasok(bal, [&](int32_t r) {
      if (munka.jel[r] == munka.kor || !Nullas(run.H, run.hmax, r)) return false;
      par = r;
      return true;
    });
  }
  if (par == 0 && !sorok.empty()) {
    par = sorok.back();
    sorok.pop_back();
  }
  for (int32_t r : sorok) Egyenlosit(std::min(par, r), std::max(par, r));
}

}  // namespace

void Alkalmaz(int32_t l) {
  initH(run.F[l].left);
  UjKor();
  NullasCsoport(l);

  // A row with a non-distinguished symbol on the left side can match only
  // rows that share that symbol.
  std::vector<int32_t>& sorok = munka.sorok;
  sorok.clear();
  for (int32_t j = 1; j <= run.hmax; ++j) {
    if (run.H[j] == 0) continue;
    Bejar(run.H[j], munka.kozos, munka.kozdb, [&](int32_t r) {
      if (munka.jel[r] == munka.kor) return;
      munka.jel[r] = munka.kor;
      sorok.push_back(r);
    });
  }
  UjKor();
  bool jobb = false;
  for (int32_t r : sorok) {
    int32_t elso = Elso(r);
    if (elso == r) continue;
    if (!jobb) initL(run.F[l].right);
    jobb = true;
    Egyenlosit(std::min(elso, r), std::max(elso, r));
  }
}

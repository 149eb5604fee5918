#include <algorithm>
#include <utility>

#include "engine/lossless.h"
#include "engine/munka.h"

// A dependency is applied to groups of rows rather than to pairs: rows that
// hold the same symbols on the left side match pairwise, and equating each
// with one row of the group equates them all. Two kinds of group can hold
// more than one row: the rows distinguished on the whole left side, and rows
// that share non-distinguished symbols. Lists kept per column find both
// without trying every row, most of the time.

tipMunka munka;

namespace {

// Row r's bit of column c in munka.megosztott: its word, and the mask in it.
std::pair<uint64_t*, uint64_t> Megosztott(int32_t c, int32_t r) {
  const size_t bit = static_cast<size_t>(c) * run.S.sorok + r;
  return {&munka.megosztott[bit / 64], uint64_t{1} << (bit % 64)};
}

// Drops the list of column c's distinguished rows once it is no longer
// complete or no longer short.
void Elejt(int32_t c) {
  if (munka.nullkesz[c] && munka.nullasok[c].size() <= static_cast<size_t>(run.k) / 8) return;
  munka.nullkesz[c] = 0;
  std::vector<int32_t>().swap(munka.nullasok[c]);
}

}  // namespace

void Csoportosit(bool kozosek, bool rendez) {
  const int32_t k = run.k, n = run.n;
  munka.nullak.assign(n + 1, 0);
  munka.nullas.assign(n + 1, 0);
  munka.nullasok.assign(n + 1, {});
  munka.nullkesz.assign(n + 1, 0);
  for (int32_t c = 1; c <= n; ++c) {
    // Settles the column on the way: Terit may have made a shared symbol 0
    // through its root alone. In the initial tableau no symbol but 0 is
    // shared, and Terit writes every row it makes 0.
    const tipOszlopMut oszlop = run.S.oszlop(c);
    if (kozosek && rendez) {
      for (int32_t r = 1; r <= k; ++r)
        if (Gyoker(oszlop, r) == 0) munka.nullasok[c].push_back(r);
    } else {
      for (int32_t r = 1; r <= k; ++r)
        if (oszlop[r] == 0) munka.nullasok[c].push_back(r);
    }
    munka.nullak[c] = static_cast<int32_t>(munka.nullasok[c].size());
    munka.nullas[c] = munka.nullasok[c].empty() ? 0 : munka.nullasok[c][0];
    munka.nullkesz[c] = 1;
    Elejt(c);
  }
  munka.nemnulla.assign(n + 1, {});
  munka.kozos.assign(n + 1, {});
  munka.nemkesz.assign(n + 1, 0);
  munka.megosztott.assign((static_cast<size_t>(run.S.sorok) * (n + 1) + 63) / 64, 0);
  if (kozosek) {
    std::vector<int32_t> szam(k + 1, 0);
    for (int32_t c = 1; c <= n; ++c) {
      const tipOszlopMut oszlop = run.S.oszlop(c);
      for (int32_t r = 1; r <= k; ++r) ++szam[oszlop[r]];
      for (int32_t r = 1; r <= k; ++r) {
        if (oszlop[r] == 0 || szam[oszlop[r]] < 2) continue;
        auto [szo, maszk] = Megosztott(c, r);
        *szo |= maszk;
        munka.kozos[c].push_back(r);
      }
      for (int32_t r = 1; r <= k; ++r) szam[oszlop[r]] = 0;
    }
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
  // Each symbol stands in its own row. A row not yet listed in kozos held a
  // symbol of its own; the rows of a shared symbol are all listed.
  if (kisebb == 0) {
    ++munka.nullak[c];
    if (!munka.nullkesz[c]) return;
    auto [szo, maszk] = Megosztott(c, nagyobb);
    if (*szo & maszk) {
      munka.nullkesz[c] = 0;
    } else {
      munka.nullasok[c].push_back(nagyobb);
    }
    Elejt(c);
    return;
  }
  for (int32_t r : {kisebb, nagyobb}) {
    auto [szo, maszk] = Megosztott(c, r);
    if (*szo & maszk) continue;
    *szo |= maszk;
    munka.kozos[c].push_back(r);
  }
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
void Bejar(int32_t c, std::vector<int32_t>& lista, Fn f) {
  const tipOszlopMut oszlop = run.S.oszlop(c);
  for (size_t i = 0; i < lista.size();) {
    int32_t r = lista[i];
    if (Gyoker(oszlop, r) == 0) {
      lista[i] = lista.back();
      lista.pop_back();
    } else {
      ++i;
      f(r);
    }
  }
}

std::vector<int32_t>& Nemnulla(int32_t c) {
  std::vector<int32_t>& lista = munka.nemnulla[c];
  if (!munka.nemkesz[c]) {
    munka.nemkesz[c] = 1;
    const tipOszlopMut oszlop = run.S.oszlop(c);
    for (int32_t r = 1; r <= run.k; ++r)
      if (Gyoker(oszlop, r) != 0) lista.push_back(r);
  }
  return lista;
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
    const tipOszlopMut oszlop = run.S.oszlop(run.H[j]);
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

// Equates, on the right side, the rows distinguished on the whole left side.
// Those distinguished on the whole right side too need nothing but one of
// them as the partner of the rest. The rows are found by the cheaper way: a
// sweep down a left-side column, or the lists of rows not distinguished on
// the right side.
void NullasCsoport() {
  UjKor();
  int32_t bal = 0;
  for (int32_t j = 1; j <= run.hmax; ++j)
    if (run.H[j] != 0 && (bal == 0 || munka.nullak[run.H[j]] < munka.nullak[bal])) bal = run.H[j];
  int64_t jobbnem = 0;
  for (int32_t i = 1; i <= run.lmax; ++i)
    if (run.L[i] != 0)
      jobbnem += munka.nemkesz[run.L[i]] ? munka.nemnulla[run.L[i]].size()
                                         : run.k - munka.nullak[run.L[i]];

  std::vector<int32_t>& sorok = munka.sorok;
  sorok.clear();
  int32_t par = 0;
  // The distinguished rows of the left-side column are listed while few; a
  // sweep down the column reads cells in order; the right side's lists visit
  // rows at random.
  auto nullas = [&](int32_t r) {
    if (!Nullas(run.H, run.hmax, r)) return;
    if (!Nullas(run.L, run.lmax, r)) {
      sorok.push_back(r);
    } else if (par == 0) {
      par = r;
    }
  };
  if (bal != 0 && munka.nullkesz[bal] &&
      static_cast<int64_t>(munka.nullasok[bal].size()) <= jobbnem) {
    for (int32_t r : munka.nullasok[bal]) nullas(r);
  } else if (run.k <= 2 * jobbnem) {
    const tipOszlopMut oszlop = run.S.oszlop(bal);
    int32_t nullak = 0;
    for (int32_t r = 1; r <= run.k; ++r) {
      if (oszlop[r] != 0 && Gyoker(oszlop, r) != 0) continue;
      ++nullak;
      nullas(r);
    }
    if (bal != 0) munka.nullak[bal] = nullak;
  } else {
    for (int32_t i = 1; i <= run.lmax; ++i) {
      if (run.L[i] == 0) continue;
      Bejar(run.L[i], Nemnulla(run.L[i]), [&](int32_t r) {
        if (munka.jel[r] == munka.kor || !Nullas(run.H, run.hmax, r)) return;
        munka.jel[r] = munka.kor;
        sorok.push_back(r);
      });
    }
    if (!sorok.empty())
      for (int32_t r = 1; r <= run.k && par == 0; ++r)
        if (munka.jel[r] != munka.kor && Nullas(run.H, run.hmax, r)) par = r;
  }
  if (par == 0 && !sorok.empty()) {
    par = sorok.back();
    sorok.pop_back();
  }
  for (int32_t r : sorok) Egyenlosit(std::min(par, r), std::max(par, r));
  if (par != 0) munka.kepviselo[munka.jobbja - 1] = par;
}

}  // namespace

void Alkalmaz(int32_t l) {
  munka.alkalmazva[l - 1] = 1;
  munka.bal.tolt(l - 1, run.H, run.hmax);
  munka.jobb.tolt(l - 1, run.L, run.lmax);
  munka.jobbja = l;
  NullasCsoport();

  // A row with a non-distinguished symbol on the left side can match only
  // rows that share that symbol.
  std::vector<int32_t>& sorok = munka.sorok;
  sorok.clear();
  UjKor();
  for (int32_t j = 1; j <= run.hmax; ++j) {
    if (run.H[j] == 0) continue;
    Bejar(run.H[j], munka.kozos[run.H[j]], [&](int32_t r) {
      if (munka.jel[r] == munka.kor) return;
      munka.jel[r] = munka.kor;
      sorok.push_back(r);
    });
  }
  UjKor();
  for (int32_t r : sorok) {
    int32_t elso = Elso(r);
    if (elso != r) Egyenlosit(std::min(elso, r), std::max(elso, r));
  }
}

namespace {

void Azonosit(int32_t l, int32_t r1, int32_t r2) {
  if (munka.jobbja != l) munka.jobb.tolt(l - 1, run.L, run.lmax);
  munka.jobbja = l;
  Egyenlosit(std::min(r1, r2), std::max(r1, r2));
}

// Equates row r on dependency l's right side with the rows distinguished in
// column c, its one telling left column, which it has equated there with one
// another. Once they hold 0 in a right-side column they hold it for good,
// and row r is equated there with 0 without a look at them: on a large
// tableau, that look is a wait for memory at every step of a cascade.
void Nullaval(int32_t l, int32_t c, int32_t r) {
  for (int32_t i = munka.jobb.kezd[l - 1]; i < munka.jobb.kezd[l]; ++i) {
    const int32_t jobb = munka.jobb.elem[i];
    const tipOszlopMut oszlop = run.S.oszlop(jobb);
    int32_t x = 0;
    if (!munka.nullasjobb[i]) {
      x = Gyoker(oszlop, munka.nullas[c]);
      munka.nullasjobb[i] = x == 0;
    }
    Egyenloseg(jobb, oszlop, x, Gyoker(oszlop, r));
  }
}

}  // namespace

// A dependency with one column on its left, once applied, has equated on its
// right side all rows of each symbol of that column. When two symbols of the
// column become one, equating one row of each keeps that so: one row stands
// for each side, the symbol's own row or any distinguished one.
//
// With more columns on the left, one case is followed as well, the one that
// cascades: a symbol that stood in one row alone becomes distinguished, and
// the row is now distinguished on the whole left side. It agrees there with
// just the rows distinguished on the whole left side, which the dependency has
// equated with one of them, its representative. In any other case the
// dependency is applied again; waiting, it needs no more following, which
// keeps a dependency that many equations concern cheap.
bool Kovet(int32_t l, const tipCsere& cs) {
  if (!munka.alkalmazva[l - 1]) return false;
  if (munka.egyoszlop[l - 1] == cs.oszlop) {
    if (cs.kisebb == 0) {
      Nullaval(l, cs.oszlop, cs.nagyobb);
    } else {
      Azonosit(l, cs.kisebb, cs.nagyobb);
    }
    return true;
  }
  // A dependency waiting to be applied again needs nothing followed.
  if (munka.var[l - 1] || cs.kisebb != 0) return false;
  if (auto [szo, maszk] = Megosztott(cs.oszlop, cs.nagyobb); *szo & maszk) return false;
  const int32_t r = cs.nagyobb;
  for (const int32_t* c = munka.bal.eleje(l - 1); c != munka.bal.vege(l - 1); ++c)
    if (Gyoker(run.S.oszlop(*c), r) != 0) return false;
  int32_t& kepviselo = munka.kepviselo[l - 1];
  if (kepviselo == 0) {
    kepviselo = r;
  } else {
    Azonosit(l, kepviselo, r);
  }
  return true;
}

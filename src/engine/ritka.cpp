#include "engine/ritka.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

#include "engine/munka.h"
#include "engine/tar.h"

tipRitka ritka;
int32_t keves_fuggo = 4;

namespace {

uint64_t Kulcs(int32_t c, int32_t v) {
  return static_cast<uint64_t>(c) * static_cast<uint64_t>(run.S.sorok) + static_cast<uint64_t>(v);
}

size_t Nullak(int32_t c) {
  const tipOszlop& o = ritka.osztaly.oszlopok[c];
  return static_cast<size_t>(o.veg - o.kezd);
}

// The class of row r in column c, and whether another row shares it.
int32_t Osztaly(int32_t c, int32_t r, bool& kozos) {
  const int32_t v = ritka.osztaly.Olvas(r, c);
  kozos = v < 0 || (v == 0 && Nullak(c) >= 2);
  return v < 0 ? -v - 1 : v;
}

int32_t Osztaly(int32_t c, int32_t r) {
  bool kozos;
  return Osztaly(c, r, kozos);
}

// The class of symbol v of column c, while v stands for itself: row v then
// still holds it, since a row's symbol changes only when it is equated away.
int32_t Neve(int32_t c, int32_t v) { return v == 0 ? 0 : Osztaly(c, v); }

// The rows of class x (not 0) of column c, listed from now on: a class not
// listed is its own row alone.
std::vector<int32_t>& Tagok(int32_t c, int32_t x) {
  bool uj;
  std::vector<int32_t>& tagok = ritka.tagok.felvesz(Kulcs(c, x), uj);
  if (uj) tagok.push_back(x);
  return tagok;
}

uint64_t Kever(uint64_t h, uint32_t v) {
  h ^= v;
  h *= 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 31);
}

// Whether rows r1 and r2 hold the same symbols on dependency l's left side.
bool Egyezik(int32_t l, int32_t r1, int32_t r2) {
  for (const int32_t* c = ritka.bal.eleje(l - 1); c != ritka.bal.vege(l - 1); ++c)
    if (Osztaly(*c, r1) != Osztaly(*c, r2)) return false;
  return true;
}

// Row r as dependency l files it: the hash of the classes of its left-side
// symbols, and the first two of them; false when one of the symbols stands
// in no other row. `hianyzo` then gets such a column where rows wait, or 0
// if there is none. A row that has just joined the shared class `ismert` of
// column `oszlop` is not read there again.
bool Lenyomat(int32_t l, int32_t r, tipLatott& ki, int32_t* hianyzo = nullptr, int32_t oszlop = 0,
              int32_t ismert = 0) {
  ki = tipLatott{Kever(0x9E3779B97F4A7C15ull, static_cast<uint32_t>(l)), l, r};
  int32_t j = 0;
  bool teljes = true;
  for (const int32_t* c = ritka.bal.eleje(l - 1); c != ritka.bal.vege(l - 1); ++c, ++j) {
    bool kozos = true;
    const int32_t v = *c == oszlop ? ismert : Osztaly(*c, r, kozos);
    if (!kozos) {
      teljes = false;
      if (!hianyzo) return false;
      *hianyzo = 0;
      if (ritka.varos[*c]) {
        *hianyzo = *c;
        return false;
      }
      continue;
    }
    ki.hash = Kever(ki.hash, static_cast<uint32_t>(v));
    if (j < 2) ki.osztalyok[j] = v;
  }
  return teljes;
}

// Whether row `uj`, as Lenyomat gives it, agrees on dependency l's left side
// with row `b`, filed earlier.
bool Talal(const tipLatott& b, const tipLatott& uj) {
  if (b.hash != uj.hash || b.fuggoseg != uj.fuggoseg || b.osztalyok[0] != uj.osztalyok[0] ||
      b.osztalyok[1] != uj.osztalyok[1])
    return false;
  return ritka.bal.vege(uj.fuggoseg - 1) - ritka.bal.eleje(uj.fuggoseg - 1) <= 2 ||
         Egyezik(uj.fuggoseg, b.sor, uj.sor);
}

// Counts `db` steps of work, and whether the work has passed the bound: the
// rows filed, and every equation made since the pass began, counted when
// made, not once followed. Starting every dependency could otherwise file
// rows and queue equations many times the bound before the first was
// followed.
bool Tele(uint64_t db) {
  ritka.munka += db;
  ritka.tele = ritka.munka + (run.egyenletek - ritka.alap) > ritka.keret;
  return ritka.tele;
}

// Equates rows r1 and r2 on dependency l's right side.
void Azonosit(int32_t l, int32_t r1, int32_t r2) {
  if (ritka.jobbja != l) ritka.jobb.tolt(l - 1, run.L, run.lmax);
  ritka.jobbja = l;
  Egyenlosit(std::min(r1, r2), std::max(r1, r2));
}

// Rows filed under symbols that have since been equated away can never be
// found again; growing drops them.
void Novel() {
  decltype(ritka.latott) regi(std::max<size_t>(64, 2 * ritka.latott.size()));
  regi.swap(ritka.latott);
  ritka.latottak = 0;
  const size_t maszk = ritka.latott.size() - 1;
  for (const tipLatott& b : regi) {
    tipLatott most;
    if (b.fuggoseg == 0 || !Lenyomat(b.fuggoseg, b.sor, most) || most.hash != b.hash) continue;
    size_t i = b.hash & maszk;
    while (ritka.latott[i].fuggoseg != 0) i = (i + 1) & maszk;
    ritka.latott[i] = b;
    ++ritka.latottak;
  }
}

// Files row r for dependency l, equating it with a row filed before it under
// the same left-side classes; `oszlop` and `ismert` as Lenyomat takes them.
// A row filed for the first time (`elso`) is noted in each left-side column,
// to be filed again when it moves there; one that cannot be filed yet waits
// in a column where its symbol is its own and rows wait, if there is one.
// A row tried at once (`varhat` false) waits nowhere: if it has to, it
// already does.
void Beilleszt(int32_t l, int32_t r, bool elso, int32_t oszlop = 0, int32_t ismert = 0,
               bool varhat = true) {
  if (Tele(1)) return;
  tipLatott uj;
  int32_t hianyzo = 0;
  if (!Lenyomat(l, r, uj, &hianyzo, oszlop, ismert)) {
    if (elso && varhat && hianyzo != 0) ritka.var.hozzaad(Kulcs(hianyzo, r), l);
    return;
  }
  // In the class of 0 a row never moves again.
  if (elso)
    for (const int32_t* c = ritka.bal.eleje(l - 1); c != ritka.bal.vege(l - 1); ++c)
      if ((*c == oszlop ? ismert : Osztaly(*c, r)) != 0) ritka.iktatva.hozzaad(Kulcs(*c, r), l);
  if (2 * (ritka.latottak + 1) > ritka.latott.size()) Novel();
  const size_t maszk = ritka.latott.size() - 1;
  size_t i = uj.hash & maszk;
  for (; ritka.latott[i].fuggoseg != 0; i = (i + 1) & maszk) {
    const tipLatott& b = ritka.latott[i];
    if (!Talal(b, uj)) continue;
    // While l starts, the pair waits for the others of its start (Vet).
    if (b.sor != r && l == ritka.indul) {
      ritka.parok.push_back({std::min(b.sor, r), std::max(b.sor, r)});
    } else if (b.sor != r) {
      Azonosit(l, b.sor, r);
    }
    return;
  }
  ritka.latott[i] = uj;
  ++ritka.latottak;
}

// Equations queued past which they are followed before the chase starts
// more rows: X->Z_1..Z_16000 taken as one dependency, half the rows holding
// X, queued 64 million, 768 MB, in one start.
constexpr size_t kSokVar = size_t{1} << 20;

bool Kovet();

// A row distinguished in column c at set-up.
int32_t ElsoNullas(int32_t c) { return run.S.kezdo->sorok[run.S.kezdo->kezd[c]]; }

// Equates the pairs of rows of dependency l's start on its right side, a
// column at a time. Dependencies with one left side are one, and X->Z_i for
// 16,000 columns Z_i, a pair at a time on every column, read each of the
// columns for each row, a cache miss each: 17 s at 16,000 rows, where the
// dense chase of 7458bb2 took 14. The queue is followed at kSokVar, as
// anywhere in a start.
void Parokat(int32_t l) {
  for (const int32_t* c = ritka.jobb.eleje(l - 1); c != ritka.jobb.vege(l - 1); ++c) {
    if (Tele(0)) return;
    for (const auto& [r1, r2] : ritka.parok) {
      EgyenlositOszlop(false, *c, r1, r2);
      if (run.valt.size() >= kSokVar && !Kovet()) return;
    }
  }
}

// Starts dependency l on the rows distinguished at set-up: the rows of its
// guard's symbol 0, which never become shared there, since they are; the
// rows that join them later are filed as they do. A left side of one column
// equates them with one of them. No left side is empty: the right side of
// one that is went whole into S at set-up. The pairs to equate are found
// first, at most one for each row, and equated then (Parokat).
void Vet(int32_t l) {
  const int32_t *eleje = ritka.bal.eleje(l - 1), *vege = ritka.bal.vege(l - 1);
  const int32_t c = vege - eleje == 1 ? *eleje : ritka.orzo[l - 1];
  const tipKezdo& k = *run.S.kezdo;
  if (k.kezd[c + 1] - k.kezd[c] < 2) return;
  ritka.parok.clear();
  ritka.indul = l;
  for (int32_t p = k.kezd[c]; p < k.kezd[c + 1] && !Tele(0); ++p) {
    if (vege - eleje == 1) {
      if (p > k.kezd[c]) ritka.parok.push_back({ElsoNullas(c), k.sorok[p]});
    } else {
      Beilleszt(l, k.sorok[p], true);
    }
  }
  ritka.indul = 0;
  Parokat(l);
}

// Takes in an equation of column c: a left side of c alone equates one row
// of each class; where c is on a longer left side, the classes of symbols
// `kisebb` and `nagyobb` join, and the rows that moved are filed again, for
// the dependencies they were filed for, and the rows it made shared, for
// those waiting for them there.
void Egyesit(int32_t c, int32_t kisebb, int32_t nagyobb) {
  for (const int32_t* d = ritka.egyes.eleje(c); d != ritka.egyes.vege(c); ++d)
    Azonosit(*d + 1, kisebb == 0 ? ElsoNullas(c) : kisebb, nagyobb);
  if (!ritka.osztalyos[c]) return;
  int32_t cel = Neve(c, kisebb), regi = Neve(c, nagyobb);
  std::vector<int32_t>* megy = ritka.tagok.keres(Kulcs(c, regi));
  // A class is listed once it grows, so that a class of one row that joins
  // a larger one costs no list. The class of 0 never moves, whatever its
  // size: a row joins it once in a column, and then never moves there again.
  if (kisebb != 0) {
    std::vector<int32_t>* marad = ritka.tagok.keres(Kulcs(c, cel));
    auto meret = [](const std::vector<int32_t>* lista) { return lista ? lista->size() : 1; };
    if (meret(marad) < meret(megy)) {
      std::swap(megy, marad);
      std::swap(cel, regi);
    }
  }
  std::vector<int32_t>&mozdult = ritka.mozdult, &uj = ritka.uj;
  mozdult.clear();
  uj.clear();
  if (megy) {
    mozdult.assign(megy->begin(), megy->end());
    ritka.tagok.torol(Kulcs(c, regi));
  } else {
    uj.push_back(regi);
  }
  // A class of one row is shared from now on.
  int32_t egyedul = 0;
  if (cel == 0) {
    // Its rows are never listed: it never moves.
    if (Nullak(c) == 1 && ritka.nulla[c] == 0) egyedul = ElsoNullas(c);
    ritka.nulla[c] += static_cast<int32_t>(mozdult.size() + uj.size());
  } else {
    std::vector<int32_t>& tagok = Tagok(c, cel);
    egyedul = tagok.size() == 1 ? tagok[0] : 0;
    tagok.insert(tagok.end(), mozdult.begin(), mozdult.end());
    tagok.insert(tagok.end(), uj.begin(), uj.end());
  }
  if (egyedul != 0) uj.push_back(egyedul);
  for (const std::vector<int32_t>* sorok : {&mozdult, &uj})
    for (int32_t r : *sorok) ritka.osztaly.Ir(r, c, -cel - 1);
  const auto& elemek = ritka.iktatva.elemek;
  for (int32_t r : mozdult)
    for (int32_t e = ritka.iktatva.elso(Kulcs(c, r)); e >= 0; e = elemek[e].second)
      Beilleszt(elemek[e].first, r, false, c, cel);
  const auto& varok = ritka.var.elemek;
  for (int32_t r : uj) {
    for (const int32_t* d = ritka.orzott.eleje(c); d != ritka.orzott.vege(c); ++d)
      Beilleszt(*d + 1, r, true, c, cel);
    if (ritka.varos[c]) {
      for (int32_t e = ritka.var.kivesz(Kulcs(c, r)); e >= 0; e = varok[e].second)
        Beilleszt(varok[e].first, r, true, c, cel);
      continue;
    }
    // Until its guard is shared, a row is no dependency's concern: the
    // guard's turn comes.
    for (const int32_t* d = ritka.kozvetlen.eleje(c); d != ritka.kozvetlen.vege(c); ++d) {
      bool kozos;
      Osztaly(ritka.orzo[*d], r, kozos);
      if (kozos) Beilleszt(*d + 1, r, true, c, cel, false);
    }
  }
}

// Takes in the equations made so far, each of which may make more; they
// join the end of the list, which keeps the order they were made in. A long
// cascade drops the part already taken in now and then, to stay short.
// False once the work has grown past ritka.keret. Every so often it
// makes sure that the memory to go on is there: a chase that fills a large
// sparse tableau ends in std::bad_alloc, not in the system's out-of-memory
// killer.
bool Kovet() {
  for (size_t e = 0; e < run.valt.size();) {
    const tipCsere cs = run.valt[e++];
    Egyesit(cs.oszlop, cs.kisebb, cs.nagyobb);
    ++ritka.egyenletek;
    if (Tele(0)) return false;
    if (ritka.egyenletek % (uint64_t{1} << 20) == 0 && !Elfer(size_t{1} << 28))
      throw std::bad_alloc();
    if (e >= 1024 && 2 * e >= run.valt.size()) {
      run.valt.erase(run.valt.begin(), run.valt.begin() + static_cast<std::ptrdiff_t>(e));
      e = 0;
    }
  }
  run.valt.clear();
  return true;
}

// The columns where every row ends up holding one symbol: those on the right
// of a dependency whose left side is empty or made of such columns, the
// closure of the empty set. S gets them whole; since such a column tells no
// rows apart, and equating rows there changes nothing, they are left off
// every side.
std::vector<char> Allandok(const tipListak& bal, const tipListak& jobb, bool& van) {
  std::vector<char> allando(run.n + 1, 0);
  std::vector<int32_t> hatra(run.m), kesz;
  for (int32_t l = 0; l < run.m; ++l) {
    hatra[l] = static_cast<int32_t>(bal.vege(l) - bal.eleje(l));
    if (hatra[l] == 0) kesz.push_back(l);
  }
  van = !kesz.empty();
  // Without an empty left side there are none, and no more to do.
  if (!van) return allando;
  const tipListak hasznal = Forditott(bal, run.n);
  while (!kesz.empty()) {
    const int32_t l = kesz.back();
    kesz.pop_back();
    for (const int32_t* c = jobb.eleje(l); c != jobb.vege(l); ++c) {
      if (*c == 0 || allando[*c]) continue;
      allando[*c] = 1;
      // A row at a time, through the classes, this was the widest part of
      // such a cascade.
      run.egyenletek += static_cast<uint64_t>(run.S.Allandosit(*c));
      for (const int32_t* d = hasznal.eleje(*c); d != hasznal.vege(*c); ++d)
        if (--hatra[*d] == 0) kesz.push_back(*d);
    }
  }
  return allando;
}

}  // namespace

// Resolves every side once, since the columns cannot change during the
// chase: the left side as the distinct columns that can tell rows apart (a
// name without a column never does, nor a column distinguished in every
// row, nor one where every row ends up alike), the right side as initL
// gives it, less such columns. Dependencies with the same left side become
// one, numbered in the order of the first of them; one with nothing left on
// its right does nothing, and is dropped.
void RitkaElokeszit() {
  ritka = tipRitka{};
  ritka.osztaly.ritkit(run.k, run.n, run.S.kezdo, true);
  ritka.nulla.assign(run.n + 1, 0);
  tipListak bal, jobb;
  std::vector<int32_t> oszlopok;
  for (int32_t l = 1; l <= run.m; ++l) {
    initH(run.F[l].left);
    oszlopok.clear();
    for (int32_t j = 1; j <= run.hmax; ++j)
      if (run.H[j] != 0 && Nullak(run.H[j]) < static_cast<size_t>(run.k))
        oszlopok.push_back(run.H[j]);
    std::sort(oszlopok.begin(), oszlopok.end());
    oszlopok.erase(std::unique(oszlopok.begin(), oszlopok.end()), oszlopok.end());
    bal.hozzaad(oszlopok.begin(), oszlopok.end());
    initL(run.F[l].right);
    jobb.hozzaad(run.L.begin() + 1, run.L.begin() + 1 + run.lmax);
  }
  bool allandok = false;
  const std::vector<char> allando = Allandok(bal, jobb, allandok);
  if (allandok) {
    tipListak szukebb;
    for (int32_t l = 0; l < run.m; ++l) {
      oszlopok.clear();
      std::remove_copy_if(bal.eleje(l), bal.vege(l), std::back_inserter(oszlopok),
                          [&](int32_t c) { return allando[c] != 0; });
      szukebb.hozzaad(oszlopok.begin(), oszlopok.end());
    }
    bal = std::move(szukebb);
  }
  // csoport[l]: the first dependency with l's left side, found by a hash of
  // the side (its columns are sorted and distinct), not by sorting them all.
  std::vector<int32_t> csoport(run.m);
  {
    size_t meret = 16;
    while (meret < 2 * static_cast<size_t>(run.m)) meret *= 2;
    std::vector<int32_t> hely(meret, -1);
    for (int32_t l = 0; l < run.m; ++l) {
      uint64_t h = 0x9E3779B97F4A7C15ull;
      for (const int32_t* c = bal.eleje(l); c != bal.vege(l); ++c)
        h = Kever(h, static_cast<uint32_t>(*c));
      size_t i = h & (meret - 1);
      while (hely[i] >= 0 &&
             !std::equal(bal.eleje(hely[i]), bal.vege(hely[i]), bal.eleje(l), bal.vege(l)))
        i = (i + 1) & (meret - 1);
      if (hely[i] < 0) hely[i] = l;
      csoport[l] = hely[i];
    }
  }
  // The groups in order of their first, each with its members' right sides
  // in file order, laid out one after another.
  std::vector<int32_t> sorszam(run.m, -1), elsok, kezd{0};
  for (int32_t l = 0; l < run.m; ++l) {
    if (csoport[l] == l) {
      sorszam[l] = static_cast<int32_t>(elsok.size());
      elsok.push_back(l);
      kezd.push_back(0);
    }
    kezd[sorszam[csoport[l]] + 1] += static_cast<int32_t>(jobb.vege(l) - jobb.eleje(l));
  }
  for (size_t g = 1; g < kezd.size(); ++g) kezd[g] += kezd[g - 1];
  std::vector<int32_t> jobbok(kezd.back()), hova(kezd.begin(), kezd.end() - 1);
  for (int32_t l = 0; l < run.m; ++l)
    for (const int32_t* c = jobb.eleje(l); c != jobb.vege(l); ++c)
      jobbok[hova[sorszam[csoport[l]]]++] = *c;
  // A column twice on a right side is equated once; column 0 never changes.
  for (size_t g = 0; g < elsok.size(); ++g) {
    oszlopok.assign(jobbok.begin() + kezd[g], jobbok.begin() + kezd[g + 1]);
    std::vector<int32_t>& j = oszlopok;
    j.erase(std::remove_if(j.begin(), j.end(), [&](int32_t c) { return c == 0 || allando[c]; }),
            j.end());
    if (j.empty()) continue;
    std::sort(j.begin(), j.end());
    j.erase(std::unique(j.begin(), j.end()), j.end());
    ritka.bal.hozzaad(bal.eleje(elsok[g]), bal.vege(elsok[g]));
    ritka.jobb.hozzaad(j.begin(), j.end());
  }

  const tipListak hasznal = Forditott(ritka.bal, run.n);
  tipListak orok, egyesek, mellek;
  ritka.osztalyos.assign(run.n + 1, 0);
  for (int32_t g = 0; g + 1 < static_cast<int32_t>(ritka.bal.kezd.size()); ++g) {
    const int32_t *eleje = ritka.bal.eleje(g), *vege = ritka.bal.vege(g);
    int32_t orzo = 0;
    if (vege - eleje >= 2) {
      // The guard: the column where the fewest rows, times the dependencies
      // they are tried for there, are shared at set-up (a row alone counted
      // as one, since it may soon be shared), and of those the one with the
      // fewest such rows. A column on many left sides, guarding them all,
      // would try every row that becomes shared there for each of them.
      auto ara = [&](int32_t c) {
        const uint64_t fuggok = static_cast<uint64_t>(hasznal.vege(c) - hasznal.eleje(c));
        return std::make_pair(std::max<uint64_t>(Nullak(c), 1) * fuggok, Nullak(c));
      };
      auto rovidebb = [&](int32_t a, int32_t b) { return ara(a) < ara(b); };
      orzo = *std::min_element(eleje, vege, rovidebb);
      for (const int32_t* c = eleje; c != vege; ++c) ritka.osztalyos[*c] = 1;
    }
    ritka.orzo.push_back(orzo);
    orok.hozzaad(&orzo, &orzo + (orzo != 0));
    egyesek.hozzaad(eleje, vege - eleje == 1 ? vege : eleje);
    oszlopok.clear();
    if (orzo != 0) std::remove_copy(eleje, vege, std::back_inserter(oszlopok), orzo);
    mellek.hozzaad(oszlopok.begin(), oszlopok.end());
  }
  ritka.orzott = Forditott(orok, run.n);
  ritka.egyes = Forditott(egyesek, run.n);
  const tipListak nevezo = Forditott(mellek, run.n);
  ritka.varos.assign(run.n + 1, 0);
  for (int32_t c = 0; c <= run.n; ++c) {
    ritka.varos[c] = nevezo.vege(c) - nevezo.eleje(c) > keves_fuggo;
    ritka.kozvetlen.hozzaad(nevezo.eleje(c), ritka.varos[c] ? nevezo.eleje(c) : nevezo.vege(c));
  }
}

// Once every dependency has filed its rows and every equation has been
// followed, each pair of rows that agree on a left side has been equated:
// another sweep would file each row beside one it already equals.
bool RitkaMenet() {
  if (ritka.bejart) return true;
  run.valt.clear();
  ritka.alap = run.egyenletek;
  const int32_t db = static_cast<int32_t>(ritka.bal.kezd.size()) - 1;
  // Every dependency starts before any equation is followed, so that the
  // equations go a column at a time: those its start made in a column, then
  // all that they made in the next, and so on. Followed after each start,
  // each cascade went through every column it reached before the next began,
  // a row or two read in each, far apart on a large tableau.
  //
  // Held until then, though, the equations of every start cost 12 bytes
  // each, so a queue of kSokVar is followed at once (see Vet).
  for (int32_t l = 1; l <= db && !ritka.tele; ++l) {
    Vet(l);
    if (run.valt.size() >= kSokVar && !Kovet()) return false;
  }
  if (ritka.tele || !Kovet()) return false;
  ritka.bejart = true;
  return true;
}

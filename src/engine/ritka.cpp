#include "engine/ritka.h"

#include <algorithm>
#include <new>

#include "engine/tar.h"

tipRitka ritka;

namespace {

size_t Hely(uint64_t kulcs, size_t maszk) { return (kulcs * 0x9E3779B97F4A7C15ull >> 32) & maszk; }

}  // namespace

std::vector<int32_t>* tipTagok::keres(uint64_t kulcs) {
  if (helyek.empty()) return nullptr;
  const size_t maszk = helyek.size() - 1;
  for (size_t i = Hely(kulcs, maszk); helyek[i].kulcs != 0; i = (i + 1) & maszk)
    if (helyek[i].kulcs == kulcs) return helyek[i].lista < 0 ? nullptr : &listak[helyek[i].lista];
  return nullptr;
}

std::vector<int32_t>& tipTagok::felvesz(uint64_t kulcs, bool& uj) {
  if (2 * (foglalt + 1) > helyek.size()) {
    decltype(helyek) regi(std::max<size_t>(64, 2 * helyek.size()));
    regi.swap(helyek);
    foglalt = 0;
    const size_t maszk = helyek.size() - 1;
    for (const tipHely& h : regi) {
      if (h.kulcs == 0 || h.lista < 0) continue;
      size_t i = Hely(h.kulcs, maszk);
      while (helyek[i].kulcs != 0) i = (i + 1) & maszk;
      helyek[i] = h;
      ++foglalt;
    }
  }
  const size_t maszk = helyek.size() - 1;
  size_t i = Hely(kulcs, maszk);
  while (helyek[i].kulcs != 0 && helyek[i].kulcs != kulcs) i = (i + 1) & maszk;
  uj = helyek[i].kulcs == 0 || helyek[i].lista < 0;
  if (!uj) return listak[helyek[i].lista];
  if (helyek[i].kulcs == 0) ++foglalt;
  helyek[i].kulcs = kulcs;
  if (szabad.empty()) {
    helyek[i].lista = static_cast<int32_t>(listak.size());
    listak.emplace_back();
  } else {
    helyek[i].lista = szabad.back();
    szabad.pop_back();
  }
  return listak[helyek[i].lista];
}

void tipTagok::torol(uint64_t kulcs) {
  if (helyek.empty()) return;
  const size_t maszk = helyek.size() - 1;
  for (size_t i = Hely(kulcs, maszk); helyek[i].kulcs != 0; i = (i + 1) & maszk) {
    if (helyek[i].kulcs != kulcs || helyek[i].lista < 0) continue;
    std::vector<int32_t>().swap(listak[helyek[i].lista]);
    szabad.push_back(helyek[i].lista);
    helyek[i].lista = -1;
    return;
  }
}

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
int32_t Neve(int32_t c, int32_t v) { return v == 0 ? ritka.nulla[c] : Osztaly(c, v); }

// The rows of class x of column c while it is not listed: its own row
// alone, or, for 0, the rows distinguished at set-up.
void Kezdotagok(int32_t c, int32_t x, std::vector<int32_t>& tagok) {
  if (x != 0) {
    tagok.push_back(x);
  } else if (const tipKezdo* k = run.S.kezdo.get()) {
    tagok.assign(k->sorok.begin() + k->kezd[c], k->sorok.begin() + k->kezd[c + 1]);
  }
}

// The rows of class x of column c, listed from now on.
std::vector<int32_t>& Tagok(int32_t c, int32_t x) {
  bool uj;
  std::vector<int32_t>& tagok = ritka.tagok.felvesz(Kulcs(c, x), uj);
  if (uj) Kezdotagok(c, x, tagok);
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
// in no other row. A row that has just joined the shared class `ismert` of
// column `oszlop` is not read there again.
bool Lenyomat(int32_t l, int32_t r, tipLatott& ki, int32_t oszlop = 0, int32_t ismert = 0) {
  ki = tipLatott{Kever(0x9E3779B97F4A7C15ull, static_cast<uint32_t>(l)), l, r};
  int32_t j = 0;
  for (const int32_t* c = ritka.bal.eleje(l - 1); c != ritka.bal.vege(l - 1); ++c, ++j) {
    bool kozos = true;
    const int32_t v = *c == oszlop ? ismert : Osztaly(*c, r, kozos);
    if (!kozos) return false;
    ki.hash = Kever(ki.hash, static_cast<uint32_t>(v));
    if (j < 2) ki.osztalyok[j] = v;
  }
  return true;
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

// Equates rows r1 and r2 on dependency l's right side.
void Azonosit(int32_t l, int32_t r1, int32_t r2) {
  ritka.jobb.tolt(l - 1, run.L, run.lmax);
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
void Beilleszt(int32_t l, int32_t r, int32_t oszlop = 0, int32_t ismert = 0) {
  tipLatott uj;
  if (!Lenyomat(l, r, uj, oszlop, ismert)) return;
  if (2 * (ritka.latottak + 1) > ritka.latott.size()) Novel();
  const size_t maszk = ritka.latott.size() - 1;
  size_t i = uj.hash & maszk;
  for (; ritka.latott[i].fuggoseg != 0; i = (i + 1) & maszk) {
    const tipLatott& b = ritka.latott[i];
    if (!Talal(b, uj)) continue;
    if (b.sor != r) Azonosit(l, b.sor, r);
    return;
  }
  ritka.latott[i] = uj;
  ++ritka.latottak;
}

// Files for dependency l the rows distinguished on its whole left side.
void Vet(int32_t l) {
  const int32_t *eleje = ritka.bal.eleje(l - 1), *vege = ritka.bal.vege(l - 1);
  if (eleje == vege) {
    // Every pair of rows agrees on an empty left side.
    for (int32_t r = 2; r <= run.k; ++r) Azonosit(l, 1, r);
    return;
  }
  const int32_t c =
      *std::min_element(eleje, vege, [](int32_t a, int32_t b) { return Nullak(a) < Nullak(b); });
  // Filing equates, but moves no rows between classes until Egyesit.
  const int32_t x = Neve(c, 0);
  if (const std::vector<int32_t>* tagok = ritka.tagok.keres(Kulcs(c, x))) {
    for (int32_t r : *tagok) Beilleszt(l, r);
  } else if (x == 0 && Nullak(c) >= 2) {
    const tipKezdo& k = *run.S.kezdo;
    for (int32_t p = k.kezd[c]; p < k.kezd[c + 1]; ++p) Beilleszt(l, k.sorok[p]);
  }
}

// Joins the classes of symbols `kisebb` and `nagyobb` of column c, and files
// the rows that moved again.
void Egyesit(int32_t c, int32_t kisebb, int32_t nagyobb) {
  int32_t cel = Neve(c, kisebb), regi = Neve(c, nagyobb);
  std::vector<int32_t>*marad = ritka.tagok.keres(Kulcs(c, cel)),
  *megy = ritka.tagok.keres(Kulcs(c, regi));
  // A class is listed once it grows, so that a class of one row that joins
  // a larger one costs no list.
  auto meret = [c](int32_t x, const std::vector<int32_t>* lista) {
    return lista ? lista->size() : x != 0 ? size_t{1} : Nullak(c);
  };
  if (meret(cel, marad) < meret(regi, megy)) {
    std::swap(marad, megy);
    std::swap(cel, regi);
  }
  std::vector<int32_t>& mozdult = ritka.mozdult;
  mozdult.clear();
  if (megy) {
    mozdult.assign(megy->begin(), megy->end());
    ritka.tagok.torol(Kulcs(c, regi));
  } else {
    Kezdotagok(c, regi, mozdult);
  }
  std::vector<int32_t>& tagok = Tagok(c, cel);
  // A class of one row is shared from now on.
  const int32_t egyedul = tagok.size() == 1 ? tagok[0] : 0;
  tagok.insert(tagok.end(), mozdult.begin(), mozdult.end());
  if (egyedul != 0) mozdult.push_back(egyedul);
  for (int32_t r : mozdult) ritka.osztaly.Ir(r, c, -cel - 1);
  if (kisebb == 0) ritka.nulla[c] = cel;
  for (const int32_t* d = ritka.hasznal.eleje(c); d != ritka.hasznal.vege(c); ++d)
    for (int32_t r : mozdult) Beilleszt(*d + 1, r, c, cel);
}

// Takes in the equations made so far, each of which may make more; they
// join the end of the list, which keeps the order they were made in. A long
// cascade drops the part already taken in now and then, to stay short.
// False once the equations have grown past ritka.keret. Every so often it
// makes sure that the memory to go on is there: a chase that fills a large
// sparse tableau ends in std::bad_alloc, not in the system's out-of-memory
// killer.
bool Kovet() {
  for (size_t e = 0; e < run.valt.size();) {
    const tipCsere cs = run.valt[e++];
    Egyesit(cs.oszlop, cs.kisebb, cs.nagyobb);
    if (++ritka.egyenletek > ritka.keret) return false;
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

}  // namespace

// Resolves every side once, since the columns cannot change during the
// chase: the left side as the distinct columns that can tell rows apart (a
// name without a column never does), the right side as initL gives it.
void RitkaElokeszit(uint64_t keret) {
  ritka = tipRitka{};
  ritka.keret = keret;
  ritka.osztaly.ritkit(run.k, run.n, run.S.kezdo);
  ritka.nulla.assign(run.n + 1, 0);
  std::vector<int32_t> bal;
  for (int32_t l = 1; l <= run.m; ++l) {
    initH(run.F[l].left);
    bal.assign(run.H.begin() + 1, run.H.begin() + 1 + run.hmax);
    std::sort(bal.begin(), bal.end());
    bal.erase(std::unique(bal.begin(), bal.end()), bal.end());
    ritka.bal.hozzaad(bal.begin() + (!bal.empty() && bal[0] == 0), bal.end());
    initL(run.F[l].right);
    ritka.jobb.hozzaad(run.L.begin() + 1, run.L.begin() + 1 + run.lmax);
  }
  ritka.hasznal = Forditott(ritka.bal, run.n);
}

// Once every dependency has filed its rows and every equation has been
// followed, each pair of rows that agree on a left side has been equated:
// another sweep would file each row beside one it already equals.
bool RitkaMenet() {
  if (ritka.bejart) return true;
  run.valt.clear();
  for (int32_t l = 1; l <= run.m; ++l) {
    Vet(l);
    if (!Kovet()) return false;
  }
  ritka.bejart = true;
  return true;
}

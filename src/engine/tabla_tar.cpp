// How a tableau keeps its cells: see tipTabla.
#include <algorithm>

#include "engine/lossless.h"
#include "engine/munka.h"

namespace {

size_t Hely(int32_t r, size_t maszk) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(r)) * 0x9E3779B97F4A7C15ull >> 32) & maszk;
}

// The slot of row r, or the free slot where it would go.
size_t Keres(const std::vector<std::pair<int32_t, int32_t>>& ritka, int32_t r) {
  const size_t maszk = ritka.size() - 1;
  size_t i = Hely(r, maszk);
  while (ritka[i].first != 0 && ritka[i].first != r) i = (i + 1) & maszk;
  return i;
}

// Column c of a sparse tableau, every cell, into oszlop[0 .. sorok): an
// array, or a column of a dense tableau.
template <typename Oszlop>
void Kiterit(const tipTabla& t, int32_t c, Oszlop oszlop) {
  const tipOszlop& o = t.oszlopok[c];
  if (o.egesz()) {
    for (int32_t r = 0; r < t.sorok; ++r) oszlop[r] = o.Olvas(r);
    return;
  }
  if (o.allando >= 0) {
    oszlop[0] = 0;
    for (int32_t r = 1; r < t.sorok; ++r) oszlop[r] = o.allando;
    return;
  }
  for (int32_t r = 0; r < t.sorok; ++r) oszlop[r] = r;
  for (int32_t p = o.kezd; p < o.veg; ++p) oszlop[t.kezdo->sorok[p]] = 0;
  for (const auto& cella : o.ritka)
    if (cella.first != 0) oszlop[cella.first] = cella.second;
}

// Whether a sparse column kept whole takes 16-bit cells: where every symbol
// fits, unless the tableau holds values below 0.
bool RovidEgesz(const tipTabla& t) { return !t.elojeles && RovidCellak(t.sorok); }

}  // namespace

void tipTabla::meretez(int32_t k, int32_t n) {
  sorok = k + 1;
  Foglal(static_cast<size_t>(k + 1) * static_cast<size_t>(n + 1), true);
  kezdo.reset();
  oszlopok.clear();
}

void tipTabla::ritkit(int32_t k, int32_t n, std::shared_ptr<const tipKezdo> kezdok,
                      bool elojeles_) {
  sorok = k + 1;
  elojeles = elojeles_;
  cella.reset();
  rovid.reset();
  kezdo = std::move(kezdok);
  oszlopok.assign(static_cast<size_t>(n) + 1, tipOszlop{});
  // Kept beside each column, so that reading an untouched cell does not
  // also visit the column index.
  for (int32_t c = 1; c <= n; ++c) {
    oszlopok[c].kezd = kezdo->kezd[c];
    oszlopok[c].veg = kezdo->kezd[c + 1];
  }
}

void tipTabla::suruit() {
  if (suru()) return;
  // The cells are not cleared when made: each is written once here, the
  // sparse columns spread out while they are still there to read, and each
  // let go once spread, so that a sparse tableau the chase has filled is
  // not held whole beside the dense one.
  Foglal(static_cast<size_t>(sorok) * oszlopok.size(), false);
  const tipOszlopMut nulladik = oszlop(0);
  for (int32_t r = 0; r < sorok; ++r) nulladik[r] = 0;
  for (size_t c = 1; c < oszlopok.size(); ++c) {
    Kiterit(*this, static_cast<int32_t>(c), oszlop(static_cast<int32_t>(c)));
    oszlopok[c] = tipOszlop{};
  }
  kezdo.reset();
  oszlopok.clear();
}

void tipTabla::Foglal(size_t db, bool nullaz) {
  cella.reset();
  rovid.reset();
  if (RovidCellak(sorok)) {
    rovid = nullaz ? std::make_shared<tipRovidek>(db, 0) : std::make_shared<tipRovidek>(db);
  } else {
    cella = nullaz ? std::make_shared<tipCellak>(db, 0) : std::make_shared<tipCellak>(db);
  }
}

void tipTabla::Sajatit() {
  if (rovid) {
    rovid = std::make_shared<tipRovidek>(*rovid);
  } else {
    cella = std::make_shared<tipCellak>(*cella);
  }
}

int32_t tipTabla::Kezdeti(int32_t r, int32_t c) const {
  if (r == 0 || c == 0) return 0;
  const int32_t* eleje = kezdo->sorok.data() + oszlopok[c].kezd;
  const int32_t* vege = kezdo->sorok.data() + oszlopok[c].veg;
  return std::binary_search(eleje, vege, r) ? 0 : r;
}

int32_t tipTabla::Olvas(int32_t r, int32_t c) const {
  const size_t hely = static_cast<size_t>(c) * sorok + r;
  if (rovid) return (*rovid)[hely];
  if (cella) return (*cella)[hely];
  const tipOszlop& o = oszlopok[c];
  if (o.egesz()) return o.Olvas(r);
  if (o.db != 0) {
    const auto& cella = o.ritka[Keres(o.ritka, r)];
    if (cella.first == r) return cella.second;
  }
  if (o.allando >= 0) return r == 0 ? 0 : o.allando;
  return Kezdeti(r, c);
}

void tipTabla::Egeszit(int32_t c) {
  tipOszlop& o = oszlopok[c];
  // Spread out before the column stops reading from what it keeps now.
  if (RovidEgesz(*this)) {
    auto egesz = std::make_shared<std::vector<uint16_t>>(sorok);
    Kiterit(*this, c, tipOszlopMut{nullptr, egesz->data()});
    o.rovid = std::move(egesz);
  } else {
    auto egesz = std::make_shared<std::vector<int32_t>>(sorok);
    Kiterit(*this, c, egesz->data());
    o.hosszu = std::move(egesz);
  }
  std::vector<std::pair<int32_t, int32_t>>().swap(o.ritka);
  o.db = 0;
  o.allando = -1;
}

void tipTabla::Ir(int32_t r, int32_t c, int32_t v) {
  if (suru()) {
    oszlop(c)[r] = v;
    return;
  }
  tipOszlop& o = oszlopok[c];
  if (o.allando >= 0) Egeszit(c);
  if (o.egesz()) {
    o.cellak()[r] = v;
    return;
  }
  if (v == Kezdeti(r, c)) {
    // Stored cells are exactly those unlike their initial symbol, so that two
    // tableaux compare by what they store. Linear probing closes the gap by
    // moving later cells of the run back.
    if (o.db == 0) return;
    size_t i = Keres(o.ritka, r);
    if (o.ritka[i].first != r) return;
    const size_t maszk = o.ritka.size() - 1;
    for (size_t j = (i + 1) & maszk; o.ritka[j].first != 0; j = (j + 1) & maszk) {
      const size_t h = Hely(o.ritka[j].first, maszk);
      if (((j - h) & maszk) >= ((j - i) & maszk)) {
        o.ritka[i] = o.ritka[j];
        i = j;
      }
    }
    o.ritka[i] = {0, 0};
    --o.db;
    return;
  }
  if (!o.ritka.empty()) {
    auto& cella = o.ritka[Keres(o.ritka, r)];
    if (cella.first == r) {
      cella.second = v;
      return;
    }
  }
  if (2 * static_cast<size_t>(o.db + 1) > o.ritka.size()) {
    // A column that fills up is cheaper as a plain array: its table, a slot
    // of 8 bytes for a cell or less, at most half full, holds as many bytes
    // as the array once it holds a sixteenth of the rows, or an eighth where
    // the cells are 32 bits wide, and costs a hash and a search per cell.
    if (static_cast<size_t>(o.db + 1) * (RovidEgesz(*this) ? 16 : 8) > static_cast<size_t>(sorok)) {
      Egeszit(c);
      o.cellak()[r] = v;
      return;
    }
    std::vector<std::pair<int32_t, int32_t>> regi(std::max<size_t>(8, 2 * o.ritka.size()));
    regi.swap(o.ritka);
    for (const auto& cella : regi)
      if (cella.first != 0) o.ritka[Keres(o.ritka, cella.first)] = cella;
  }
  o.ritka[Keres(o.ritka, r)] = {r, v};
  ++o.db;
}

int64_t tipTabla::Allandosit(int32_t c) {
  tipOszlop& o = oszlopok[c];
  const int32_t k = sorok - 1;
  int64_t marad = 0;  // rows that hold the column's symbol already
  if (o.egesz()) {
    o.allando = k > 0 ? o.Olvas(1) : 0;
    for (int32_t r = 2; r <= k; ++r) o.allando = std::min(o.allando, o.Olvas(r));
    for (int32_t r = 1; r <= k; ++r) marad += o.Olvas(r) == o.allando;
  } else if (o.allando < 0) {
    // Without a row of 0, the least is 1, in row 1, which holds it from
    // the start: a stored cell differs from its initial symbol, and one
    // below 1 is 0.
    int64_t nullak = o.veg - o.kezd, egyek = 1;
    for (const auto& cella : o.ritka) {
      nullak += cella.first != 0 && cella.second == 0;
      egyek += cella.first != 0 && cella.second == 1;
    }
    o.allando = nullak > 0 || k == 0 ? 0 : 1;
    marad = o.allando == 0 ? nullak : egyek;
  } else {
    marad = k;
  }
  o.hosszu.reset();
  o.rovid.reset();
  std::vector<std::pair<int32_t, int32_t>>().swap(o.ritka);
  o.db = 0;
  return k - marad;
}

int32_t tipTabla::Gyoker(int32_t c, int32_t r) {
  if (suru()) return ::Gyoker(oszlop(c), r);
  if (oszlopok[c].egesz()) return ::Gyoker(oszlopok[c].cellak(), r);
  int32_t g = Olvas(r, c);
  if (g == r || g == 0) return g;
  for (int32_t tovabb; (tovabb = Olvas(g, c)) != g;) g = tovabb;
  for (int32_t v = r; v != g;) {
    const int32_t tovabb = Olvas(v, c);
    if (tovabb != g) Ir(v, c, g);
    v = tovabb;
  }
  return g;
}

bool tipTabla::operator==(const tipTabla& masik) const {
  if (sorok != masik.sorok) return false;
  if (rovid && masik.rovid) return rovid == masik.rovid || *rovid == *masik.rovid;
  if (cella && masik.cella) return cella == masik.cella || *cella == *masik.cella;
  if (suru() && masik.suru()) {
    // Cells of two widths: tableaux made under two settings of rovid_hatar.
    if (cellak() != masik.cellak()) return false;
    const int32_t oszlopszam = static_cast<int32_t>(cellak() / static_cast<size_t>(sorok));
    for (int32_t c = 1; c < oszlopszam; ++c)
      for (int32_t r = 1; r < sorok; ++r)
        if (Olvas(r, c) != masik.Olvas(r, c)) return false;
    return true;
  }
  if (suru() || masik.suru()) {
    // A dense tableau beside a sparse one: the sparse one's columns spread
    // out one at a time.
    const tipTabla& s = suru() ? *this : masik;
    const tipTabla& r = suru() ? masik : *this;
    const size_t oszlopszam = s.cellak() / static_cast<size_t>(sorok);
    if (oszlopszam != r.oszlopok.size()) return false;
    std::vector<int32_t> kiterit(sorok);
    for (size_t c = 1; c < oszlopszam; ++c) {
      Kiterit(r, static_cast<int32_t>(c), kiterit.data());
      for (int32_t sor = 1; sor < sorok; ++sor)
        if (kiterit[sor] != s.Olvas(sor, static_cast<int32_t>(c))) return false;
    }
    return true;
  }
  if (oszlopok.size() != masik.oszlopok.size()) return false;
  for (size_t c = 1; c < oszlopok.size(); ++c) {
    const tipOszlop &a = oszlopok[c], &b = masik.oszlopok[c];
    const int32_t oszlop = static_cast<int32_t>(c);
    const bool ah = !a.egesz() && a.allando < 0, bh = !b.egesz() && b.allando < 0;
    if (ah && bh) {
      // Both store exactly the cells unlike their initial symbols.
      if (a.db != b.db) return false;
      for (const auto& cella : a.ritka)
        if (cella.first != 0 && masik.Olvas(cella.first, oszlop) != cella.second) return false;
    } else if (a.egesz() && b.egesz()) {
      if (a.rovid == b.rovid && a.hosszu == b.hosszu) continue;
      for (int32_t r = 1; r < sorok; ++r)
        if (a.Olvas(r) != b.Olvas(r)) return false;
    } else if (a.allando >= 0 && b.allando >= 0) {
      if (a.allando != b.allando) return false;
    } else {
      // Columns kept two ways: each spread out once, rather than a lookup
      // per row.
      std::vector<int32_t> ez(sorok), az(sorok);
      Kiterit(*this, oszlop, ez.data());
      Kiterit(masik, oszlop, az.data());
      if (ez != az) return false;
    }
  }
  return true;
}

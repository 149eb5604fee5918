// The chase with multivalued dependencies as well as functional ones, on
// column numbers. A multivalued X ->> Y adds rows where a functional X -> Y
// equates symbols; no symbol is ever made, so the chase always stops, but the
// rows can grow exponentially, so a bound stops it first and says so. The
// chase of functional dependencies alone stays the run state's (lossless.h).
#ifndef LOSSLESS_ENGINE_TOBBERTEKU_H_
#define LOSSLESS_ENGINE_TOBBERTEKU_H_

#include <cstddef>
#include <cstdint>
#include <vector>

// A dependency on columns, functional or multivalued.
struct tipTFugg {
  int32_t index = 0;                // its number among the dependency lines, from 1
  bool tobb = false;                // multivalued: X ->> Y; otherwise X -> Y
  std::vector<int32_t> bal, jobb;   // columns 1..n, ascending
};

// One step of the chase.
struct tipTLepes {
  bool uj_sor = false;      // a row added (multivalued) or a symbol replaced (functional)
  int32_t fugg = 0;         // the dependency's place in the list, from 0
  int32_t elso = 0, masodik = 0;  // the two rows that agree on its left side, from 1
  int32_t sor = 0;          // a row added: its number, from 1
  int32_t oszlop = 0;       // a symbol replaced: its column
  int32_t regi = 0, uj = 0;  // the symbol replaced and the one that replaced it
};

// A tableau of rows over columns 1..n: the cell of row r (from 1) in column c
// at sorok[r-1][c-1]; 0 is the column's distinguished symbol, v > 0 the
// symbol that started in row v.
using tipTSorok = std::vector<std::vector<int32_t>>;

struct tipTChase {
  tipTSorok sorok;     // the tableau where the chase stopped
  int32_t tanu = 0;    // the first row entirely distinguished, or 0
  // The fixed point was reached (or the witness, when the chase stops at it);
  // false when the bound on rows stopped the chase first.
  bool kesz = true;
  std::vector<tipTLepes> lepesek;  // only when asked for
};

// The initial tableau of `semak` (each scheme's columns, ascending) over
// columns 1..n.
tipTSorok TKezdo(int32_t n, const std::vector<std::vector<int32_t>>& semak);

// The chase of `sorok` by `f` to its fixed point, or to the first row
// entirely distinguished when `tanuig`; it adds at most `korlat` rows.
// Rows that become equal stay, each under its number; a row is added only
// when no row equals it.
tipTChase TChase(tipTSorok sorok, const std::vector<tipTFugg>& f, size_t korlat, bool tanuig,
                 bool naplo);

// The rows the chase may add before it stops unfinished.
constexpr size_t kTSorKorlat = 20000;

#endif  // LOSSLESS_ENGINE_TOBBERTEKU_H_

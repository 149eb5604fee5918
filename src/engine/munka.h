// What the chase keeps beside the run state while it runs.
#ifndef LOSSLESS_ENGINE_MUNKA_H_
#define LOSSLESS_ENGINE_MUNKA_H_

#include <cstdint>
#include <vector>

#include "engine/sorrend.h"

// Within a pass, S is kept lazily: equating two symbols of a column rewrites
// only the larger symbol's own row, v, to the smaller symbol, and a cell
// holding v follows row v of its column to the symbol it stands for now.
// Every link points to a smaller value and row 0 holds 0, so the walk ends at
// a root, a symbol that stands in its own row. Rendez settles every cell to
// its root, which leaves S exactly as rewriting whole columns would.

// The current symbol of row r in the column, shortening the walk for later.
inline int32_t Gyoker(int32_t* oszlop, int32_t r) {
  int32_t g = oszlop[r];
  while (oszlop[g] != g) g = oszlop[g];
  for (int32_t v = oszlop[r]; oszlop[v] != g;) {
    int32_t tovabb = oszlop[v];
    oszlop[v] = g;
    v = tovabb;
  }
  oszlop[r] = g;
  return g;
}

struct tipMunka {
  // Scheduling.
  tipListak jobb;                          // right-side columns of dependency l at list l-1
  tipListak hasznal;                       // column c -> dependencies (l-1) with c on the left
  std::vector<int32_t> rang;               // first-application order of dependency l-1
  std::vector<std::vector<int32_t>> varo;  // dependencies waiting, by rank
  std::vector<char> var;                   // dependency l-1 is waiting

  // The rows holding one symbol of a column form a ring: row r's successor
  // in column c is kov[c * S.sorok + r]. The rings follow the equations made
  // so far, as replayed by Atvesz.
  std::vector<int32_t> kov;
  std::vector<int32_t> nullas;  // a row distinguished in column c
  std::vector<int32_t> nulldb;  // rows distinguished in column c

  // Two row lists per column c, each at most as long as the column's
  // non-distinguished cells at the start, both from offset kezd[c]: in
  // `nemnulla`, the first nemdb[c] may hold a non-distinguished symbol; in
  // `kozos`, the first kozdb[c] may hold one shared with another row. A
  // symbol that becomes distinguished stays so; such rows are dropped when met.
  std::vector<int64_t> kezd;
  std::vector<int32_t> nemdb, kozdb;
  std::vector<int32_t> nemnulla, kozos;

  // Scratch for applying one dependency, cleared by moving to a new stamp.
  uint32_t kor = 0;
  std::vector<uint32_t> jel;      // row already listed
  std::vector<int32_t> sorok;
  std::vector<uint32_t> elsojel;  // first row seen with a symbol, for one left column
  std::vector<int32_t> elso;
  std::vector<uint32_t> hashjel;  // first row seen with a key, open addressing by hash
  std::vector<int32_t> hashsor;
  size_t maszk = 0;
};

extern tipMunka munka;

// Builds the rings and row lists and sizes the scratch, from a settled S.
void Csoportosit();
// Applies dependency l to S.
void Alkalmaz(int32_t l);
// Brings the rings and row lists up to date with one equation of column c.
void Atvesz(int32_t c, int32_t kisebb, int32_t nagyobb);

#endif  // LOSSLESS_ENGINE_MUNKA_H_

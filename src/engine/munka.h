// What the chase keeps beside the run state while it runs.
#ifndef LOSSLESS_ENGINE_MUNKA_H_
#define LOSSLESS_ENGINE_MUNKA_H_

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/lossless.h"
#include "engine/sorrend.h"

// Within a pass, S is kept lazily: equating two symbols of a column rewrites
// only the larger symbol's own row, v, to the smaller symbol, and a cell
// holding v follows row v of its column to the symbol it stands for now.
// Every link points to a smaller value and row 0 holds 0, so the walk ends at
// a root, a symbol that stands in its own row. Rendez settles every cell to
// its root, which leaves S exactly as rewriting whole columns would.

// The current symbol of row r in the column, shortening the walk for later.
inline int32_t Gyoker(tipOszlopMut oszlop, int32_t r) {
  int32_t g = oszlop[r];
  // Row 0 holds 0 for good: on a large tableau, reading it is one more wait
  // for memory, since every column's row 0 lies apart from the others.
  if (g == 0 || oszlop[g] == g) return g;
  while (oszlop[g] != g) g = oszlop[g];
  for (int32_t v = oszlop[r]; oszlop[v] != g;) {
    int32_t tovabb = oszlop[v];
    oszlop[v] = g;
    v = tovabb;
  }
  oszlop[r] = g;
  return g;
}

// One equation of column c between the symbols x and y, both roots: the
// larger now stands for the smaller, which ir(nagyobb, kisebb) writes into S.
// Every equation is counted here, since a pass that counts none ends the
// chase.
template <typename Ir>
inline void Egyenloseg(int32_t c, int32_t x, int32_t y, Ir ir) {
  if (x == y) return;
  ++run.egyenletek;
  const int32_t kisebb = std::min(x, y), nagyobb = std::max(x, y);
  ir(nagyobb, kisebb);
  run.valt.push_back({c, kisebb, nagyobb});
}

// The same in a dense S, whose column c has the cells `oszlop`.
inline void Egyenloseg(int32_t c, tipOszlopMut oszlop, int32_t x, int32_t y) {
  Egyenloseg(c, x, y, [oszlop](int32_t nagyobb, int32_t kisebb) { oszlop[nagyobb] = kisebb; });
}

// Egyenlosit's step in one column c: the symbols of rows r1 and r2 equated
// there; `suru` tells whether S is dense. tipTabla's Gyoker and Ir serve both
// kinds, but the dense chase spends most of its time here, and a call per
// cell costs it a fifth more; a sparse column kept whole is as dense as one
// of a dense tableau.
inline void EgyenlositOszlop(bool suru, int32_t c, int32_t r1, int32_t r2) {
  if (suru || run.S.oszlopok[c].egesz()) {
    const tipOszlopMut oszlop = suru ? run.S.oszlop(c) : run.S.oszlopok[c].cellak();
    const int32_t x = Gyoker(oszlop, r1);
    Egyenloseg(c, oszlop, x, Gyoker(oszlop, r2));
    return;
  }
  const int32_t x = run.S.Gyoker(c, r1);
  Egyenloseg(c, x, run.S.Gyoker(c, r2),
             [c](int32_t nagyobb, int32_t kisebb) { run.S.Ir(nagyobb, c, kisebb); });
}

struct tipMunka {
  // Scheduling.
  tipListak bal;                           // left-side columns of dependency l at list l-1
  tipListak jobb;                          // right-side columns of dependency l at list l-1
  tipListak hasznal;                       // column c -> dependencies (l-1) with c on the left
  std::vector<int32_t> egyoszlop;          // the one column on the left of dependency l-1
                                           // that can tell rows apart, or 0 when it has
                                           // none or several
  std::vector<char> alkalmazva;            // dependency l-1 has been applied
  std::vector<int32_t> kepviselo;          // a row distinguished on the whole left side
                                           // of dependency l-1, equated with every other
                                           // such row; 0 until there is one
  int32_t jobbja = 0;                      // the dependency whose right side is in L
  std::vector<char> nullasjobb;            // by element of jobb: the rows distinguished on
                                           // the dependency's one telling left column hold
                                           // 0 in this right-side column, for good
  std::vector<int32_t> rang;               // first-application order of dependency l-1
  std::vector<int32_t> elsorend;           // the dependencies (l-1) by rank, and within
                                           // one as the ranking reached them
  std::vector<std::vector<int32_t>> varo;  // dependencies waiting, by rank
  std::vector<char> var;                   // dependency l-1 is waiting
  std::vector<uint64_t> ebresztett;        // when column c last woke its dependencies
  uint64_t ebreszt = 0;                    // applications so far

  // Row lists per column c. nemnulla[c]: the rows that may hold a
  // non-distinguished symbol, made when first needed (nemkesz[c]). kozos[c]:
  // the rows that hold a non-distinguished symbol shared with another row, or
  // did: a symbol that becomes distinguished stays so, and such rows are
  // dropped from both lists when met.
  std::vector<std::vector<int32_t>> nemnulla, kozos;
  std::vector<char> nemkesz;
  std::vector<uint64_t> megosztott;  // bit c * S.sorok + r: row r is in kozos[c]
  std::vector<int32_t> nullas;       // a row distinguished in column c
  std::vector<int32_t> nullak;       // rows distinguished in column c, never more than
                                     // there are: exact when last counted
  // The rows distinguished in column c, kept while they are few and every
  // symbol that became distinguished stood in one row only (nullkesz[c]).
  std::vector<std::vector<int32_t>> nullasok;
  std::vector<char> nullkesz;

  // Scratch for applying one dependency, cleared by moving to a new stamp.
  uint32_t kor = 0;
  std::vector<uint32_t> jel;  // row already listed
  std::vector<int32_t> sorok;
  std::vector<uint32_t> elsojel;  // first row seen with a symbol, for one left column
  std::vector<int32_t> elso;
  std::vector<uint32_t> hashjel;  // first row seen with a key, open addressing by hash
  std::vector<int32_t> hashsor;
  size_t maszk = 0;
};

extern tipMunka munka;

// Builds the row lists and sizes the scratch, from a settled S, or one
// Terit has written (`rendez`), which it settles; `kozosek` also lists the
// rows of shared non-distinguished symbols, which only an S the chase has
// already worked on holds.
void Csoportosit(bool kozosek, bool rendez);
// Applies dependency l to S.
void Alkalmaz(int32_t l);
// Brings the row lists and counts up to date with one equation of column c.
void Atvesz(int32_t c, int32_t kisebb, int32_t nagyobb);
// Follows an equation of one of its left-side columns for dependency l, when
// that is enough to keep it applied; otherwise false, and the dependency must
// be applied again.
bool Kovet(int32_t l, const tipCsere& cs);
// Rows 0..k as bits, column c's words at c * szavak: bit r, row r holds 0.
// Row 0 is left out: it holds 0 everywhere and is no row of the tableau.
struct tipBitek {
  size_t szavak = 0;           // words per column
  std::vector<uint64_t> bit;   // columns 0..n
  uint64_t* oszlop(int32_t c) { return bit.data() + static_cast<size_t>(c) * szavak; }
};
// The rows that hold 0 in each column of S, settled, dense or sparse.
tipBitek NullaBitek();
// Spreads the distinguished symbol through a dense S by whole columns of
// rows at once, from the rows `z` gives, for as long as that pays; whether
// it wrote S, which it then leaves to be settled.
bool Terit(tipBitek z);

#endif  // LOSSLESS_ENGINE_MUNKA_H_

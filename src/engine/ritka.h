// The chase of a sparse tableau: work that follows the equations made, not
// the size of the tableau.
#ifndef LOSSLESS_ENGINE_RITKA_H_
#define LOSSLESS_ENGINE_RITKA_H_

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/lossless.h"
#include "engine/sorrend.h"

// A row a dependency has seen, filed by the classes of its left-side symbols.
struct tipLatott {
  uint64_t hash = 0;
  int32_t fuggoseg = 0;  // l; 0: a free slot
  int32_t sor = 0;
  // The classes of its first two left-side symbols when it was filed. A row
  // leaves a class only when the class is merged away, and no row is ever in
  // that class again; so a row whose classes are these now agrees with this
  // one on those columns, without a look at where this one stands now.
  int32_t osztalyok[2] = {0, 0};
};

// Member lists of classes by key, in one flat table: every equation looks up
// two classes, and a node per class cost more than the lookups. The key of a
// class that has been merged away stays, with no list, until the table
// grows.
struct tipTagok {
  struct tipHely {
    uint64_t kulcs = 0;  // 0: a free slot
    int32_t lista = -1;  // index in listak; -1: merged away
  };
  std::vector<tipHely, tipFoglalo<tipHely>> helyek;  // open addressing by key
  size_t foglalt = 0;                                // slots with a key
  std::deque<std::vector<int32_t>> listak;           // a list stays where it is while others come
  std::vector<int32_t> szabad;                       // indices of listak free for reuse

  // The list of `kulcs`, or nullptr.
  std::vector<int32_t>* keres(uint64_t kulcs);
  // The list of `kulcs`, made empty if there was none; `uj` tells which.
  std::vector<int32_t>& felvesz(uint64_t kulcs, bool& uj);
  // Drops the list of `kulcs`.
  void torol(uint64_t kulcs);
};

// Rows that hold the same symbols on a dependency's left side must hold the
// same on its right. Only a symbol that stands in two rows or more can be
// shared, and at first only distinguished symbols do; so the chase files, for
// each dependency, the rows whose left-side symbols are all shared, and
// equates each with the first row filed under the same symbols.
//
// Rows are filed not by their symbols but by their symbols' classes: when two
// symbols of a column become one, the rows of the smaller class join the
// larger one, whatever the symbols' values, and only those rows (and a row
// that stood alone until then) are filed again. So a row changes class a
// logarithmic number of times, while the symbol it holds, the smaller one,
// may change with every equation. A class is named by the initial symbol of
// a row it had first; a row no equation has moved is in the class of its
// initial symbol.
struct tipRitka {
  tipListak bal;      // dependency l's left-side columns at list l-1: distinct, none 0
  tipListak jobb;     // dependency l's right-side columns at list l-1, as initL gives them
  tipListak hasznal;  // column c -> the dependencies (l-1) with c on the left
  // A row that shares its symbol with another holds -(class + 1) here, if it
  // is not a row distinguished at set-up among others in the column, which
  // share 0 unless moved. Any other row is alone in the class of its initial
  // symbol.
  tipTabla osztaly;
  std::vector<int32_t> nulla;  // column c -> the class of its symbol 0
  // Class x of column c -> its rows, at c * S.sorok + x, for classes that
  // have met another; a class not listed is its own row alone, or, for 0, the
  // rows distinguished at set-up.
  tipTagok tagok;
  uint64_t egyenletek = 0;       // equations taken in so far
  uint64_t keret = 0;            // how many may be made before the chase goes dense
  bool bejart = false;           // a pass has filed every dependency's rows
  std::vector<int32_t> mozdult;  // the rows the last join moved; kept, not allocated per join
  std::vector<tipLatott, tipFoglalo<tipLatott>> latott;  // open addressing by hash
  size_t latottak = 0;                                   // slots in use
};

extern tipRitka ritka;

// Resolves the dependencies' sides and sets the classes up, for RitkaMenet,
// which may make `keret` equations in all.
void RitkaElokeszit(uint64_t keret);
// One pass of the chase over a sparse S: every dependency in file order,
// each followed by all that its equations lead to, so the first pass leaves
// nothing for the next to do, and the next, knowing it, does nothing. False
// when it stopped at the bound on the equations: the tableau is filling up,
// and is cheaper chased dense.
bool RitkaMenet();

#endif  // LOSSLESS_ENGINE_RITKA_H_

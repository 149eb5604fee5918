// The chase of a sparse tableau: work that follows the equations made, not
// the size of the tableau.
#ifndef LOSSLESS_ENGINE_RITKA_H_
#define LOSSLESS_ENGINE_RITKA_H_

#include <cstdint>
#include <deque>
#include <utility>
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

// Lists of dependencies keyed by a cell (column, row), in one pool: a list is
// made when a row first needs one there, and most cells never do.
struct tipLancok {
  struct tipFej {
    uint64_t kulcs = 0;  // 0: a free slot
    int32_t elso = -1;   // the list's first element in elemek; -1: empty
  };
  std::vector<tipFej> fejek;  // open addressing by key
  size_t foglalt = 0;
  std::vector<std::pair<int32_t, int32_t>> elemek;  // (dependency, next element or -1)

  void hozzaad(uint64_t kulcs, int32_t ertek);
  // The first element of the list of `kulcs`, or -1.
  int32_t elso(uint64_t kulcs) const;
  // Takes the list of `kulcs` away, leaving it empty; its first element.
  int32_t kivesz(uint64_t kulcs);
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
//
// Dependencies with the same left side are taken as one, with their right
// sides together; a column distinguished in every row tells no rows apart and
// is left out of a left side. A left side of one column needs no filing: when
// two classes of it become one, one row of each is equated on the right side.
// A row becomes shared in a column at most once, and a dependency waits for
// its rows in one column of its left side, its guard (the one with the
// fewest rows distinguished at set-up): a row shared there is filed if its
// other columns are shared too, and otherwise waits for one that is not. So
// an equation touches only the dependencies its rows wait for or are filed
// for, not every dependency that names its column.
//
// A wait costs memory, though, an entry per row and dependency, which can
// outgrow the tableau's changed cells. A column that few dependencies name
// beside their guard (keves_fuggo) keeps no waiting rows: a row shared there
// is tried at once for those dependencies whose guard it is already shared
// in, and a row waits only in a column that many dependencies name. While
// such a column is missing, the row waits in one of them; once none is, the
// last of the others to become shared files it.
struct tipRitka {
  tipListak bal;       // dependency l's left-side columns at list l-1: distinct, telling rows apart
  tipListak jobb;      // dependency l's right-side columns at list l-1, as initL gives them
  int32_t jobbja = 0;  // the dependency whose right side is in L
  std::vector<int32_t> orzo;  // dependency l's guard at l-1; 0 below two columns
  tipListak orzott;           // column c -> the dependencies (l-1) of two columns or more it guards
  tipListak egyes;            // column c -> the dependencies (l-1) whose left side is c alone
  // Column c -> the dependencies (l-1) that name it on a left side of two
  // columns or more, not as their guard, when they are at most keves_fuggo;
  // empty otherwise, and then the column is `varos`: rows wait there.
  tipListak kozvetlen;
  std::vector<char> varos;
  std::vector<char> osztalyos;  // column c is on a left side of two columns or more
  // A row that shares its symbol with another holds -(class + 1) here, if it
  // is not a row distinguished at set-up among others in the column, which
  // share 0, the class of 0. Any other row is alone in the class of its
  // initial symbol. Kept for the columns that are osztalyos only.
  tipTabla osztaly;
  std::vector<int32_t> nulla;  // column c -> the rows that joined the class of 0, named 0
  // Class x (not 0) of column c -> its rows, at c * S.sorok + x, for classes
  // that have met another; a class not listed is its own row alone.
  tipTagok tagok;
  tipLancok var;                 // cell (c, r) -> the dependencies whose row r waits for c,
                                 // a column that is varos
  tipLancok iktatva;             // cell (c, r) -> the dependencies with c on the left that
                                 // have filed row r
  uint64_t egyenletek = 0;       // equations taken in so far
  uint64_t munka = 0;            // rows filed so far
  uint64_t alap = 0;             // run.egyenletek as the pass began: those made since are work too
  uint64_t keret = UINT64_MAX;   // how much work before the chase goes dense
  bool tele = false;             // the work has passed keret: the chase stops where it is
  bool bejart = false;           // a pass has filed every dependency's rows
  int32_t indul = 0;             // the dependency starting (Vet): its pairs wait in parok
  std::vector<std::pair<int32_t, int32_t>> parok;  // rows to equate on its right side
  std::vector<int32_t> mozdult;  // the rows the last join moved; kept, not allocated per join
  std::vector<int32_t> uj;       // the rows the last join made shared
  std::vector<tipLatott, tipFoglalo<tipLatott>> latott;  // open addressing by hash
  size_t latottak = 0;                                   // slots in use
};

extern tipRitka ritka;

// Resolves the dependencies' sides and sets the classes up, for RitkaMenet,
// which may then do ritka.keret steps of work in all, counted as each is
// done: no bound until the caller sets one.
void RitkaElokeszit();
// One pass of the chase over a sparse S: every dependency in file order,
// each followed by all that its equations lead to, so the first pass leaves
// nothing for the next to do, and the next, knowing it, does nothing. False
// when it stopped at the bound on its work: the tableau is filling up, and
// is cheaper chased dense.
bool RitkaMenet();

#endif  // LOSSLESS_ENGINE_RITKA_H_

// A lossy decomposition made concrete: the final tableau as a relation of
// numbers, its projections on the schemes, their join and the tuple the join
// holds and the relation lacks; and a scheme whose addition mends it.
#ifndef LOSSLESS_EXPLAIN_ELLENPELDA_H_
#define LOSSLESS_EXPLAIN_ELLENPELDA_H_

#include <cstdint>
#include <vector>

#include "explain/feladat.h"
#include "explain/magyaraz.h"

using tipSorok = std::vector<std::vector<int32_t>>;

struct tipVetulet {
  std::vector<int32_t> oszlopok;  // the scheme's columns, ascending
  tipSorok sorok;                 // its distinct tuples, in the order of the relation's rows
};

struct tipEllenpelda {
  // Row r of the final tableau, each distinguished symbol 0 and each other
  // symbol the row it started in.
  tipSorok relacio;
  std::vector<tipVetulet> vetuletek;  // row r's scheme at r-1
  bool van_illesztes = false;         // false when the join is larger than kIllesztesHatar
  tipSorok illesztes;                 // the join, ascending, as wide as the relation
  std::vector<int32_t> tipp;          // the columns of a scheme that, added, mends it
};

constexpr size_t kIllesztesHatar = 10000;

// For a tableau at its fixed point with no row entirely distinguished.
tipEllenpelda Ellenpelda(const tipFeladat& f, const tipAllas& vegso);

#endif  // LOSSLESS_EXPLAIN_ELLENPELDA_H_

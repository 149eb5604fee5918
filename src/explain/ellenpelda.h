// A lossy decomposition made concrete: the final tableau as a relation of
// numbers, its projections on the schemes, their join and the tuple the join
// holds and the relation lacks; and a scheme whose addition mends it. A
// projection or join of more than kMutatott tuples is kept as its size and
// its first kMinta tuples, so that the story stays in proportion to the
// tableau.
#ifndef LOSSLESS_EXPLAIN_ELLENPELDA_H_
#define LOSSLESS_EXPLAIN_ELLENPELDA_H_

#include <cstdint>
#include <vector>

#include "jeloles/feladat.h"
#include "explain/magyaraz.h"

using tipSorok = std::vector<std::vector<int32_t>>;

constexpr int64_t kMutatott = 40;  // tuples shown in full up to this many
constexpr int64_t kMinta = 10;     // beyond it, the first this many
constexpr int64_t kIllesztesHatar = 10000;  // the join is counted up to this

struct tipVetulet {
  std::vector<int32_t> oszlopok;  // the scheme's columns, ascending
  int64_t meret = 0;              // its distinct tuples
  // Its distinct tuples in the order of the relation's rows: all of them, or
  // the first kMinta when there are more than kMutatott.
  tipSorok sorok;
  bool csonka() const { return meret > static_cast<int64_t>(sorok.size()); }
};

struct tipEllenpelda {
  // Row r of the final tableau, each distinguished symbol 0 and each other
  // symbol the row it started in.
  tipSorok relacio;
  std::vector<tipVetulet> vetuletek;  // row r's scheme at r-1
  // The join's size, or -1 when it has more than kIllesztesHatar tuples.
  int64_t illesztes_meret = 0;
  // The join, ascending, as wide as the relation: all of it, or its first
  // kMinta tuples when it has more than kMutatott. Beyond kIllesztesHatar,
  // the tuple the relation lacks and the relation's first rows, all of them
  // in the join.
  tipSorok illesztes;
  std::vector<int32_t> tipp;  // the columns of a scheme that, added, mends it
  bool csonka() const { return illesztes_meret != static_cast<int64_t>(illesztes.size()); }
};

// For a tableau at its fixed point with no row entirely distinguished.
tipEllenpelda Ellenpelda(const tipFeladat& f, const tipAllas& vegso);

// Whether adding a scheme of these columns makes the test find a row
// entirely distinguished: the chase goes on from `vegso`, the final tableau
// of `f`, with the new row.
bool Javit(const tipFeladat& f, const tipAllas& vegso, const std::vector<int32_t>& oszlopok);

// The hint: from all the columns, each left out in turn when, without it,
// the scheme still mends the decomposition. The tests share the chase of
// `vegso` with the scheme's row added, which follows only the equations the
// new row sets off: halving the columns, each half is chased with the
// columns all its tests share, then put back, so that the chase costs about
// as many full chases of the new row as there are levels of halving, not
// one per column (tipp.cpp).
std::vector<int32_t> Tipp(const tipFeladat& f, const tipAllas& vegso);
// The same where there are multivalued dependencies, which the shared chase
// does not follow: each column's test the chase with both kinds, from
// `vegso` with the scheme's row added.
std::vector<int32_t> TippTobb(const tipFeladat& f, const tipAllas& vegso);

#endif  // LOSSLESS_EXPLAIN_ELLENPELDA_H_

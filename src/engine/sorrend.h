// The order in which the chase first applies the dependencies.
#ifndef LOSSLESS_ENGINE_SORREND_H_
#define LOSSLESS_ENGINE_SORREND_H_

#include <algorithm>
#include <cstdint>
#include <vector>

// Column lists in one array: list i is elem[kezd[i] .. kezd[i + 1]).
struct tipListak {
  std::vector<int32_t> kezd{0};
  std::vector<int32_t> elem;

  void lezar() { kezd.push_back(static_cast<int32_t>(elem.size())); }
  // Adds [tol, ig) as the next list.
  template <typename It>
  void hozzaad(It tol, It ig) {
    elem.insert(elem.end(), tol, ig);
    lezar();
  }
  const int32_t* eleje(int32_t i) const { return elem.data() + kezd[i]; }
  const int32_t* vege(int32_t i) const { return elem.data() + kezd[i + 1]; }
  // Loads list i at oszlopok[1..db], as initH and initL leave a side.
  void tolt(int32_t i, std::vector<int32_t>& oszlopok, int32_t& db) const {
    db = static_cast<int32_t>(vege(i) - eleje(i));
    if (oszlopok.size() <= static_cast<size_t>(db)) oszlopok.resize(db + 1, 0);
    std::copy(eleje(i), vege(i), oszlopok.begin() + 1);
  }
};

// The lists turned inside out: column c (0..n) -> the indices of the lists
// that hold it, each once, ascending.
tipListak Forditott(const tipListak& listak, int32_t n);

// Ranks dependencies 0..m-1 so that a dependency whose equations can make
// another's left side agree comes first, unless the two lie on a cycle, where
// they share a rank. `jobb` lists each dependency's right-side columns and
// `hasznal` each column's dependencies with it on the left (columns 1..n).
// Applying them by rank, a chain settles in one sweep.
//
// `elso`, when given, receives the dependencies in the order to apply them
// first: by rank, and within a rank in the order the search reached them,
// which follows the cycles round from where it entered them. Taken in file
// order instead, a cycle listed backwards makes each application a cascade
// along one row through every column, each cell of it a wait for memory on
// a large tableau; following the cycle round, a dependency finds most of its
// rows already equated, and the rest go a column at a time.
std::vector<int32_t> Rangok(const tipListak& jobb, const tipListak& hasznal, int32_t n,
                            std::vector<int32_t>* elso = nullptr);

#endif  // LOSSLESS_ENGINE_SORREND_H_

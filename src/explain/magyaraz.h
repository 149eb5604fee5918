// The chase told step by step, as a student makes it by hand: pass by pass,
// the dependencies in file order, and for each the rows that agree on its
// left side, either class by class or pair by pair. Whoever listens hears
// each step as it is made, so nothing is kept but the tableau.
#ifndef LOSSLESS_EXPLAIN_MAGYARAZ_H_
#define LOSSLESS_EXPLAIN_MAGYARAZ_H_

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "jeloles/feladat.h"

// The dependencies, functional and multivalued, in line order: the numbers
// the explanation gives them, dependency l at l-1. Without multivalued ones,
// the functional ones in their own order.
struct tipEgyFugg {
  const tipFugg* d;
  bool tobb;  // multivalued: from tipFeladat::tobbertekuek
};
std::vector<tipEgyFugg> Fuggosegei(const tipFeladat& f);

// The tableau in the student's numbering, rows 1..k by columns 1..n. A symbol
// is 0 for the column's distinguished one, or r for the one that started in
// row r. Beside every cell, the rows that hold the same symbol are linked, so
// that a symbol is replaced in the rows that hold it, without a look at the
// others.
class tipAllas {
 public:
  explicit tipAllas(const tipFeladat& f);
  // `t` with one more row, distinguished in `oszlopok` and its own symbol
  // elsewhere.
  tipAllas(const tipAllas& t, const std::vector<int32_t>& oszlopok);
  int32_t k() const { return k_; }
  int32_t n() const { return n_; }
  int32_t operator()(int32_t r, int32_t c) const { return cella_[Hely(r, c)]; }
  bool Nullas(int32_t r) const { return nemnullas_[r] == 0; }  // entirely distinguished
  // Replaces `regi` by `uj` in column c; the rows where it changed, ascending.
  std::vector<int32_t> Csere(int32_t c, int32_t regi, int32_t uj);
  // The rows holding symbol v in column c, in no order.
  template <typename Fn>
  void Tagok(int32_t c, int32_t v, Fn f) const {
    for (int32_t r = fej_[Hely(v, c)]; r != 0; r = kov_[Hely(r, c)]) f(r);
  }
  // How many rows hold symbol v in column c.
  int32_t Hany(int32_t c, int32_t v) const { return db_[Hely(v, c)]; }
  // The lowest row holding symbol v in column c (0 for none).
  int32_t Elso(int32_t c, int32_t v) const { return elso_[Hely(v, c)]; }
  // Column c's cells, row r at index r (index 0 is no row).
  const int32_t* Oszlop(int32_t c) const { return cella_.data() + Hely(0, c); }

 private:
  size_t Hely(int32_t r, int32_t c) const {
    return static_cast<size_t>(c - 1) * static_cast<size_t>(k_ + 1) + static_cast<size_t>(r);
  }
  void Foglal();  // makes room for the cells and their links
  void Lancol();  // links the rows of each symbol, from the cells
  int32_t k_, n_;
  std::vector<int32_t> cella_, fej_, kov_, db_;
  std::vector<int32_t> elso_;  // per symbol and column, the lowest row holding it
  std::vector<int32_t> nemnullas_;  // per row, its cells not yet distinguished
};

// One equation: rows that agree on a dependency's left side made one in a
// column of its right side.
struct tipLepes {
  int32_t menet;               // the pass, from 1
  int32_t fuggoseg;            // the dependency, 1..m
  std::vector<int32_t> sorok;  // the rows that agree: a class, or a pair
  int32_t oszlop;              // the column equated
  int32_t uj;                  // the symbol that survives
  // Each symbol replaced, with the rows where the cell changed, ascending.
  std::vector<std::pair<int32_t, std::vector<int32_t>>> regiek;
};

// What the chase tells, in order: the passes, the steps of each dependency
// and the end of each dependency that changed something, the first row that
// became entirely distinguished, the end.
class tipFigyelo {
 public:
  virtual ~tipFigyelo() = default;
  virtual void Menet(int32_t /*menet*/) {}
  virtual void Lepes(const tipLepes& /*l*/, const tipAllas& /*t*/) {}
  // The cells (row, column) the dependency changed, ascending, once each.
  virtual void Fuggoseg(int32_t /*l*/, const std::vector<std::pair<int32_t, int32_t>>& /*valt*/,
                        const tipAllas& /*t*/) {}
  virtual void Tanu(int32_t /*sor*/, int32_t /*menet*/, int32_t /*fuggoseg*/,
                    int64_t /*lepes*/) {}
};

struct tipMod {
  bool paronkent = false;  // pair by pair, as the textbook's literal chase
  bool tanuig = false;     // stop at the first row entirely distinguished
  // The tableau is at its fixed point but for this row, the last, just
  // added: only the classes that hold it are looked at first.
  int32_t uj = 0;
};

struct tipVeg {
  int32_t menetek = 0;     // passes made; unless stopped early, the last changed nothing
  int64_t lepesek = 0;     // symbols replaced
  int64_t egyenletek = 0;  // equations made, each a class or pair in one column
  bool megallt = false;    // stopped at the witness before the fixed point
  int32_t tanu = 0;        // the first row entirely distinguished, or 0
  int32_t tanumenet = 0;   // the pass it became so in, 0 from the start
  int32_t tanufugg = 0;    // the dependency that made it so, 0 from the start
  int64_t tanulepes = 0;   // the symbols replaced up to then
  int64_t tanuegyenlet = 0;  // the equations made up to then, the one that did it included
  std::vector<int32_t> valtoztatok;  // the dependencies that changed something, ascending
};

// Chases `t` to its fixed point (or to the witness), telling `figyelo`.
tipVeg Magyaraz(const tipFeladat& f, tipAllas& t, const tipMod& mod, tipFigyelo& figyelo);

#endif  // LOSSLESS_EXPLAIN_MAGYARAZ_H_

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

#include "engine/tobberteku.h"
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
  // A row added at the end, its symbols `cellak` (columns 1..n at 0..n-1),
  // as a multivalued dependency adds one. The rows of each symbol are
  // linked again only by Lancolj, once a dependency has added its rows.
  void Hozzaad(const std::vector<int32_t>& cellak);
  void Lancolj();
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
    return static_cast<size_t>(c - 1) * static_cast<size_t>(kap_ + 1) + static_cast<size_t>(r);
  }
  void Foglal();  // makes room for the cells and their links
  void Lancol();  // links the rows of each symbol, from the cells
  int32_t k_, n_;
  int32_t kap_;         // the rows a column has room for; more only as rows are added
  bool lancolt_ = true;  // the rows of each symbol are linked as the cells stand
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

// A row added by a multivalued X ->> Y: X and Y from one row, the other
// columns from another that agrees with it on X.
struct tipUjSor {
  int32_t menet;               // the pass, from 1
  int32_t fuggoseg;            // the dependency, 1..m
  std::vector<int32_t> sorok;  // the rows that agree: a class, or a pair
  int32_t elso, masodik;       // the row X and Y come from, and the one the rest comes from
  int32_t sor;                 // the row added, its number
};

// What the chase tells, in order: the passes, the steps of each dependency
// and the end of each dependency that changed something, the first row that
// became entirely distinguished, the end.
class tipFigyelo {
 public:
  virtual ~tipFigyelo() = default;
  virtual void Menet(int32_t /*menet*/) {}
  virtual void Lepes(const tipLepes& /*l*/, const tipAllas& /*t*/) {}
  virtual void UjSor(const tipUjSor& /*u*/, const tipAllas& /*t*/) {}
  // The cells (row, column) the dependency changed, ascending, once each;
  // every cell of a row it added.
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
  size_t korlat = kTSorKorlat;  // the rows multivalued dependencies may add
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
  // The steps made up to then, equations and rows added, the one that did
  // it included.
  int64_t tanuegyenlet = 0;
  // A witness added: the dependency that added it and the rows it came from.
  int32_t tanuado = 0, tanuelso = 0, tanumasodik = 0;
  int64_t ujsorok = 0;     // rows added by multivalued dependencies
  bool korlatos = false;   // the bound on rows added stopped the chase before its end
  std::vector<int32_t> valtoztatok;  // the dependencies that changed something, ascending
};

// Chases `t` to its fixed point (or to the witness), telling `figyelo`.
tipVeg Magyaraz(const tipFeladat& f, tipAllas& t, const tipMod& mod, tipFigyelo& figyelo);

#endif  // LOSSLESS_EXPLAIN_MAGYARAZ_H_

// The lossless-join test: the run state and the operations the driver calls.
#ifndef LOSSLESS_ENGINE_LOSSLESS_H_
#define LOSSLESS_ENGINE_LOSSLESS_H_

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nevtar.h"
#include "engine/tar.h"

// One functional dependency, as cut from its line of the input.
struct tipF {
  std::string left;   // the line's bytes before its first '-': the determinant
  std::string right;  // the line's bytes after its first '>' (the whole line
                      // when it has none): the dependent side
};

// One equation made by Egyenlosit: in column `oszlop`, the symbol `nagyobb`
// became `kisebb`.
struct tipCsere {
  int32_t oszlop, kisebb, nagyobb;
};

// The rows distinguished at set-up, column by column: column c's are
// sorok[kezd[c] .. kezd[c + 1]), ascending.
struct tipKezdo {
  std::vector<int32_t> kezd;
  std::vector<int32_t> sorok;
};

// A column of a dense tableau, indexed by row. Its cells are 16 bits wide
// where every symbol fits, otherwise 32; a cell reads and writes as a symbol.
struct tipOszlopMut {
  int32_t* hosszu;  // 32-bit cells, row r at r; null when they are 16 bits wide
  uint16_t* rovid;  // 16-bit cells, row r at r; null when they are 32 bits wide

  struct Cella {
    int32_t* hosszu;
    uint16_t* rovid;
    int32_t r;
    operator int32_t() const { return rovid ? rovid[r] : hosszu[r]; }
    const Cella& operator=(int32_t v) const {
      if (rovid) {
        rovid[r] = static_cast<uint16_t>(v);
      } else {
        hosszu[r] = v;
      }
      return *this;
    }
    // One cell set from another copies the symbol, not the reference.
    const Cella& operator=(const Cella& masik) const { return *this = static_cast<int32_t>(masik); }
  };
  Cella operator[](int32_t r) const { return {hosszu, rovid, r}; }
};

// One column of a sparse tableau. Only the cells that differ from their
// initial symbol are stored: in a small hash table while they are few, then,
// once they are many, the whole column, as a dense tableau keeps its columns:
// 16 bits a cell where the symbols fit, and shared by copies of the tableau
// until one of them writes, so that T, S again when a chase ends, costs
// nothing. A column whose rows all hold one symbol keeps just that symbol.
struct tipOszlop {
  std::shared_ptr<std::vector<int32_t>> hosszu;   // whole, 32-bit cells, row r at r
  std::shared_ptr<std::vector<uint16_t>> rovid;   // whole, 16-bit cells, row r at r
  std::vector<std::pair<int32_t, int32_t>> ritka;  // (row, symbol), open addressing; row 0: free
  int32_t db = 0;                                  // cells stored in ritka
  int32_t allando = -1;  // the symbol of every row 1..k, with nothing stored; -1 if none is
  int32_t kezd = 0, veg = 0;  // the column's distinguished rows at set-up, in tipKezdo::sorok

  bool egesz() const { return hosszu != nullptr || rovid != nullptr; }
  // Row r's cell of a whole column.
  int32_t Olvas(int32_t r) const { return rovid ? (*rovid)[r] : (*hosszu)[r]; }
  // The cells of a whole column, to be written: they become this column's
  // own first.
  tipOszlopMut cellak() {
    if (rovid) {
      if (rovid.use_count() > 1) rovid = std::make_shared<std::vector<uint16_t>>(*rovid);
      return {nullptr, rovid->data()};
    }
    if (hosszu.use_count() > 1) hosszu = std::make_shared<std::vector<int32_t>>(*hosszu);
    return {hosszu->data(), nullptr};
  }
};

// A tableau of symbols, rows 0..k by columns 0..n. Row 0 and column 0 hold
// 0 throughout; the tableau proper is rows 1..k, columns 1..n.
//
// A tableau that fits comfortably in memory is dense: every cell stored,
// column by column, because the chase works one column at a time. A larger
// one is sparse: a cell that no equation has touched holds its initial
// symbol, 0 or its own row, and takes no memory, so the tableau costs its
// input plus what the chase changed, not k x n.
//
// A dense tableau's cells are 16 bits wide when its symbols, at most k, fit
// in them: half the memory, and on a virtual machine every page new to the
// process costs about as much as the chase spends on it.
//
// Copies of a dense tableau share its cells until one of them writes: T is
// S when a chase ends, and a second tableau of a gigabyte, each of its pages
// new to the process, would cost a good part of what the chase does.
struct tipTabla {
  using tipCellak = std::vector<int32_t, tipFoglalo<int32_t>>;
  using tipRovidek = std::vector<uint16_t, tipFoglalo<uint16_t>>;
  int32_t sorok = 0;                      // rows per column, k + 1
  std::shared_ptr<tipCellak> cella;       // dense, 32-bit cells: (r, c) at c * sorok + r
  std::shared_ptr<tipRovidek> rovid;      // dense, 16-bit cells, laid out alike
  std::shared_ptr<const tipKezdo> kezdo;  // sparse: the initial symbols, shared by S and T
  bool elojeles = false;  // sparse: holds values below 0 too, so whole columns keep 32 bits
  std::vector<tipOszlop, tipFoglalo<tipOszlop>> oszlopok;  // sparse: columns 0..n

  bool suru() const { return cella != nullptr || rovid != nullptr; }
  // Column c of a dense tableau; the cells become this tableau's own first,
  // since the column may be written through it.
  tipOszlopMut oszlop(int32_t c) {
    if (cella.use_count() > 1 || rovid.use_count() > 1) Sajatit();
    const size_t eleje = static_cast<size_t>(c) * sorok;
    if (rovid) return {nullptr, rovid->data() + eleje};
    return {cella->data() + eleje, nullptr};
  }
  int32_t Kezdeti(int32_t r, int32_t c) const;  // the cell's initial symbol, in a sparse tableau
  int32_t Olvas(int32_t r, int32_t c) const;
  void Ir(int32_t r, int32_t c, int32_t v);
  // The symbol row r's cell stands for now: Egyenlosit links a symbol to the
  // one that replaced it, through the symbol's own row.
  int32_t Gyoker(int32_t c, int32_t r);
  // Every cell of rows 1..k, columns 1..n the same.
  bool operator==(const tipTabla& masik) const;
  // Resizes to a dense tableau of rows 0..k by columns 0..n, every cell 0.
  void meretez(int32_t k, int32_t n);
  // The number of cells of a dense tableau, rows 0..k by columns 0..n.
  size_t cellak() const { return rovid ? rovid->size() : cella->size(); }
  // Makes a sparse tableau of rows 0..k by columns 0..n with these initial
  // symbols; `elojeles` as the member says.
  void ritkit(int32_t k, int32_t n, std::shared_ptr<const tipKezdo> kezdok, bool elojeles = false);
  // Makes a sparse tableau dense, cell for cell.
  void suruit();
  // Column c of a sparse tableau kept whole from now on, its cells as they
  // read now.
  void Egeszit(int32_t c);
  // Gives every row of column c of a sparse tableau the least symbol the
  // column holds; the number of cells that changed.
  int64_t Allandosit(int32_t c);
  // Gives a dense tableau cells of its own, copied from those it shares.
  void Sajatit();
  // Makes `db` dense cells, as wide as the rows allow; cleared when
  // `nullaz`, else left for the caller to write every one.
  void Foglal(size_t db, bool nullaz);

  // T[r][c], read or written.
  struct Cella {
    tipTabla* t;
    int32_t r, c;
    operator int32_t() const { return t->Olvas(r, c); }
    const Cella& operator=(int32_t v) const {
      t->Ir(r, c, v);
      return *this;
    }
  };
  struct Sor {
    tipTabla* t;
    int32_t r;
    Cella operator[](int32_t c) const { return {t, r, c}; }
  };
  Sor operator[](int32_t r) { return {this, r}; }
};

// Global state for a single run.
//
// Symbols: in column c, 0 is the distinguished symbol (the row's scheme holds
// c's attribute), and a value v > 0 is the non-distinguished symbol that
// started in row v. A cell of row r holds 0 or a value between 1 and r, and a
// value v > 0 anywhere in a column also stands in row v of that column.
struct tipRun {
  std::set<std::string> att_set;         // every attribute name of the scheme block
  std::set<std::string> R_set;           // every scheme line, whole; duplicates collapse
  std::map<std::string, int32_t> A_set;  // attribute name -> column 1..n, in att_set order
  // A_set by hash, for resolving names fast; its keys view att_set's names.
  tipNevtar A_hash;
  std::vector<tipF> F{tipF{}};  // the dependencies at F[1..m], in file order
  int32_t m = 0;                // number of dependencies stored
  int32_t k = 0;                // tableau rows: the size of R_set
  int32_t n = 0;                // tableau columns: the size of att_set
  tipTabla T;  // the initial tableau, sparse; once the chase ends, S, sharing its cells
  tipTabla S;  // the working tableau that the chase rewrites; settled when a pass ends
  // Columns of the current left side at H[1..hmax]; later positions keep what
  // earlier sides left there.
  std::vector<int32_t> H{0};
  int32_t hmax = 0;  // number of current entries of H
  // Columns of the current right side at L[1..lmax], kept likewise.
  std::vector<int32_t> L{0};
  int32_t lmax = 0;            // number of current entries of L
  std::vector<tipCsere> valt;  // equations Egyenlosit has made since the chase last looked
  uint64_t egyenletek = 0;     // equations Egyenlosit has made in all: a pass that makes
                               // none leaves S as it found it
};

extern tipRun run;

// The largest tableau, in cells, that the set-up keeps dense.
extern int64_t suru_hatar;
// The most rows, 0..k, whose dense tableau keeps 16-bit cells: every
// symbol is at most k. Lowered, the 32-bit cells can be tried on small input.
extern int64_t rovid_hatar;
// Whether a dense tableau of `sorok` rows, 0..k, keeps 16-bit cells.
inline bool RovidCellak(int64_t sorok) { return sorok <= rovid_hatar; }
// A tableau with fewer distinguished cells than one in ritka_arany starts
// sparse, whatever its size: most of its chases make few equations, and one
// that makes many goes dense on the way. 0 turns this off.
extern int64_t ritka_arany;
// How many dependencies may name a column beside their guards and have the
// sparse chase try its rows for each as they become shared, instead of
// keeping them waiting there. 0 keeps every wait; a large value, none.
extern int32_t keves_fuggo;
// Whether a dense S, with the dense chase's bit per cell, fits in the memory
// there is now.
bool SuruFer();

// Cuts a comma-separated name list into its names, exactly as they stand. The
// full cut (scheme lines) also yields the empty name after a trailing comma
// and for an empty text; the side cut (dependency sides) does not.
std::vector<std::string> Vag(const std::string& lista, bool teljes);

// The same cut, handing each name to f as a view of the list, without a
// string per name.
template <typename Fn>
void Nevenkent(std::string_view lista, bool teljes, Fn f) {
  // The full cut also runs once at p == size, which yields the empty name
  // that a trailing comma (or an empty list) leaves.
  for (size_t p = 0; p < lista.size() || (teljes && p == lista.size());) {
    const size_t vege = std::min(lista.find(',', p), lista.size());
    f(lista.substr(p, vege - p));
    p = vege + 1;
  }
}

// Numbers the attributes into A_set and A_hash and sets k and n, once: the
// input's warnings look names up in it before the set-up.
void Szamoz();
// Numbers the attributes (Szamoz), builds T and copies it to S.
void Felepit();
// Whether `nev` is, byte for byte, one of the names of the scheme line.
bool keres1(std::string sema, std::string nev);
// Resolve a dependency side into column numbers (0 for an unknown name).
void initH(std::string oldal);
void initL(std::string oldal);

// Chases S to its fixed point by the dependencies F[1..m].
void Chase();
// Equates the symbols of rows r1 and r2 in every column listed in L[1..lmax]:
// the larger symbol becomes the smaller throughout its column. Until Rendez,
// S may hold symbols that have since been equated away.
void Egyenlosit(int32_t r1, int32_t r2);
// Settles every cell of S to the symbol it stands for now.
void Rendez();
// Whether S and T agree in every cell.
bool Egyenlo();
// "vesztesegmentes" when some row of S is entirely distinguished, otherwise
// "nem vesztesegmentes".
std::string Verdikt();

// Tableau dumps to standard output, for inspection.
void Kiir_Init();
void Kiir(int32_t index);

#endif  // LOSSLESS_ENGINE_LOSSLESS_H_

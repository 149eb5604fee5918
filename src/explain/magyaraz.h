// The chase told step by step, as a student makes it by hand: pass by pass,
// the dependencies in file order, the pairs of rows in ascending order.
#ifndef LOSSLESS_EXPLAIN_MAGYARAZ_H_
#define LOSSLESS_EXPLAIN_MAGYARAZ_H_

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A tableau as rows 1..k of columns 1..n, held from index 0.
using tipSorok = std::vector<std::vector<int32_t>>;

// One symbol replaced: two rows agreed on a dependency's left side, and in
// one column of its right side the larger symbol became the smaller.
struct tipLepes {
  int32_t menet;               // the pass, from 1
  int32_t fuggoseg;            // the dependency, 1..m
  int32_t sor1, sor2;          // the two rows that agree on the left side
  int32_t oszlop;              // the column equated
  int32_t regi, uj;            // the symbol replaced and the one that replaced it
  std::vector<int32_t> sorok;  // the rows where the cell changed
};

// The tableau after a dependency that changed something.
struct tipAllas {
  int32_t menet, fuggoseg;
  tipSorok tabla;
  std::vector<std::pair<int32_t, int32_t>> valt;  // (row, column) cells it changed
};

struct tipMagyarazat {
  std::vector<std::string> sorok;  // each dependency's line as written, at l-1
  tipSorok kezdo;                  // the initial tableau
  std::vector<tipLepes> lepesek;
  std::vector<tipAllas> allasok;
  int32_t menetek = 0;   // passes made, the last changing nothing
  tipSorok vegso;        // the tableau at the fixed point
  std::string verdikt;   // the tool's own verdict text
  int32_t tanu = 0;      // the first row entirely distinguished, or 0
  size_t tanulepes = 0;  // steps made when it became so
};

// Chases the run state as set up from `bemenet`, the input's bytes (needed
// for the dependency lines as written), and tells how.
tipMagyarazat Magyaraz(const std::string& bemenet);

// A symbol in the notation every format uses: a<column> for the distinguished
// symbol, b<row>.<column> for the one that started in that row.
std::string Jel(int32_t ertek, int32_t oszlop);

#endif  // LOSSLESS_EXPLAIN_MAGYARAZ_H_

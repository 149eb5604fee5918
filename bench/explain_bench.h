// lossless-explain's whole runs, a table beside the tool's own, and the
// runs the targets ask for.
#ifndef LOSSLESS_BENCH_EXPLAIN_BENCH_H_
#define LOSSLESS_BENCH_EXPLAIN_BENCH_H_

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// An input of the table, by size.
struct tipBemenet {
  const char* nev;
  std::vector<int> meretek;  // schemes, or attributes for a design
  std::function<std::string(int)> bemenet;
  bool rovid = false;  // only --brief, by classes: what is left is the counterexample
  bool terv = false;   // --brief --design: the designs are most of the work
};
const std::vector<tipBemenet>& Bemenetek();

// Runs of lossless-explain, the best wall time of them and its figures.
struct tipMagyarazMeres {
  double mp = 0, cpu = 0, mb = 0;
  uint64_t bajt = 0;  // output
  std::string allapot;
  int db = 0;  // runs taken
};

// Whether LOSSLESS_BENCH_CSALAD, when given, is part of b's name.
bool MagyarazValasztott(const tipBemenet& b);
// The table's header.
void MagyarazFejlec();
// Input `b` of size k written to a file of the bench's own, its path.
std::string MagyarazBemenet(const tipBemenet& b, int k);
// lossless-explain on b's input of size k, in the file `ut`, in `forma`
// (text, markdown, latex, json), by `mod` (classes, pairwise, brief), run
// and printed as a row until `db` runs are taken; every run is recorded.
const tipMagyarazMeres& Magyaraz(const tipBemenet& b, int k, const std::string& ut,
                                 const char* forma, const char* mod, int db);
// What was recorded of those runs, or null.
const tipMagyarazMeres* MagyarazFelvett(const tipBemenet& b, int k, const char* forma,
                                        const char* mod);

// Prints the table: time, peak memory and output of the built program on
// chains and random inputs, in text and JSON, by classes and pairwise.
void MagyarazTabla();

#endif  // LOSSLESS_BENCH_EXPLAIN_BENCH_H_

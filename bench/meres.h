// What the bench's parts share: the named families, a measured size, the
// runs that measure it, and the record of measurements that the targets
// (celok.cpp) read.
#ifndef LOSSLESS_BENCH_MERES_H_
#define LOSSLESS_BENCH_MERES_H_

#include <functional>
#include <string>
#include <vector>

// A run past this many seconds is stopped.
constexpr int kIdokorlat = 120;
// Runs of a size whose best is under a second.
constexpr int kLegtobb = 20;

// A named family of inputs: its sizes, and the input of each.
struct tipCsalad {
  const char* nev;
  std::vector<long> meretek;
  std::function<std::string(long)> bemenet;
};

const std::vector<tipCsalad>& Csaladok();

// One size of a family, as measured so far.
struct tipMeres {
  long meret = 0;
  std::string be;     // its input file
  size_t bajt = 0;    // input bytes
  int db = 0;         // runs taken
  bool kesz = false;  // stopped, killed or failed: taken no more
  double legjobb = 0, mb = 0;
  unsigned long long valtozott = 0;
  std::string eredmeny;
};

// `tartalom` in a file of the bench's own under /tmp, named by `nev`.
std::string Fajlba(const std::string& tartalom, const char* nev);
// LOSSLESS_BENCH_MAX leaves out the sizes above it.
bool Meretben(long meret);
// LOSSLESS_BENCH_CSALAD, a regular expression, picks the families whose
// names it matches.
bool Valasztott(const char* nev);
// LOSSLESS_BENCH_ISMET, or `alap`: the runs of each size.
int Ismet(int alap);
// Whether `m` wants another run: `ismet` of each, kLegtobb of one under a
// second.
bool Meg(const tipMeres& m, int ismet);

// The measuring child (`--egy`): one whole run in this process, its figures
// on the pipe `cso`.
int Egy(int cso, const char* be);
// One run of the measuring child on m's input; its best kept.
void Futtat(const char* onmaga, tipMeres& m);
// One whole run of the tool `program` as a process of its own, stopped
// after `korlat` seconds; its result file must be `minta`, the first one
// made, else `elter` is set.
void Folyamat(const char* program, tipMeres& m, std::string& minta, bool& elter,
              int korlat = kIdokorlat);
// A figure of `uj` beside `alap`'s, and their ratio, by `forma`.
std::string Ketto(const tipMeres& uj, const tipMeres& alap, double tipMeres::*mezo,
                  const char* forma);

// The table of whole runs without a baseline.
void Novekedes(const char* onmaga);
// The paired table against the baseline tool `alap`.
void Parok(const char* onmaga, const char* uj, const char* alap);
// The paired table's header.
void ParosFejlec();
// The sizes `meretek` of `csalad`, this build's tool `uj` beside `alap` in
// turns, each stopped after `korlat` seconds: its rows, and its figures
// recorded under `alapnev`.
void Paros(const char* onmaga, const char* uj, const char* alap, const char* alapnev,
           const tipCsalad& csalad, const std::vector<long>& meretek, int korlat);

// The sweep's outcome, for the targets: its worst ratios and whether every
// row kept within its limit.
struct tipSzoras {
  bool futott = false;     // the sweep was made
  bool jo = true;          // no row past its limit, no result apart
  std::string ido, csucs;  // the worst row of each, as shown
  double ido_arany = 0, csucs_arany = 0;
  bool ido_jo = true, csucs_jo = true;  // no row past its limit in each
};
tipSzoras Szoras(const char* uj, const char* alap);

// A family's size as measured, for the targets: this build's tool and, where
// paired, a baseline's, named by `alap` ("" without one).
void Felvesz(const char* csalad, long meret, const char* alap, const tipMeres& uj,
             const tipMeres* alapm);
// What Felvesz recorded, or null.
struct tipFelvett {
  tipMeres uj, alap;
  bool paros = false;  // `alap` was measured beside `uj`
};
const tipFelvett* Felvett(const char* csalad, long meret, const char* alap);

#endif  // LOSSLESS_BENCH_MERES_H_

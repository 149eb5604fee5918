#include <algorithm>

#include "engine/lossless.h"

// Within a pass, S is kept lazily: equating two symbols of a column rewrites
// only the larger symbol's own row, v, to the smaller symbol, and a cell
// holding v follows row v of its column to the symbol it stands for now.
// Every link points to a smaller value and row 0 holds 0, so the walk ends at
// a root, a symbol that stands in its own row. Rendez settles every cell to
// its root, which leaves S exactly as rewriting whole columns would.

namespace {

// The current symbol of row r in the column, shortening the walk for later.
int32_t Gyoker(int32_t* oszlop, int32_t r) {
  int32_t g = oszlop[r];
  while (oszlop[g] != g) g = oszlop[g];
  for (int32_t v = oszlop[r]; oszlop[v] != g;) {
    int32_t tovabb = oszlop[v];
    oszlop[v] = g;
    v = tovabb;
  }
  oszlop[r] = g;
  return g;
}

// Whether rows r1 and r2 hold the same symbol in every left-side column.
bool Egyezik(int32_t r1, int32_t r2) {
  for (int32_t j = 1; j <= run.hmax; ++j) {
    int32_t* oszlop = run.S.oszlop(run.H[j]);
    if (Gyoker(oszlop, r1) != Gyoker(oszlop, r2)) return false;
  }
  return true;
}

// Rows grouped by their left-side symbols, so that a dependency costs one
// sweep over the rows instead of a test per pair: an open-addressing table of
// the first row seen with each key. Stamps clear it between dependencies.
struct tipCsoport {
  std::vector<int32_t> sor;
  std::vector<uint32_t> jel;
  uint32_t kor = 0;
  size_t maszk = 0;

  void meretez(int32_t k) {
    size_t meret = 16;
    while (meret < 2 * static_cast<size_t>(k)) meret *= 2;
    sor.assign(meret, 0);
    jel.assign(meret, 0);
    kor = 0;
    maszk = meret - 1;
  }
};

tipCsoport csoport;

uint64_t Kulcs(int32_t r) {
  uint64_t h = 0x9E3779B97F4A7C15ull;
  for (int32_t j = 1; j <= run.hmax; ++j) {
    h ^= static_cast<uint32_t>(Gyoker(run.S.oszlop(run.H[j]), r));
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
  }
  return h;
}

// Applies dependency l: every row is equated on the right side with the first
// row that holds the same left-side symbols. The rows of such a group match
// pairwise as well, and equating each with the first equates them all.
void Alkalmaz(int32_t l) {
  initH(run.F[l].left);
  bool jobb = false;
  if (++csoport.kor == 0) {
    std::fill(csoport.jel.begin(), csoport.jel.end(), 0);
    csoport.kor = 1;
  }
  for (int32_t r = 1; r <= run.k; ++r) {
    for (size_t hely = Kulcs(r) & csoport.maszk;; hely = (hely + 1) & csoport.maszk) {
      if (csoport.jel[hely] != csoport.kor) {
        csoport.jel[hely] = csoport.kor;
        csoport.sor[hely] = r;
        break;
      }
      int32_t r1 = csoport.sor[hely];
      if (Egyezik(r1, r)) {
        if (!jobb) initL(run.F[l].right);
        jobb = true;
        Egyenlosit(r1, r);
        break;
      }
    }
  }
}

}  // namespace

void Egyenlosit(int32_t r1, int32_t r2) {
  for (int32_t i = 1; i <= run.lmax; ++i) {
    int32_t* oszlop = run.S.oszlop(run.L[i]);
    int32_t x = Gyoker(oszlop, r1), y = Gyoker(oszlop, r2);
    if (x == y) continue;
    oszlop[std::max(x, y)] = std::min(x, y);
  }
}

void Rendez() {
  for (int32_t c = 1; c <= run.n; ++c) {
    int32_t* oszlop = run.S.oszlop(c);
    // A link leads to a smaller row, settled earlier in this sweep.
    for (int32_t r = 1; r <= run.k; ++r) oszlop[r] = oszlop[oszlop[r]];
  }
}

bool Egyenlo() { return run.S.cella == run.T.cella; }

void Chase() {
  csoport.meretez(run.k);
  do {
    run.T.cella = run.S.cella;
    for (int32_t l = 1; l <= run.m; ++l) Alkalmaz(l);
    Rendez();
  } while (!Egyenlo());
}

std::string Verdikt() {
  for (int32_t i = 1; i <= run.k; ++i) {
    bool mind = true;
    for (int32_t j = 1; j <= run.n && mind; ++j) mind = run.S[i][j] == 0;
    if (mind) return "vesztesegmentes";
  }
  return "nem vesztesegmentes";
}

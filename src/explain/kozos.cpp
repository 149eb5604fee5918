/*
 * Gives the writers what they share: names and the row of distinguished symbols come from the
 * global `run`, step groups and the English verdict from a finished explanation.
 */
#include "engine/lossless.h"
#include "explain/forma.h"

std::vector<std::string> Oszlopnevek() { return {run.att_set.begin(), run.att_set.end()}; }

std::vector<std::string> Semanevek() { return {run.R_set.begin(), run.R_set.end()}; }

// Joins neighbouring steps of one pass that have the same dependency and row pair into half-open
// index ranges: matching steps 4, 5 and 6 give {4, 7}.
std::vector<tipCsoport> Csoportok(const tipMagyarazat& m, int32_t menet) {
  std::vector<tipCsoport> csoportok;
  for (size_t i = 0; i < m.lepesek.size(); ++i) {
    const tipLepes& l = m.lepesek[i];
    if (l.menet != menet) continue;
    // The last group ends at `i` only if step i - 1 belongs to it, so reading that step below is
    // in range.
    if (!csoportok.empty() && csoportok.back().vege == i) {
      const tipLepes& elozo = m.lepesek[i - 1];
      if (elozo.fuggoseg == l.fuggoseg && elozo.sor1 == l.sor1 && elozo.sor2 == l.sor2) {
        ++csoportok.back().vege;
        continue;
      }
    }
    csoportok.push_back({i, i + 1});
  }
  return csoportok;
}

std::vector<std::string> Teljes() {
  std::vector<std::string> t;
  for (int32_t c = 1; c <= run.n; ++c) t.push_back(Jel(0, c));
  return t;
}

const char* Igen(const tipMagyarazat& m) {
  return m.verdikt == "vesztesegmentes" ? "lossless" : "not lossless";
}

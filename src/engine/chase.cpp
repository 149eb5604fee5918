#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/lossless.h"
#include "engine/munka.h"
#include "engine/ritka.h"
#include "engine/tar.h"

namespace {

void Varjon(int32_t l) {
  if (munka.var[l - 1]) return;
  munka.var[l - 1] = 1;
  munka.varo[munka.rang[l - 1]].push_back(l);
}

// Resolves every side once, to rank the dependencies and to know whom an
// equation in a column concerns.
void Elokeszit(bool kozosek, bool rendez) {
  munka.bal = tipListak{};
  munka.egyoszlop.clear();
  munka.alkalmazva.assign(run.m, 0);
  munka.kepviselo.assign(run.m, 0);
  munka.jobb = tipListak{};
  Csoportosit(kozosek, rendez);
  for (int32_t l = 1; l <= run.m; ++l) {
    initH(run.F[l].left);
    // A column distinguished in every row stays so, and tells no rows apart:
    // beside it, one other column on the left is still the only one.
    int32_t egy = 0;
    for (int32_t j = 1; j <= run.hmax; ++j)
      if (run.H[j] != 0 && munka.nullak[run.H[j]] < run.k)
        egy = egy == 0 || egy == run.H[j] ? run.H[j] : -1;
    munka.egyoszlop.push_back(std::max(egy, 0));
    munka.bal.hozzaad(run.H.begin() + 1, run.H.begin() + 1 + run.hmax);
    initL(run.F[l].right);
    munka.jobb.hozzaad(run.L.begin() + 1, run.L.begin() + 1 + run.lmax);
  }
  munka.hasznal = Forditott(munka.bal, run.n);
  munka.jobbja = 0;
  munka.nullasjobb.assign(munka.jobb.elem.size(), 0);
  munka.rang = Rangok(munka.jobb, munka.hasznal, run.n, &munka.elsorend);
  munka.varo.assign(run.m == 0 ? 0 : *std::max_element(munka.rang.begin(), munka.rang.end()) + 1,
                    {});
  munka.var.assign(run.m, 0);
  munka.ebresztett.assign(run.n + 1, 0);
  munka.ebreszt = 0;
}

// One pass: every dependency once, by rank and within a rank round its
// cycles (Rangok); and a dependency whose left side has changed since it was
// applied, again, in the same pass, unless it can follow the change (Kovet).
// Ranks only grow along the way, since an equation can only wake
// dependencies ranked at or after its own.
void Menet() {
  for (int32_t l : munka.elsorend) Varjon(l + 1);
  for (std::vector<int32_t>& varo : munka.varo) {
    for (size_t i = 0; i < varo.size(); ++i) {
      int32_t l = varo[i];
      munka.var[l - 1] = 0;
      run.valt.clear();
      Alkalmaz(l);
      ++munka.ebreszt;
      // Following an equation can make more; they join the end of the list,
      // which keeps the order in which they were made. A long cascade drops
      // the part already followed now and then, to stay short.
      for (size_t e = 0; e < run.valt.size();) {
        const tipCsere cs = run.valt[e++];
        Atvesz(cs.oszlop, cs.kisebb, cs.nagyobb);
        const bool ebreszt = munka.ebresztett[cs.oszlop] != munka.ebreszt;
        munka.ebresztett[cs.oszlop] = munka.ebreszt;
        for (const int32_t* d = munka.hasznal.eleje(cs.oszlop); d != munka.hasznal.vege(cs.oszlop);
             ++d) {
          if (!Kovet(*d + 1, cs) && ebreszt) Varjon(*d + 1);
        }
        if (e >= 1024 && 2 * e >= run.valt.size()) {
          run.valt.erase(run.valt.begin(), run.valt.begin() + e);
          e = 0;
        }
      }
    }
    varo.clear();
  }
}

}  // namespace

void Egyenlosit(int32_t r1, int32_t r2) {
  const bool suru = run.S.suru();
  for (int32_t i = 1; i <= run.lmax; ++i) EgyenlositOszlop(suru, run.L[i], r1, r2);
}

void Rendez() {
  std::vector<int32_t> sorok;
  for (int32_t c = 1; c <= run.n; ++c) {
    // A link leads to a smaller row, settled earlier in this sweep.
    if (run.S.suru()) {
      const tipOszlopMut oszlop = run.S.oszlop(c);
      for (int32_t r = 1; r <= run.k; ++r) oszlop[r] = oszlop[oszlop[r]];
      continue;
    }
    tipOszlop& o = run.S.oszlopok[c];
    if (o.egesz()) {
      const tipOszlopMut oszlop = o.cellak();
      for (int32_t r = 1; r <= run.k; ++r) oszlop[r] = oszlop[oszlop[r]];
      continue;
    }
    // Settling a cell may rewrite others of the column, so the rows are
    // taken first.
    sorok.clear();
    for (const auto& cella : o.ritka)
      if (cella.first != 0) sorok.push_back(cella.first);
    for (int32_t r : sorok) run.S.Gyoker(c, r);
  }
}

bool Egyenlo() { return run.S == run.T; }

void Chase() {
  // A tableau the sparse chase has worked on may hold shared symbols other
  // than 0; the initial one holds none.
  const bool kozosek = !run.S.suru();
  tipBitek nullak;
  if (!run.S.suru()) {
    // A sparse tableau that the equations fill up goes dense, once a dense
    // one fits, and the chase goes on from where it stands: once the sparse
    // chase has done as much work as setting up a dense one costs, about a
    // step (an equation taken in, a row filed) for 64 cells of 32 bits, or
    // for 128 of 16. A chase whose work stays within 4 steps per name of the
    // input (a distinguished cell, a column on a side of a dependency) stays
    // sparse: such work grows with the input, while a dense chase costs at
    // least a sweep of the rows per dependency. A union-find of 2,000 rows
    // and 32 columns on the right went dense at one step for 64 cells alone
    // and took four times as long as one of 4,000, which stayed sparse. The
    // right sides count, since each of their columns is an equation when a
    // dependency joins two rows: a floor per distinguished cell and
    // dependency that kept that union-find sparse kept a small chain of
    // composite keys sparse for a third of its run.
    RitkaElokeszit();
    if (suru_hatar > 0 && SuruFer()) {
      const uint64_t cellak = static_cast<uint64_t>(run.k + 1) * static_cast<uint64_t>(run.n + 1);
      const uint64_t cellankent = RovidCellak(run.k + 1) ? 128 : 64;
      const uint64_t nevek =
          run.S.kezdo->sorok.size() + ritka.bal.elem.size() + ritka.jobb.elem.size();
      ritka.keret = std::max(cellak / cellankent, 4 * nevek);
      // Only the columns on the right sides ever change, and one that fills
      // up is kept whole, as a dense tableau would keep it. Where they are
      // two thirds of the columns or fewer, going dense would only add the
      // columns that never change, at the cost of every cell of them: the
      // equations, at most a row's per written column, are then left out of
      // the bound, which holds the rest of the work, rows filed, as before.
      // The merge tree of 16,000 rows writes 4,000 of its 20,000 columns;
      // with 16,000 y columns, half of its 32,000, it went dense at a
      // quarter and took 12.5 s and 2.1 GB, and stays sparse in 5.4 s and
      // 525 MB.
      std::vector<char> irt(run.n + 1, 0);
      for (int32_t c : ritka.jobb.elem) irt[c] = 1;
      const int64_t irtak = std::count(irt.begin() + 1, irt.end(), 1);
      if (3 * irtak <= 2 * run.n) ritka.keret += static_cast<uint64_t>(run.k + 1) * irtak;
    }
    bool ritkan;
    uint64_t elotte;
    do {
      elotte = run.egyenletek;
      ritkan = RitkaMenet();
      Rendez();
    } while (ritkan && run.egyenletek != elotte);
    if (ritkan) {
      // T, a copy of S, takes as much memory as S: the sparse chase's tables
      // go first, so that the two need not be held at once.
      ritka = tipRitka{};
      std::vector<tipCsere>().swap(run.valt);
      run.T = run.S;
      return;
    }
    // The sparse chase's tables go first, and their pages back to the
    // system: the dense tableau is mapped apart, and would come on top of
    // them. Its equations still to follow go too: the dense chase applies
    // every dependency again.
    ritka = tipRitka{};
    std::vector<tipCsere>().swap(run.valt);
    Visszaad();
    // Read while sparse: its distinguished cells are listed.
    nullak = NullaBitek();
    run.S.suruit();
  } else {
    nullak = NullaBitek();
  }
  // Where most of the tableau ends distinguished, this does most of the
  // work, a word of rows at a time. Making a symbol 0 makes no symbol shared
  // that was not, and Elokeszit settles S.
  const bool irt = Terit(std::move(nullak));
  Elokeszit(kozosek, irt);
  // A pass that makes no equation leaves S as it found it: that, not a copy
  // of S to compare with, tells the fixed point.
  uint64_t elotte;
  do {
    elotte = run.egyenletek;
    Menet();
    Rendez();
  } while (run.egyenletek != elotte);
  run.T = run.S;
}

std::string Verdikt() {
  for (int32_t i = 1; i <= run.k; ++i) {
    bool mind = true;
    for (int32_t j = 1; j <= run.n && mind; ++j) mind = run.S.Olvas(i, j) == 0;
    if (mind) return "vesztesegmentes";
  }
  return "nem vesztesegmentes";
}

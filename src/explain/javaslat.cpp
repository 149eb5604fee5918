// The designs made and proven: each proposal is written as an input file,
// read back by the tool's reader, chased by its engine, and given the same
// quality tests as an input decomposition.
#include <algorithm>

#include "driver/driver.h"
#include "engine/lossless.h"
#include "explain/forma.h"

namespace {

// Column numbers start at 1 and f.nevek at 0: columns {1, 3} of A, B, C give "A,C".
std::string Nevek(const tipMinosegFeladat& f, const tipOszlopok& oszlopok) {
  std::string s;
  for (size_t i = 0; i < oszlopok.size(); ++i)
    s += (i == 0 ? "" : ",") + f.nevek[static_cast<size_t>(oszlopok[i] - 1)];
  return s;
}

// Sorting comes first because std::unique drops only neighbouring duplicates: {3, 1, 3} becomes
// {1, 3}.
tipOszlopok Rendezve(std::vector<int32_t> o) {
  std::sort(o.begin(), o.end());
  o.erase(std::unique(o.begin(), o.end()), o.end());
  return o;
}

// Leaves early with olvashato false when the text does not read back as the same design; the
// verdict and the quality are then not computed.
tipJavaslat Bizonyit(const tipMinosegFeladat& f, const std::vector<tipOszlopok>& semak,
                     const tipFedes& fedes) {
  tipJavaslat j;
  j.semak = semak;
  for (const tipOszlopok& s : semak) j.bemenet += Nevek(f, s) + "\n";
  // The empty line that parts the schemes from the dependencies in the input format.
  j.bemenet += "\n";
  for (size_t i = 0; i < fedes.fuggosegek.size(); ++i)
    j.bemenet += (i == 0 ? "" : "\n") + Nevek(f, fedes.fuggosegek[i].bal) + "->" +
                 Nevek(f, {fedes.fuggosegek[i].jobb});
  // The reader and the engine work on the global `run`, so it is emptied first, or the previous
  // chase would mix into this one. The caller's own chase state is lost here.
  run = tipRun{};
  BeolvasCsendben(j.bemenet);
  const tipFeladat vissza = Feladat(j.bemenet);
  // The names must come back in the same order, since columns are compared by number below. The
  // equal counts keep the indexing of the two loops in range.
  j.olvashato = vissza.nevek == f.nevek && vissza.semak.size() == semak.size() &&
                vissza.fuggosegek.size() == fedes.fuggosegek.size();
  for (size_t r = 0; j.olvashato && r < semak.size(); ++r)
    j.olvashato = vissza.semak[r].oszlopok == semak[r];
  // The sides read back are sorted and rid of duplicates, while those of the cover are compared as
  // they are, so the cover must hold them in that form.
  for (size_t l = 0; j.olvashato && l < fedes.fuggosegek.size(); ++l)
    j.olvashato = Rendezve(vissza.fuggosegek[l].balo) == fedes.fuggosegek[l].bal &&
                  Rendezve(vissza.fuggosegek[l].jobbo) == tipOszlopok{fedes.fuggosegek[l].jobb};
  if (!j.olvashato) return j;
  // Felepit and Chase work on what BeolvasCsendben left in `run`, and Verdikt is asked only after
  // the chase.
  Felepit();
  Chase();
  j.vesztesegmentes = Verdikt() == "vesztesegmentes";
  // Judged on the problem read back, not on `f`, so the quality belongs to the text that is handed
  // out.
  j.minoseg = Minoseg(MinosegBe(vissza));
  j.eldontott = std::all_of(j.minoseg.semak.begin(), j.minoseg.semak.end(),
                            [](const tipSemaMinoseg& s) { return s.eldontott; });
  return j;
}

}  // namespace

tipTerv Tervez(const tipMinosegFeladat& f) {
  tipTerv t;
  const int32_t n = f.be.n;
  t.fedes = Fedes(n, f.be.fuggosegek);
  t.szintezis = Szintezis(n, f.be.fuggosegek, t.fedes);
  t.kanonikus = Kanonikus(t.fedes);
  // The relation's own normal form matters only when it is not in BCNF:
  // then the first split takes the violation that form's test shows.
  tipEgyes gyoker;
  bool van_gyoker = false;
  if (n > 0) {
    tipOszlopok minden;
    for (int32_t c = 1; c <= n; ++c) minden.push_back(c);
    tipBcnfTeszt v(n, f.be.fuggosegek, t.fedes);
    tipHalmaz x(n);
    int32_t a = 0;
    int64_t keret = terv_keret;
    if (v.Sertes(tipHalmaz(n, minden), keret, x, a) != 0) {
      t.relacio = SemaMinoseg(n, f.be.fuggosegek, minden);
      van_gyoker = t.relacio.miert != tipMiert::kNincs;
      gyoker = {t.relacio.bal, t.relacio.jobb};
    }
  }
  const tipEgyes* elso = van_gyoker ? &gyoker : nullptr;
  t.bontas = Bontas(n, f.be.fuggosegek, t.fedes, false, elso);
  t.masik = Bontas(n, f.be.fuggosegek, t.fedes, true, elso);
  t.megorzo = Megorzo(n, f.be.fuggosegek, t.fedes, t.szintezis, t.bontas);
  if (n == 0) {
    // Nothing to design, and so nothing left undecided.
    t.harmadik.eldontott = t.bcnf.eldontott = true;
    return t;
  }
  t.harmadik = Bizonyit(f, t.szintezis.semak, t.fedes);
  t.bcnf = Bizonyit(f, t.megorzo.semak, t.fedes);
  t.negyedik = NegyTervez(f.be);
  return t;
}

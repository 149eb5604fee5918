// A decomposition marked for 4NF: lossless by the chase with the
// exercise's multivalued dependencies as well as its functional ones, each
// functional dependency preserved by the projections of what both kinds
// imply, each scheme tested for 4NF by the dependency basis.
#include <string>
#include <vector>

#include "engine/tobberteku.h"
#include "explain/forma.h"
#include "grade/jegy.h"
#include "grade/tenyek.h"
#include "szavak/utf8.h"

namespace {

// The chase of the answer's schemes by both kinds; false, with the final
// tableau in `j.ellenpelda`, for a lossy answer; `kesz` false when the
// bound on added rows stopped it first.
bool TobbUldoz(const tipGyakorlat& g, const std::vector<tipValaszSema>& semak, tipJegy& j, bool& kesz) {
  const int32_t n = g.feladat.n();
  std::vector<tipTFugg> f;
  for (const tipFuggo& d : g.be.fuggosegek) f.push_back({d.index, false, d.bal, d.jobb});
  for (const tipTobbes& d : g.tobbes) f.push_back({d.index, true, d.bal, d.jobb});
  std::vector<std::vector<int32_t>> s;
  for (const tipValaszSema& v : semak) s.push_back(v.oszlopok);
  const tipTChase c = TChase(TKezdo(n, s), f, kTSorKorlat, true, false);
  kesz = c.kesz || c.tanu != 0;
  if (c.tanu != 0 || !kesz) return c.tanu != 0;
  for (size_t r = 0; r < c.sorok.size(); ++r) {
    std::string jelek;
    for (int32_t o = 1; o <= n; ++o)
      jelek += (o == 1 ? "" : " ") + Jel(c.sorok[r][static_cast<size_t>(o - 1)], o);
    // A row the chase added has no scheme of the answer: it is named by its number.
    j.ellenpelda.emplace_back(r < semak.size() ? "`" + Lathato(Nevsor(g, semak[r].oszlopok)) + "`"
                                               : Szo(tipSzo::kJUjSor, {std::to_string(r + 1)}),
                              jelek);
  }
  return false;
}

// X->Y preserved: Z grows from X by (Z ∩ R)+ ∩ R over the schemes R, the
// closure under both kinds, until it holds Y or stops growing.
bool Megmarad(const tipGyakorlat& g, tipTenyek& t, const std::vector<tipHalmaz>& semak, const tipFuggo& d) {
  const int32_t n = g.feladat.n();
  tipHalmaz z(n, d.bal);
  const tipHalmaz y(n, d.jobb);
  for (bool valt = true; valt && !y.resze(z);) {
    valt = false;
    for (const tipHalmaz& r : semak) {
      tipHalmaz uj = z;
      uj |= TZar(t, z & r) & r;
      if (uj == z) continue;
      z = uj;
      valt = true;
    }
  }
  return y.resze(z);
}

}  // namespace

void NegyJegy(const tipGyakorlat& g, const std::vector<tipValaszSema>& semak, const tipPontok& p, tipTenyek& t,
              tipJegy& j) {
  const int32_t n = g.feladat.n();
  bool kesz = true;
  j.lossless = TobbUldoz(g, semak, j, kesz);
  if (!kesz) {
    j.hiba = tipHiba::kKeret;
    j.hiba_ok = Szo(tipSzo::kJTobbKorlat, {std::to_string(kTSorKorlat)});
    j.pont = 0;
    return;
  }
  std::vector<tipHalmaz> halmazok;
  for (const tipValaszSema& s : semak) halmazok.emplace_back(n, s.oszlopok);
  for (const tipFuggo& d : g.be.fuggosegek)
    if (!Megmarad(g, t, halmazok, d)) {
      const tipFugg& sor = g.feladat.fuggosegek[static_cast<size_t>(d.index - 1)];
      j.elveszett.push_back(sor.sor);
      j.elveszett_fd.push_back(sor.szoveg);
    }
  j.preserving = j.elveszett.empty();
  j.normal_form = true;
  for (const tipValaszSema& v : semak) {
    const tipNegyedik q = SemaNegyedik(g, t, v.oszlopok);
    tipSemaJegy s;
    s.sor = v.sor;
    s.oszlopok = v.oszlopok;
    s.eldontott = q.eldontott;
    s.negyedik = q.eldontott && q.negyedik;
    s.alatta = q.eldontott && !q.negyedik;
    if (s.alatta) {
      s.bal = q.bal;
      s.tobb_jobb = q.jobb;
    }
    j.normal_form = j.normal_form && s.negyedik;
    j.nf_nyitott = j.nf_nyitott || !q.eldontott;
    j.semak.push_back(std::move(s));
  }
  for (const tipSemaJegy& s : j.semak) j.nf_nyitott = j.nf_nyitott && !s.alatta;
  j.nf_pont = p.normal_form;
  if (j.nf_nyitott) j.max -= p.normal_form;
  j.pont = (j.attributes ? p.attributes : 0) + (j.lossless ? p.lossless : 0) + (j.preserving ? p.preserving : 0) +
           (j.normal_form ? p.normal_form : 0);
}

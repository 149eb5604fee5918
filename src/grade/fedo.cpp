// A cover marked: equivalent to the exercise's dependencies both ways, its
// right sides single attributes (or, canonical, each left side once), no
// extraneous attribute on a left side, no redundant dependency, each
// failing line named with the closure that shows it. Closures within the
// answer are under the answer's own dependencies.
#include "explain/forma.h"
#include "grade/tfeladat.h"

namespace {

std::string Fd(const tipGyakorlat& g, const tipFuggo& f) { return Nevsor(g, f.bal) + "->" + Nevsor(g, f.jobb); }

}  // namespace

void FedoJegy(const tipGyakorlat& g, const std::vector<tipTSor>& sorok, const tipPontok& p, tipTenyek& t,
              tipJegy& j) {
  const int32_t n = g.feladat.n();
  std::vector<tipFuggo> f;    // the answer's dependencies
  std::vector<size_t> helye;  // for each, its place in j.iteletek
  bool olvasott = true;
  for (const tipTSor& s : sorok) {
    tipSorItelet it{s.sor, s.irva, {}};
    if (!s.nyil || s.jobb.empty() || !s.ismeretlen.empty()) {
      Olvashatatlan(s, it, j);
      olvasott = false;
    } else {
      f.push_back({s.sor, s.bal, s.jobb});
      helye.push_back(j.iteletek.size());
    }
    j.iteletek.push_back(std::move(it));
  }
  const auto hiba = [&](size_t i, const char* itelet, tipSzo szo, std::initializer_list<std::string> mivel) {
    j.iteletek[helye[i]].itelet.push_back(itelet);
    j.mondatok.push_back(Szo(szo, mivel));
  };
  tipLezaro& feladate = t.lezaro;
  tipLezaro valasze(n, f);
  bool ekvivalens = olvasott, jobbok = true, felesleg = false, redundans = false;
  for (size_t i = 0; i < f.size(); ++i) {
    const tipHalmaz lx = feladate.Lezar(tipHalmaz(n, f[i].bal));
    if (!tipHalmaz(n, f[i].jobb).resze(lx)) {
      ekvivalens = false;
      hiba(i, "not_implied", tipSzo::kTNemKovet,
           {TSzam(f[i].index), Fd(g, f[i]), THalmaz(g, f[i].bal), THalmaz(g, lx.lista())});
    }
  }
  std::string fedetlen;
  for (const tipFuggo& d : g.be.fuggosegek) {
    const tipHalmaz lx = valasze.Lezar(tipHalmaz(n, d.bal));
    if (tipHalmaz(n, d.jobb).resze(lx)) continue;
    ekvivalens = false;
    const tipFugg& sor = g.feladat.fuggosegek[static_cast<size_t>(d.index - 1)];
    fedetlen += (fedetlen.empty() ? "" : ", ") + TSzam(sor.sor);
    j.mondatok.push_back(Szo(tipSzo::kTNemFedi, {sor.szoveg, TSzam(sor.sor), THalmaz(g, d.bal), THalmaz(g, lx.lista())}));
  }
  for (size_t i = 0; i < f.size(); ++i) {
    if (!p.kanonikus && f[i].jobb.size() != 1) {
      jobbok = false;
      hiba(i, "not_single", tipSzo::kTTobbJobb, {TSzam(f[i].index), Fd(g, f[i])});
    }
    for (size_t k = 0; p.kanonikus && k < i; ++k)
      if (f[k].bal == f[i].bal) {
        jobbok = false;
        hiba(i, "same_left", tipSzo::kTKetBal, {TSzam(f[i].index), Fd(g, f[i]), TSzam(f[k].index)});
        break;
      }
  }
  for (size_t i = 0; i < f.size(); ++i) {
    const tipHalmaz y(n, f[i].jobb);
    for (size_t b = 0; f[i].bal.size() > 1 && b < f[i].bal.size(); ++b) {
      tipHalmaz x(n, f[i].bal);
      x.vesz(f[i].bal[b]);
      const tipHalmaz lx = valasze.Lezar(x);
      if (!y.resze(lx)) continue;
      felesleg = true;
      hiba(i, "extraneous", tipSzo::kTFelesleges,
           {TSzam(f[i].index), TNev(g, f[i].bal[b]), Fd(g, f[i]), THalmaz(g, x.lista()), THalmaz(g, lx.lista())});
      break;
    }
  }
  for (size_t i = 0; i < f.size(); ++i) {
    const tipHalmaz x(n, f[i].bal), y(n, f[i].jobb);
    valasze.Kapcsol(static_cast<int32_t>(i), false);
    const tipHalmaz lx = valasze.Lezar(x);
    valasze.Kapcsol(static_cast<int32_t>(i), true);
    if (y.resze(lx)) {
      redundans = true;
      hiba(i, "redundant", tipSzo::kTRedundans, {TSzam(f[i].index), Fd(g, f[i]), THalmaz(g, f[i].bal), THalmaz(g, lx.lista())});
      continue;
    }
    // A canonical cover's right side holds no attribute the rest gives.
    for (size_t a = 0; p.kanonikus && f[i].jobb.size() > 1 && a < f[i].jobb.size(); ++a) {
      std::vector<tipFuggo> masik = f;
      masik[i].jobb.erase(masik[i].jobb.begin() + static_cast<long>(a));
      tipLezaro l(n, masik);
      const tipHalmaz la = l.Lezar(x);
      if (!la.van(f[i].jobb[a])) continue;
      redundans = true;
      hiba(i, "redundant", tipSzo::kTJobbFelesleges,
           {TSzam(f[i].index), TNev(g, f[i].jobb[a]), Fd(g, f[i]), THalmaz(g, f[i].bal), THalmaz(g, la.lista())});
      break;
    }
  }
  for (size_t i = 0; i < f.size(); ++i)
    if (j.iteletek[helye[i]].itelet.empty()) j.iteletek[helye[i]].itelet.push_back("ok");
  if (ekvivalens) j.mondatok.push_back(Szo(tipSzo::kTEkvivalens));
  if (jobbok) j.mondatok.push_back(Szo(p.kanonikus ? tipSzo::kTBalJo : tipSzo::kTJobbJo));
  if (!felesleg) j.mondatok.push_back(Szo(tipSzo::kTNincsFelesleges));
  if (!redundans) j.mondatok.push_back(Szo(tipSzo::kTNincsRedundans));
  if (!ekvivalens) j.mondatok.push_back(Szo(tipSzo::kTCsakEkvivalens));
  Szempont(j, p, "equivalent", ekvivalens);
  Szempont(j, p, "right_sides", jobbok, ekvivalens);
  Szempont(j, p, "no_extraneous", !felesleg, ekvivalens);
  Szempont(j, p, "no_redundant", !redundans, ekvivalens);
  j.json = std::string(", \"canonical\": ") + (p.kanonikus ? "true" : "false") + ", \"not_covered\": [" + fedetlen + "]";
}

// Exercises with their solutions, from a seed. The random numbers come from
// a fixed linear congruential generator and plain modulo, not the standard
// library's distributions, which differ between its implementations: the
// same seed gives the same files on every platform.
#include <algorithm>
#include <set>

#include "explain/forma.h"
#include "grade/jegy.h"
#include "grade/tfeladat.h"

namespace {

struct tipLcg {
  uint64_t x;
  uint32_t Kov() {
    x = x * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint32_t>(x >> 33);
  }
  int32_t Egy(int32_t n) { return static_cast<int32_t>(Kov() % static_cast<uint32_t>(n)); }
};

std::string Betuk(const std::vector<int32_t>& oszlopok) {
  std::string s;
  for (size_t i = 0; i < oszlopok.size(); ++i)
    s += (i == 0 ? "" : ",") + std::string(1, static_cast<char>('A' + oszlopok[i] - 1));
  return s;
}

// One try: a key of two attributes that reaches every other attribute
// through the dependencies, each left side drawn from what is reached so
// far, so that the key determines the whole relation; "" unless it made
// exactly m dependencies, no two alike.
std::string Probal(tipLcg& g, int32_t n, int32_t m) {
  std::vector<int32_t> sorrend(static_cast<size_t>(n));
  for (int32_t c = 0; c < n; ++c) sorrend[static_cast<size_t>(c)] = c + 1;
  for (int32_t i = n - 1; i > 0; --i) std::swap(sorrend[static_cast<size_t>(i)], sorrend[static_cast<size_t>(g.Egy(i + 1))]);
  std::vector<int32_t> elert(sorrend.begin(), sorrend.begin() + 2);
  std::vector<int32_t> hatra(sorrend.begin() + 2, sorrend.end());
  std::vector<std::pair<tipOszlopok, tipOszlopok>> f;
  for (int32_t i = 0; i < m; ++i) {
    tipOszlopok bal, jobb;
    for (int32_t db = 1 + g.Egy(2); db > 0; --db) {
      const int32_t c = elert[static_cast<size_t>(g.Egy(static_cast<int32_t>(elert.size())))];
      if (std::find(bal.begin(), bal.end(), c) == bal.end()) bal.push_back(c);
    }
    for (int32_t db = 1 + g.Egy(2); db > 0; --db) {
      std::vector<int32_t>& honnan = hatra.empty() ? sorrend : hatra;
      const size_t hol = static_cast<size_t>(g.Egy(static_cast<int32_t>(honnan.size())));
      const int32_t c = honnan[hol];
      if (std::find(bal.begin(), bal.end(), c) != bal.end() ||
          std::find(jobb.begin(), jobb.end(), c) != jobb.end())
        continue;
      jobb.push_back(c);
      if (!hatra.empty()) {
        hatra.erase(hatra.begin() + static_cast<long>(hol));
        elert.push_back(c);
      }
    }
    if (i + 1 == m) {
      jobb.insert(jobb.end(), hatra.begin(), hatra.end());
      elert.insert(elert.end(), hatra.begin(), hatra.end());
      hatra.clear();
    }
    if (jobb.empty()) continue;
    std::sort(bal.begin(), bal.end());
    std::sort(jobb.begin(), jobb.end());
    f.emplace_back(bal, jobb);
  }
  std::vector<std::pair<tipOszlopok, tipOszlopok>> rendezett = f;
  std::sort(rendezett.begin(), rendezett.end());
  if (static_cast<int32_t>(f.size()) != m ||
      std::adjacent_find(rendezett.begin(), rendezett.end()) != rendezett.end())
    return "";
  for (int32_t i = static_cast<int32_t>(f.size()) - 1; i > 0; --i)
    std::swap(f[static_cast<size_t>(i)], f[static_cast<size_t>(g.Egy(i + 1))]);
  std::string s;
  for (int32_t c = 1; c <= n; ++c) s += (c == 1 ? "" : ",") + std::string(1, static_cast<char>('A' + c - 1));
  s += "\n";
  for (const auto& d : f) s += "\n" + Betuk(d.first) + "->" + Betuk(d.second);
  return s + "\n";
}

}  // namespace

namespace {

// The task wording, as lines the grader skips after the dependencies.
std::string Szovege(const tipGyakorlat& gy, const tipOszlopok& x, tipForma cel, int32_t megorzo) {
  std::string s;
  const auto sor = [&](tipSzo szo, std::initializer_list<std::string> mivel) { s += "# " + Szo(szo, mivel) + "\n"; };
  sor(tipSzo::kGFej, {Nevsor(gy, Minden(gy).lista())});
  sor(tipSzo::kGKulcsok, {});
  sor(tipSzo::kGFedes, {});
  sor(tipSzo::kGLezart, {Nevsor(gy, x)});
  sor(tipSzo::kGForma, {});
  sor(cel == tipForma::kBCNF ? tipSzo::kGBontasBCNF : tipSzo::kGBontas3NF, {});
  if (megorzo == 1) sor(tipSzo::kGVanMegorzo, {});
  if (megorzo == 0) sor(tipSzo::kGNincsMegorzo, {});
  return s;
}

std::string Sorok(const tipGyakorlat& gy, const std::vector<tipOszlopok>& semak) {
  std::string s;
  for (const tipOszlopok& o : semak) s += Nevsor(gy, o) + "\n";
  return s;
}

// Each task's solution, as an answer the grader reads.
std::vector<std::pair<std::string, std::string>> Megoldasok(const tipGyakorlat& gy, const tipMinoseg& q,
                                                             const tipOszlopok& x, const std::vector<tipOszlopok>& semak) {
  const int32_t n = gy.feladat.n();
  const tipFedes fedes = Fedes(n, gy.be.fuggosegek);
  std::string fedo;
  for (const tipEgyes& e : fedes.fuggosegek) fedo += Nevsor(gy, e.bal) + "->" + Nevsor(gy, {e.jobb}) + "\n";
  tipLezaro l(n, gy.be.fuggosegek);
  const tipSemaMinoseg& m = q.semak.front();
  std::string forma = std::string(FormaNev(m.forma)) + "\n";
  if (m.miert != tipMiert::kNincs) forma += Nevsor(gy, m.bal) + "->" + Nevsor(gy, {m.jobb}) + "\n";
  return {{"decomposition", Sorok(gy, semak)},
          {"keys", Sorok(gy, q.kulcsok)},
          {"cover", fedo},
          {"closure", Nevsor(gy, l.Lezar(tipHalmaz(n, x)).lista()) + "\n"},
          {"normal-form", forma}};
}

// A 4NF exercise from a functional one `feladat`: one or two multivalued
// X ->> Y, X one attribute, Y one or two others, each not implied by the
// functional dependencies; the relation not in 4NF, and its 4NF
// decomposition earning full marks (so that it preserves every functional
// dependency). Its text and that decomposition, or "" for none.
std::string Negyes(tipLcg& g, const std::string& feladat, int32_t n, std::vector<tipOszlopok>& semak) {
  std::string s = feladat;
  for (int32_t db = 1 + g.Egy(2); db > 0; --db) {
    const int32_t x = 1 + g.Egy(n);
    tipOszlopok y;
    for (int32_t i = 1 + g.Egy(2); i > 0; --i) {
      const int32_t c = 1 + g.Egy(n);
      if (c != x && std::find(y.begin(), y.end(), c) == y.end()) y.push_back(c);
    }
    if (y.empty()) return "";
    std::sort(y.begin(), y.end());
    s += Betuk({x}) + "->>" + Betuk(y) + "\n";
  }
  const tipGyakorlat gy = Gyakorlat(s, true);
  const int32_t m = static_cast<int32_t>(gy.tobbes.size());
  for (const tipTobbes& t : gy.tobbes)
    if (TobbKovet(n, gy.be.fuggosegek, {}, tipHalmaz(n, t.bal), tipHalmaz(n, t.jobb))) return "";
  const tipNegyedik r = Negyedik(n, gy.be.fuggosegek, gy.tobbes, Minden(gy).lista());
  if (!r.eldontott || r.negyedik || m == 0) return "";
  const tipNegyBontas b = NegyBontas(n, gy.be.fuggosegek, gy.tobbes);
  if (!b.teljes) return "";
  tipPontok p;
  p.negyedik = true;
  std::string megoldas;
  for (const tipOszlopok& o : b.semak) megoldas += Nevsor(gy, o) + "\n";
  const tipJegy j = Jegyez(gy, megoldas, tipForma::kBCNF, p);
  if (j.hiba != tipHiba::kNincs || j.pont != j.max) return "";
  semak = b.semak;
  return s;
}

}  // namespace

std::vector<tipGeneralt> General(const tipGeneralas& k) {
  tipLcg g{k.mag};
  std::vector<tipGeneralt> ki;
  std::set<std::string> volt;
  // Some sizes have too few exercises of the kind, or none: the search
  // gives up in time and hands back what it found.
  for (int64_t probak = 10000 + 1000 * int64_t{k.db};
       static_cast<int32_t>(ki.size()) < k.db && probak > 0; --probak) {
    const int32_t n = k.attr > 0 ? k.attr : 5 + g.Egy(4);
    const int32_t m = k.fuggo > 0 ? k.fuggo : 3 + g.Egy(3);
    const std::string feladat = Probal(g, n, m);
    if (feladat.empty() || volt.count(feladat) != 0) continue;
    const tipGyakorlat gy = Gyakorlat(feladat);
    const tipMinoseg q = Minoseg(gy.be);
    const bool ketto = std::any_of(q.kulcsok.begin(), q.kulcsok.end(),
                                   [](const tipOszlopok& kk) { return kk.size() == 2; });
    if (!ketto || q.semak.front().forma >= tipForma::k3NF) continue;
    if (k.negyedik) {
      std::vector<tipOszlopok> semak;
      const std::string negyes = Negyes(g, feladat, n, semak);
      if (negyes.empty() || volt.count(negyes) != 0) continue;
      volt.insert(negyes);
      const tipGyakorlat gy4 = Gyakorlat(negyes, true);
      tipGeneralt e;
      e.feladat = negyes + "# " + Szo(tipSzo::kGFej, {Nevsor(gy4, Minden(gy4).lista())}) + "\n# " +
                  Szo(tipSzo::kGBontas4NF) + "\n";
      e.megoldasok = {{"decomposition", Sorok(gy4, semak)}};
      ki.push_back(std::move(e));
      continue;
    }
    volt.insert(feladat);
    const tipFedes fedes = Fedes(gy.feladat.n(), gy.be.fuggosegek);
    const tipSzintezis sz = Szintezis(gy.feladat.n(), gy.be.fuggosegek, fedes);
    std::vector<tipOszlopok> semak = sz.semak;
    int32_t megorzo = -1;
    if (k.cel == tipForma::kBCNF) {
      const tipBontas b = Bontas(gy.feladat.n(), gy.be.fuggosegek, fedes);
      const tipMegorzo mo = Megorzo(gy.feladat.n(), gy.be.fuggosegek, fedes, sz, b);
      if (mo.honnan == tipMegorzo::kNemTudni) continue;
      megorzo = mo.honnan == tipMegorzo::kNincs ? 0 : 1;
      if (k.megorzo >= 0 && megorzo != k.megorzo) continue;
      semak = mo.semak;
    }
    // The closure asked: the first left side that is no superkey, if any.
    tipLezaro l(gy.feladat.n(), gy.be.fuggosegek);
    tipOszlopok x = gy.be.fuggosegek.front().bal;
    for (const tipFuggo& f : gy.be.fuggosegek)
      if (!(l.Lezar(tipHalmaz(gy.feladat.n(), f.bal)) == Minden(gy))) {
        x = f.bal;
        break;
      }
    tipGeneralt e;
    e.feladat = feladat + "closure: " + Nevsor(gy, x) + "\n" + Szovege(gy, x, k.cel, megorzo);
    e.megoldasok = Megoldasok(gy, q, x, semak);
    if (megorzo == 0) e.megoldasok.front().second.insert(0, "# " + Szo(tipSzo::kGMegoldasNincs) + "\n");
    e.megorzo = megorzo;
    ki.push_back(std::move(e));
  }
  return ki;
}

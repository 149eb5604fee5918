// Fourth normal form told: each scheme's test in the Normal forms section,
// and the 4NF decomposition as a design section, its splits as a tree and
// its proof by the chase with multivalued dependencies; JSON beside them.
#include <algorithm>
#include <string>

#include "engine/tobberteku.h"
#include "explain/forma.h"
#include "szavak/szotar.h"

namespace {

std::string Szam(int64_t i) { return std::to_string(i); }

class tipNegyMondo {
 public:
  tipNegyMondo(tipIro& iro, const tipMinosegFeladat& f) : iro_(iro), f_(f), b_(Betuk(f.nevek)) {}

  std::string S(tipSzo szo, std::initializer_list<std::string> mivel = {}) {
    return Szo(iro_, szo, mivel);
  }
  std::string H(const tipOszlopok& oszlopok) { return Halmaza(iro_, f_, oszlopok); }
  std::string Tobbes(const tipOszlopok& x, const tipOszlopok& y) {
    return H(x) + " " + iro_.TobbNyil() + " " + H(y);
  }

  void Bevezet() { iro_.Bekezdes(S(tipSzo::kFormakNegyedik, {iro_.TobbNyil(), b_.x, b_.y, b_.s})); }

  std::string Itelet(const tipNegyedik& e) {
    if (!e.negyedik) return S(tipSzo::kNemNegyedik, {Tobbes(e.bal, e.jobb), H(e.bal)});
    if (!e.eldontott) return S(tipSzo::kNegyedikNyitott, {Szam(negyedik_keret)});
    return S(tipSzo::kNegyedikJo, {iro_.TobbNyil(), b_.x, b_.y});
  }

  void Terv(const tipNegyJavaslat& j) {
    const tipNegyBontas& b = j.bontas;
    iro_.Cim(S(tipSzo::kNegyCim));
    iro_.Bekezdes(
        S(tipSzo::kNegyMagyaraz, {iro_.TobbNyil(), b_.x, b_.y, b_.s, iro_.Kozte(iro_.Minusz())}));
    std::vector<std::pair<int32_t, std::string>> fa;
    Ag(b, -1, 0, 0, fa);
    iro_.Fa(fa);
    std::string semak;
    for (size_t i = 0; i < b.semak.size(); ++i)
      semak += (i == 0 ? "" : ", ") + iro_.Szoveg("R" + Szam(static_cast<int64_t>(i + 1))) + " = " +
               H(b.semak[i]);
    iro_.Bekezdes(S(tipSzo::kBcnfEredmeny, {semak}));
    iro_.Bekezdes(S(tipSzo::kNegyBizonyitas));
    std::vector<std::string> formak;
    for (size_t i = 0; i < j.formak.size(); ++i) {
      const tipNegyedik& e = j.formak[i];
      const std::string r = iro_.Szoveg("R" + Szam(static_cast<int64_t>(i + 1)));
      formak.push_back(!e.eldontott ? S(tipSzo::kNegyFormaNyitott, {r})
                       : e.negyedik ? S(tipSzo::kBizForma, {r, "4NF"})
                                    : S(tipSzo::kNegyFormaNem, {r}));
    }
    const std::string chase =
        !j.kesz ? S(tipSzo::kNegyChaseKorlat, {Szam(static_cast<int64_t>(kTSorKorlat))})
        : j.tanu > static_cast<int32_t>(b.semak.size()) ? S(tipSzo::kNegyChaseJoUj, {Szam(j.tanu)})
        : j.tanu                                        ? S(tipSzo::kNegyChaseJo, {Szam(j.tanu)})
                                                        : S(tipSzo::kNegyChaseNem);
    iro_.Pontok({chase, S(tipSzo::kNegyFormak, {Felsorol(iro_, formak)})});
  }

 private:
  // The part `oldal` of split `szulo` (the relation for -1), and what became
  // of it, depth first.
  void Ag(const tipNegyBontas& b, int32_t szulo, int32_t oldal, int32_t mely,
          std::vector<std::pair<int32_t, std::string>>& fa) {
    for (size_t i = 0; i < b.hasitasok.size(); ++i) {
      const tipHasitas& h = b.hasitasok[i];
      if (h.szulo != szulo || h.oldal != oldal) continue;
      fa.emplace_back(mely, S(tipSzo::kNegyHasit, {H(h.sema), Tobbes(h.bal, h.jobb), H(h.bal),
                                                   H(h.elso), H(h.masodik)}));
      Ag(b, static_cast<int32_t>(i), 0, mely + 1, fa);
      Ag(b, static_cast<int32_t>(i), 1, mely + 1, fa);
      return;
    }
    for (size_t i = 0; i < b.semak.size(); ++i) {
      if (b.helye[i] != szulo || b.oldala[i] != oldal) continue;
      fa.emplace_back(mely, b.eldontott[i]
                                ? S(tipSzo::kNegyJo, {H(b.semak[i])})
                                : S(tipSzo::kNegyNyitott, {H(b.semak[i]), Szam(negyedik_keret)}));
      return;
    }
  }

  tipIro& iro_;
  const tipMinosegFeladat& f_;
  const tipBetuk b_;
};

// The dependencies of both kinds as the chase takes them, in line order.
std::vector<tipTFugg> Mind(const tipMinosegBe& be) {
  std::vector<tipTFugg> f;
  for (const tipFuggo& d : be.fuggosegek) f.push_back({d.index, false, d.bal, d.jobb});
  for (const tipTobbes& d : be.tobbesek) f.push_back({d.index, true, d.bal, d.jobb});
  std::sort(f.begin(), f.end(),
            [](const tipTFugg& a, const tipTFugg& b) { return a.index < b.index; });
  return f;
}

}  // namespace

std::vector<tipNegyedik> Negyedikek(const tipMinosegBe& be) {
  std::vector<tipNegyedik> e;
  if (be.tobbesek.empty()) return e;
  for (const tipOszlopok& s : be.semak) e.push_back(Negyedik(be.n, be.fuggosegek, be.tobbesek, s));
  return e;
}

void NegyedikBevezet(tipIro& iro, const tipMinosegFeladat& f) { tipNegyMondo(iro, f).Bevezet(); }

std::string NegyedikItelet(tipIro& iro, const tipMinosegFeladat& f, const tipNegyedik& e) {
  return tipNegyMondo(iro, f).Itelet(e);
}

tipNegyJavaslat NegyTervez(const tipMinosegBe& be) {
  tipNegyJavaslat j;
  if (be.tobbesek.empty() || be.n == 0) return j;
  j.van = true;
  j.bontas = NegyBontas(be.n, be.fuggosegek, be.tobbesek);
  const tipTChase c = TChase(TKezdo(be.n, j.bontas.semak), Mind(be), kTSorKorlat, true, false);
  j.tanu = c.tanu;
  j.kesz = c.kesz;
  for (const tipOszlopok& s : j.bontas.semak)
    j.formak.push_back(Negyedik(be.n, be.fuggosegek, be.tobbesek, s));
  return j;
}

void NegyTervElmond(tipIro& iro, const tipMinosegFeladat& f, const tipNegyJavaslat& j) {
  if (j.van) tipNegyMondo(iro, f).Terv(j);
}

std::string NegyTervJson(const tipNegyJavaslat& j, bool rovid) {
  const tipNegyBontas& b = j.bontas;
  // Under --brief, past kOlvashato splits or schemes the first kOlvashato.
  const auto db = [&](size_t n) {
    return rovid && n > static_cast<size_t>(kOlvashato) ? static_cast<size_t>(kOlvashato) : n;
  };
  std::string splits = "[";
  for (size_t i = 0; i < db(b.hasitasok.size()); ++i) {
    const tipHasitas& h = b.hasitasok[i];
    splits += std::string(i == 0 ? "\n" : ",\n") + "        {" +
              JsonHalmaz("scheme", h.sema, rovid) + ", \"violation\": {" +
              JsonHalmaz("left", h.bal, rovid) + ", " + JsonHalmaz("right", h.jobb, rovid) + "}, " +
              JsonHalmazok("into", {h.elso, h.masodik}, rovid) + "}";
  }
  splits += b.hasitasok.empty() ? "]" : "\n      ]";
  if (db(b.hasitasok.size()) < b.hasitasok.size())
    splits += ", \"splits_total\": " + std::to_string(b.hasitasok.size());
  std::string formak = "[";
  for (size_t i = 0; i < db(b.semak.size()); ++i) {
    const tipNegyedik& e = j.formak[i];
    formak += std::string(i == 0 ? "" : ", ") + (!e.eldontott ? "null"
                                                 : e.negyedik ? "true"
                                                              : "false");
  }
  formak += "]";
  if (db(b.semak.size()) < b.semak.size())
    formak += ", \"in_4nf_total\": " + std::to_string(b.semak.size());
  return "{" + JsonHalmazok("schemes", b.semak, rovid) +
         ", \"decided\": " + (b.teljes ? "true" : "false") + ",\n      \"splits\": " + splits +
         ",\n      \"lossless\": " +
         (!j.kesz       ? "null"
          : j.tanu != 0 ? "true"
                        : "false") +
         ", \"witness\": " + (j.tanu != 0 ? std::to_string(j.tanu) : "null") +
         ", \"in_4nf\": " + formak + "}";
}

// The design sections, told as a course works them: the minimal cover step
// by step, the 3NF synthesis, the BCNF decomposition as a tree of splits,
// each proposal with its proof and as an input file.
#include <algorithm>
#include <string>

#include "explain/forma.h"
#include "szavak/szotar.h"

namespace {

std::string Szam(int64_t i) { return std::to_string(i); }

class tipTervMondo {
 public:
  tipTervMondo(tipIro& iro, const tipMinosegFeladat& f, const tipTerv& t)
      : iro_(iro), f_(f), t_(t) {}

  void Fedes() {
    const tipFedes& c = t_.fedes;
    iro_.Cim(S(tipSzo::kFedesCim));
    if (f_.be.n == 0) {
      iro_.Bekezdes(S(tipSzo::kTervUres));
      return;
    }
    std::vector<int32_t> minden;
    for (int32_t i = 1; i <= f_.be.n; ++i) minden.push_back(i);
    iro_.Bekezdes(S(tipSzo::kTervRelacio, {Szam(f_.be.n), H(minden)}));
    // What the relation already is, from the design's own test for BCNF and
    // the normal form test for 3NF, when they settle it.
    if (t_.megorzo.honnan == tipMegorzo::kRelacio) {
      iro_.Bekezdes(S(tipSzo::kTervBcnf));
    } else if (t_.relacio.eldontott && t_.relacio.forma == tipForma::k3NF) {
      iro_.Bekezdes(S(tipSzo::kTerv3nf));
    }
    if (!f_.be.tobbesek.empty()) iro_.Bekezdes(S(tipSzo::kTervTobbes));
    if (f_.be.fuggosegek.empty()) {
      iro_.Bekezdes(S(tipSzo::kFedesUres));
      return;
    }
    iro_.Bekezdes(S(tipSzo::kFedesMagyaraz));
    int64_t szet = static_cast<int64_t>(c.fuggosegek.size());
    std::vector<std::string> lepesek;
    for (const tipFedoLepes& l : c.lepesek) {
      const std::string fd = Forras(l.fuggo, l.forras);
      switch (l.fajta) {
        case tipFedoLepes::kTrivialis:
          ++szet;
          lepesek.push_back(S(tipSzo::kFedesTrivialis, {fd, H({l.fuggo.jobb})}));
          break;
        case tipFedoLepes::kFelesleges: {
          tipOszlopok bal;
          for (int32_t b : l.fuggo.bal)
            if (b != l.oszlop) bal.push_back(b);
          lepesek.push_back(S(tipSzo::kFedesFelesleges,
                              {H({l.oszlop}), fd, Lezart(bal, l.lezart), H({l.fuggo.jobb})}));
          break;
        }
        case tipFedoLepes::kRedundans:
          ++szet;
          lepesek.push_back(S(tipSzo::kFedesRedundans, {fd, Lezart(l.fuggo.bal, l.lezart)}));
          break;
        case tipFedoLepes::kDuplikat:
          ++szet;
          lepesek.push_back(S(tipSzo::kFedesDuplikat, {fd, Szam(l.masa)}));
          break;
      }
    }
    // The split right sides come first in the list, before the steps that
    // work on them.
    std::vector<std::string> pontok{
        S(szet == 1 ? tipSzo::kFedesSzet1 : tipSzo::kFedesSzet, {Szam(szet)})};
    pontok.insert(pontok.end(), lepesek.begin(), lepesek.end());
    iro_.Pontok(pontok);
    if (c.lepesek.empty()) iro_.Bekezdes(S(tipSzo::kFedesNincsValtozas));
    if (!c.teljes) iro_.Bekezdes(S(tipSzo::kFedesNyitott, {Szam(terv_keret)}));
    iro_.Bekezdes(S(c.fuggosegek.size() == 1 ? tipSzo::kFedesEredmeny1 : tipSzo::kFedesEredmeny,
                    {Szam(static_cast<int64_t>(c.fuggosegek.size()))}));
    pontok.clear();
    for (size_t i = 0; i < c.fuggosegek.size(); ++i)
      pontok.push_back(Forras(c.fuggosegek[i], c.forras[i]));
    if (pontok.empty()) return;
    iro_.Pontok(pontok);
    if (t_.kanonikus.size() == c.fuggosegek.size()) {
      iro_.Bekezdes(S(tipSzo::kFedesKanonikusUgyanaz));
      return;
    }
    iro_.Bekezdes(S(tipSzo::kFedesKanonikus));
    pontok.clear();
    for (const tipKanonikus& k : t_.kanonikus) pontok.push_back(Fd(k.bal, k.jobb));
    iro_.Pontok(pontok);
  }

  void Szintezis() {
    if (f_.be.n == 0) return;
    const tipSzintezis& s = t_.szintezis;
    iro_.Cim(S(tipSzo::kSzintCim));
    iro_.Bekezdes(S(tipSzo::kSzintMagyaraz));
    std::vector<std::string> pontok;
    for (size_t i = 0; i < s.csoportok.size(); ++i) {
      std::vector<std::string> fd;
      for (const tipEgyes& e : t_.fedes.fuggosegek)
        if (e.bal == s.csoportbal[i]) fd.push_back(Fd(e));
      pontok.push_back(S(fd.size() == 1 ? tipSzo::kSzintCsoport1 : tipSzo::kSzintCsoport,
                         {H(s.csoportok[i]), H(s.csoportbal[i]), Felsorol(iro_, fd)}));
    }
    if (pontok.empty()) {
      iro_.Bekezdes(S(tipSzo::kSzintNincsCsoport));
    } else {
      iro_.Pontok(pontok);
    }
    if (s.kulcsos >= 0) {
      iro_.Bekezdes(S(tipSzo::kSzintVanKulcs, {H(s.csoportok[static_cast<size_t>(s.kulcsos)])}));
    } else if (s.kulcs_teljes) {
      iro_.Bekezdes(S(tipSzo::kSzintKulcs, {H(s.kulcs)}));
    } else {
      iro_.Bekezdes(S(tipSzo::kSzintKulcsNyitott, {H(s.kulcs), Szam(terv_keret)}));
    }
    pontok.clear();
    for (const auto& [kimarad, tartja] : s.benne)
      pontok.push_back(S(tipSzo::kSzintBenne, {H(Jelolt(kimarad)), H(Jelolt(tartja))}));
    if (!pontok.empty()) iro_.Pontok(pontok);
    iro_.Bekezdes(S(tipSzo::kSzintEredmeny, {Semak(s.semak)}));
    Bizonyitas(t_.harmadik);
  }

  void Bontas() {
    if (f_.be.n == 0) return;
    const tipBontas& b = t_.bontas;
    const tipMegorzo& m = t_.megorzo;
    iro_.Cim(S(tipSzo::kBcnfCim));
    // The rule's letters, none of them a name of the relation's.
    const tipBetuk betuk = Betuk(f_.nevek);
    const std::string &xb = betuk.x, &ab = betuk.a, &sb = betuk.s;
    const std::string metszet = xb + iro_.LezartJel() + iro_.Kozte(iro_.Metszet()) + sb;
    iro_.Bekezdes(S(tipSzo::kBcnfMagyaraz, {iro_.Nyil(), metszet, xb, ab, sb}));
    std::vector<std::pair<int32_t, std::string>> fa;
    Ag(-1, 0, 0, fa);
    iro_.Fa(fa);
    iro_.Bekezdes(S(tipSzo::kBcnfEredmeny, {Semak(b.semak)}));
    Elveszett(b.elveszett, tipSzo::kBcnfMegoriz, tipSzo::kBcnfElveszett1, tipSzo::kBcnfElveszettT);
    if (!b.hasitasok.empty()) {
      const tipBontas& o = t_.masik;
      const bool ugyanaz = o.semak == b.semak;
      iro_.Bekezdes(S(ugyanaz ? tipSzo::kBcnfMasikUgyanaz : tipSzo::kBcnfMasik,
                      {Semak(o.semak), metszet, xb, ab, sb, iro_.Nyil(),
                       iro_.Kozte(iro_.Minusz())}));
      if (!ugyanaz)
        Elveszett(o.elveszett, tipSzo::kBcnfMasikMegoriz, tipSzo::kBcnfMasikElveszett1,
                  tipSzo::kBcnfMasikElveszettT);
    }
    switch (m.honnan) {
      case tipMegorzo::kRelacio:
        iro_.Bekezdes(S(tipSzo::kBcnfRelacio));
        break;
      case tipMegorzo::kSzintezis:
        iro_.Bekezdes(S(tipSzo::kBcnfSzintezis, {Semak(m.semak)}));
        if (!b.elveszett.empty()) iro_.Bekezdes(S(tipSzo::kBcnfNemKell));
        break;
      case tipMegorzo::kHasitas:
        break;
      case tipMegorzo::kKereses:
        iro_.Bekezdes(S(tipSzo::kBcnfKereses, {Szam(m.lezarasok), Semak(m.semak)}));
        iro_.Bekezdes(S(tipSzo::kBcnfNemKell));
        break;
      case tipMegorzo::kNincs:
        iro_.Bekezdes(
            S(tipSzo::kBcnfNincs, {Szam(m.vesztett), Fuggo(m.vesztett), Szam(m.lezarasok)}));
        break;
      case tipMegorzo::kNemTudni:
        iro_.Bekezdes(S(tipSzo::kBcnfNemTudni, {Szam(m.lezarasok)}));
        break;
    }
    Bizonyitas(t_.bcnf);
  }

 private:
  std::string S(tipSzo szo, std::initializer_list<std::string> mivel = {}) {
    return Szo(iro_, szo, mivel);
  }
  std::string H(const tipOszlopok& oszlopok) { return Halmaza(iro_, f_, oszlopok); }
  std::string Fd(const tipOszlopok& x, const tipOszlopok& y) {
    return H(x) + " " + iro_.Nyil() + " " + H(y);
  }
  std::string Fd(const tipEgyes& e) { return Fd(e.bal, {e.jobb}); }
  std::string Forras(const tipEgyes& e, int32_t l) { return S(tipSzo::kForras, {Fd(e), Szam(l)}); }
  std::string Lezart(const tipOszlopok& x, const tipOszlopok& z) {
    return H(x) + iro_.LezartJel() + " = " + H(z);
  }
  // "R1 = {A, B}, R2 = ..."
  std::string Semak(const std::vector<tipOszlopok>& semak) {
    std::string s;
    for (size_t i = 0; i < semak.size(); ++i)
      s += (i == 0 ? "" : ", ") + iro_.Szoveg("R" + Szam(static_cast<int64_t>(i + 1))) + " = " +
           H(semak[i]);
    return s;
  }
  // Whether a decomposition preserves every dependency, or the ones it loses.
  void Elveszett(const std::vector<int32_t>& l, tipSzo mind, tipSzo egy, tipSzo tobb) {
    if (l.empty()) {
      iro_.Bekezdes(S(mind));
    } else {
      iro_.Bekezdes(S(l.size() == 1 ? egy : tobb, {Fuggosegek(l)}));
    }
  }
  // A dependency line as the input has it.
  std::string Fuggo(int32_t i) { return iro_.Nev(f_.sorok[static_cast<size_t>(i - 1)]); }
  // The dependencies by their number and line.
  std::string Fuggosegek(const std::vector<int32_t>& l) {
    std::vector<std::string> elemek;
    for (int32_t i : l)
      elemek.push_back(S(tipSzo::kSorszam, {Szam(i)}) + " (" +
                       iro_.Nev(f_.sorok[static_cast<size_t>(i - 1)]) + ")");
    return Felsorol(iro_, elemek);
  }
  const tipOszlopok& Jelolt(int32_t i) {
    const tipSzintezis& s = t_.szintezis;
    return static_cast<size_t>(i) < s.csoportok.size() ? s.csoportok[static_cast<size_t>(i)]
                                                       : s.kulcs;
  }

  // The part `oldal` of split `szulo` (the relation for -1), and what
  // became of it, depth first.
  void Ag(int32_t szulo, int32_t oldal, int32_t mely,
          std::vector<std::pair<int32_t, std::string>>& fa) {
    const tipBontas& b = t_.bontas;
    for (size_t i = 0; i < b.hasitasok.size(); ++i) {
      const tipHasitas& h = b.hasitasok[i];
      if (h.szulo != szulo || h.oldal != oldal) continue;
      fa.emplace_back(mely, S(tipSzo::kBcnfHasit,
                              {H(h.sema), Fd(h.bal, h.jobb), H(h.bal), H(h.elso), H(h.masodik)}));
      Ag(static_cast<int32_t>(i), 0, mely + 1, fa);
      Ag(static_cast<int32_t>(i), 1, mely + 1, fa);
      return;
    }
    for (size_t i = 0; i < b.semak.size(); ++i) {
      if (b.helye[i] != szulo || b.oldala[i] != oldal) continue;
      fa.emplace_back(mely, b.eldontott[i]
                                ? S(tipSzo::kBcnfJo, {H(b.semak[i])})
                                : S(tipSzo::kBcnfNyitott, {H(b.semak[i]), Szam(terv_keret)}));
      return;
    }
  }

  void Bizonyitas(const tipJavaslat& j) {
    if (!j.olvashato) {
      iro_.Bekezdes(S(tipSzo::kTervNemIrhato));
      return;
    }
    iro_.Bekezdes(S(tipSzo::kBizonyitas));
    std::vector<std::string> formak;
    for (const tipSemaMinoseg& s : j.minoseg.semak)
      formak.push_back(S(s.eldontott ? tipSzo::kBizForma : tipSzo::kBizFormaNyitott,
                         {iro_.Szoveg("R" + Szam(s.sor)), FormaNev(s.forma)}));
    // The file's dependencies are the cover's, in its order.
    std::vector<std::string> elveszett;
    for (int32_t i : j.minoseg.elveszett)
      elveszett.push_back(Fd(t_.fedes.fuggosegek[static_cast<size_t>(i - 1)]));
    iro_.Pontok({S(tipSzo::kBizChase, {S(j.vesztesegmentes ? tipSzo::kIgen : tipSzo::kNem)}),
                 elveszett.empty() ? S(tipSzo::kBizMegoriz)
                                   : S(tipSzo::kBizElveszett, {Felsorol(iro_, elveszett)}),
                 S(tipSzo::kBizFormak, {Felsorol(iro_, formak)})});
    iro_.Bekezdes(S(tipSzo::kFajlkent));
    std::vector<std::string> sorok;
    for (size_t eleje = 0;;) {
      const size_t vege = j.bemenet.find('\n', eleje);
      sorok.push_back(j.bemenet.substr(eleje, vege - eleje));
      if (vege == std::string::npos) break;
      eleje = vege + 1;
    }
    iro_.Fajl(sorok);
  }

  tipIro& iro_;
  const tipMinosegFeladat& f_;
  const tipTerv& t_;
};

}  // namespace

void TervElmond(tipIro& iro, const tipMinosegFeladat& f, const tipTerv& t) {
  tipTervMondo m(iro, f, t);
  m.Fedes();
  m.Szintezis();
  m.Bontas();
  NegyTervElmond(iro, f, t.negyedik);
}

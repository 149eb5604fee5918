// The tasks besides the decomposition: reading their answers' lines, the
// points, and the candidate keys, the closure and the normal form marked.
// The cover is marked in fedo.cpp.
#include "grade/feladatok.h"

#include <algorithm>
#include <cctype>

#include "engine/lossless.h"
#include "explain/forma.h"
#include "grade/tenyek.h"
#include "grade/tfeladat.h"

namespace {

std::string Vagott(const std::string& s) {
  const size_t eleje = s.find_first_not_of(" \t");
  if (eleje == std::string::npos) return "";
  return s.substr(eleje, s.find_last_not_of(" \t") - eleje + 1);
}

// The form a line names: the first of 1NF, 2NF, 3NF and BCNF standing as a
// word in it that its clause does not deny: "not in 2NF, only 1NF" and
// "nem 2NF, csak 1NF" name 1NF, "not in 2NF" none. Or 0, `tagadott` set
// where the line names forms only to deny them.
tipForma Formaja(const std::string& s, bool& tagadott) {
  tagadott = false;
  static const std::vector<std::pair<std::string, tipForma>> nevek = {
      {"BCNF", tipForma::kBCNF}, {"3NF", tipForma::k3NF}, {"2NF", tipForma::k2NF}, {"1NF", tipForma::k1NF}};
  static const std::vector<std::string> tagad = {"NOT", "NO", "ISN", "NEVER", "NON", "NEM", "NINCS", "NINCSEN", "SEM"},
                                        fordit = {"BUT", "ONLY", "DE", "HANEM", "CSAK"};
  const auto van = [](const std::vector<std::string>& szavak, const std::string& szo) {
    return std::find(szavak.begin(), szavak.end(), szo) != szavak.end();
  };
  bool tagadva = false;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (!std::isalnum(c)) {
      if (std::string(",;.:!?()").find(s[i]) != std::string::npos) tagadva = false;
      ++i;
      continue;
    }
    std::string szo;
    for (; i < s.size() && std::isalnum(static_cast<unsigned char>(s[i])); ++i)
      szo += static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
    if (van(tagad, szo)) tagadva = true;
    if (van(fordit, szo)) tagadva = false;
    for (const auto& [nev, forma] : nevek) {
      if (szo != nev) continue;
      if (!tagadva) return forma;
      tagadott = true;
    }
  }
  return static_cast<tipForma>(0);
}

void KulcsJegy(const tipGyakorlat& g, const std::vector<tipTSor>& sorok, const tipPontok& p, tipTenyek& t,
               tipJegy& j) {
  // The closure under the exercise's dependencies, of both kinds where it has both.
  const auto lezar = [&](const tipHalmaz& x) { return g.tobbes.empty() ? t.lezaro.Lezar(x) : TZar(t, x); };
  const tipKulcsok& k = Kulcsok(g, t);
  // Missing keys are counted from the whole list only.
  if (!k.teljes) {
    j.hiba = tipHiba::kKeret;
    j.hiba_ok = Szo(tipSzo::kTKulcsKeret, {TSzam(g.tobbes.empty() ? kKulcsKeret : kTobbKulcsKeret)});
    return;
  }
  const tipHalmaz minden = Minden(g);
  std::vector<tipHalmaz> nevezett;
  bool jok = true;
  for (const tipTSor& s : sorok) {
    tipSorItelet it{s.sor, s.irva, {}};
    const tipHalmaz x(g.feladat.n(), s.bal);
    const std::string h = THalmaz(g, s.bal);
    const auto elso = std::find(nevezett.begin(), nevezett.end(), x);
    if (s.nyil || s.bal.empty() || !s.ismeretlen.empty()) {
      Olvashatatlan(s, it, j);
    } else if (elso != nevezett.end()) {
      it.itelet.push_back("repeated");
      j.mondatok.push_back(Szo(tipSzo::kTIsmetelt, {TSzam(s.sor), TSzam(sorok[static_cast<size_t>(
                                                                   elso - nevezett.begin())].sor)}));
    } else {
      const tipHalmaz lx = lezar(x);
      if (!(lx == minden)) {
        it.itelet.push_back("not_superkey");
        j.mondatok.push_back(Szo(tipSzo::kTNemSzuper,
                                  {TSzam(s.sor), h, THalmaz(g, lx.lista()), THalmaz(g, (minden - lx).lista())}));
      } else {
        int32_t folosleg = 0;
        for (int32_t c : s.bal) {
          tipHalmaz y = x;
          y.vesz(c);
          if (lezar(y) == minden) {
            folosleg = c;
            break;
          }
        }
        if (folosleg != 0) {
          tipHalmaz y = x;
          y.vesz(folosleg);
          it.itelet.push_back("superkey");
          j.mondatok.push_back(Szo(tipSzo::kTSzuper, {TSzam(s.sor), h, THalmaz(g, y.lista())}));
        } else {
          it.itelet.push_back("key");
          j.mondatok.push_back(Szo(tipSzo::kTKulcs, {TSzam(s.sor), h}));
        }
      }
    }
    if (it.itelet.empty() || (it.itelet[0] != "key" && it.itelet[0] != "repeated")) jok = false;
    if (it.itelet[0] == "key") nevezett.push_back(x);
    if (it.itelet[0] == "key") it.itelet[0] = "ok";
    j.iteletek.push_back(std::move(it));
  }
  const int64_t hiany = static_cast<int64_t>(k.kulcsok.size()) - static_cast<int64_t>(nevezett.size());
  j.mondatok.push_back(hiany == 0 ? Szo(tipSzo::kTKulcsMind, {})
                                  : Szo(tipSzo::kTKulcsHiany, {TSzam(hiany), TSzam(static_cast<int64_t>(k.kulcsok.size()))}));
  Szempont(j, p, "keys", jok);
  Szempont(j, p, "complete", hiany == 0);
  j.json = ", \"keys\": " + TSzam(static_cast<int64_t>(k.kulcsok.size())) + ", \"missing\": " + TSzam(hiany);
}

void LezartJegy(const tipGyakorlat& g, const std::vector<tipTSor>& sorok, const tipPontok& p, tipTenyek& t,
                tipJegy& j) {
  const int32_t n = g.feladat.n();
  const tipLezartTeny& lt = LezartTeny(g, t, p.lezartja);
  const tipHalmaz& x = lt.x;
  const std::vector<int32_t>& ki = lt.ki;
  tipHalmaz valasz(n);
  bool olvasott = true;
  for (const tipTSor& s : sorok) {
    tipSorItelet it{s.sor, s.irva, {}};
    if (s.nyil || !s.ismeretlen.empty()) {
      Olvashatatlan(s, it, j);
      olvasott = false;
    } else {
      it.itelet.push_back("ok");
    }
    valasz |= tipHalmaz(n, s.bal);
    j.iteletek.push_back(std::move(it));
  }
  const std::string mie = THalmaz(g, p.lezartja);
  for (int32_t c : (x - valasz).lista()) {
    if (ki[static_cast<size_t>(c)] <= 0) {
      j.mondatok.push_back(Szo(ki[static_cast<size_t>(c)] == 0 ? tipSzo::kTLezartOnmaga : tipSzo::kTLezartTobb,
                               {TNev(g, c), mie}));
      continue;
    }
    const tipFuggo& f = g.be.fuggosegek[static_cast<size_t>(ki[static_cast<size_t>(c)] - 1)];
    const tipFugg& sor = g.feladat.fuggosegek[static_cast<size_t>(f.index - 1)];
    j.mondatok.push_back(Szo(tipSzo::kTLezartHiany, {TNev(g, c), sor.szoveg, TSzam(sor.sor)}));
  }
  if (!(valasz - x).ures())
    j.mondatok.push_back(Szo(tipSzo::kTLezartTobblet, {THalmazNevek(g, (valasz - x).lista()), mie}));
  const bool jo = olvasott && valasz == x;
  if (jo) j.mondatok.push_back(Szo(tipSzo::kTLezartJo, {mie, THalmaz(g, x.lista())}));
  Szempont(j, p, "closure", jo);
  j.json = ", \"of\": " + JsonSzoveg(Nevsor(g, p.lezartja)) + ", \"missing\": " +
           TJsonNevek(g, (x - valasz).lista()) + ", \"extra\": " + TJsonNevek(g, (valasz - x).lista());
}

// Why X->a does not break the form above `forma`, or "" when it does.
std::string NemSerti(const tipGyakorlat& g, const tipKulcsok& k, tipLezaro& l, const tipOszlopok& bal,
                     int32_t a, tipForma forma, tipMiert& miert, tipOszlopok& kulcs) {
  const tipHalmaz x(g.feladat.n(), bal);
  const bool szuper = l.Lezar(x) == Minden(g);
  const std::string h = THalmaz(g, bal);
  if (forma == tipForma::k1NF) {
    if (k.elsodleges.van(a)) return Szo(tipSzo::kTElsodleges, {TNev(g, a)});
    for (const tipHalmaz& kk : k.kulcsok)
      if (x.resze(kk) && !(x == kk)) {
        miert = tipMiert::kKulcsResze;
        kulcs = kk.lista();
        return "";
      }
    return Szo(tipSzo::kTNemKulcsresz, {h});
  }
  if (szuper) return Szo(tipSzo::kTSzuperkulcs, {h});
  if (forma == tipForma::k2NF && k.elsodleges.van(a)) return Szo(tipSzo::kTElsodleges, {TNev(g, a)});
  miert = forma == tipForma::k2NF ? tipMiert::kNemSzuperkulcs : tipMiert::kElsodleges;
  return "";
}

void FormaJegy(const tipGyakorlat& g, const std::vector<tipTSor>& sorok, const tipPontok& p, tipTenyek& t,
               tipJegy& j) {
  const tipMinoseg& q = RelacioForma(g, t);
  const tipForma igazi = q.semak[0].forma;
  tipLezaro& l = t.lezaro;
  const tipKulcsok& k = Kulcsok(g, t);
  // A form not decided, or prime attributes not all known, would mark by a guess.
  if (!q.semak[0].eldontott || !k.teljes) {
    j.hiba = tipHiba::kKeret;
    j.hiba_ok = Szo(tipSzo::kTFormaKeret, {});
    return;
  }
  tipForma mondott = static_cast<tipForma>(0);
  bool sert = false, adott = false;
  for (const tipTSor& s : sorok) {
    tipSorItelet it{s.sor, s.irva, {}};
    bool tagadott = false;
    const tipForma sorforma = s.nyil ? static_cast<tipForma>(0) : Formaja(s.irva, tagadott);
    if (mondott == static_cast<tipForma>(0) && sorforma != static_cast<tipForma>(0)) {
      mondott = sorforma;
      it.itelet.push_back(mondott == igazi ? "ok" : "wrong_form");
    } else if (tagadott) {
      it.itelet.push_back("denied");
      j.mondatok.push_back(Szo(tipSzo::kTTagadott, {TSzam(s.sor), s.irva}));
    } else if (!s.nyil || s.bal.empty() || s.jobb.empty() || !s.ismeretlen.empty()) {
      Olvashatatlan(s, it, j);
    } else if (adott) {
      it.itelet.push_back("ignored");
    } else {
      adott = true;
      const std::string fd = Nevsor(g, s.bal) + "->" + Nevsor(g, s.jobb);
      const tipHalmaz lx = l.Lezar(tipHalmaz(g.feladat.n(), s.bal));
      const tipHalmaz jobb(g.feladat.n(), s.jobb);
      if (igazi == tipForma::kBCNF) {
        it.itelet.push_back("not_needed");
        j.mondatok.push_back(Szo(tipSzo::kTSertFolosleg, {TSzam(s.sor)}));
      } else if (!jobb.resze(lx)) {
        it.itelet.push_back("not_implied");
        j.mondatok.push_back(Szo(tipSzo::kTNemKovet, {TSzam(s.sor), fd, THalmaz(g, s.bal), THalmaz(g, lx.lista())}));
      } else if ((jobb - tipHalmaz(g.feladat.n(), s.bal)).ures()) {
        it.itelet.push_back("trivial");
        j.mondatok.push_back(Szo(tipSzo::kTTrivialis, {TSzam(s.sor), fd}));
      } else {
        const tipForma felette = static_cast<tipForma>(static_cast<int>(igazi) + 1);
        std::string miert;
        tipMiert mi = tipMiert::kNincs;
        tipOszlopok kulcs;
        for (int32_t a : (jobb - tipHalmaz(g.feladat.n(), s.bal)).lista()) {
          miert = NemSerti(g, k, l, s.bal, a, igazi, mi, kulcs);
          if (!miert.empty()) break;
        }
        if (!miert.empty()) {
          it.itelet.push_back("not_violating");
          j.mondatok.push_back(Szo(tipSzo::kTNemSerti, {TSzam(s.sor), fd, FormaNev(felette), miert}));
        } else {
          sert = true;
          it.itelet.push_back("ok");
          const std::string ok = Sertese(mi, THalmaz(g, s.bal), THalmazNevek(g, (jobb - tipHalmaz(g.feladat.n(), s.bal)).lista()),
                                         THalmaz(g, kulcs), "->",
                                         [](tipSzo szo, std::initializer_list<std::string> mivel) { return Szo(szo, mivel); });
          j.mondatok.push_back(Szo(tipSzo::kTSerti, {TSzam(s.sor), ok}));
        }
      }
    }
    j.iteletek.push_back(std::move(it));
  }
  if (mondott == static_cast<tipForma>(0)) {
    j.mondatok.insert(j.mondatok.begin(), Szo(tipSzo::kTFormaNincs, {}));
  } else if (mondott == igazi) {
    j.mondatok.insert(j.mondatok.begin(), Szo(tipSzo::kTFormaJo, {FormaNev(igazi)}));
  } else if (mondott > igazi) {
    j.mondatok.insert(j.mondatok.begin(), Szo(tipSzo::kTFormaMagas, {FormaNev(mondott)}));
  } else {
    j.mondatok.insert(j.mondatok.begin(),
                      Szo(tipSzo::kTFormaAlacsony, {FormaNev(static_cast<tipForma>(static_cast<int>(mondott) + 1))}));
  }
  if (igazi != tipForma::kBCNF && !adott)
    j.mondatok.push_back(Szo(tipSzo::kTSertHiany, {FormaNev(static_cast<tipForma>(static_cast<int>(igazi) + 1))}));
  Szempont(j, p, "form", mondott == igazi);
  Szempont(j, p, "violation", igazi == tipForma::kBCNF ? !adott : sert);
  j.json = std::string(", \"form\": \"") + FormaNev(igazi) + "\", \"answered\": " +
           (mondott == static_cast<tipForma>(0) ? std::string("null") : "\"" + std::string(FormaNev(mondott)) + "\"");
}

}  // namespace

const std::vector<std::string>& Feladatok() {
  static const std::vector<std::string> f = {"decomposition", "keys", "cover", "closure", "normal-form"};
  return f;
}

const std::vector<std::string>& Szempontjai(const std::string& feladat) {
  static const std::vector<std::string> bontas = {"attributes", "lossless", "preserving", "normal_form"},
                                        kulcs = {"keys", "complete"},
                                        fedes = {"equivalent", "right_sides", "no_extraneous", "no_redundant"},
                                        lezart = {"closure"}, forma = {"form", "violation"}, semmi;
  if (feladat.empty() || feladat == "decomposition") return bontas;
  if (feladat == "keys") return kulcs;
  if (feladat == "cover") return fedes;
  if (feladat == "closure") return lezart;
  if (feladat == "normal-form") return forma;
  return semmi;
}

int64_t Maximum(const tipPontok& p) {
  if (p.feladat.empty()) return p.attributes + p.lossless + p.preserving + p.normal_form;
  int64_t m = 0;
  for (const std::string& sz : Szempontjai(p.feladat)) m += Pontja(p, sz);
  return m;
}

namespace {

// The exercise's columns of names as the reader read them, ascending; the
// names it lacks in `ismeretlen`.
void Oszlopai(const tipGyakorlat& g, const std::vector<std::string>& nevek, tipOszlopok& oszlopok,
              std::vector<std::string>& ismeretlen) {
  for (const std::string& nev : nevek) {
    const auto hol = g.oszlop.find(nev);
    if (hol != g.oszlop.end()) {
      oszlopok.push_back(hol->second);
    } else if (std::find(ismeretlen.begin(), ismeretlen.end(), nev) == ismeretlen.end()) {
      ismeretlen.push_back(nev);
    }
  }
  std::sort(oszlopok.begin(), oszlopok.end());
  oszlopok.erase(std::unique(oszlopok.begin(), oszlopok.end()), oszlopok.end());
}

}  // namespace

tipTValasz TOlvas(const tipGyakorlat& g, const std::string& tartalom, const std::string& feladat) {
  const bool fugg = feladat == "cover" || feladat == "normal-form";
  const tipOlvasat o = ValaszOlvasat(tartalom, g.feladat.nevek,
                                     fugg ? tipValaszFajta::kFuggosegek : tipValaszFajta::kHalmazok);
  tipTValasz v;
  v.jelzesek = o.jelzesek;
  v.hiba = o.hiba;
  if (!o.jo()) return v;
  for (const tipOlvasottSema& h : o.semak) {
    tipTSor s;
    s.sor = h.sor;
    s.irva = Vagott(h.irva);
    Oszlopai(g, h.nevek, s.bal, s.ismeretlen);
    v.sorok.push_back(std::move(s));
  }
  for (const tipOlvasottFugg& d : o.fuggosegek) {
    tipTSor s;
    s.sor = d.sor;
    s.irva = Vagott(d.irva);
    s.nyil = true;
    Oszlopai(g, d.bal, s.bal, s.ismeretlen);
    Oszlopai(g, d.jobb, s.jobb, s.ismeretlen);
    v.sorok.push_back(std::move(s));
  }
  for (const tipOlvasottSzoveg& t : o.szovegek) {
    tipTSor s;
    s.sor = t.sor;
    s.irva = Vagott(t.irva);
    v.sorok.push_back(std::move(s));
  }
  std::stable_sort(v.sorok.begin(), v.sorok.end(), [](const tipTSor& a, const tipTSor& b) { return a.sor < b.sor; });
  return v;
}

std::string LezartSorKivesz(const std::string& tartalom, std::string& nevek) {
  nevek.clear();
  std::vector<size_t> kezdet;  // each line's first byte
  for (size_t p = 0; p < tartalom.size();) {
    kezdet.push_back(p);
    p = std::min(tartalom.find('\n', p), tartalom.size()) + 1;
  }
  const auto sor = [&](size_t i) {
    const size_t vege = i + 1 < kezdet.size() ? kezdet[i + 1] - 1 : tartalom.size();
    std::string v = tartalom.substr(kezdet[i], vege - kezdet[i]);
    if (!v.empty() && v.back() == '\n') v.pop_back();
    if (!v.empty() && v.back() == '\r') v.pop_back();
    return v;
  };
  size_t ures = 0;  // the schemes' empty line
  while (ures < kezdet.size() && !sor(ures).empty()) ++ures;
  // The lines after the last dependency, each a comment, the closure line or
  // empty, go where one of them is not empty: no line before them moves.
  size_t eleje = kezdet.size();
  bool van = false;
  while (eleje > ures + 1) {
    const std::string v = Vagott(sor(eleje - 1));
    if (v.rfind("closure:", 0) == 0) {
      if (!van || nevek.empty()) nevek = Vagott(v.substr(8));
    } else if (!v.empty() && v[0] != '#') {
      break;
    }
    van = van || !v.empty();
    --eleje;
  }
  return van ? tartalom.substr(0, eleje == kezdet.size() ? tartalom.size() : kezdet[eleje]) : tartalom;
}

bool LezartjaOlvas(const tipGyakorlat& g, const std::string& nevek, tipOszlopok& oszlopok, std::string& rossz) {
  const tipTValasz v = TOlvas(g, nevek, "closure");
  oszlopok.clear();
  rossz.clear();
  if (v.hiba.hiba != tipOlvasHiba::kNincs) {
    rossz = HibaMondat(v.hiba);
    return false;
  }
  for (const tipTSor& s : v.sorok) {
    if (s.nyil || !s.ismeretlen.empty()) {
      rossz = Szo(tipSzo::kJRosszLezart, {nevek, s.nyil ? s.irva : s.ismeretlen.front()});
      return false;
    }
    oszlopok.insert(oszlopok.end(), s.bal.begin(), s.bal.end());
  }
  std::sort(oszlopok.begin(), oszlopok.end());
  oszlopok.erase(std::unique(oszlopok.begin(), oszlopok.end()), oszlopok.end());
  if (oszlopok.empty()) rossz = Szo(tipSzo::kJRosszLezart, {nevek, nevek});
  return !oszlopok.empty();
}

std::string TobbesTilt(const tipGyakorlat& g, const tipPontok& p) {
  if (g.tobbes.empty() || (p.feladat.empty() && p.negyedik) || p.feladat == "closure" || p.feladat == "keys") return "";
  const tipFugg& d = g.feladat.tobbertekuek.front();
  return Szo(tipSzo::kJTobbCsak4nf, {std::to_string(d.sor), "`" + d.szoveg + "`"});
}

tipJegy FeladatJegyez(const tipGyakorlat& g, const std::string& tartalom, const tipPontok& p) {
  tipTenyek t(g);
  return FeladatJegyez(g, tartalom, p, t);
}

tipJegy FeladatJegyez(const tipGyakorlat& g, const std::string& tartalom, const tipPontok& p, tipTenyek& t) {
  const tipTValasz v = TOlvas(g, tartalom, p.feladat);
  if (v.hiba.hiba != tipOlvasHiba::kNincs) return Hibas(tipHiba::kJeloles, HibaMondat(v.hiba), tipForma::k3NF, p);
  const std::vector<tipTSor>& sorok = v.sorok;
  if (sorok.empty()) return Hibas(tipHiba::kUres, "", tipForma::k3NF, p);
  tipJegy j;
  j.jelzesek = v.jelzesek;
  j.feladat = p.feladat;
  j.max = Maximum(p);
  if (p.feladat == "keys") {
    KulcsJegy(g, sorok, p, t, j);
  } else if (p.feladat == "cover") {
    FedoJegy(g, sorok, p, t, j);
  } else if (p.feladat == "closure") {
    LezartJegy(g, sorok, p, t, j);
  } else {
    FormaJegy(g, sorok, p, t, j);
  }
  return j;
}

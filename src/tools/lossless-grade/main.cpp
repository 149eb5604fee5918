// lossless-grade EXERCISE ANSWER... [--target 3nf|bcnf|4nf] [--format
// text|markdown|csv|json] [--lang en|hu] [--points ...] [--feedback DIR]:
// a class's decompositions marked; lossless-grade --generate N --out DIR
// [--seed S]: exercises with their solutions.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/platform.h"
#include "explain/forma.h"
#include "szavak/konzol.h"
#include "grade/diak.h"
#include "szavak/parancs.h"
#include "grade/feladatok.h"
#include "grade/jegy.h"
#include "grade/kviz.h"
#include "grade/lapok.h"
#include "grade/tenyek.h"

#ifdef _WIN32
// A class is named by a wildcard, answers/*.txt, as a Unix shell does it.
int _dowildcard = -1;
#endif

namespace {

int Rossz(const std::string& miert) {
  std::cerr << Rosszul("lossless-grade", miert);
  return 1;
}

// Everything written out, or the reason it was not, with status 3.
int Kiirva() {
  std::cout.flush();
  if (std::cout) return 0;
  std::cerr << "lossless-grade: " << Szo(tipSzo::kNemIrhato, {KiirasHiba()}) << "\n";
  return 3;
}

bool Szamot(const std::string& s, int64_t tol, int64_t ig, int64_t& ertek) {
  if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos)
    return false;
  ertek = std::stoll(s);
  return ertek >= tol && ertek <= ig;
}

// "attributes=1,lossless=2": the criteria not named keep their points.
bool Pontok(const std::string& s, tipPontok& p, std::string& rossz) {
  for (size_t i = 0; i <= s.size();) {
    const size_t vege = std::min(s.find(',', i), s.size());
    const std::string elem = s.substr(i, vege - i);
    i = vege + 1;
    const size_t egy = elem.find('=');
    int64_t v = 0;
    if (egy == std::string::npos || !Szamot(elem.substr(egy + 1), 0, 1000000, v)) {
      rossz = elem;
      return false;
    }
    const std::string nev = elem.substr(0, egy);
    if (nev == "attributes") {
      p.attributes = v;
    } else if (nev == "lossless") {
      p.lossless = v;
    } else if (nev == "preserving") {
      p.preserving = v;
    } else if (nev == "normal_form") {
      p.normal_form = v;
    } else if (!p.feladat.empty()) {
      const std::vector<std::string>& sz = Szempontjai(p.feladat);
      if (std::find(sz.begin(), sz.end(), nev) == sz.end()) {
        rossz = elem;
        return false;
      }
      p.reszpont[nev] = v;
    } else {
      rossz = elem;
      return false;
    }
  }
  return true;
}

// Each answer's feedback in its own file, put in place whole; one that
// cannot be written is an error on its row, and the class goes on. A
// feedback file that is one of the inputs (`fajlok`) stops the run before
// any is written: status 1.
int Visszajelzesek(const tipGyakorlat& g, const std::string& hova, const std::vector<std::string>& fajlok,
                   const std::vector<tipDiak>& diakok, std::vector<tipJegy>& jegyek) {
  const std::filesystem::path mappa = std::filesystem::u8path(hova);
  std::vector<std::string> nevek;
  for (const tipDiak& d : diakok) nevek.push_back(d.fajlnev);
  const std::string tilt = VisszaFelett(fajlok, hova, nevek);
  if (!tilt.empty()) {
    std::cerr << "lossless-grade: " << tilt << "\n";
    return 1;
  }
  std::error_code hiba;
  std::filesystem::create_directories(mappa, hiba);
  for (size_t i = 0; i < jegyek.size(); ++i) {
    tipJegy& j = jegyek[i];
    if (j.hiba == tipHiba::kAzonos) continue;
    std::string szoveg;
    for (const std::string& m : Visszajelzes(g, j)) szoveg += m + "\n";
    const std::filesystem::path ut = mappa / std::filesystem::u8path(diakok[i].fajlnev);
    errno = 0;
    if (!Csere(ut.u8string().c_str(), szoveg, nullptr)) {
      j.visszahiba = Szo(tipSzo::kJVisszaHiba, {ut.u8string(), std::strerror(errno == 0 ? EIO : errno)});
      std::cerr << "lossless-grade: " << j.visszahiba << "\n";
    }
  }
  return 0;
}

// The sheet named by --worksheet or --gradebook, filled, on standard
// output; an answer the sheet has no student for is said on standard error.
// 2 when the sheet cannot be read, 5 when some answer is not in it.
int Lapra(const tipGyakorlat& g, const std::string& munkalap, const std::string& naplo,
          const std::string& oszlop, const std::vector<std::string>& utak, const std::vector<tipDiak>& diakok,
          const std::vector<tipJegy>& jegyek) {
  const std::string& nev = munkalap.empty() ? naplo : munkalap;
  std::string lap;
  if (!Pillanatkep(nev.c_str(), lap)) {
    std::cerr << "lossless-grade: " << Szo(tipSzo::kNemOlvashato, {nev, std::strerror(errno)}) << "\n";
    return 2;
  }
  std::vector<tipBeiras> beirasok;
  for (size_t i = 0; i < jegyek.size(); ++i) {
    tipBeiras b;
    b.platform = diakok[i].platform;
    b.azon = diakok[i].azon;
    b.pontozott = jegyek[i].hiba == tipHiba::kNincs;
    b.pont = jegyek[i].pont;
    b.max = jegyek[i].max;
    for (const std::string& m : Visszajelzes(g, jegyek[i])) b.visszajelzes += (b.visszajelzes.empty() ? "" : " ") + m;
    beirasok.push_back(std::move(b));
  }
  const tipLap e = munkalap.empty() ? Naplo(nev, lap, oszlop, beirasok) : Munkalap(nev, lap, beirasok);
  if (!e.hiba.empty()) {
    std::cerr << "lossless-grade: " << e.hiba << "\n";
    return 2;
  }
  std::vector<char> arva(jegyek.size());
  for (size_t i : e.arvak) {
    arva[i] = 1;
    std::cerr << "lossless-grade: " << Szo(tipSzo::kJArva, {jegyek[i].nev, utak[i]}) << "\n";
  }
  for (size_t i = 0; i < jegyek.size(); ++i)
    if (!arva[i] && jegyek[i].hiba != tipHiba::kNincs)
      std::cerr << "lossless-grade: " << Szo(tipSzo::kJNemPontozott, {jegyek[i].nev, HibaSzoveg(jegyek[i])}) << "\n";
  std::cout << e.ki;
  const int kiirva = Kiirva();
  if (kiirva != 0) return kiirva;
  return e.arvak.empty() ? 0 : 5;
}

// exercise-01.txt, solution-01.txt (its decomposition) and
// solution-01-keys.txt ... (the other tasks), and so on.
int Generalas(const tipGeneralas& k, const std::string& hova, const std::string& kviz) {
  const std::vector<tipGeneralt> parok = General(k);
  const int64_t db = k.db, attr = k.attr, fuggo = k.fuggo;
  std::error_code hiba;
  std::filesystem::create_directories(std::filesystem::u8path(hova), hiba);
  const size_t szeles = std::max<size_t>(2, std::to_string(db).size());
  for (size_t i = 0; i < parok.size(); ++i) {
    std::string szam = std::to_string(i + 1);
    szam.insert(0, szeles - szam.size(), '0');
    std::vector<std::pair<std::string, std::string>> fajlok = {{"exercise-" + szam, parok[i].feladat}};
    for (const auto& [feladat, megoldas] : parok[i].megoldasok)
      fajlok.emplace_back("solution-" + szam + (feladat == "decomposition" ? "" : "-" + feladat), megoldas);
    for (const auto& [nev, tartalom] : fajlok) {
      const std::filesystem::path ut = std::filesystem::u8path(hova) / (nev + ".txt");
      errno = 0;
      if (!Csere(ut.u8string().c_str(), tartalom, nullptr)) {
        std::cerr << "lossless-grade: "
                  << Szo(tipSzo::kJNemIrhato, {ut.u8string(), std::strerror(errno != 0 ? errno : EIO)})
                  << "\n";
        return 3;
      }
    }
  }
  if (!kviz.empty()) {
    const std::filesystem::path ut = std::filesystem::u8path(hova) / (kviz == "gift" ? "quiz.txt" : "quiz.xml");
    errno = 0;
    if (!Csere(ut.u8string().c_str(), Kviz(parok, kviz, k.cel), nullptr)) {
      std::cerr << "lossless-grade: "
                << Szo(tipSzo::kJNemIrhato, {ut.u8string(), std::strerror(errno != 0 ? errno : EIO)}) << "\n";
      return 3;
    }
  }
  if (static_cast<int64_t>(parok.size()) < db) {
    std::cerr << "lossless-grade: "
              << Szo(tipSzo::kJKevesFeladat, {std::to_string(db), attr > 0 ? std::to_string(attr) : "5-8",
                                              fuggo > 0 ? std::to_string(fuggo) : "3-5"})
              << "\n";
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Indul();
  KimenetFigyel(std::cout);
  KonzolraIr(std::cout);
  KonzolraIr(std::cerr);
  std::vector<std::string> fajlok;
  std::string nyelvnev = NyelvArg(argc, argv);
  std::string forma = "text", cel = "3nf", pontok, visszahova, hova, munkalap, naplo, oszlop;
  std::string general, mag, attr, fuggo;
  std::string feladat = "decomposition", mie, megorzo, kviz;
  bool kanonikus = false;
  bool kapcsolok = true;  // until a -- ends the options
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    bool hianyzik = false;
    const auto ertek = [&](const char* nev, std::string& ide) {
      const std::string elo = std::string(nev) + "=";
      if (a == nev) {
        hianyzik = i + 1 >= argc;
        if (!hianyzik) ide = argv[++i];
        return true;
      }
      if (a.rfind(elo, 0) != 0) return false;
      ide = a.substr(elo.size());
      return true;
    };
    if (!kapcsolok || a.empty() || a[0] != '-' || a == "-") {
      fajlok.push_back(a);
    } else if (a == "--") {
      kapcsolok = false;
    } else if (a == "--help" || a == "-h") {
      std::cout << Sugo(tipSzo::kJHasznalat) << std::flush;
      return Kiirva();
    } else if (a == "--canonical") {
      kanonikus = true;
    } else if (a == "--version") {
      std::cout << Valtozat("lossless-grade") << std::flush;
      return Kiirva();
    } else if (ertek("--format", forma) || ertek("--lang", nyelvnev) || ertek("--target", cel) ||
               ertek("--points", pontok) || ertek("--feedback", visszahova) ||
               ertek("--generate", general) || ertek("--seed", mag) || ertek("--out", hova) ||
               ertek("--attributes", attr) || ertek("--dependencies", fuggo) ||
               ertek("--worksheet", munkalap) || ertek("--gradebook", naplo) || ertek("--column", oszlop) ||
               ertek("--task", feladat) || ertek("--of", mie) || ertek("--preserving", megorzo) ||
               ertek("--quiz", kviz)) {
      if (hianyzik) return Rossz(Szo(tipSzo::kHianyzoErtek, {a}));
    } else {
      return Rossz(Szo(tipSzo::kIsmeretlenOpcio, {a}));
    }
  }
  if (!nyelvnev.empty() && nyelvnev != "hu" && nyelvnev != "en")
    return Rossz(Szo(tipSzo::kIsmeretlenNyelv, {nyelvnev}));

  try {
    if (!general.empty()) {
      int64_t db = 0, s = 0, k = 0, m = 0;
      if (!Szamot(general, 1, 999, db))
        return Rossz(Szo(tipSzo::kJRosszSzam, {"--generate", "1", "999", general}));
      if (!Szamot(mag.empty() ? "1" : mag, 0, 999999999999999999, s))
        return Rossz(Szo(tipSzo::kJRosszSzam, {"--seed", "0", "999999999999999999", mag}));
      if (!attr.empty() && !Szamot(attr, 4, 12, k))
        return Rossz(Szo(tipSzo::kJRosszSzam, {"--attributes", "4", "12", attr}));
      if (!fuggo.empty() && !Szamot(fuggo, 1, 12, m))
        return Rossz(Szo(tipSzo::kJRosszSzam, {"--dependencies", "1", "12", fuggo}));
      if (hova.empty()) return Rossz(Szo(tipSzo::kJNincsKimenet));
      if (!fajlok.empty()) return Rossz(Szo(tipSzo::kIsmeretlenOpcio, {fajlok.front()}));
      if (cel != "3nf" && cel != "bcnf" && cel != "3NF" && cel != "BCNF" && cel != "4nf" && cel != "4NF")
        return Rossz(Szo(tipSzo::kJIsmeretlenCel, {cel}));
      if (!megorzo.empty() && megorzo != "yes" && megorzo != "no")
        return Rossz(Szo(tipSzo::kJRosszMegorzo, {megorzo}));
      tipGeneralas kert;
      kert.db = static_cast<int32_t>(db);
      kert.mag = static_cast<uint64_t>(s);
      kert.attr = static_cast<int32_t>(k);
      kert.fuggo = static_cast<int32_t>(m);
      kert.cel = cel == "3nf" || cel == "3NF" ? tipForma::k3NF : tipForma::kBCNF;
      kert.negyedik = cel == "4nf" || cel == "4NF";
      if (!megorzo.empty() && (kert.cel != tipForma::kBCNF || kert.negyedik))
        return Rossz(Szo(tipSzo::kJMegorzoCel));
      if (!kviz.empty() && kert.negyedik) return Rossz(Szo(tipSzo::kJKviz4nf));
      kert.megorzo = megorzo.empty() ? -1 : megorzo == "yes" ? 1 : 0;
      if (!kviz.empty() && kviz != "moodle" && kviz != "gift") return Rossz(Szo(tipSzo::kJRosszKviz, {kviz}));
      return Generalas(kert, hova, kviz);
    }
    if (forma != "text" && forma != "markdown" && forma != "csv" && forma != "json")
      return Rossz(Szo(tipSzo::kIsmeretlenForma, {forma}));
    if (cel != "3nf" && cel != "bcnf" && cel != "3NF" && cel != "BCNF" && cel != "4nf" && cel != "4NF")
      return Rossz(Szo(tipSzo::kJIsmeretlenCel, {cel}));
    const tipForma celforma = cel == "3nf" || cel == "3NF" ? tipForma::k3NF : tipForma::kBCNF;
    if (std::find(Feladatok().begin(), Feladatok().end(), feladat) == Feladatok().end())
      return Rossz(Szo(tipSzo::kJIsmeretlenFeladat, {feladat}));
    tipPontok p;
    if (feladat != "decomposition") p.feladat = feladat;
    p.kanonikus = kanonikus;
    p.negyedik = cel == "4nf" || cel == "4NF";
    std::string rossz;
    if (!pontok.empty() && !Pontok(pontok, p, rossz)) return Rossz(Szo(tipSzo::kJRosszPont, {rossz}));
    if (!megorzo.empty()) return Rossz(Szo(tipSzo::kJMegorzoCel));
    if (!kviz.empty()) return Rossz(Szo(tipSzo::kJKvizKell));
    if (!munkalap.empty() && !naplo.empty()) return Rossz(Szo(tipSzo::kJKetLap));
    if (naplo.empty() != oszlop.empty()) return Rossz(Szo(tipSzo::kJOszlopKell));
    if (fajlok.empty()) return Rossz(Szo(tipSzo::kJNincsGyakorlat));
    if (fajlok.size() == 1) return Rossz(Szo(tipSzo::kJNincsValasz));

    if (!visszahova.empty()) {
      const std::string tilt = VisszaTilt(fajlok, visszahova);
      if (!tilt.empty()) {
        std::cerr << "lossless-grade: " << tilt << "\n";
        return 1;
      }
    }
    std::string tartalom;
    if (!Pillanatkep(fajlok[0].c_str(), tartalom)) {
      std::cerr << "lossless-grade: "
                << Szo(tipSzo::kNemOlvashato, {fajlok[0], std::strerror(errno)}) << "\n";
      return 2;
    }
    std::string lezartsor;
    tartalom = LezartSorKivesz(tartalom, lezartsor);
    const tipGyakorlat g = Gyakorlat(tartalom, true);
    if (g.hiba.hiba != tipOlvasHiba::kNincs) {
      std::cerr << "lossless-grade: " << Szo(tipSzo::kOhGyakorlat, {fajlok[0], HibaMondat(g.hiba)}) << "\n";
      return 2;
    }
    const std::string tobbes = TobbesTilt(g, p);
    if (!tobbes.empty()) {
      std::cerr << "lossless-grade: " << Szo(tipSzo::kOhGyakorlat, {fajlok[0], tobbes}) << "\n";
      return 2;
    }
    if (g.feladat.n() == 0) {
      std::cerr << "lossless-grade: " << Szo(tipSzo::kJUresGyakorlat, {fajlok[0]}) << "\n";
      return 2;
    }
    // How the exercise's lines were read, where otherwise than lossless
    // reads them.
    for (const tipJelzes& j : g.feladat.jelzesek) std::cerr << "lossless-grade: " << JelzesMondat(j) << "\n";
    if (feladat == "closure") {
      if (!mie.empty()) lezartsor = mie;
      if (lezartsor.empty()) return Rossz(Szo(tipSzo::kJNincsLezart));
      if (!LezartjaOlvas(g, lezartsor, p.lezartja, rossz)) {
        std::cerr << "lossless-grade: " << rossz << "\n";
        return 2;
      }
    }
    const std::vector<std::string> utak(fajlok.begin() + 1, fajlok.end());
    const std::vector<tipDiak> diakok = Diakok(utak);
    std::vector<tipJegy> jegyek;
    // The exercise's keys, forms and closures, worked out once for the class.
    tipTenyek tenyek(g);
    for (size_t i = 0; i < utak.size(); ++i) {
      jegyek.push_back(diakok[i].tars.empty()
                           ? JegyezFajl(g, utak[i], celforma, p, tenyek)
                           : Hibas(tipHiba::kAzonos, diakok[i].tars, celforma, p));
      jegyek.back().nev = diakok[i].nev;
    }
    if (!visszahova.empty() && Visszajelzesek(g, visszahova, fajlok, diakok, jegyek) != 0) return 1;
    bool mind = true;
    for (const tipJegy& j : jegyek) mind = mind && j.hiba == tipHiba::kNincs && j.visszahiba.empty();
    if (!munkalap.empty() || !naplo.empty()) {
      const int allapot = Lapra(g, munkalap, naplo, oszlop, utak, diakok, jegyek);
      return allapot == 0 && !mind ? 5 : allapot;
    }
    JegyekKiir(std::cout, g, jegyek, forma, kanonikus);
    const int kiirva = Kiirva();
    return kiirva != 0 ? kiirva : mind ? 0 : 5;
  } catch (const std::bad_alloc&) {
    std::cerr << "lossless-grade: " << Szo(tipSzo::kNincsMemoria) << "\n";
    return 4;
  }
}

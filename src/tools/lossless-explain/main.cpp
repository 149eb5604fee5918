// lossless-explain INPUT [--format text|markdown|latex|json] [--lang en|hu]
// [--pairwise] [--brief] [--until witness] [--design] [--exact] [--max-rows N]: the
// lossless-join test of INPUT shown step by step on standard output, and on
// request good decompositions of its relation. INPUT is read in the notation
// of textbooks (doc/notation.md), or with --exact as lossless reads it.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <string>

#include "driver/driver.h"
#include "driver/platform.h"
#include "engine/lossless.h"
#include "explain/forma.h"
#include "jeloles/jeloles.h"
#include "szavak/konzol.h"
#include "szavak/parancs.h"

namespace {

int Rossz(const std::string& miert) {
  std::cerr << Rosszul("lossless-explain", miert);
  return 1;
}

// Everything written out, or the reason it was not, with status 3: a full
// disk or a closed pipe must not pass for an explanation.
int Kiirva() {
  std::cout.flush();
  if (std::cout) return 0;
  std::cerr << "lossless-explain: " << Szo(tipSzo::kNemIrhato, {KiirasHiba()}) << "\n";
  return 3;
}

}  // namespace

int main(int argc, char** argv) {
  // Everything goes through the streams, so they need not keep in step with
  // C's stdio, which would cost a call into it for every piece written.
  std::ios::sync_with_stdio(false);
  Indul();
  KimenetFigyel(std::cout);
  KonzolraIr(std::cout);
  KonzolraIr(std::cerr);
  const char* bemenet = nullptr;
  std::string nyelvnev = NyelvArg(argc, argv);
  std::string forma = "text", meddig, korlat;
  tipBeallitas b;
  bool pontos = false;     // read as lossless reads it
  bool kapcsolok = true;  // until a -- ends the options
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    bool hianyzik = false;
    const auto ertek = [&](const char* nev, std::string& hova) {
      const std::string elo = std::string(nev) + "=";
      if (a == nev) {
        hianyzik = i + 1 >= argc;
        if (!hianyzik) hova = argv[++i];
        return true;
      }
      if (a.rfind(elo, 0) != 0) return false;
      hova = a.substr(elo.size());
      return true;
    };
    if (!kapcsolok || a.empty() || a[0] != '-') {
      if (bemenet != nullptr) return Rossz(Szo(tipSzo::kTobbBemenet, {a}));
      bemenet = argv[i];
    } else if (a == "--") {
      kapcsolok = false;
    } else if (a == "--help" || a == "-h") {
      std::cout << Sugo(tipSzo::kHasznalat);
      return Kiirva();
    } else if (a == "--version") {
      std::cout << Valtozat("lossless-explain");
      return Kiirva();
    } else if (ertek("--format", forma) || ertek("--lang", nyelvnev) || ertek("--until", meddig) ||
               ertek("--max-rows", korlat)) {
      if (hianyzik) return Rossz(Szo(tipSzo::kHianyzoErtek, {a}));
    } else if (a == "--pairwise") {
      b.mod.paronkent = true;
    } else if (a == "--brief") {
      b.rovid = true;
    } else if (a == "--design") {
      b.terv = true;
    } else if (a == "--exact") {
      pontos = true;
    } else {
      return Rossz(Szo(tipSzo::kIsmeretlenOpcio, {a}));
    }
  }
  if (!nyelvnev.empty() && nyelvnev != "hu" && nyelvnev != "en")
    return Rossz(Szo(tipSzo::kIsmeretlenNyelv, {nyelvnev}));
  if (!meddig.empty() && meddig != "witness") return Rossz(Szo(tipSzo::kIsmeretlenMeddig, {meddig}));
  b.mod.tanuig = meddig == "witness";
  if (!korlat.empty()) {
    // Digits alone, at most nine of them: a bound the tableau can reach.
    if (korlat.size() > 9 || korlat.find_first_not_of("0123456789") != std::string::npos)
      return Rossz(Szo(tipSzo::kRosszKorlat, {korlat}));
    b.mod.korlat = static_cast<size_t>(std::stoul(korlat));
  }
  if (bemenet == nullptr) return Rossz(Szo(tipSzo::kNincsBemenet));
  if (forma != "text" && forma != "markdown" && forma != "latex" && forma != "json")
    return Rossz(Szo(tipSzo::kIsmeretlenForma, {forma}));

  try {
    std::string tartalom;
    if (!Pillanatkep(bemenet, tartalom)) {
      std::cerr << "lossless-explain: "
                << Szo(tipSzo::kNemOlvashato, {bemenet, std::strerror(errno)}) << "\n";
      return 2;
    }
    tipFeladat f;
    tipOlvasHibaja hiba;
    if (!Beolvasott(tartalom, pontos, f, hiba, true)) {
      std::cerr << "lossless-explain: " << HibaMondat(hiba) << " " << Szo(tipSzo::kOhExact) << "\n";
      return 2;
    }
    Magyarazat(f, forma, b, std::cout);
    HaladVege();
  } catch (const std::bad_alloc&) {
    HaladVege();
    std::cerr << "lossless-explain: " << Szo(tipSzo::kNincsMemoria) << "\n";
    return 4;
  }
  return Kiirva();
}

#include "szavak/figyelmeztet.h"

#include <algorithm>
#include <string>

#include "engine/lossless.h"

#include "szavak/utf8.h"

tipSzo FigyelmeztetesSzo(tipFajta fajta) {
  switch (fajta) {
    case tipFajta::kIsmeretlen: return tipSzo::kFIsmeretlen;
    case tipFajta::kSzokoz: return tipSzo::kFSzokoz;
    case tipFajta::kUres: return tipSzo::kFUres;
    case tipFajta::kIsmetelt: return tipSzo::kFIsmetelt;
    case tipFajta::kNyilnelkul: return tipSzo::kFNyilnelkul;
    case tipFajta::kCr: return tipSzo::kFCr;
    case tipFajta::kUresElvalaszto: return tipSzo::kFUresElvalaszto;
    case tipFajta::kNyilJel: return tipSzo::kFNyilJel;
    case tipFajta::kKettosNyil: return tipSzo::kFKettosNyil;
    case tipFajta::kTobberteku: return tipSzo::kFTobberteku;
  }
  return tipSzo::kFCr;
}

namespace {

// A console line names the name; a name of thousands of characters is cut
// after its first ones, at a character's end, and said to go on.
std::string Idezve(const std::string& nev) {
  if (nev.empty()) return Szo(tipSzo::kUresNev);
  const size_t eleg = 60;
  if (nev.size() <= eleg + 20) return "`" + Lathato(nev) + "`";
  size_t vege = eleg;
  while (vege > 0 && (static_cast<unsigned char>(nev[vege]) & 0xC0) == 0x80) --vege;
  return "`" + Lathato(nev.substr(0, vege)) + "...`";
}

}  // namespace

namespace {

bool Nev(const std::string& nev) { return run.att_set.count(nev) != 0; }

// How a name no scheme has reads where it names attributes the schemes
// have: DE as D and E, "A B" as A and B. Empty where it does not, and for a
// name longer than a few attributes written together ever are: a name of
// millions of letters would otherwise be listed letter by letter.
std::vector<std::string> Olvasata(const std::string& nev) {
  if (nev.size() > 100) return {};
  std::vector<std::string> reszek;
  for (size_t p = 0; p <= nev.size();) {
    const size_t vege = std::min(nev.find(' ', p), nev.size());
    const std::string szo = nev.substr(p, vege - p);
    p = vege + 1;
    if (szo.empty()) continue;
    if (Nev(szo)) {
      reszek.push_back(szo);
      continue;
    }
    bool betuk = true;
    Karakterenkent(szo, [&](uint32_t, const std::string& b) {
      betuk = betuk && !b.empty() && Nev(b);
      if (betuk) reszek.push_back(b);
    });
    if (!betuk) return {};
  }
  return reszek.size() >= 2 ? reszek : std::vector<std::string>{};
}

std::string Vagott(const std::string& s) {
  const size_t eleje = s.find_first_not_of(" \t");
  return eleje == std::string::npos ? "" : s.substr(eleje, s.find_last_not_of(" \t") - eleje + 1);
}

// The warning as it is true of lossless, which makes one row of a scheme
// line given twice, with the reading a textbook would give where one is.
std::string Mondat(const tipFigyelmeztetes& w) {
  const std::string sor = std::to_string(w.sor);
  if (w.fajta == tipFajta::kIsmetelt) return Szo(tipSzo::kFIsmeteltEgy, {sor, Idezve(w.nev)});
  if (w.fajta == tipFajta::kSzokoz && !Vagott(w.nev).empty())
    return Szo(tipSzo::kFSzokozNelkul, {sor, Idezve(w.nev), Idezve(Vagott(w.nev))});
  if (w.fajta == tipFajta::kIsmeretlen) {
    const std::vector<std::string> reszek = Olvasata(w.nev);
    if (!reszek.empty()) {
      std::string lista, vesszos;
      for (size_t i = 0; i < reszek.size(); ++i) {
        lista += (i == 0 ? "" : i + 1 == reszek.size() ? Szo(tipSzo::kEs) : ", ") + Idezve(reszek[i]);
        vesszos += (i == 0 ? "" : ",") + reszek[i];
      }
      return Szo(tipSzo::kFIsmeretlenBetuk, {sor, Idezve(w.nev), lista, Idezve(vesszos)});
    }
  }
  return Szo(FigyelmeztetesSzo(w.fajta), {sor, Idezve(w.nev)});
}

}  // namespace

void Figyelmeztet(std::ostream& ki, const char* program,
                  const std::vector<tipFigyelmeztetes>& figyelmeztetesek) {
  // Standard error writes each insertion at once: the lines go out in
  // blocks instead.
  std::string szoveg;
  const auto kiir = [&] {
    ki.write(szoveg.data(), static_cast<std::streamsize>(szoveg.size()));
    szoveg.clear();
  };
  for (const tipFigyelmeztetes& w : figyelmeztetesek) {
    szoveg += std::string(program) + ": " + Mondat(w) + '\n';
    if (szoveg.size() >= 1 << 16) kiir();
  }
  kiir();
  ki.flush();
}

#include "szavak/figyelmeztet.h"

#include <string>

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
    szoveg += std::string(program) + ": " +
              Szo(FigyelmeztetesSzo(w.fajta), {std::to_string(w.sor), Idezve(w.nev)}) + '\n';
    if (szoveg.size() >= 1 << 16) kiir();
  }
  kiir();
  ki.flush();
}

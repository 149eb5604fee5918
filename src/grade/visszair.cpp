// The feedback files of a class: each answer's sentences in a file of its
// own in the feedback folder, each put in place whole, and never over the
// exercise or an answer.
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "driver/platform.h"
#include "grade/jegy.h"
#include "szavak/szotar.h"

namespace {

namespace fs = std::filesystem;

bool Azonositja(const fs::path& ut, tipAzonosito& a) { return Azonosit(ut.u8string().c_str(), a); }

// The folders that hold an input: the one its path names, and the one its
// links end in.
std::vector<fs::path> Mappai(const std::string& ut) {
  const fs::path p = fs::u8path(ut);
  std::vector<fs::path> m{p.parent_path().empty() ? fs::path(".") : p.parent_path()};
  std::error_code hiba;
  const fs::path valodi = fs::canonical(p, hiba);
  if (!hiba) m.push_back(valodi.parent_path());
  return m;
}

}  // namespace

std::string VisszaNev(const std::string& nev) {
#ifdef _WIN32
  // "C:x" or "x:y" names a drive's or a stream's file there: only the part
  // after the colon is a name of the folder's own.
  const size_t kettospont = nev.find_last_of(':');
  std::string sajat = kettospont == std::string::npos ? nev : nev.substr(kettospont + 1);
  // CON, NUL, COM1 and the like, whatever follows a dot, are devices in
  // every folder.
  std::string alap = sajat.substr(0, sajat.find('.'));
  for (char& c : alap) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const bool szamos = alap.size() == 4 && (alap.rfind("COM", 0) == 0 || alap.rfind("LPT", 0) == 0) &&
                      alap[3] >= '1' && alap[3] <= '9';
  if (szamos || alap == "CON" || alap == "PRN" || alap == "AUX" || alap == "NUL") sajat.insert(0, "_");
  return sajat + ".txt";
#else
  return nev + ".txt";
#endif
}

std::string VisszaTilt(const std::vector<std::string>& bemenetek, const std::string& mappa) {
  tipAzonosito hova;
  if (!Azonositja(fs::u8path(mappa), hova)) return "";
  for (const std::string& b : bemenetek)
    for (const fs::path& m : Mappai(b)) {
      tipAzonosito a;
      if (Azonositja(m, a) && a == hova) return Szo(tipSzo::kJMappaBemenet, {mappa, b});
    }
  return "";
}

int VisszajelzesIr(const tipGyakorlat& g, const std::vector<tipJegy>& jegyek,
                   const std::vector<std::string>& bemenetek, const std::string& mappa,
                   std::string& uzenet) {
  uzenet = VisszaTilt(bemenetek, mappa);
  if (!uzenet.empty()) return 1;
  const fs::path hova = fs::u8path(mappa);
  std::error_code hiba;
  fs::create_directories(hova, hiba);
  if (hiba) {
    uzenet = Szo(tipSzo::kJNemIrhato, {mappa, hiba.message()});
    return 3;
  }
  std::vector<tipAzonosito> bemenet;
  for (const std::string& b : bemenetek) {
    tipAzonosito a;
    if (Azonosit(b.c_str(), a)) bemenet.push_back(a);
  }
  // A feedback file that is an input under another name (a hard or symbolic
  // link) stops the run before any file is written.
  std::vector<fs::path> utak;
  for (const tipJegy& j : jegyek) {
    utak.push_back(hova / fs::u8path(VisszaNev(j.nev)));
    tipAzonosito a;
    if (!Azonositja(utak.back(), a)) continue;
    for (size_t i = 0; i < bemenet.size(); ++i)
      if (bemenet[i] == a) {
        uzenet = Szo(tipSzo::kJBemenetFelett, {utak.back().u8string(), bemenetek[i]});
        return 1;
      }
  }
  for (size_t i = 0; i < jegyek.size(); ++i) {
    std::string szoveg;
    for (const std::string& m : Visszajelzes(g, jegyek[i])) szoveg += m + "\n";
    errno = 0;
    if (!Csere(utak[i].u8string().c_str(), szoveg, nullptr)) {
      uzenet = Szo(tipSzo::kJNemIrhato,
                   {utak[i].u8string(), std::strerror(errno != 0 ? errno : EIO)});
      return 3;
    }
  }
  return 0;
}

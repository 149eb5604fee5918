// The feedback folder and files of a class checked against its inputs, so
// that no feedback is written over the exercise or an answer.
#include <filesystem>
#include <system_error>
#include <vector>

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

std::string VisszaFelett(const std::vector<std::string>& bemenetek, const std::string& mappa,
                         const std::vector<std::string>& nevek) {
  for (const std::string& nev : nevek) {
    const fs::path ut = fs::u8path(mappa) / fs::u8path(nev);
    tipAzonosito a, b;
    if (!Azonositja(ut, a)) continue;
    for (const std::string& bemenet : bemenetek)
      if (Azonosit(bemenet.c_str(), b) && a == b)
        return Szo(tipSzo::kJBemenetFelett, {ut.u8string(), bemenet});
  }
  return "";
}

#include "grade/diak.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "szavak/utf8.h"

namespace {

bool Szamok(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> Reszek(const std::string& ut) {
  std::vector<std::string> r;
  for (size_t i = 0; i <= ut.size();) {
    const size_t vege = std::min(ut.find_first_of("/\\", i), ut.size());
    std::string resz = ut.substr(i, vege - i);
    if (!resz.empty() && resz != ".") r.push_back(std::move(resz));
    i = vege + 1;
  }
  return r;
}

std::string Tove(const std::string& nev) {
  const size_t pont = nev.rfind('.');
  return pont == std::string::npos || pont == 0 ? nev : nev.substr(0, pont);
}

// `Full Name_1234567_assignsubmission_...`: the name may hold underscores,
// the number before the marker is the participant.
bool Moodle(const std::string& resz, tipDiak& d) {
  const size_t jel = resz.find("_assignsubmission_");
  if (jel == std::string::npos) return false;
  const size_t vonal = resz.rfind('_', jel == 0 ? 0 : jel - 1);
  if (vonal == std::string::npos || vonal == 0) return false;
  const std::string szam = resz.substr(vonal + 1, jel - vonal - 1);
  if (!Szamok(szam)) return false;
  d.platform = tipPlatform::kMoodle;
  d.azon = szam;
  d.teljes = resz.substr(0, vonal);
  d.nev = resz.substr(0, jel);
  return true;
}

// `kissanna_12345_67890_answer.txt`, `kissanna_LATE_12345_67890_answer.txt`:
// Canvas writes the name in letters alone, so a name with a digit is none.
bool Canvas(const std::string& resz, tipDiak& d) {
  std::vector<std::string> r;
  for (size_t i = 0; i <= resz.size() && r.size() < 5;) {
    const size_t vege = std::min(resz.find('_', i), resz.size());
    r.push_back(resz.substr(i, vege - i));
    i = vege + 1;
  }
  if (r.size() < 4 || r[0].empty()) return false;
  if (std::any_of(r[0].begin(), r[0].end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; }))
    return false;
  const size_t k = r[1] == "LATE" || r[1] == "late" ? 2 : 1;
  if (r.size() < k + 3 || !Szamok(r[k]) || !Szamok(r[k + 1]) || r[k + 2].empty()) return false;
  d.platform = tipPlatform::kCanvas;
  d.azon = r[k];
  d.teljes = r[0];
  d.nev = r[0] + "_" + r[k];
  return true;
}

// A file name every system takes: no folder separators, none of Windows's
// reserved characters, no control character, and none of the names Windows
// keeps for devices in every folder (CON, NUL, COM1, ..., whatever follows a
// dot).
std::string Fajlnev(const std::string& nev) {
  std::string s;
  for (char c : nev) {
    const auto b = static_cast<unsigned char>(c);
    s += b < 0x20 || std::string("<>:\"/\\|?*").find(c) != std::string::npos ? '_' : c;
  }
  while (!s.empty() && (s.back() == '.' || s.back() == ' ')) s.pop_back();
  std::string alap = s.substr(0, s.find('.'));
  for (char& c : alap) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const bool szamos = alap.size() == 4 && (alap.rfind("COM", 0) == 0 || alap.rfind("LPT", 0) == 0) &&
                      alap[3] >= '1' && alap[3] <= '9';
  if (s.empty() || szamos || alap == "CON" || alap == "PRN" || alap == "AUX" || alap == "NUL")
    s.insert(0, "_");
  return s + ".txt";
}

std::string Kisbetus(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

bool Platformrol(const std::string& ut, tipDiak& d) {
  const std::vector<std::string> r = Reszek(ut);
  for (size_t i = r.size(); i-- > 0;)
    if (Moodle(r[i], d)) return true;
  return !r.empty() && Canvas(r.back(), d);
}

std::vector<tipDiak> Diakok(const std::vector<std::string>& utak) {
  const size_t n = utak.size();
  std::vector<tipDiak> d(n);
  std::vector<std::vector<std::string>> reszek(n);
  std::vector<size_t> mely(n, 1);  // how many of the path's last parts name the answer
  std::vector<bool> kiterjesztes(n, false);
  for (size_t i = 0; i < n; ++i) {
    reszek[i] = Reszek(utak[i]);
    if (reszek[i].empty()) reszek[i].push_back(utak[i]);
    Platformrol(utak[i], d[i]);
  }
  const auto Nevez = [&](size_t i) {
    if (d[i].platform != tipPlatform::kNincs) return Lathato(d[i].nev);
    const std::vector<std::string>& r = reszek[i];
    std::string s;
    for (size_t k = r.size() - std::min(mely[i], r.size()); k < r.size(); ++k)
      s += (s.empty() ? "" : "/") + (k + 1 == r.size() && !kiterjesztes[i] ? Tove(r[k]) : r[k]);
    return Lathato(s);
  };
  // Answers alike in name reach further back, each as far as it can; then
  // they keep their extensions.
  for (bool tovabb = true; tovabb;) {
    tovabb = false;
    std::map<std::string, std::vector<size_t>> csoport;
    for (size_t i = 0; i < n; ++i) csoport[Nevez(i)].push_back(i);
    for (const auto& [nev, tagok] : csoport) {
      if (tagok.size() < 2) continue;
      for (size_t i : tagok) {
        if (d[i].platform != tipPlatform::kNincs) continue;
        if (mely[i] < reszek[i].size()) {
          ++mely[i];
          tovabb = true;
        } else if (!kiterjesztes[i]) {
          kiterjesztes[i] = true;
          tovabb = true;
        }
      }
    }
  }
  std::map<std::string, size_t> nevek, fajlok;
  for (size_t i = 0; i < n; ++i) {
    d[i].nev = Nevez(i);
    d[i].fajlnev = Fajlnev(d[i].nev);
    for (auto* tar : {&nevek, &fajlok}) {
      const std::string kulcs = tar == &nevek ? d[i].nev : Kisbetus(d[i].fajlnev);
      const auto [hol, uj] = tar->emplace(kulcs, i);
      if (uj || hol->second == i) continue;
      if (d[i].tars.empty()) d[i].tars = utak[hol->second];
      if (d[hol->second].tars.empty()) d[hol->second].tars = utak[i];
    }
  }
  return d;
}

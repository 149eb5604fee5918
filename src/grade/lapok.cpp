#include "grade/lapok.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "grade/csv.h"
#include "szavak/szotar.h"

namespace {

// The column named `nev` in the header, or -1.
int Oszlop(const tipCsvSor& fej, const std::string& nev) {
  for (size_t i = 0; i < fej.mezok.size(); ++i)
    if (fej.mezok[i].ertek == nev) return static_cast<int>(i);
  return -1;
}

std::string Vagott(const std::string& s) {
  const size_t eleje = s.find_first_not_of(" \t");
  if (eleje == std::string::npos) return "";
  return s.substr(eleje, s.find_last_not_of(" \t") - eleje + 1);
}

// "100.00", "100,00", "10": the number and its decimal mark.
bool Szam(const std::string& s, double& ertek, char& jel) {
  const std::string v = Vagott(s);
  if (v.empty() || v.size() > 30) return false;
  std::string p;
  jel = '.';
  int pontok = 0;
  for (char c : v) {
    if (c == '.' || c == ',') {
      jel = c;
      ++pontok;
      p += '.';
    } else if (c >= '0' && c <= '9') {
      p += c;
    } else {
      return false;
    }
  }
  if (pontok > 1 || p == ".") return false;
  ertek = std::strtod(p.c_str(), nullptr);
  return std::isfinite(ertek);
}

std::string Kerekit(double v, int tizedes, char jel) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", tizedes, v);
  std::string s = buf;
  for (char& c : s)
    if (c == '.') c = jel;
  return s;
}

// Canvas's points: as few decimals as the value needs, at most two.
std::string Rovid(double v) {
  std::string s = Kerekit(v, 2, '.');
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// Writes the record with the cells in `uj` (column -> value) replaced,
// quoted when the cell it replaces was.
void Atir(const std::string& lap, const tipCsvSor& sor, const std::map<size_t, std::string>& uj,
          std::string& ki) {
  size_t hol = sor.eleje;
  for (const auto& [c, ertek] : uj) {
    if (c >= sor.mezok.size()) continue;
    const tipCsvMezo& m = sor.mezok[c];
    ki.append(lap, hol, m.eleje - hol);
    ki += CsvMezo(ertek, m.vege > m.eleje && lap[m.eleje] == '"');
    hol = m.vege;
  }
  ki.append(lap, hol, sor.zaras - hol);
}

// Reads the sheet; the header is its first record.
bool Olvas(const std::string& nev, const std::string& lap, std::vector<tipCsvSor>& sorok, tipLap& e) {
  size_t hol = 0;
  if (!CsvOlvas(lap, sorok, hol)) {
    e.hiba = Szo(tipSzo::kJLapNemCsv, {nev, std::to_string(hol + 1)});
    return false;
  }
  if (sorok.empty()) {
    e.hiba = Szo(tipSzo::kJLapUres, {nev});
    return false;
  }
  return true;
}

// Fills the records whose column `azon` holds an answer's student (as
// `elo` + number); `mezok` gives each filled record's new cells.
template <typename Fn>
void Kitolt(const std::string& lap, const std::vector<tipCsvSor>& sorok, int azon, const std::string& elo,
            tipPlatform platform, const std::vector<tipBeiras>& beirasok, tipLap& e, Fn mezok) {
  std::map<std::string, std::vector<size_t>> kie;
  for (size_t i = 0; i < beirasok.size(); ++i)
    if (beirasok[i].platform == platform) kie[beirasok[i].azon].push_back(i);
  std::vector<char> talalt(beirasok.size());
  e.ki.assign(lap, 0, sorok.front().eleje);
  for (size_t r = 0; r < sorok.size(); ++r) {
    const tipCsvSor& sor = sorok[r];
    const auto& cella = sor.mezok;
    const std::string id = r > 0 && static_cast<size_t>(azon) < cella.size() ? Vagott(cella[static_cast<size_t>(azon)].ertek) : "";
    const auto hol = id.compare(0, elo.size(), elo) == 0 ? kie.find(id.substr(elo.size())) : kie.end();
    std::map<size_t, std::string> uj;
    if (hol != kie.end()) {
      for (size_t i : hol->second) talalt[i] = 1;
      mezok(sor, beirasok[hol->second.front()], uj);
    }
    Atir(lap, sor, uj, e.ki);
  }
  for (size_t i = 0; i < beirasok.size(); ++i)
    if (!talalt[i]) e.arvak.push_back(i);
}

}  // namespace

tipLap Munkalap(const std::string& nev, const std::string& lap, const std::vector<tipBeiras>& beirasok) {
  tipLap e;
  std::vector<tipCsvSor> sorok;
  if (!Olvas(nev, lap, sorok, e)) return e;
  const tipCsvSor& fej = sorok.front();
  const int azon = Oszlop(fej, "Identifier"), jegy = Oszlop(fej, "Grade"),
            legfeljebb = Oszlop(fej, "Maximum Grade"), visszajelzes = Oszlop(fej, "Feedback comments");
  for (const auto& [o, onev] : {std::pair{azon, "Identifier"}, std::pair{jegy, "Grade"},
                               std::pair{legfeljebb, "Maximum Grade"}})
    if (o < 0) {
      e.hiba = Szo(tipSzo::kJLapOszlop, {nev, onev});
      return e;
    }
  Kitolt(lap, sorok, azon, "Participant ", tipPlatform::kMoodle, beirasok, e,
         [&](const tipCsvSor& sor, const tipBeiras& b, std::map<size_t, std::string>& uj) {
           if (visszajelzes >= 0) uj[static_cast<size_t>(visszajelzes)] = b.visszajelzes;
           double m = 0;
           char jel = '.';
           const auto l = static_cast<size_t>(legfeljebb);
           if (!b.pontozott || b.max <= 0) return;
           if (l >= sor.mezok.size() || !Szam(sor.mezok[l].ertek, m, jel)) {
             if (e.hiba.empty())
               e.hiba = Szo(tipSzo::kJLapMax, {nev, sor.mezok[static_cast<size_t>(azon)].ertek});
             return;
           }
           uj[static_cast<size_t>(jegy)] = Kerekit(m * static_cast<double>(b.pont) / static_cast<double>(b.max), 2, jel);
         });
  if (!e.hiba.empty()) e.ki.clear();
  return e;
}

tipLap Naplo(const std::string& nev, const std::string& lap, const std::string& oszlop,
             const std::vector<tipBeiras>& beirasok) {
  tipLap e;
  std::vector<tipCsvSor> sorok;
  if (!Olvas(nev, lap, sorok, e)) return e;
  const tipCsvSor& fej = sorok.front();
  const int azon = Oszlop(fej, "ID");
  int cel = Oszlop(fej, oszlop);
  for (size_t i = 0; cel < 0 && i < fej.mezok.size(); ++i) {
    const std::string& h = fej.mezok[i].ertek;
    const size_t zar = h.rfind(" (");
    if (zar != std::string::npos && h.back() == ')' && h.substr(0, zar) == oszlop &&
        h.find_first_not_of("0123456789", zar + 2) == h.size() - 1)
      cel = static_cast<int>(i);
  }
  if (azon < 0 || cel < 0) {
    e.hiba = Szo(tipSzo::kJLapOszlop, {nev, azon < 0 ? "ID" : oszlop});
    return e;
  }
  const auto c = static_cast<size_t>(cel);
  double lehet = 0;
  char jel = '.';
  bool van = false;
  for (const tipCsvSor& sor : sorok)
    if (!sor.mezok.empty() && Vagott(sor.mezok.front().ertek) == "Points Possible")
      van = c < sor.mezok.size() && Szam(sor.mezok[c].ertek, lehet, jel);
  if (!van) {
    e.hiba = Szo(tipSzo::kJLapLehet, {nev, fej.mezok[c].ertek});
    return e;
  }
  Kitolt(lap, sorok, azon, "", tipPlatform::kCanvas, beirasok, e,
         [&](const tipCsvSor&, const tipBeiras& b, std::map<size_t, std::string>& uj) {
           if (b.pontozott && b.max > 0)
             uj[c] = Rovid(lehet * static_cast<double>(b.pont) / static_cast<double>(b.max));
         });
  return e;
}

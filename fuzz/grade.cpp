// lossless-grade in memory: the first byte picks the format (text,
// Markdown, CSV, JSON), the language, the target form, the points and the
// task (a decomposition, each other task, a decomposition into 4NF); the
// rest is the exercise and then the answers, each after a line "=====".
// Traps on an exception other than running out of memory, a score outside
// 0 to the maximum, CSV that does not parse as RFC 4180 with one record of
// the header's fields per answer, and JSON that does not parse or does not
// hold one object per answer.
#include <cstdint>
#include <cstdio>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "grade/feladatok.h"
#include "grade/jegy.h"
#include "json.h"
#include "szavak/szotar.h"
#include "szavak/utf8.h"

namespace {

void Elvar(bool igaz, const std::string& miert, const std::string& kimenet) {
  if (igaz) return;
  std::fprintf(stderr, "%s\n--- output ---\n%s\n", miert.c_str(), kimenet.c_str());
  __builtin_trap();
}

// The records of RFC 4180 CSV, each ended by CRLF; false where a quote
// stands inside an unquoted field, a quoted field is left open, or a record
// is not ended.
bool CsvOlvas(const std::string& s, std::vector<std::vector<std::string>>& rekordok) {
  std::vector<std::string> rekord(1);
  for (size_t i = 0; i < s.size();) {
    std::string& mezo = rekord.back();
    if (s[i] == '"' && mezo.empty()) {
      for (++i;; ++i) {
        if (i >= s.size()) return false;
        if (s[i] == '"') {
          if (i + 1 < s.size() && s[i + 1] == '"') {
            mezo += '"';
            ++i;
          } else {
            ++i;
            break;
          }
        } else {
          mezo += s[i];
        }
      }
      if (i < s.size() && s[i] != ',' && s[i] != '\r') return false;
    } else if (s[i] == ',') {
      rekord.emplace_back();
      ++i;
    } else if (s[i] == '\r') {
      if (s.compare(i, 2, "\r\n") != 0) return false;
      rekordok.push_back(rekord);
      rekord.assign(1, "");
      i += 2;
    } else if (s[i] == '"' || s[i] == '\n') {
      return false;
    } else {
      mezo += s[i++];
    }
  }
  return rekord.size() == 1 && rekord[0].empty();
}

// Answer names as file names can be: with a blank, a comma and a quote, in
// another script.
const char* const kNevek[] = {"s01", "s 02", "s,03\"q", "\xC3\xB6s04", "s05", "s06", "s07", "s08"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  if (meret == 0) return 0;
  const unsigned valaszto = adat[0];
  const std::string bemenet(reinterpret_cast<const char*>(adat) + 1, meret - 1);
  static const char* const kFormak[] = {"text", "markdown", "csv", "json"};
  const std::string forma = kFormak[valaszto & 3];
  nyelv = (valaszto & 4) != 0 ? tipNyelv::kMagyar : tipNyelv::kAngol;
  const tipForma cel = (valaszto & 8) != 0 ? tipForma::kBCNF : tipForma::k3NF;
  tipPontok p;
  if ((valaszto & 16) != 0) p = tipPontok{2, 0, 3, 5};
  // The task: the decomposition, each other task, or the decomposition
  // into 4NF with multivalued dependencies read.
  const unsigned mit = (valaszto >> 5) % 6;
  if (mit >= 1 && mit <= 4) p.feladat = Feladatok()[mit];
  p.lezartja = {1};
  p.negyedik = mit == 5;

  std::vector<std::string> reszek;
  const std::string jel = "\n=====\n";
  for (size_t i = 0;;) {
    const size_t j = bemenet.find(jel, i);
    reszek.push_back(bemenet.substr(i, j == std::string::npos ? std::string::npos : j - i));
    if (j == std::string::npos) break;
    i = j + jel.size();
  }
  if (reszek.size() < 2) reszek.emplace_back();
  if (reszek.size() > 1 + std::size(kNevek)) reszek.resize(1 + std::size(kNevek));

  std::ostringstream ki;
  std::vector<tipJegy> jegyek;
  try {
    const tipGyakorlat g = Gyakorlat(reszek[0], p.negyedik);
    // lossless-grade and the page mark no answer to an exercise they refuse.
    if (g.feladat.n() == 0 || g.hiba.hiba != tipOlvasHiba::kNincs || !TobbesTilt(g, p).empty()) return 0;
    for (size_t i = 1; i < reszek.size(); ++i) {
      jegyek.push_back(p.feladat.empty() ? Jegyez(g, reszek[i], cel, p) : FeladatJegyez(g, reszek[i], p));
      jegyek.back().nev = kNevek[i - 1];
      const tipJegy& j = jegyek.back();
      Elvar(j.pont >= 0 && j.pont <= j.max, "score " + std::to_string(j.pont), reszek[i]);
      for (const std::string& m : Visszajelzes(g, j)) Elvar(Ervenyes(m) || !Ervenyes(reszek[0] + reszek[i]),
                                                             "feedback not UTF-8", m);
    }
    JegyekKiir(ki, g, jegyek, forma);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  const std::string s = ki.str();
  if (forma == "csv") {
    std::vector<std::vector<std::string>> rekordok;
    Elvar(CsvOlvas(s, rekordok), "CSV does not parse", s);
    Elvar(rekordok.size() == jegyek.size() + 1, "CSV records", s);
    for (size_t r = 1; r < rekordok.size(); ++r) {
      Elvar(rekordok[r].size() == rekordok[0].size(), "CSV fields in record " + std::to_string(r), s);
      Elvar(rekordok[r][0] == jegyek[r - 1].nev, "CSV answer name", s);
    }
  }
  if (forma == "json") {
    tipJson ertek;
    std::string hiba;
    Elvar(JsonOlvas(s, ertek, hiba), "JSON: " + hiba, s);
    Elvar(ertek.fajta == tipJson::tipFajta::kTomb && ertek.elemek.size() == jegyek.size(),
          "JSON answers", s);
    for (size_t i = 0; i < jegyek.size(); ++i) {
      const tipJson* nev = ertek.elemek[i].Tag("answer");
      Elvar(nev != nullptr && nev->szoveg == jegyek[i].nev, "JSON answer name", s);
    }
  }
  return 0;
}

// --brief on inputs of hundreds of schemes: the tableaux are shown in part,
// the output stays small in every format and language, and the rows kept
// are the first ones and those the verdict rests on, found here apart from
// the writer, from the final tableau.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "csaladok.h"
#include "explain/forma.h"
#include "explain/magyaraz.h"
#include "szavak/szotar.h"
#include "segito.h"

namespace {

class tipCsendes : public tipFigyelo {};

size_t Hany(const std::string& s, const std::string& mit) {
  size_t db = 0;
  for (size_t i = s.find(mit); i != std::string::npos; i = s.find(mit, i + 1)) ++db;
  return db;
}

std::string Rovid(const std::string& bemenet, const std::string& forma) {
  Olvas(bemenet);
  tipBeallitas b;
  b.rovid = true;
  std::ostringstream ki;
  Magyarazat(bemenet, forma, b, ki);
  return ki.str();
}

// Schemes c_i,c_i+1 with c_i+1 -> c_i: only the last row ends entirely
// distinguished.
std::string Visszafele(int k) {
  std::string ki;
  std::vector<std::string> f;
  for (int i = 1; i <= k; ++i) {
    ki += Nev("c", i) + "," + Nev("c", i + 1) + "\n";
    f.push_back(Nev("c", i + 1) + "->" + Nev("c", i));
  }
  return ki + "\n" + Fuggosegek(f);
}

// The rows a text table shows, by their labels, and its header, in the
// section under `cim`.
struct tipLatott {
  std::vector<int32_t> sorok;
  std::string fejlec;
};
tipLatott Latott(const std::string& szoveg, const std::string& cim) {
  tipLatott l;
  std::istringstream be(szoveg.substr(szoveg.find(cim + "\n")));
  std::string sor;
  std::getline(be, sor);
  std::getline(be, sor);  // the underline
  while (std::getline(be, sor) && !sor.empty()) {
    if (sor.rfind("  row ", 0) == 0) l.fejlec = sor + " ";
    if (sor.size() > 2 && sor[0] == ' ' && std::isdigit(static_cast<unsigned char>(sor[2])))
      l.sorok.push_back(std::stoi(sor.substr(2)));
  }
  return l;
}

// The rows past the first ten that the final tableau of `bemenet` ends with
// more distinguished cells in than any of the first ten, the ten with the
// most (the lowest among equals), ascending.
std::vector<int32_t> Kozeliek(const std::string& bemenet) {
  Olvas(bemenet);
  const tipFeladat f = Feladat(bemenet);
  tipAllas t(f);
  tipCsendes csendes;
  Magyaraz(f, t, {}, csendes);
  std::vector<std::pair<int32_t, int32_t>> nullas;  // (-count, row)
  int32_t elol = 0;
  for (int32_t r = 1; r <= t.k(); ++r) {
    int32_t db = 0;
    for (int32_t c = 1; c <= t.n(); ++c) db += t(r, c) == 0;
    if (r <= 10) elol = std::max(elol, db);
    if (r > 10 && db > elol) nullas.push_back({-db, r});
  }
  std::sort(nullas.begin(), nullas.end());
  std::vector<int32_t> sorok;
  for (size_t i = 0; i < nullas.size() && i < 10; ++i) sorok.push_back(nullas[i].second);
  std::sort(sorok.begin(), sorok.end());
  return sorok;
}

TEST(Brief, ShowsLargeTableauxInPartKeepingTheRowsThatMatter) {
  // A lossy chain costs its repair hint: it is kept shorter.
  const std::string elore = Lanc(601, false), vissza = Visszafele(600), lyukas = Lanc(151, true);
  std::vector<int32_t> elso;
  for (int32_t r = 1; r <= 10; ++r) elso.push_back(r);
  const std::vector<int32_t> kozeliek = Kozeliek(lyukas);
  ASSERT_FALSE(kozeliek.empty());
  struct {
    const std::string& bemenet;
    int k;                              // rows; one column more
    std::vector<int32_t> sorok;         // the rows the tableaux keep
    std::vector<std::string> oszlopok;  // columns among those they keep
  } esetek[] = {
      {elore, 600, elso, {"c1", "c11"}},
      {vissza, 600, elso, {"c1", "c600", "c601"}},
      {lyukas, 150, elso, {}},
  };
  esetek[1].sorok.push_back(600);
  esetek[2].sorok.insert(esetek[2].sorok.end(), kozeliek.begin(), kozeliek.end());
  for (const int32_t r : kozeliek) esetek[2].oszlopok.push_back(Nev("c", r));
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.bemenet.substr(0, 40));
    const std::string k = std::to_string(e.k), n = std::to_string(e.k + 1);
    for (tipNyelv ny : {tipNyelv::kAngol, tipNyelv::kMagyar}) {
      nyelv = ny;
      for (const char* forma : {"text", "markdown", "latex"}) {
        SCOPED_TRACE(forma);
        const std::string ki = Rovid(e.bemenet, forma);
        // Past 40 items every list is cut as the tableaux are: the output
        // does not grow with the chain.
        EXPECT_LT(ki.size(), 100000u);
        EXPECT_EQ(Hany(ki, ny == tipNyelv::kAngol ? "The tableau has " + k + " rows and " + n + " columns"
                                                  : "A táblának " + k + " sora és " + n + " oszlopa van"),
                  2u);
      }
    }
    nyelv = tipNyelv::kAngol;
    const std::string ki = Rovid(e.bemenet, "text");
    for (const char* cim : {"Initial tableau", "Final tableau"}) {
      const tipLatott l = Latott(ki, cim);
      EXPECT_EQ(l.sorok, e.sorok) << cim;
      std::set<std::string> oszlopok;
      std::istringstream fej(l.fejlec);
      for (std::string szo; fej >> szo;) oszlopok.insert(szo);
      EXPECT_EQ(oszlopok.size(), 41u) << cim;  // "row" and 40 columns
      for (const std::string& c : e.oszlopok) EXPECT_EQ(oszlopok.count(c), 1u) << cim << " " << c;
    }
  }
}

// JSON follows the text's cut, saying what it shows: the rows and columns
// of the tableaux, the schemes of those rows, the lists' lengths in all.
TEST(Brief, JsonShowsTheSameRowsAndColumnsAndSaysSo) {
  const std::string ki = Rovid(Visszafele(60), "json");
  EXPECT_NE(ki.find("\"steps\": null"), std::string::npos);
  // Columns 1-11 and 60-61 are the schemes' of the rows shown, then the first.
  std::string oszlopok;
  for (int c = 1; c <= 38; ++c) oszlopok += std::to_string(c) + ", ";
  EXPECT_NE(ki.find("\"part\": {\"rows\": 60, \"columns\": 61, \"shown_rows\": [1, 2, 3, 4, 5, 6, 7, 8, 9, "
                    "10, 60], \"shown_columns\": [" + oszlopok + "60, 61], \"initial_shown_rows\": [1, 2, 3, 4, "
                    "5, 6, 7, 8, 9, 10, 60], \"kept\": \"witness\"}"),
            std::string::npos)
      << ki.substr(0, 2000);
  // 11 rows of the initial and the final tableau, each in those 40 columns.
  EXPECT_EQ(Hany(ki, "\n    [\""), 22u);
  EXPECT_EQ(Hany(ki, "\"b60.38\", \"a60\", \"a61\"]"), 1u);
  EXPECT_EQ(Hany(ki, "\"a38\", \"a60\", \"a61\"]"), 1u);
  EXPECT_EQ(Hany(ki, ", \"line\": "), 11u + 40u);  // the schemes shown, the first 40 dependencies
  EXPECT_NE(ki.find("\"schemes_total\": 60,"), std::string::npos);
  EXPECT_NE(ki.find("\"attributes_total\": 61,"), std::string::npos);
  EXPECT_NE(ki.find("\"dependencies_total\": 60,"), std::string::npos);
  // Without --brief, all of it.
  Olvas(Visszafele(60));
  std::ostringstream egesz;
  Magyarazat(Visszafele(60), "json", tipBeallitas(), egesz);
  EXPECT_EQ(egesz.str().find("\"part\""), std::string::npos);
  EXPECT_EQ(egesz.str().find("_total\""), std::string::npos);
  EXPECT_EQ(Hany(egesz.str(), "\n    [\""), 120u);
}

}  // namespace

// The table of notations (tests/notation.table): each written form through
// the reader, against what it is read as or the error it gets. Its format
// is kept simple for the page's test to read the same table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "jeloles/jeloles.h"
#include "szavak/utf8.h"

namespace {

struct tipEset {
  int sor = 0;                          // the table's line of its header
  std::vector<std::string> fej;         // problem | answer NAMES, then options
  std::vector<std::string> bemenet;     // its lines, escapes undone
  std::vector<std::string> vart;        // the reading expected
};

// \t, \\, \xHH (a byte) and \u{H...} (a character as UTF-8).
std::string Kibont(const std::string& s) {
  std::string ki;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 >= s.size()) {
      ki += s[i];
    } else if (s[i + 1] == 't') {
      ki += '\t', ++i;
    } else if (s[i + 1] == '\\') {
      ki += '\\', ++i;
    } else if (s[i + 1] == 'x') {
      ki += static_cast<char>(std::stoi(s.substr(i + 2, 2), nullptr, 16)), i += 3;
    } else if (s[i + 1] == 'u') {
      const size_t vege = s.find('}', i);
      ki += Utf8(static_cast<uint32_t>(std::stoul(s.substr(i + 3, vege - i - 3), nullptr, 16)));
      i = vege;
    } else {
      ki += s[i];
    }
  }
  return ki;
}

std::vector<tipEset> Esetek() {
  std::ifstream be(NOTATION_TABLE);
  std::vector<tipEset> esetek;
  std::string sor;
  bool vartresz = false;
  for (int szam = 1; std::getline(be, sor); ++szam) {
    if (sor.rfind("== ", 0) == 0) {
      tipEset e;
      e.sor = szam;
      std::istringstream szavak(sor.substr(3));
      for (std::string szo; szavak >> szo;) e.fej.push_back(szo);
      esetek.push_back(e);
      vartresz = false;
    } else if (esetek.empty()) {
    } else if (sor == "=>") {
      vartresz = true;
    } else if (vartresz) {
      if (!sor.empty() && sor[0] != '#') esetek.back().vart.push_back(sor);
    } else {
      esetek.back().bemenet.push_back(Kibont(sor));
    }
  }
  return esetek;
}

bool Van(const tipEset& e, const char* opcio) {
  for (const std::string& s : e.fej)
    if (s == opcio) return true;
  return false;
}

std::string Bajtok(const tipEset& e) {
  const std::string veg = Van(e, "cr") ? "\r" : Van(e, "crlf") ? "\r\n" : "\n";
  std::string szoveg = Van(e, "bom") ? "\xEF\xBB\xBF" : "";
  for (size_t i = 0; i < e.bemenet.size(); ++i) szoveg += (i == 0 ? "" : veg) + e.bemenet[i];
  if (!Van(e, "utf16le") && !Van(e, "utf16be")) return szoveg;
  const bool kicsi = Van(e, "utf16le");
  std::string ki = kicsi ? "\xFF\xFE" : "\xFE\xFF";
  const auto egyseg = [&](uint32_t u) {
    const char a = static_cast<char>(u & 0xFF), b = static_cast<char>(u >> 8);
    ki += kicsi ? std::string{a, b} : std::string{b, a};
  };
  Karakterenkent(szoveg.substr(Van(e, "bom") ? 3 : 0), [&](uint32_t kod, const std::string&) {
    if (kod >= 0x10000) {
      egyseg(0xD800 + ((kod - 0x10000) >> 10));
      egyseg(0xDC00 + ((kod - 0x10000) & 0x3FF));
    } else {
      egyseg(kod);
    }
  });
  return ki;
}

const char* Hiba(tipOlvasHiba h) {
  switch (h) {
    case tipOlvasHiba::kNincs: return "none";
    case tipOlvasHiba::kNemSzoveg: return "not_text";
    case tipOlvasHiba::kKetertelmu: return "ambiguous";
    case tipOlvasHiba::kTobberteku: return "multivalued";
    case tipOlvasHiba::kTobbNyil: return "arrows";
    case tipOlvasHiba::kNyilnelkul: return "no_arrow";
    case tipOlvasHiba::kZarojel: return "bracket";
    case tipOlvasHiba::kIsmeretlen: return "unknown";
    case tipOlvasHiba::kVagas: return "cut";
    case tipOlvasHiba::kRelacioBovebb: return "relation_has_more";
    case tipOlvasHiba::kRelacioSzukebb: return "relation_has_fewer";
  }
  return "";
}

std::vector<std::string> Olvasata(const tipEset& e) {
  std::vector<std::string> nevek;
  if (e.fej.size() > 1 && e.fej[0] == "answer") {
    std::istringstream be(e.fej[1]);
    for (std::string nev; std::getline(be, nev, ',');) nevek.push_back(nev);
  }
  const tipValaszFajta mit = Van(e, "sets")           ? tipValaszFajta::kHalmazok
                            : Van(e, "dependencies") ? tipValaszFajta::kFuggosegek
                                                     : tipValaszFajta::kSemak;
  const tipOlvasat o = e.fej[0] == "answer" ? ValaszOlvasat(Bajtok(e), nevek, mit)
                                            : Olvasat(Bajtok(e), Van(e, "mvd"));
  std::vector<std::string> ki;
  if (!o.jo()) {
    ki.push_back("error " + std::to_string(o.hiba.sor) + " " + Hiba(o.hiba.hiba));
    return ki;
  }
  for (const tipOlvasottSema& s : o.relacio) ki.push_back("relation " + std::to_string(s.sor) + " " + Sema(s.nevek));
  for (const tipOlvasottSema& s : o.semak)
    ki.push_back("scheme " + std::to_string(s.sor) + (s.nevek.empty() ? "" : " ") + Sema(s.nevek) +
                 (s.ismeretlen.empty() ? "" : " unknown " + Sema(s.ismeretlen)));
  for (const tipOlvasottFugg& d : o.fuggosegek)
    ki.push_back("dependency " + std::to_string(d.sor) + " " + Fugg(d));
  for (const tipOlvasottSzoveg& t : o.szovegek) ki.push_back("text " + std::to_string(t.sor) + " " + t.irva);
  for (const tipJelzes& j : o.jelzesek)
    ki.push_back("note " + std::to_string(j.sor) + " " + JelzesNeve(j.fajta));
  return ki;
}

std::string Sorok(const std::vector<std::string>& sorok) {
  std::string s;
  for (const std::string& sor : sorok) s += sor + "\n";
  return s;
}

TEST(Jeloles, EveryFormOfTheTableReadsAsItSays) {
  const std::vector<tipEset> esetek = Esetek();
  ASSERT_GT(esetek.size(), 40u);
  for (const tipEset& e : esetek) {
    ASSERT_FALSE(e.fej.empty()) << "line " << e.sor;
    EXPECT_EQ(Sorok(Olvasata(e)), Sorok(e.vart)) << "the case on line " << e.sor << " of the table";
  }
}

}  // namespace

// The multivalued dependencies stay apart from the functional ones, so that
// nothing functional-only sees them, numbered over the same columns.
TEST(Jeloles, MultivaluedDependenciesStayApart) {
  const tipOlvasat o = Olvasat("R(C,T,B)\n\nC->>T\nC->B\nT->>B,X\n", true);
  ASSERT_TRUE(o.jo());
  const tipFeladat f = FeladatOlvasva(o);
  ASSERT_EQ(f.fuggosegek.size(), 1u);
  EXPECT_EQ(f.fuggosegek[0].szoveg, "C->B");
  ASSERT_EQ(f.tobbertekuek.size(), 2u);
  EXPECT_EQ(f.tobbertekuek[0].szoveg, "C->>T");
  EXPECT_EQ(f.tobbertekuek[0].sor, 3);
  EXPECT_EQ(f.tobbertekuek[1].balo, std::vector<int32_t>({3}));
  EXPECT_EQ(f.tobbertekuek[1].jobbo, std::vector<int32_t>({1, 0}));
  ASSERT_EQ(f.figyelmeztetesek.size(), 1u);
  EXPECT_EQ(f.figyelmeztetesek[0].fajta, tipFajta::kIsmeretlen);
  EXPECT_EQ(f.figyelmeztetesek[0].nev, "X");
  EXPECT_FALSE(Olvasat("R(C,T,B)\n\nC->>T\n").jo());
}

// A dependency noted though it reads back as written gives the reason that
// is true of the line: a left-side name holding '-' or '>', or its place
// before the first empty line, where lossless reads schemes.
TEST(Jeloles, AnUnchangedDependencyIsNotedForItsOwnReason) {
  const struct {
    const char* bemenet;
    int32_t sor;
    tipSzo szo;
  } esetek[] = {
      {"A,B\nB,C\nA->B", 3, tipSzo::kJelFuggSemanak},
      {"A,B,C\nA,B->C", 2, tipSzo::kJelFuggSemanak},
      {"A,B\n\nA-B->C", 3, tipSzo::kJelFuggMaskent},
      {"A,B\n\nA>B->C", 3, tipSzo::kJelFuggMaskent},
      {"A,B\nA-B->C", 2, tipSzo::kJelFuggMaskent},
  };
  for (const auto& e : esetek) {
    const tipOlvasat o = Olvasat(e.bemenet);
    ASSERT_TRUE(o.jo()) << e.bemenet;
    bool volt = false;
    for (const tipJelzes& j : o.jelzesek) {
      if (j.sor != e.sor) continue;
      volt = true;
      EXPECT_EQ(JelzesSzo(j), e.szo) << e.bemenet;
    }
    EXPECT_TRUE(volt) << e.bemenet;
  }
  const tipOlvasat o = Olvasat("A,B\n\nA->B");
  EXPECT_TRUE(o.jelzesek.empty());
}

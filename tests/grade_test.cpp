// lossless-grade's marking against the oracle: every criterion of
// thousands of answers of many shapes, judged from the definitions over
// every subset. The answers are written in every notation students use.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "explain/forma.h"
#include "grade/feladatok.h"
#include "grade/jegy.h"
#include "grade/weblap.h"
#include "orakulum.h"

namespace {

using orakulum::Fd;
using orakulum::Maszk;

// Columns count from 1 here while mask bits count from 0, so column c is bit c - 1 and column 1
// prints as A.
std::string Nev(int c) { return std::string(1, static_cast<char>('A' + c - 1)); }

// Walks the bits from low to high, so names come out in column order whatever order the mask was
// built in: mask 5 with "," gives "A,C". The loop stops at column 8, the widest relation Gyakorol
// draws; a wider exercise would lose names silently.
std::string Nevek(Maszk m, const char* koz) {
  std::string s;
  for (int c = 1; c <= 8; ++c)
    if ((m >> (c - 1)) & 1) s += (s.empty() ? "" : koz) + Nev(c);
  return s;
}

// An exercise: the whole relation as its one scheme, dependencies with
// nonempty sides; dependency i stands on line i + 3.
struct Gyak {
  int n;
  std::vector<Fd> f;
  std::string szoveg;
};

Gyak Gyakorol(std::mt19937& g) {
  auto egy = [&](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
  Gyak p;
  // Gives 3 to 8 attributes, which keeps within the eight columns Nevek can print and leaves few
  // enough subsets for the oracle to try them all.
  p.n = 3 + egy(6);
  const Maszk minden = (Maszk{1} << p.n) - 1;
  p.szoveg = Nevek(minden, ",") + "\n";
  for (int i = 1 + egy(5); i > 0; --i) {
    Maszk bal = 0, jobb = 0;
    // Both draws may hit the same column, so a side has one or two attributes but is never empty.
    // The sides may also overlap, which lets trivial dependencies in.
    for (int k = 1 + egy(2); k > 0; --k) bal |= Maszk{1} << egy(p.n);
    for (int k = 1 + egy(2); k > 0; --k) jobb |= Maszk{1} << egy(p.n);
    p.f.push_back({bal, jobb});
    p.szoveg += "\n" + Nevek(bal, ",") + "->" + Nevek(jobb, ",");
  }
  return p;
}

// One answer and what the oracle says it is.
struct Valasz {
  std::vector<Maszk> semak;
  bool ismeretlen = false;  // a scheme names Z, which the exercise has not
  size_t zhol = 0;          // which, if one does
  std::string szoveg;
  // Counted from 1 over the whole answer text, comment and empty lines included.
  std::vector<int32_t> sorok;  // each scheme's line
};

// kAlakok is the number of shapes and must stay last, since the draw in Valaszol is taken modulo
// it.
enum Alak { kVeletlen, kEgesz, kSzintezis, kHianyos, kIsmeretlen, kIsmetelt, kAlakok };

Valasz Valaszol(std::mt19937& g, const Gyak& p, const tipGyakorlat& gy) {
  auto egy = [&](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
  const Maszk minden = (Maszk{1} << p.n) - 1;
  Valasz v;
  const int alak = egy(kAlakok);
  if (alak == kEgesz) {
    v.semak = {minden};
  } else if (alak == kSzintezis) {
    const tipFedes fedes = Fedes(gy.feladat.n(), gy.be.fuggosegek);
    for (const tipOszlopok& s : Szintezis(gy.feladat.n(), gy.be.fuggosegek, fedes).semak)
      v.semak.push_back(orakulum::Maszkja(s));
  } else {
    const int k = 1 + egy(4);
    for (int i = 0; i < k; ++i) v.semak.push_back((static_cast<Maszk>(g()) & minden) | Maszk{1} << egy(p.n));
    for (int c = 0; c < p.n; ++c) v.semak[static_cast<size_t>(egy(k))] |= Maszk{1} << c;
  }
  if (alak == kHianyos) {
    const Maszk ki = Maszk{1} << egy(p.n);
    for (Maszk& s : v.semak) s &= ~ki;
    v.semak.erase(std::remove(v.semak.begin(), v.semak.end(), Maszk{0}), v.semak.end());
  }
  if (alak == kIsmetelt) v.semak.push_back(v.semak[static_cast<size_t>(egy(static_cast<int>(v.semak.size())))]);
  if (alak == kIsmetelt && p.n > 1) v.semak.push_back(Maszk{1} << egy(p.n));
  const size_t zhol = alak == kIsmeretlen ? static_cast<size_t>(egy(static_cast<int>(v.semak.size()))) : v.semak.size();
  v.ismeretlen = zhol < v.semak.size();
  v.zhol = zhol;
  // Every notation, a comment or an empty line now and then, CRLF or LF.
  const std::string vege = egy(2) ? "\r\n" : "\n";
  int sor = 0;
  if (egy(3) == 0) {
    v.szoveg += "# my answer" + vege;
    ++sor;
  }
  for (size_t i = 0; i < v.semak.size(); ++i) {
    if (egy(4) == 0) {
      v.szoveg += (egy(2) ? "" : "  ") + vege;
      ++sor;
    }
    std::string nevek = Nevek(v.semak[i], egy(2) ? "," : ", ");
    if (i == zhol) nevek += egy(2) ? ",Z" : ", Z";
    switch (egy(3)) {
      case 0: v.szoveg += nevek; break;
      case 1: v.szoveg += " " + nevek + " "; break;
      default: v.szoveg += "R" + std::to_string(i + 1) + "(" + nevek + ")"; break;
    }
    v.szoveg += vege;
    v.sorok.push_back(++sor);
  }
  return v;
}

const char* Neve(tipForma f) { return FormaNev(f); }

TEST(Grade, EveryCriterionAgreesWithTheOracle) {
  std::mt19937 g(29);
  std::map<std::string, int> latott;
  for (int eset = 0; eset < 3000; ++eset) {
    const Gyak p = Gyakorol(g);
    const tipGyakorlat gy = Gyakorlat(p.szoveg);
    ASSERT_EQ(gy.feladat.n(), p.n);
    const Valasz v = Valaszol(g, p, gy);
    const tipForma cel = g() % 2 ? tipForma::k3NF : tipForma::kBCNF;
    auto pontja = [&] { return static_cast<int64_t>(1 + g() % 3); };
    tipPontok pont;
    pont.attributes = pontja(), pont.lossless = pontja(), pont.preserving = pontja(), pont.normal_form = pontja();
    const tipJegy j = Jegyez(gy, v.szoveg, cel, pont);
    const std::string miben = p.szoveg + "\n--- answer:\n" + v.szoveg;
    ASSERT_EQ(j.hiba, tipHiba::kNincs) << miben;

    const Maszk minden = (Maszk{1} << p.n) - 1;
    Maszk egyutt = 0;
    for (Maszk s : v.semak) egyutt |= s;
    std::vector<std::string> hianyzo;
    for (int c = 1; c <= p.n; ++c)
      if (!((egyutt >> (c - 1)) & 1)) hianyzo.push_back(Nev(c));
    EXPECT_EQ(j.hianyzo, hianyzo) << miben;
    EXPECT_EQ(j.tobblet, v.ismeretlen ? std::vector<std::string>{"Z"} : std::vector<std::string>{})
        << miben;
    const bool attr = egyutt == minden && !v.ismeretlen;
    EXPECT_EQ(j.attributes, attr) << miben;

    bool veszt = false, megoriz = false, forma = false;
    std::vector<int32_t> elveszett;
    if (attr) {
      veszt = orakulum::Vesztesegmentes(p.n, v.semak, p.f);
      const std::vector<Fd> vetulet = orakulum::Vetulet(v.semak, p.f);
      for (size_t i = 0; i < p.f.size(); ++i)
        if (!orakulum::Resze(p.f[i].jobb, orakulum::Lezart(p.f[i].bal, vetulet)))
          elveszett.push_back(static_cast<int32_t>(i) + 3);
      megoriz = elveszett.empty();
      forma = true;
      ASSERT_EQ(j.semak.size(), v.semak.size()) << miben;
      for (size_t r = 0; r < v.semak.size(); ++r) {
        const tipForma f = orakulum::Formaja(v.semak[r], p.f);
        forma = forma && f >= cel;
        EXPECT_EQ(j.semak[r].sor, v.sorok[r]) << miben;
        EXPECT_STREQ(Neve(j.semak[r].forma), Neve(f)) << miben << "\nscheme " << r + 1;
        if (f < cel) {
          // The violation breaks the form just above the scheme's.
          ASSERT_NE(j.semak[r].miert, tipMiert::kNincs) << miben;
          EXPECT_TRUE(orakulum::Serti(v.semak[r], p.f, orakulum::Maszkja(j.semak[r].bal),
                                      j.semak[r].jobb, static_cast<tipForma>(static_cast<int>(f) + 1)))
              << miben;
        }
      }
    }
    EXPECT_EQ(j.lossless, veszt) << miben;
    EXPECT_EQ(j.preserving, megoriz) << miben;
    EXPECT_EQ(j.elveszett, elveszett) << miben;
    EXPECT_EQ(j.normal_form, forma) << miben;
    EXPECT_EQ(!j.ellenpelda.empty(), attr && !veszt) << miben;

    // Notes: a scheme repeating an earlier one, or within another; the one
    // that names Z repeats none and lies within none.
    std::vector<std::pair<int32_t, int32_t>> ismetelt, benne;
    for (size_t i = 0; i < v.semak.size(); ++i) {
      if (v.ismeretlen && i == v.zhol) continue;
      auto elso = v.semak.begin();
      for (; elso != v.semak.begin() + static_cast<long>(i); ++elso)
        if (*elso == v.semak[i] && !(v.ismeretlen && static_cast<size_t>(elso - v.semak.begin()) == v.zhol)) break;
      if (elso != v.semak.begin() + static_cast<long>(i)) {
        ismetelt.emplace_back(v.sorok[i], v.sorok[static_cast<size_t>(elso - v.semak.begin())]);
        continue;
      }
      for (size_t t = 0; t < v.semak.size(); ++t)
        if (v.semak[t] != v.semak[i] && orakulum::Resze(v.semak[i], v.semak[t])) {
          benne.emplace_back(v.sorok[i], v.sorok[t]);
          break;
        }
    }
    EXPECT_EQ(j.ismetelt, ismetelt) << miben;
    EXPECT_EQ(j.benne, benne) << miben;

    EXPECT_EQ(j.max, pont.attributes + pont.lossless + pont.preserving + pont.normal_form);
    EXPECT_EQ(j.pont, (attr ? pont.attributes : 0) + (veszt ? pont.lossless : 0) +
                          (megoriz ? pont.preserving : 0) + (forma ? pont.normal_form : 0))
        << miben;
    ++latott[std::string(attr ? "a" : "-") + (veszt ? "l" : "-") + (megoriz ? "p" : "-") +
             (forma ? "n" : "-")];
  }
  // Every outcome of every criterion came up many times.
  int jo = 0, veszteseges = 0, nemorzo = 0, alatta = 0, rossz_attr = 0;
  for (const auto& [kulcs, db] : latott) {
    if (kulcs == "alpn") jo += db;
    if (kulcs[0] == 'a' && kulcs[1] == '-') veszteseges += db;
    if (kulcs[0] == 'a' && kulcs[2] == '-') nemorzo += db;
    if (kulcs[0] == 'a' && kulcs[3] == '-') alatta += db;
    if (kulcs[0] == '-') rossz_attr += db;
  }
  EXPECT_GT(jo, 100);
  EXPECT_GT(veszteseges, 100);
  EXPECT_GT(nemorzo, 100);
  EXPECT_GT(alatta, 100);
  EXPECT_GT(rossz_attr, 100);
}

// An online text as Moodle and Canvas download it, an HTML page, read as
// the student typed it; anything else is no page and stays as it is.
TEST(Grade, OnlineTextPagesReadAsTyped) {
  const std::vector<std::pair<std::string, std::string>> esetek = {
      // Moodle's onlinetext.html, Atto's paragraphs and line breaks.
      {"<html><body><p dir=\"ltr\" style=\"text-align: left;\">A,B<br>B,C<br></p><p>A,D</p></body></html>",
       "A,B\nB,C\nA,D\n"},
      // Canvas's page: a head with the student's name, blocks on lines of their own.
      {"\xEF\xBB\xBF<!DOCTYPE html>\r\n<html>\r\n<head><meta charset=\"utf-8\"><title>Kiss Anna: Week 5</title>"
       "<style>p { margin: 0 }</style></head>\r\n<body>\r\n<p>R1(A, B)</p>\r\n\r\n<p>&nbsp;</p>\r\n"
       "<p>R2 = {B,&nbsp;C}</p>\r\n</body>\r\n</html>\r\n",
       "R1(A, B)\nR2 = {B, C}\n"},
      // References: arrows written by the editor, a comment, a list.
      {"<HTML><BODY><!-- x<p>y --><ul><li>A -&gt; B</li><li>{A} &rarr; {C}</li><li>A &#8608; D&#x2c;E</li>"
       "<li>x &amp;&zz; y</li></ul></BODY></HTML>",
       "A -> B\n{A} \u2192 {C}\nA \u21a0 D,E\nx &&zz; y\n"},
      {"<html><body></body></html>", ""},
      {"<html><body><p>A,B", "A,B\n"},
  };
  for (const auto& [lap, szoveg] : esetek) {
    EXPECT_TRUE(Weblap(lap)) << lap;
    EXPECT_EQ(WeblapSzoveg(lap), szoveg) << lap;
  }
  for (const char* nem : {"A,B\n<html>\n", "<htmlx>", "<p>A,B</p>", "R1(A,B)\n", ""}) EXPECT_FALSE(Weblap(nem)) << nem;
}

TEST(Grade, AnswersWithoutSchemesAreErrors) {
  const tipGyakorlat gy = Gyakorlat("A,B\n\nA->B");
  // The last text has a scheme's notation but no attribute in it, and counts as no scheme at all.
  for (const char* szoveg : {"", "\n\n", "# only a comment\n", "  \r\n# x\n", "R1()\n"}) {
    const tipJegy j = Jegyez(gy, szoveg, tipForma::k3NF, tipPontok{});
    EXPECT_EQ(j.hiba, tipHiba::kUres) << szoveg;
    EXPECT_EQ(j.pont, 0);
    EXPECT_EQ(j.max, 4);
  }
}

// The exercise's scheme line ends in a comma, so the empty name is one of
// its attributes: `R3()` and a line `,` name it alone, and each answer is
// marked as lossless decides its schemes.
// A comma at the end of a line, or alone on it, is a slip in the notation
// people write, not the empty name lossless would read: the exercise A,B,
// has the attributes A and B, and says how it was read.
TEST(Grade, ACommaAtTheEndOrAloneIsNoName) {
  nyelv = tipNyelv::kAngol;
  const tipGyakorlat gy = Gyakorlat("A,B,\n\nA->B");
  ASSERT_EQ(gy.feladat.n(), 2);
  ASSERT_EQ(gy.feladat.jelzesek.size(), 1u);
  EXPECT_EQ(gy.feladat.jelzesek[0].sor, 1);
  struct Eset {
    const char* valasz;
    bool attributes, lossless;
    const char* mondat;  // a sentence of the feedback
  };
  for (const Eset& e : std::vector<Eset>{
           {"R3()\nA,B\n", true, true, "Line 2, (A, B): BCNF."},
           {",\nA,B\n", true, true, "Line 2, (A, B): BCNF."},
           {"A,B\n,\n", true, true, "Line 1, (A, B): BCNF."},
           {",A\nA,B\n", true, true, "Line 1, (A): BCNF."},
           {",B\nA\n", true, false, "Line 1, (B): BCNF."},
           {"A,B,\n", true, true, "line 1: `A,B,` is read as the scheme `A,B`."},
           {"A\n", false, false, "Missing attributes: `B`."}}) {
    SCOPED_TRACE(e.valasz);
    const tipJegy j = Jegyez(gy, e.valasz, tipForma::k3NF, tipPontok{});
    EXPECT_EQ(j.hiba, tipHiba::kNincs);
    EXPECT_EQ(j.attributes, e.attributes);
    EXPECT_EQ(j.lossless, e.lossless);
    std::string mondatok;
    for (const std::string& m : Visszajelzes(gy, j)) mondatok += m + "\n";
    EXPECT_NE(mondatok.find(e.mondat), std::string::npos) << mondatok;
  }
  EXPECT_EQ(Jegyez(gy, "R3()\n,\n", tipForma::k3NF, tipPontok{}).hiba, tipHiba::kUres);
}

std::string Osztaly(const tipGyakorlat& gy, const tipJegy& j, const char* forma) {
  std::ostringstream ki;
  JegyekKiir(ki, gy, {j}, forma);
  return ki.str();
}

// Twelve pairs A_i <-> B_i: 2^12 keys, more than the search lists. Every
// attribute is prime, so the relation is in 3NF, and B_1 -> A_1 breaks BCNF.
// With C, which A1 determines, the search decides neither: the normal form
// is undecided, its point neither given nor taken.
TEST(Grade, APairedRelationIsMarkedByTheoryPastTheKeySearch) {
  nyelv = tipNyelv::kAngol;
  std::string nevek, fuggok;
  for (int i = 1; i <= 12; ++i) nevek += "A" + std::to_string(i) + ",";
  for (int i = 1; i <= 12; ++i) nevek += "B" + std::to_string(i) + (i < 12 ? "," : "");
  for (int i = 1; i <= 12; ++i)
    fuggok += "\nA" + std::to_string(i) + "->B" + std::to_string(i) + "\nB" + std::to_string(i) +
              "->A" + std::to_string(i);
  const tipGyakorlat parok = Gyakorlat(nevek + "\n" + fuggok);
  const tipJegy harmadik = Jegyez(parok, nevek, tipForma::k3NF, tipPontok{});
  EXPECT_TRUE(harmadik.normal_form && !harmadik.nf_nyitott);
  EXPECT_EQ(harmadik.pont, 4);
  const tipJegy bcnf = Jegyez(parok, nevek, tipForma::kBCNF, tipPontok{});
  EXPECT_FALSE(bcnf.normal_form || bcnf.nf_nyitott);
  EXPECT_EQ(bcnf.pont, 3);
  EXPECT_EQ(bcnf.max, 4);

  const tipGyakorlat c = Gyakorlat(nevek + ",C\n" + fuggok + "\nA1->C");
  tipPontok p;
  p.normal_form = 2;
  const tipJegy j = Jegyez(c, nevek + ",C", tipForma::k3NF, p);
  EXPECT_TRUE(j.nf_nyitott);
  EXPECT_EQ(j.pont, 3);
  EXPECT_EQ(j.max, 3);
  EXPECT_NE(Osztaly(c, j, "csv").find(",yes,yes,yes,undecided,"), std::string::npos);
  EXPECT_NE(Osztaly(c, j, "json").find("\"target\": \"3NF\", \"ok\": null,"), std::string::npos);
  EXPECT_NE(Osztaly(c, j, "text").find("normal form (3NF): undecided"), std::string::npos);
  EXPECT_NE(Osztaly(c, j, "text").find("The points of this criterion (2) are neither given nor taken"),
            std::string::npos);
  // Below BCNF it is, by B1 -> A1, whatever its keys.
  EXPECT_FALSE(Jegyez(c, nevek + ",C", tipForma::kBCNF, p).nf_nyitott);
}

// The generator's exercises as lossless reads them, each with its
// decomposition.
std::vector<std::pair<std::string, std::string>> Parok(int32_t db, uint64_t mag, int32_t attr, int32_t fuggo) {
  tipGeneralas kert;
  kert.db = db, kert.mag = mag, kert.attr = attr, kert.fuggo = fuggo;
  std::vector<std::pair<std::string, std::string>> parok;
  std::string lezartja;
  for (const tipGeneralt& e : General(kert))
    parok.emplace_back(LezartSorKivesz(e.feladat, lezartja), e.megoldasok.front().second);
  return parok;
}

TEST(Grade, GeneratedSolutionsEarnFullMarks) {
  for (uint64_t mag : {0u, 1u, 42u, 2026u}) {
    const auto parok = Parok(12, mag, 0, 0);
    ASSERT_EQ(parok.size(), 12u);
    std::set<std::string> feladatok;
    for (const auto& [feladat, megoldas] : parok) {
      feladatok.insert(feladat);
      const tipGyakorlat gy = Gyakorlat(feladat);
      EXPECT_GE(gy.feladat.n(), 5) << feladat;
      EXPECT_LE(gy.feladat.n(), 8) << feladat;
      EXPECT_GE(gy.feladat.fuggosegek.size(), 2u) << feladat;
      EXPECT_TRUE(gy.feladat.figyelmeztetesek.empty()) << feladat;
      // Not in 3NF as given, with a key of two attributes, by the oracle.
      std::vector<Fd> f;
      for (const tipFuggo& d : gy.be.fuggosegek)
        f.push_back({orakulum::Maszkja(d.bal), orakulum::Maszkja(d.jobb)});
      const Maszk minden = (Maszk{1} << gy.feladat.n()) - 1;
      EXPECT_LT(orakulum::Formaja(minden, f), tipForma::k3NF) << feladat;
      const std::vector<Maszk> kulcsok = orakulum::Kulcsai(minden, f);
      EXPECT_TRUE(std::any_of(kulcsok.begin(), kulcsok.end(),
                              [](Maszk k) { return __builtin_popcount(k) == 2; }))
          << feladat;
      const tipJegy j = Jegyez(gy, megoldas, tipForma::k3NF, tipPontok{});
      EXPECT_EQ(j.pont, j.max) << feladat << "\n--- solution:\n" << megoldas;
    }
    EXPECT_EQ(feladatok.size(), parok.size());
    EXPECT_EQ(Parok(12, mag, 0, 0), parok);
  }
  for (int32_t k : {4, 6, 12})
    for (int32_t m : {2, 4, 8}) {
      const auto parok = Parok(3, 7, k, m);
      ASSERT_EQ(parok.size(), 3u) << k << " " << m;
      for (const auto& [feladat, megoldas] : parok) {
        const tipGyakorlat gy = Gyakorlat(feladat);
        EXPECT_EQ(gy.feladat.n(), k);
        EXPECT_EQ(Jegyez(gy, megoldas, tipForma::k3NF, tipPontok{}).pont, 4) << feladat;
      }
    }
}

}  // namespace

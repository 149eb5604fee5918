// Fourth normal form as lossless-explain tells it, against the oracle of
// multivalued dependencies written apart (tobb_orakulum.h): on thousands of
// small relations written as people write them and read by the notation
// reader, each scheme's 4NF test in the Normal forms section, and the 4NF
// decomposition the design proposes with its proof.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "explain/forma.h"
#include "jeloles/jeloles.h"
#include "szavak/szotar.h"
#include "tobb_orakulum.h"

namespace {

namespace o = tobb_orakulum;

o::Maszk Maszkja(const tipOszlopok& l) {
  o::Maszk m = 0;
  for (int32_t c : l) m |= o::Maszk{1} << (c - 1);
  return m;
}

// Columns 1..5 named A..E, which natural order keeps in that order.
std::string Nevei(o::Maszk m) {
  std::string s;
  for (int c = 0; c < 5; ++c)
    if ((m >> c) & 1) s += std::string(s.empty() ? "" : ",") + static_cast<char>('A' + c);
  return s;
}

std::string Bemenet(const o::Feladat& p) {
  std::string s;
  for (o::Maszk r : p.semak) s += Nevei(r) + "\n";
  s += "\n";
  for (const o::Fugg& d : p.f) s += Nevei(d.bal) + (d.tobb ? "->>" : "->") + Nevei(d.jobb) + "\n";
  return s;
}

TEST(Fourth, TheSectionsAgreeWithTheOracle) {
  std::mt19937 g(41);
  int nem = 0, hasitott = 0, tobbes = 0;
  for (int i = 0; i < 3000; ++i) {
    const o::Feladat p = o::General(g);
    const std::string bemenet = Bemenet(p);
    SCOPED_TRACE(bemenet);
    tipFeladat f;
    tipOlvasHibaja hiba;
    ASSERT_TRUE(Beolvasott(bemenet, false, f, hiba, true));
    const tipMinosegFeladat q = MinosegFeladat(f, false);
    ASSERT_TRUE(q.be.kihagyott.empty());
    // Dependencies of both kinds numbered by their line.
    ASSERT_EQ(q.be.fuggosegek.size() + q.be.tobbesek.size(), p.f.size());
    for (const tipTobbes& d : q.be.tobbesek) {
      const o::Fugg& v = p.f[static_cast<size_t>(d.index - 1)];
      EXPECT_TRUE(v.tobb);
      EXPECT_EQ(Maszkja(d.bal), v.bal);
      EXPECT_EQ(Maszkja(d.jobb), v.jobb);
    }
    ASSERT_EQ(q.sorok.size(), p.f.size());
    const std::vector<tipNegyedik> negy = Negyedikek(q.be);
    const tipNegyJavaslat j = NegyTervez(q.be);
    if (q.be.tobbesek.empty()) {
      EXPECT_TRUE(negy.empty());
      EXPECT_FALSE(j.van);
      continue;
    }
    ++tobbes;
    ASSERT_EQ(negy.size(), p.semak.size());
    for (size_t r = 0; r < negy.size(); ++r) {
      ASSERT_TRUE(negy[r].eldontott);
      ASSERT_EQ(negy[r].negyedik, o::Negyedik(p.n, p.semak[r], p.f)) << "row " << r + 1;
      nem += !negy[r].negyedik;
      if (negy[r].negyedik) continue;
      const o::Maszk x = Maszkja(negy[r].bal), y = Maszkja(negy[r].jobb), s = p.semak[r];
      EXPECT_TRUE(o::Vetuleten(p.n, s, x, y, p.f));
      EXPECT_NE(s & ~o::Lezart(p.n, x, p.f), 0u);
    }
    // The decomposition given: of the whole relation, lossless, every scheme
    // in 4NF, and its proof says so.
    ASSERT_TRUE(j.van);
    ASSERT_TRUE(j.bontas.teljes);
    std::vector<o::Maszk> semak;
    o::Maszk egyutt = 0;
    for (const tipOszlopok& s : j.bontas.semak) {
      semak.push_back(Maszkja(s));
      egyutt |= semak.back();
      EXPECT_TRUE(o::Negyedik(p.n, semak.back(), p.f)) << Nevei(semak.back());
    }
    EXPECT_EQ(egyutt, (o::Maszk{1} << p.n) - 1);
    EXPECT_TRUE(o::Vesztesegmentes(p.n, semak, p.f));
    EXPECT_TRUE(j.kesz);
    EXPECT_NE(j.tanu, 0);
    ASSERT_EQ(j.formak.size(), semak.size());
    for (const tipNegyedik& e : j.formak) EXPECT_TRUE(e.negyedik && e.eldontott);
    hasitott += !j.bontas.hasitasok.empty();
    if (HasFailure()) return;
  }
  // The inputs reach both answers of each test.
  EXPECT_GT(tobbes, 1500);
  EXPECT_GT(nem, 300);
  EXPECT_GT(hasitott, 300);
}

// Past the budget of bases the Normal forms section and the design say what
// they did not decide, never a form; the JSON says null.
TEST(Fourth, PastItsBudgetSaysWhatItDidNotDecide) {
  const std::string bemenet = "A,B,C,D,E,G\n\nA->>B\nC->>D\n";
  tipFeladat f;
  tipOlvasHibaja hiba;
  ASSERT_TRUE(Beolvasott(bemenet, false, f, hiba, true));
  const tipMinosegFeladat q = MinosegFeladat(f, false);
  const int64_t keret = negyedik_keret;
  negyedik_keret = 1;
  const std::vector<tipNegyedik> negy = Negyedikek(q.be);
  const tipNegyJavaslat j = NegyTervez(q.be);
  nyelv = tipNyelv::kAngol;
  std::ostringstream ki;
  {
    std::unique_ptr<tipIro> iro = SzovegIro(ki);
    iro->Bekezdes(NegyedikItelet(*iro, q, negy[0]));
    NegyTervElmond(*iro, q, j);
  }
  const std::string json = NegyTervJson(j);
  negyedik_keret = keret;
  ASSERT_EQ(negy.size(), 1u);
  EXPECT_FALSE(negy[0].eldontott);
  EXPECT_FALSE(j.bontas.teljes);
  EXPECT_NE(ki.str().find("whether it is in 4NF is not known: the search stopped after 1 "
                          "dependency bases"),
            std::string::npos)
      << ki.str();
  EXPECT_NE(ki.str().find("not known whether in 4NF"), std::string::npos) << ki.str();
  EXPECT_NE(ki.str().find("R1 not decided"), std::string::npos) << ki.str();
  EXPECT_NE(json.find("\"decided\": false"), std::string::npos) << json;
  EXPECT_NE(json.find("\"in_4nf\": [null]"), std::string::npos) << json;
}

}  // namespace

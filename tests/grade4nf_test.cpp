// A decomposition marked for 4NF against the oracle of multivalued
// dependencies worked out from their definitions (tobb_orakulum.h):
// thousands of small exercises with functional and multivalued dependencies
// mixed, each answer's lossless join by the chase of sets of tuples, the
// preservation of each functional dependency by the projections of what
// both kinds imply, every scheme's 4NF test by the two-row chase.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "grade/feladatok.h"
#include "grade/jegy.h"
#include "grade/tenyek.h"
#include "tobb_orakulum.h"

namespace {

namespace o = tobb_orakulum;

std::string Nevek(o::Maszk m) {
  std::string s;
  for (int c = 0; c < 8; ++c)
    if ((m >> c) & 1) s += (s.empty() ? "" : ",") + std::string(1, static_cast<char>('A' + c));
  return s;
}

o::Maszk Maszkja(const tipOszlopok& oszlopok) {
  o::Maszk m = 0;
  for (int32_t c : oszlopok) m |= o::Maszk{1} << (c - 1);
  return m;
}

// X -> Y follows from the projections onto `semak` of the closures under
// both kinds: for each Z within a scheme R, Z -> (Z+ ∩ R).
bool Megmarad(const o::Feladat& p, o::Maszk x, o::Maszk y) {
  std::vector<o::Fugg> vetulet;
  for (o::Maszk r : p.semak)
    for (o::Maszk z = 0;; z = (z - r) & r) {
      vetulet.push_back({false, z, o::Lezart(p.n, z, p.f) & r});
      if (z == r) break;
    }
  o::Maszk zart = x;
  for (bool valt = true; valt;) {
    valt = false;
    for (const o::Fugg& d : vetulet)
      if ((d.bal & ~zart) == 0 && (d.jobb & ~zart) != 0) zart |= d.jobb, valt = true;
  }
  return (y & ~zart) == 0;
}

TEST(Grade4nf, AgainstTheOracle) {
  std::mt19937 r(39);
  tipPontok pontok;
  pontok.negyedik = true;
  int veszteseges = 0, alatta = 0, elveszett = 0;
  for (int e = 0; e < 1500; ++e) {
    const o::Feladat p = o::General(r);
    const o::Maszk minden = (o::Maszk{1} << p.n) - 1;
    std::string ex = Nevek(minden) + "\n\n";
    for (const o::Fugg& d : p.f) ex += Nevek(d.bal) + (d.tobb ? "->>" : "->") + Nevek(d.jobb) + "\n";
    std::string valasz;
    for (o::Maszk s : p.semak) valasz += Nevek(s) + "\n";
    const tipGyakorlat g = Gyakorlat(ex, true);
    ASSERT_EQ(g.hiba.hiba, tipOlvasHiba::kNincs) << ex;
    const tipJegy j = Jegyez(g, valasz, tipForma::kBCNF, pontok);
    ASSERT_EQ(j.hiba, tipHiba::kNincs) << ex << valasz << j.hiba_ok;
    ASSERT_TRUE(j.attributes);
    const bool vm = o::Vesztesegmentes(p.n, p.semak, p.f);
    ASSERT_EQ(j.lossless, vm) << ex << "---\n" << valasz;
    veszteseges += !vm;
    bool megmarad = true;
    for (const o::Fugg& d : p.f) megmarad = megmarad && (d.tobb || Megmarad(p, d.bal, d.jobb));
    ASSERT_EQ(j.preserving, megmarad) << ex << "---\n" << valasz;
    elveszett += !megmarad;
    ASSERT_EQ(j.semak.size(), p.semak.size());
    bool mind = true;
    for (size_t i = 0; i < p.semak.size(); ++i) {
      const bool negy = o::Negyedik(p.n, p.semak[i], p.f);
      ASSERT_TRUE(j.semak[i].eldontott);
      ASSERT_EQ(j.semak[i].negyedik, negy) << ex << "---\n" << valasz << "scheme " << i + 1;
      mind = mind && negy;
      if (negy) continue;
      // The violation given holds on the scheme, is not trivial there, and
      // its left side is no superkey of it.
      ++alatta;
      const o::Maszk x = Maszkja(j.semak[i].bal), y = Maszkja(j.semak[i].tobb_jobb);
      const o::Maszk s = p.semak[i];
      EXPECT_TRUE((x & ~s) == 0 && (y & ~s) == 0 && (x & y) == 0 && y != 0 && (x | y) != s) << ex;
      EXPECT_NE(s & ~o::Lezart(p.n, x, p.f), 0u) << ex;
      EXPECT_TRUE(o::Vetuleten(p.n, s, x, y, p.f)) << ex;
    }
    ASSERT_EQ(j.normal_form, mind);
    ASSERT_EQ(j.pont == j.max, vm && megmarad && mind);
  }
  EXPECT_GT(veszteseges, 100);
  EXPECT_GT(alatta, 100);
  EXPECT_GT(elveszett, 20);
}

}  // namespace

namespace {

// Generated 4NF exercises: multivalued dependencies each not implied by the
// functional ones, the relation not in 4NF, the task's wording in the
// language asked, every line ended, and the solution full marks.
TEST(Grade4nf, GeneratedSolutionsEarnFullMarks) {
  for (tipNyelv ny : {tipNyelv::kAngol, tipNyelv::kMagyar}) {
    nyelv = ny;
    tipGeneralas kert;
    kert.db = 12;
    kert.mag = 39;
    kert.negyedik = true;
    const std::vector<tipGeneralt> gen = General(kert);
    ASSERT_EQ(gen.size(), 12u);
    for (const tipGeneralt& e : gen) {
      ASSERT_EQ(e.feladat.back(), '\n');
      EXPECT_NE(e.feladat.find(ny == tipNyelv::kAngol ? "# 1. Give a lossless decomposition of R into 4NF"
                                                      : "# 1. Adja meg R veszteségmentes"),
                std::string::npos)
          << e.feladat;
      const tipGyakorlat g = Gyakorlat(e.feladat, true);
      ASSERT_EQ(g.hiba.hiba, tipOlvasHiba::kNincs) << e.feladat;
      ASSERT_FALSE(g.tobbes.empty()) << e.feladat;
      for (const tipTobbes& t : g.tobbes)
        EXPECT_FALSE(TobbKovet(g.feladat.n(), g.be.fuggosegek, {}, tipHalmaz(g.feladat.n(), t.bal),
                               tipHalmaz(g.feladat.n(), t.jobb)))
            << e.feladat;
      tipOszlopok minden;
      for (int32_t c = 1; c <= g.feladat.n(); ++c) minden.push_back(c);
      EXPECT_FALSE(Negyedik(g.feladat.n(), g.be.fuggosegek, g.tobbes, minden).negyedik) << e.feladat;
      ASSERT_EQ(e.megoldasok.size(), 1u);
      tipPontok p;
      p.negyedik = true;
      const tipJegy j = Jegyez(g, e.megoldasok.front().second, tipForma::kBCNF, p);
      EXPECT_EQ(j.pont, j.max) << e.feladat << "--- solution:\n" << e.megoldasok.front().second;
      EXPECT_TRUE(j.lossless && j.normal_form && j.preserving);
    }
  }
  nyelv = tipNyelv::kAngol;
}

}  // namespace

namespace {

// The closure task under both kinds: the answer X+ exactly, by the oracle's
// two-row chase, full marks; one attribute less or more, none.
TEST(Grade4nf, ClosureAgainstTheOracle) {
  std::mt19937 r(3939);
  int tobbel = 0;
  for (int e = 0; e < 4000; ++e) {
    const o::Feladat p = o::General(r);
    const o::Maszk minden = (o::Maszk{1} << p.n) - 1;
    std::string ex = Nevek(minden) + "\n\n";
    std::vector<o::Fugg> fd;
    for (const o::Fugg& d : p.f) {
      ex += Nevek(d.bal) + (d.tobb ? "->>" : "->") + Nevek(d.jobb) + "\n";
      if (!d.tobb) fd.push_back(d);
    }
    const tipGyakorlat g = Gyakorlat(ex, true);
    const o::Maszk x = (static_cast<o::Maszk>(r()) & minden) | 1, lx = o::Lezart(p.n, x, p.f);
    tobbel += lx != o::Lezart(p.n, x, fd);
    tipPontok pontok;
    pontok.feladat = "closure";
    for (int c = 0; c < p.n; ++c)
      if ((x >> c) & 1) pontok.lezartja.push_back(c + 1);
    const o::Maszk egy = o::Maszk{1} << (r() % static_cast<unsigned>(p.n));
    for (const o::Maszk valasz : {lx, lx ^ egy}) {
      const tipJegy j = FeladatJegyez(g, valasz == 0 ? std::string("{}\n") : Nevek(valasz) + "\n", pontok);
      ASSERT_EQ(j.pont == j.max, valasz == lx) << ex << "x=" << Nevek(x) << " answer " << Nevek(valasz);
    }
  }
  EXPECT_GT(tobbel, 40);
}

}  // namespace

namespace {

// The keys task under both kinds: every candidate key, by the oracle's
// closures over every subset, in a shuffled order, full marks; a key left
// out loses `complete`; a superkey that is no key, or a set that is no
// superkey, has its verdict.
TEST(Grade4nf, KeysAgainstTheOracle) {
  std::mt19937 r(393939);
  int tobbel = 0;
  for (int e = 0; e < 1000; ++e) {
    const o::Feladat p = o::General(r);
    const o::Maszk minden = (o::Maszk{1} << p.n) - 1;
    std::string ex = Nevek(minden) + "\n\n";
    for (const o::Fugg& d : p.f) ex += Nevek(d.bal) + (d.tobb ? "->>" : "->") + Nevek(d.jobb) + "\n";
    const tipGyakorlat g = Gyakorlat(ex, true);
    // Every subset of x comes before x: a superkey holding no key found is one.
    std::vector<o::Maszk> jok;
    for (o::Maszk x = 0; x <= minden; ++x) {
      if (o::Lezart(p.n, x, p.f) != minden) continue;
      bool minimalis = true;
      for (o::Maszk k : jok) minimalis = minimalis && (k & ~x) != 0;
      if (minimalis) jok.push_back(x);
    }
    tobbel += !g.tobbes.empty();
    std::shuffle(jok.begin(), jok.end(), r);
    std::string valasz;
    for (o::Maszk k : jok) valasz += (k == 0 ? std::string("{}") : Nevek(k)) + "\n";
    tipPontok pontok;
    pontok.feladat = "keys";
    const o::Maszk x = (static_cast<o::Maszk>(r()) & minden) | 1;
    const bool szuper = o::Lezart(p.n, x, p.f) == minden;
    const bool kulcs = std::find(jok.begin(), jok.end(), x) != jok.end();
    if (jok.size() == 1 && jok[0] == 0) continue;  // the empty key is no line the task takes
    const tipJegy j = FeladatJegyez(g, valasz, pontok);
    ASSERT_EQ(j.hiba, tipHiba::kNincs) << ex;
    ASSERT_EQ(j.pont, j.max) << ex << "---\n" << valasz;
    const tipJegy masik = FeladatJegyez(g, Nevek(x) + "\n", pontok);
    ASSERT_EQ(masik.iteletek.size(), 1u);
    EXPECT_EQ(masik.iteletek[0].itelet.front(), kulcs ? "ok" : szuper ? "superkey" : "not_superkey")
        << ex << "x=" << Nevek(x);
    EXPECT_EQ(masik.pont == masik.max, kulcs && jok.size() == 1) << ex << "x=" << Nevek(x);
  }
  EXPECT_GT(tobbel, 500);
}

}  // namespace

namespace {

// The keys under both kinds where functional dependencies determine more
// than 16 attributes: a small exercise of the oracle's, its keys by the
// oracle's closures over every subset, beside 8 or 9 pairs of attributes
// that determine each other and nothing else. A key of the whole is a key
// of the small one with one attribute of each pair (a two-row
// counterexample of the small one, the pairs constant, is one of the
// whole), so the keys are the small one's times 2^pairs; every one named
// earns full marks, one left out loses `complete`, and a set's verdict is
// the oracle's two-row chase over the whole.
TEST(Grade4nf, KeysBeyondSixteenDetermined) {
  std::mt19937 r(16161);
  int tobbel = 0;
  for (int e = 0; e < 60; ++e) {
    const o::Feladat p = o::General(r);
    const int parok = 8 + e % 2, n = p.n + 2 * parok;
    // Column c of the whole named nev[c]: the small one's first, then each
    // pair's two; the relation lists them shuffled.
    std::vector<std::string> nev;
    for (int c = 0; c < p.n; ++c) nev.push_back(std::string(1, static_cast<char>('A' + c)));
    for (int i = 0; i < parok; ++i) nev.push_back("P" + std::to_string(i)), nev.push_back("Q" + std::to_string(i));
    const auto nevek = [&](o::Maszk m) {
      std::string s;
      for (int c = 0; c < n; ++c)
        if ((m >> c) & 1) s += (s.empty() ? "" : ",") + nev[static_cast<size_t>(c)];
      return s;
    };
    std::vector<std::string> sorrend = nev;
    std::shuffle(sorrend.begin(), sorrend.end(), r);
    std::string ex;
    for (const std::string& s : sorrend) ex += (ex.empty() ? "" : ",") + s;
    ex += "\n\n";
    std::vector<o::Fugg> f = p.f;
    for (const o::Fugg& d : p.f) ex += nevek(d.bal) + (d.tobb ? "->>" : "->") + nevek(d.jobb) + "\n";
    for (int i = 0; i < parok; ++i) {
      const o::Maszk a = o::Maszk{1} << (p.n + 2 * i), b = a << 1;
      ex += nevek(a) + "->" + nevek(b) + "\n" + nevek(b) + "->" + nevek(a) + "\n";
      f.push_back({false, a, b});
      f.push_back({false, b, a});
    }
    const tipGyakorlat g = Gyakorlat(ex, true);
    ASSERT_EQ(g.hiba.hiba, tipOlvasHiba::kNincs) << ex;
    tobbel += !g.tobbes.empty();
    const o::Maszk kicsi = (o::Maszk{1} << p.n) - 1, minden = (o::Maszk{1} << n) - 1;
    std::vector<o::Maszk> jok;
    for (o::Maszk x = 0; x <= kicsi; ++x) {
      if (o::Lezart(p.n, x, p.f) != kicsi) continue;
      bool minimalis = true;
      for (o::Maszk k : jok) minimalis = minimalis && (k & ~x) != 0;
      if (minimalis) jok.push_back(x);
    }
    std::vector<o::Maszk> kulcsok;
    for (o::Maszk k : jok)
      for (o::Maszk v = 0; v < (o::Maszk{1} << parok); ++v) {
        o::Maszk x = k;
        for (int i = 0; i < parok; ++i) x |= o::Maszk{1} << (p.n + 2 * i + ((v >> i) & 1));
        kulcsok.push_back(x);
      }
    std::shuffle(kulcsok.begin(), kulcsok.end(), r);
    std::string valasz;
    for (o::Maszk k : kulcsok) valasz += nevek(k) + "\n";
    tipPontok pontok;
    pontok.feladat = "keys";
    tipTenyek tenyek(g);
    const tipJegy j = FeladatJegyez(g, valasz, pontok, tenyek);
    ASSERT_EQ(j.hiba, tipHiba::kNincs) << ex << j.hiba_ok;
    ASSERT_EQ(j.pont, j.max) << ex;
    EXPECT_NE(j.json.find("\"keys\": " + std::to_string(kulcsok.size()) + ","), std::string::npos) << ex;
    const tipJegy egy = FeladatJegyez(g, valasz.substr(valasz.find('\n') + 1), pontok, tenyek);
    EXPECT_EQ(egy.json, ", \"keys\": " + std::to_string(kulcsok.size()) + ", \"missing\": 1") << ex;
    for (int k = 0; k < 4; ++k) {
      const o::Maszk x = static_cast<o::Maszk>(r()) & minden;
      if (x == 0) continue;
      const bool szuper = o::Lezart(n, x, f) == minden;
      const bool kulcs = std::find(kulcsok.begin(), kulcsok.end(), x) != kulcsok.end();
      const tipJegy m = FeladatJegyez(g, nevek(x) + "\n", pontok, tenyek);
      ASSERT_EQ(m.iteletek.size(), 1u);
      EXPECT_EQ(m.iteletek[0].itelet.front(), kulcs ? "ok" : szuper ? "superkey" : "not_superkey")
          << ex << "x=" << nevek(x);
    }
  }
  EXPECT_GT(tobbel, 30);
}

}  // namespace

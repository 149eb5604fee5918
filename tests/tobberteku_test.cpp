// The chase with multivalued dependencies and the 4NF theory against the
// oracle worked out from the definitions, on thousands of small relations,
// and on the textbook's cases.
#include <gtest/gtest.h>

#include <random>

#include "elmelet/elmelet.h"
#include "engine/tobberteku.h"
#include "tobb_orakulum.h"

namespace {

namespace o = tobb_orakulum;

tipOszlopok Oszlopai(o::Maszk m) {
  tipOszlopok l;
  for (int c = 0; c < 32; ++c)
    if ((m >> c) & 1) l.push_back(c + 1);
  return l;
}

o::Maszk Maszkja(const tipOszlopok& l) {
  o::Maszk m = 0;
  for (int32_t c : l) m |= o::Maszk{1} << (c - 1);
  return m;
}

struct tipKet {
  std::vector<tipFuggo> f;
  std::vector<tipTobbes> t;
  std::vector<tipTFugg> mind;
};

tipKet Szetvalaszt(const std::vector<o::Fugg>& f) {
  tipKet k;
  int32_t i = 0;
  for (const o::Fugg& d : f) {
    ++i;
    if (d.tobb) {
      k.t.push_back({i, Oszlopai(d.bal), Oszlopai(d.jobb)});
    } else {
      k.f.push_back({i, Oszlopai(d.bal), Oszlopai(d.jobb)});
    }
    k.mind.push_back({i, d.tobb, Oszlopai(d.bal), Oszlopai(d.jobb)});
  }
  return k;
}

bool Vegig(int32_t n, const std::vector<o::Maszk>& semak, const tipKet& k, bool tanuig) {
  std::vector<std::vector<int32_t>> s;
  for (o::Maszk m : semak) s.push_back(Oszlopai(m));
  const tipTChase t = TChase(TKezdo(n, s), k.mind, kTSorKorlat, tanuig, true);
  EXPECT_TRUE(t.kesz);
  return t.tanu != 0;
}

TEST(Tobberteku, TheChaseAgreesWithTheOracle) {
  std::mt19937 g(2027);
  int vesztesegmentes = 0;
  for (int i = 0; i < 3000; ++i) {
    const o::Feladat p = o::General(g);
    const tipKet k = Szetvalaszt(p.f);
    const bool elvart = o::Vesztesegmentes(p.n, p.semak, p.f);
    vesztesegmentes += elvart;
    ASSERT_EQ(Vegig(p.n, p.semak, k, false), elvart) << i;
    ASSERT_EQ(Vegig(p.n, p.semak, k, true), elvart) << i;
    if (p.semak.size() == 2) {
      // Two schemes are a lossless decomposition exactly when their common
      // part multidetermines either difference.
      const o::Maszk a = p.semak[0], b = p.semak[1];
      ASSERT_EQ(TobbKovet(p.n, k.f, k.t, tipHalmaz(p.n, Oszlopai(a & b)), tipHalmaz(p.n, Oszlopai(a & ~b))),
                elvart)
          << i;
    }
  }
  EXPECT_GT(vesztesegmentes, 300);
  EXPECT_LT(vesztesegmentes, 2900);
}

TEST(Tobberteku, ImplicationAndClosuresAgreeWithTheOracle) {
  std::mt19937 g(34);
  for (int i = 0; i < 400; ++i) {
    const o::Feladat p = o::General(g);
    const tipKet k = Szetvalaszt(p.f);
    const o::Maszk r = (o::Maszk{1} << p.n) - 1;
    for (o::Maszk x = 0; x <= r; ++x) {
      const tipHalmaz hx(p.n, Oszlopai(x));
      ASSERT_EQ(Maszkja(TLezar(p.n, k.f, k.t, hx).lista()), o::Lezart(p.n, x, p.f)) << i << " " << x;
      for (o::Maszk y = 0; y <= r; ++y)
        ASSERT_EQ(TobbKovet(p.n, k.f, k.t, hx, tipHalmaz(p.n, Oszlopai(y))), o::TobbKovet(p.n, x, y, p.f))
            << i << " " << x << " " << y;
    }
  }
}

TEST(Tobberteku, FourthNormalFormAndItsDecompositionAgreeWithTheOracle) {
  std::mt19937 g(39);
  int nem = 0;
  for (int i = 0; i < 1200; ++i) {
    const o::Feladat p = o::General(g);
    const tipKet k = Szetvalaszt(p.f);
    const o::Maszk r = (o::Maszk{1} << p.n) - 1;
    for (o::Maszk s : p.semak) {
      const tipNegyedik e = Negyedik(p.n, k.f, k.t, Oszlopai(s));
      ASSERT_TRUE(e.eldontott);
      ASSERT_EQ(e.negyedik, o::Negyedik(p.n, s, p.f)) << i;
      nem += !e.negyedik;
      if (e.negyedik) continue;
      // The violation holds on s, is not trivial there, and its left side is
      // no superkey of s.
      const o::Maszk x = Maszkja(e.bal), y = Maszkja(e.jobb);
      EXPECT_EQ(x & y, 0u);
      EXPECT_NE(y, 0u);
      EXPECT_NE(x | y, s);
      EXPECT_EQ((x | y) & ~s, 0u);
      EXPECT_TRUE(o::Vetuleten(p.n, s, x, y, p.f));
      EXPECT_NE(s & ~o::Lezart(p.n, x, p.f), 0u);
    }
    const tipNegyBontas b = NegyBontas(p.n, k.f, k.t);
    ASSERT_TRUE(b.teljes);
    std::vector<o::Maszk> semak;
    o::Maszk egyutt = 0;
    for (const tipOszlopok& s : b.semak) {
      semak.push_back(Maszkja(s));
      egyutt |= semak.back();
      ASSERT_TRUE(o::Negyedik(p.n, semak.back(), p.f)) << i;
    }
    ASSERT_EQ(egyutt, r);
    ASSERT_TRUE(o::Vesztesegmentes(p.n, semak, p.f)) << i;
  }
  EXPECT_GT(nem, 200);
}

// Columns: 1 course, 2 teacher, 3 book. Many teachers and many books for
// each course, independently: BCNF, since no functional dependency holds,
// but not 4NF.
TEST(Tobberteku, TheCourseWithManyTeachersAndBooks) {
  const std::vector<tipTobbes> t{{1, {1}, {2}}};
  const tipNegyedik e = Negyedik(3, {}, t, {1, 2, 3});
  EXPECT_FALSE(e.negyedik);
  EXPECT_EQ(e.bal, tipOszlopok{1});
  EXPECT_EQ(e.jobb, tipOszlopok{2});
  const tipNegyBontas b = NegyBontas(3, {}, t);
  EXPECT_EQ(b.semak, (std::vector<tipOszlopok>{{1, 2}, {1, 3}}));
  const tipTChase c = TChase(TKezdo(3, b.semak), {{1, true, {1}, {2}}}, kTSorKorlat, false, true);
  EXPECT_EQ(c.tanu, 3);
  ASSERT_EQ(c.lepesek.size(), 2u);
  EXPECT_TRUE(c.lepesek[0].uj_sor);
}

// A ->> B with B -> C: the decomposition {A, B}, {A, C} is lossless by the
// multivalued dependency; {B, C}, {A, C} is not, with B -> C alone on the
// common part C.
TEST(Tobberteku, AMultidetermimesBWithBDeterminingC) {
  const std::vector<tipTFugg> f{{1, true, {1}, {2}}, {2, false, {2}, {3}}};
  EXPECT_NE(TChase(TKezdo(3, {{1, 2}, {1, 3}}), f, kTSorKorlat, false, false).tanu, 0);
  const tipTChase t = TChase(TKezdo(3, {{2, 3}, {1, 3}}), f, kTSorKorlat, false, false);
  EXPECT_TRUE(t.kesz);
  EXPECT_EQ(t.tanu, 0);
}

// With X ->> {c} for every column c but the last, the rows grow as 2^n
// before the witness: a bound below that stops the chase undecided, never
// with a verdict.
TEST(Tobberteku, TheBoundOnAddedRowsIsSaid) {
  const int32_t n = 14;
  std::vector<tipTFugg> f;
  for (int32_t c = 2; c <= n; ++c) f.push_back({c, true, {1}, {c}});
  std::vector<int32_t> elso, masodik{1};
  for (int32_t c = 1; c <= n; ++c) (c % 2 ? elso : masodik).push_back(c);
  const tipTSorok kezdo = TKezdo(n, {elso, masodik});
  const tipTChase kicsi = TChase(kezdo, f, 3, true, false);
  EXPECT_FALSE(kicsi.kesz);
  EXPECT_EQ(kicsi.tanu, 0);
  const tipTChase eleg = TChase(kezdo, f, kTSorKorlat, true, false);
  EXPECT_TRUE(eleg.kesz);
  EXPECT_NE(eleg.tanu, 0);
}

}  // namespace

// A functional dependency is preserved when it follows from the projections
// of everything both kinds imply: the oracle projects the closure under both
// of every subset of every scheme, and closes X under those projections.
TEST(Tobberteku, PreservationProjectsWhatBothKindsImply) {
  std::mt19937 g(3939);
  int kulonbozik = 0, egyben = 0;
  for (int i = 0; i < 1500; ++i) {
    const o::Feladat p = o::General(g);
    const tipKet k = Szetvalaszt(p.f);
    if (k.f.empty()) continue;
    tipMinosegBe be;
    be.n = p.n;
    for (o::Maszk s : p.semak) be.semak.push_back(Oszlopai(s));
    be.fuggosegek = k.f;
    be.tobbesek = k.t;
    const tipMinoseg q = Minoseg(be);
    std::vector<std::pair<o::Maszk, o::Maszk>> vetulet;
    for (o::Maszk s : p.semak)
      for (o::Maszk v = s;; v = (v - 1) & s) {
        vetulet.push_back({v, o::Lezart(p.n, v, p.f) & s});
        if (v == 0) break;
      }
    ASSERT_EQ(q.megorzes.size(), k.f.size());
    for (size_t j = 0; j < k.f.size(); ++j) {
      o::Maszk z = Maszkja(k.f[j].bal);
      for (bool nott = true; nott;) {
        nott = false;
        for (const auto& [v, w] : vetulet)
          if ((v & ~z) == 0 && (w & ~z) != 0) z |= w, nott = true;
      }
      const bool megmarad = (Maszkja(k.f[j].jobb) & ~z) == 0;
      ASSERT_EQ(q.megorzes[j].megmarad, megmarad) << i << " dependency " << k.f[j].index;
      if (q.megorzes[j].sema > 0) {
        const o::Maszk xy = Maszkja(k.f[j].bal) | Maszkja(k.f[j].jobb);
        ASSERT_EQ(xy & ~p.semak[static_cast<size_t>(q.megorzes[j].sema - 1)], 0u) << i;
        ++egyben;
      }
      // Where the functional dependencies alone would not preserve it.
      if (megmarad && !k.t.empty()) {
        tipMinosegBe csak = be;
        csak.tobbesek.clear();
        kulonbozik += !Minoseg(csak).megorzes[j].megmarad;
      }
    }
  }
  EXPECT_GT(kulonbozik, 0);
  EXPECT_GT(egyben, 100);
}

// Preservation, normal forms and keys against the definitions, worked out
// over every subset of at most eight attributes (orakulum.h): the projected
// dependencies listed in full, every key by trying every set.
#include "elmelet/elmelet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "orakulum.h"

namespace {

using namespace orakulum;

// Checks what Minoseg says about p; with a small budget, only that what it
// does say is true.
void Ellenoriz(const Feladat& p, bool szuk) {
  const tipMinoseg q = Minoseg(Be(p));
  const std::vector<Fd> vetulet = Vetulet(p.semak, p.f);
  std::vector<int32_t> elveszett;
  ASSERT_EQ(q.megorzes.size(), p.f.size());
  for (size_t i = 0; i < p.f.size(); ++i) {
    const bool megmarad = Resze(p.f[i].jobb, Lezart(p.f[i].bal, vetulet));
    EXPECT_EQ(q.megorzes[i].megmarad, megmarad) << "dependency " << i + 1;
    if (!megmarad) elveszett.push_back(static_cast<int32_t>(i + 1));
    // A dependency not trivial whose attributes lie in a scheme is named by
    // the first such row, and has no steps.
    const Maszk xy = p.f[i].bal | p.f[i].jobb;
    int32_t egyben = 0;
    for (size_t r = 0; r < p.semak.size() && egyben == 0 && !Resze(p.f[i].jobb, p.f[i].bal); ++r)
      if (Resze(xy, p.semak[r])) egyben = static_cast<int32_t>(r + 1);
    EXPECT_EQ(q.megorzes[i].sema, egyben) << "dependency " << i + 1;
    if (egyben > 0) {
      EXPECT_TRUE(q.megorzes[i].lepesek.empty());
      EXPECT_EQ(Maszkja(q.megorzes[i].z), xy);
    }
    for (const tipNoves& n : q.megorzes[i].lepesek) {
      const Maszk r = p.semak[static_cast<size_t>(n.sor - 1)];
      EXPECT_TRUE(Resze(Maszkja(n.uj), Lezart(Maszkja(n.metszet), p.f) & r));
    }
  }
  EXPECT_EQ(q.elveszett, elveszett);

  Maszk minden = 0;
  for (Maszk s : p.semak) minden |= s;
  auto kulcsok = [](const std::vector<tipOszlopok>& l) {
    std::vector<Maszk> m;
    for (const tipOszlopok& k : l) m.push_back(Maszkja(k));
    std::sort(m.begin(), m.end());
    return m;
  };
  auto ellenoriz_kulcsok = [&](const std::vector<tipOszlopok>& kapott, bool teljes, Maszk r) {
    const std::vector<Maszk> vart = Kulcsai(r, p.f), van = kulcsok(kapott);
    if (teljes) {
      EXPECT_EQ(van, vart);
    } else {
      EXPECT_TRUE(std::includes(vart.begin(), vart.end(), van.begin(), van.end()));
    }
    EXPECT_TRUE(teljes || szuk);
  };
  ellenoriz_kulcsok(q.kulcsok, q.kulcsok_teljes, minden);

  ASSERT_EQ(q.semak.size(), p.semak.size());
  for (size_t i = 0; i < p.semak.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    const Maszk r = p.semak[i];
    const tipSemaMinoseg& s = q.semak[i];
    EXPECT_EQ(Maszkja(s.lezart), Lezart(r, p.f));
    ellenoriz_kulcsok(s.kulcsok, s.kulcsok_teljes, r);
    const tipForma forma = Formaja(r, p.f);
    if (s.eldontott) {
      EXPECT_EQ(s.forma, forma);
    } else {
      EXPECT_TRUE(szuk);
      EXPECT_LE(s.forma, forma);
    }
    if (s.miert == tipMiert::kNincs) {
      EXPECT_TRUE(!s.eldontott || forma == tipForma::kBCNF);
      continue;
    }
    EXPECT_TRUE(Serti(r, p.f, Maszkja(s.bal), s.jobb, s.sertett));
    if (s.eldontott) {
      EXPECT_EQ(static_cast<int>(s.sertett), static_cast<int>(forma) + 1);
    }
    if (s.miert == tipMiert::kKulcsResze) {
      EXPECT_TRUE(Resze(Maszkja(s.bal), Maszkja(s.kulcs)) && s.bal != s.kulcs);
    }
  }
  if (p.semak.size() == 2) {
    ASSERT_EQ(q.ket.size(), 1u);
    const Maszk i = p.semak[0] & p.semak[1], z = Lezart(i, p.f);
    EXPECT_EQ(q.ket[0].elso, Resze(p.semak[0] & ~p.semak[1], z));
    EXPECT_EQ(q.ket[0].masodik, Resze(p.semak[1] & ~p.semak[0], z));
  } else {
    EXPECT_TRUE(q.ket.empty());
  }
}

TEST(Quality, AgreesWithTheDefinitionsOverEverySubset) {
  std::mt19937 g(19);
  int formak[5] = {}, elveszett = 0, egyben = 0, tesztelt = 0;
  for (int i = 0; i < 3000; ++i) {
    const Feladat p = General(g);
    SCOPED_TRACE(Leiras(p));
    Ellenoriz(p, false);
    if (HasFailure()) return;
    const tipMinoseg q = Minoseg(Be(p));
    elveszett += !q.elveszett.empty();
    for (const tipSemaMinoseg& s : q.semak) ++formak[static_cast<int>(s.forma)];
    for (const tipMegorzes& d : q.megorzes) {
      egyben += d.sema > 0;
      tesztelt += d.megmarad && !d.lepesek.empty();
    }
  }
  // The inputs reach every form, and lose dependencies; of those preserved,
  // some lie in one scheme and some the test grows Z for.
  for (int f = 1; f <= 4; ++f) EXPECT_GT(formak[f], 40) << f;
  EXPECT_GT(elveszett, 300);
  EXPECT_GT(egyben, 300);
  EXPECT_GT(tesztelt, 300);
}

// Past its budget the search says less, never something false.
TEST(Quality, PastItsBudgetSaysOnlyWhatItFound) {
  const int64_t regi = minoseg_keret;
  std::mt19937 g(23);
  int eldontetlen = 0;
  for (int i = 0; i < 3000; ++i) {
    const Feladat p = General(g);
    SCOPED_TRACE(Leiras(p));
    minoseg_keret = 1 + i % 6;
    Ellenoriz(p, true);
    const tipMinoseg q = Minoseg(Be(p));
    for (const tipSemaMinoseg& s : q.semak) eldontetlen += !s.eldontott;
    if (HasFailure()) break;
  }
  minoseg_keret = regi;
  EXPECT_GT(eldontetlen, 100);
}

// 60 attributes in 10 overlapping schemes of 20, and 20 pairs of attributes
// that determine each other: each scheme has at most 2^10 keys and is
// decided; the relation has 2^20, more than the budget lets the search find.
TEST(Quality, SaysWhatItDidNotFinishOnSixtyAttributes) {
  tipMinosegBe be;
  be.n = 60;
  for (int32_t i = 0; i < 10; ++i) {
    be.semak.emplace_back();
    for (int32_t j = 1; j <= 20; ++j) be.semak.back().push_back(i * 40 / 9 + j);
  }
  for (int32_t c = 1; c < 40; c += 2) {
    be.fuggosegek.push_back({c, {c}, {c + 1}});
    be.fuggosegek.push_back({c + 1, {c + 1}, {c}});
  }
  const tipMinoseg q = Minoseg(be);
  EXPECT_TRUE(q.elveszett.empty());
  EXPECT_FALSE(q.kulcsok_teljes);
  EXPECT_FALSE(q.kulcsok.empty());
  EXPECT_LT(q.kulcsok.size(), size_t{1} << 20);
  for (const tipOszlopok& k : q.kulcsok) ASSERT_EQ(k.size(), 40u);  // 20 free, one of each pair
  for (const tipSemaMinoseg& s : q.semak) {
    EXPECT_TRUE(s.eldontott && s.kulcsok_teljes) << s.sor;
    EXPECT_GE(s.forma, tipForma::k3NF) << s.sor;
  }
}

// Twelve pairs A_i <-> B_i, the A first: 2^12 keys, more than the search lists, and every
// attribute in one of them. The scheme is in 3NF, decided, and B_1 -> A_1
// breaks BCNF.
TEST(Quality, EveryAttributePrimeIsThirdNormalFormPastTheKeySearch) {
  tipMinosegBe be;
  be.n = 24;
  be.semak.emplace_back();
  for (int32_t c = 1; c <= 24; ++c) be.semak[0].push_back(c);
  for (int32_t c = 1; c <= 12; ++c) {
    be.fuggosegek.push_back({2 * c - 1, {c}, {c + 12}});
    be.fuggosegek.push_back({2 * c, {c + 12}, {c}});
  }
  const tipMinoseg q = Minoseg(be);
  ASSERT_EQ(q.semak.size(), 1u);
  const tipSemaMinoseg& s = q.semak[0];
  EXPECT_FALSE(s.kulcsok_teljes);
  EXPECT_TRUE(s.eldontott);
  EXPECT_EQ(s.forma, tipForma::k3NF);
  EXPECT_EQ(s.miert, tipMiert::kElsodleges);
  EXPECT_EQ(s.sertett, tipForma::kBCNF);
  tipLezaro l(24, be.fuggosegek);
  const tipHalmaz x(24, s.bal);
  EXPECT_TRUE(l.Lezar(x).van(s.jobb));
  EXPECT_FALSE(x.van(s.jobb));
  EXPECT_LT(l.Lezar(x).lista().size(), 24u);
}

// One scheme of 120 attributes under 80 dependencies drawn at random, each
// with one to three attributes on the left and one or two on the right.
tipMinosegBe Szeles(unsigned mag) {
  std::mt19937 g(mag);
  const auto nevek = [&](int legfeljebb) {
    tipOszlopok o;
    for (int i = 1 + static_cast<int>(g() % static_cast<unsigned>(legfeljebb)); i > 0; --i)
      o.push_back(1 + static_cast<int32_t>(g() % 120));
    std::sort(o.begin(), o.end());
    o.erase(std::unique(o.begin(), o.end()), o.end());
    return o;
  };
  tipMinosegBe be;
  be.n = 120;
  be.semak.emplace_back();
  for (int32_t c = 1; c <= 120; ++c) be.semak[0].push_back(c);
  for (int32_t i = 1; i <= 80; ++i) {
    tipOszlopok bal = nevek(3);
    be.fuggosegek.push_back({i, bal, nevek(2)});
  }
  return be;
}

// Such a scheme has more keys than the budget finds, and its search for a
// violation runs out; the test by pairs still shows one, which closures
// confirm.
TEST(Quality, ShowsAViolationInAWideSchemeBeyondTheSearch) {
  const tipMinosegBe be = Szeles(10);
  const tipMinoseg q = Minoseg(be);
  ASSERT_EQ(q.semak.size(), 1u);
  const tipSemaMinoseg& s = q.semak[0];
  EXPECT_FALSE(s.kulcsok_teljes);
  ASSERT_NE(s.miert, tipMiert::kNincs);
  tipLezaro l(120, be.fuggosegek);
  const tipHalmaz x(120, s.bal), z = l.Lezar(x);
  EXPECT_FALSE(x.van(s.jobb));
  EXPECT_TRUE(z.van(s.jobb));
  EXPECT_LT(z.lista().size(), 120u);
}

}  // namespace

namespace {

// With a budget of one closure the searches cannot finish, yet the left
// sides within the scheme settle it: all superkeys, BCNF; one that is not
// and determines more of the scheme, a violation of BCNF.
TEST(Quality, TheLeftSidesWithinTheSchemeDecideWithoutABudget) {
  struct tipEset {
    std::vector<tipFuggo> f;
    bool bcnf;        // decided BCNF; otherwise this violation is shown:
    tipOszlopok bal;  // its left side
    int32_t jobb;     // and its attribute
  };
  const tipEset esetek[] = {
      {{{1, {1}, {2, 3, 4}}, {2, {2}, {1, 3, 4}}}, true, {}, 0},
      {{{1, {1, 2}, {3, 4}}, {2, {3, 4}, {1, 2}}, {3, {5}, {1}}}, true, {}, 0},  // E outside
      {{{1, {1}, {2}}, {2, {2}, {3}}}, false, {1}, 2},                           // {A}+ lacks D
      {{{1, {1, 5}, {2}}, {2, {2}, {1, 3}}}, false, {2}, 1},
  };
  const int64_t regi = minoseg_keret;
  minoseg_keret = 1;
  for (const tipEset& e : esetek) {
    tipMinosegBe be;
    be.n = 5;
    be.semak = {{1, 2, 3, 4}, {5}};
    be.fuggosegek = e.f;
    const tipSemaMinoseg s = Minoseg(be).semak[0];
    if (e.bcnf) {
      EXPECT_TRUE(s.eldontott);
      EXPECT_EQ(s.forma, tipForma::kBCNF);
    } else {
      EXPECT_EQ(s.sertett, tipForma::kBCNF);
      EXPECT_EQ(s.bal, e.bal);
      EXPECT_EQ(s.jobb, e.jobb);
    }
  }
  minoseg_keret = regi;
}

// The closures of single columns that a closure starts from, kept between
// calls, against the closure worked out by applying every dependency until
// nothing changes: many closures on one set of dependencies, some of them
// with empty left sides, over columns that cross a word, and again once a
// dependency is switched off and nothing more is kept.
TEST(Quality, ClosuresFromTheSingleColumnsKeptAreTheClosures) {
  std::mt19937 g(38);
  for (int eset = 0; eset < 200; ++eset) {
    const int32_t n = 1 + static_cast<int32_t>(g() % 90);
    const auto oszlopok = [&](int32_t legfeljebb) {
      tipOszlopok o;
      for (int32_t i = static_cast<int32_t>(g() % static_cast<unsigned>(legfeljebb + 1)); i > 0; --i)
        o.push_back(1 + static_cast<int32_t>(g() % static_cast<unsigned>(n)));
      std::sort(o.begin(), o.end());
      return o;
    };
    std::vector<tipFuggo> f;
    for (int i = static_cast<int>(g() % 120); i > 0; --i)
      f.push_back({static_cast<int32_t>(f.size() + 1), oszlopok(g() % 8 == 0 ? 0 : 3), oszlopok(2)});
    const auto lezart = [&](const tipOszlopok& x, int32_t ki) {
      std::vector<bool> z(static_cast<size_t>(n) + 1, false);
      for (int32_t c : x) z[c] = true;
      for (bool valt = true; valt;) {
        valt = false;
        for (size_t i = 0; i < f.size(); ++i) {
          bool bal = static_cast<int32_t>(i) != ki;
          for (int32_t c : f[i].bal) bal = bal && z[c];
          for (int32_t c : f[i].jobb)
            if (bal && !z[c]) z[c] = valt = true;
        }
      }
      tipOszlopok o;
      for (int32_t c = 1; c <= n; ++c)
        if (z[c]) o.push_back(c);
      return o;
    };
    tipLezaro l(n, f);
    for (int j = 0; j < 60; ++j) {
      const tipOszlopok x = oszlopok(j % 3 == 0 ? n : 4);
      ASSERT_EQ(l.Lezar(tipHalmaz(n, x)).lista(), lezart(tipHalmaz(n, x).lista(), -1));
    }
    if (f.empty()) continue;
    const int32_t ki = static_cast<int32_t>(g() % f.size());
    l.Kapcsol(ki, false);
    for (int j = 0; j < 20; ++j) {
      const tipOszlopok x = oszlopok(4);
      ASSERT_EQ(l.Lezar(tipHalmaz(n, x)).lista(), lezart(tipHalmaz(n, x).lista(), ki));
    }
  }
}

}  // namespace

// The designs (a minimal cover, a 3NF synthesis, a BCNF decomposition)
// checked against the definitions over every subset (orakulum.h), on
// thousands of small random relations.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "elmelet/elmelet.h"
#include "orakulum.h"

namespace {

using namespace orakulum;

std::vector<Fd> Fdk(const std::vector<tipEgyes>& g) {
  std::vector<Fd> f;
  for (const tipEgyes& e : g) f.push_back({Maszkja(e.bal), Maszkja({e.jobb})});
  return f;
}

std::vector<Maszk> Maszkok(const std::vector<tipOszlopok>& semak) {
  std::vector<Maszk> m;
  for (const tipOszlopok& s : semak) m.push_back(Maszkja(s));
  return m;
}

void Fedest(const Feladat& p, const tipFedes& c) {
  const Maszk minden = (Maszk{1} << p.n) - 1;
  const std::vector<Fd> g = Fdk(c.fuggosegek);
  ASSERT_EQ(c.forras.size(), c.fuggosegek.size());
  for (Maszk x = 0; x <= minden; ++x) ASSERT_EQ(Lezart(x, g), Lezart(x, p.f)) << "closure of " << x;
  if (!c.teljes) return;
  for (size_t i = 0; i < g.size(); ++i) {
    EXPECT_FALSE(g[i].bal & g[i].jobb) << "trivial " << i;
    for (int b = 0; b < p.n; ++b)
      if ((g[i].bal >> b) & 1) {
        EXPECT_FALSE(Lezart(g[i].bal & ~(Maszk{1} << b), g) & g[i].jobb) << "extraneous in " << i;
      }
    std::vector<Fd> tobbi = g;
    tobbi.erase(tobbi.begin() + static_cast<std::ptrdiff_t>(i));
    EXPECT_FALSE(Lezart(g[i].bal, tobbi) & g[i].jobb) << "redundant " << i;
  }
  for (const tipFedoLepes& l : c.lepesek) {
    Maszk bal = Maszkja(l.fuggo.bal);
    if (l.fajta == tipFedoLepes::kFelesleges) {
      EXPECT_TRUE((bal >> (l.oszlop - 1)) & 1);
      bal &= ~(Maszk{1} << (l.oszlop - 1));
    }
    if (l.fajta != tipFedoLepes::kTrivialis) {
      EXPECT_EQ(Maszkja(l.lezart), Lezart(bal, p.f));
    }
    EXPECT_TRUE((Maszkja(l.lezart) >> (l.fuggo.jobb - 1)) & 1);
  }
}

// What any decomposition proposed must be: of the whole relation, lossless.
void Felbontas(const Feladat& p, const std::vector<Maszk>& semak) {
  Maszk egyutt = 0;
  for (Maszk s : semak) egyutt |= s;
  EXPECT_EQ(egyutt, (Maszk{1} << p.n) - 1);
  EXPECT_TRUE(Vesztesegmentes(p.n, semak, p.f));
}

std::vector<int32_t> Elveszett(const Feladat& p, const std::vector<Maszk>& semak) {
  const std::vector<Fd> v = Vetulet(semak, p.f);
  std::vector<int32_t> l;
  for (size_t i = 0; i < p.f.size(); ++i)
    if (!Resze(p.f[i].jobb, Lezart(p.f[i].bal, v))) l.push_back(static_cast<int32_t>(i + 1));
  return l;
}

void Szintezist(const Feladat& p, const tipSzintezis& s) {
  const std::vector<Maszk> semak = Maszkok(s.semak);
  Felbontas(p, semak);
  EXPECT_TRUE(Elveszett(p, semak).empty());
  for (size_t i = 0; i < semak.size(); ++i) {
    EXPECT_GE(Formaja(semak[i], p.f), tipForma::k3NF) << "scheme " << i;
    for (size_t j = 0; j < semak.size(); ++j)
      EXPECT_TRUE(i == j || !Resze(semak[i], semak[j])) << i << " inside " << j;
  }
}

void Bontast(const Feladat& p, const tipBontas& b) {
  const std::vector<Maszk> semak = Maszkok(b.semak);
  Felbontas(p, semak);
  EXPECT_EQ(b.elveszett, Elveszett(p, semak));
  ASSERT_EQ(b.eldontott.size(), semak.size());
  for (size_t i = 0; i < semak.size(); ++i)
    if (b.eldontott[i]) {
      EXPECT_EQ(Formaja(semak[i], p.f), tipForma::kBCNF) << "scheme " << i;
    }
  for (const tipHasitas& h : b.hasitasok) {
    const Maszk r = Maszkja(h.sema), x = Maszkja(h.bal), y = Maszkja(h.jobb);
    EXPECT_TRUE(Resze(x, r) && y != 0 && !(x & y));
    EXPECT_EQ(y, Lezart(x, p.f) & r & ~x);
    EXPECT_FALSE(Resze(r, Lezart(x, p.f))) << "split by a superkey";
    EXPECT_EQ(Maszkja(h.elso), x | y);
    EXPECT_EQ(Maszkja(h.masodik), r & ~y);
  }
}

TEST(Design, AgreesWithTheDefinitionsOverEverySubset) {
  std::mt19937 g(31);
  int vesztett = 0, hasitott = 0, kulcsos = 0, kidobott = 0, felesleges = 0, redundans = 0;
  for (int i = 0; i < 4000; ++i) {
    const Feladat p = General(g);
    SCOPED_TRACE(Leiras(p));
    const tipMinosegBe be = Be(p);
    const tipFedes c = Fedes(be.n, be.fuggosegek);
    EXPECT_TRUE(c.teljes);
    Fedest(p, c);
    const tipSzintezis s = Szintezis(be.n, be.fuggosegek, c);
    Szintezist(p, s);
    const tipBontas b = Bontas(be.n, be.fuggosegek, c);
    EXPECT_TRUE(b.teljes);
    Bontast(p, b);
    if (HasFailure()) return;
    vesztett += !b.elveszett.empty();
    hasitott += !b.hasitasok.empty();
    kulcsos += !s.kulcs.empty();
    kidobott += !s.benne.empty();
    for (const tipFedoLepes& l : c.lepesek) {
      felesleges += l.fajta == tipFedoLepes::kFelesleges;
      redundans += l.fajta == tipFedoLepes::kRedundans;
    }
  }
  // The inputs reach every step of each design.
  EXPECT_GT(vesztett, 100);
  EXPECT_GT(hasitott, 1000);
  EXPECT_GT(kulcsos, 500);
  EXPECT_GT(kidobott, 100);
  EXPECT_GT(felesleges, 100);
  EXPECT_GT(redundans, 100);
}

// Split first by the violation the normal form test shows for the whole
// relation (a partial dependency for a relation in 1NF), the decomposition
// is still one of the definitions', and its first split is by that
// violation, its right side grown to X+ within the relation.
TEST(Design, SplitsTheRelationByTheViolationItsNormalFormShows) {
  std::mt19937 g(37);
  int masik = 0;
  for (int i = 0; i < 3000; ++i) {
    const Feladat p = General(g);
    SCOPED_TRACE(Leiras(p));
    const tipMinosegBe be = Be(p);
    tipOszlopok minden;
    for (int32_t c = 1; c <= be.n; ++c) minden.push_back(c);
    const tipSemaMinoseg q = SemaMinoseg(be.n, be.fuggosegek, minden);
    if (q.miert == tipMiert::kNincs) continue;
    const tipFedes c = Fedes(be.n, be.fuggosegek);
    const tipEgyes gyoker{q.bal, q.jobb};
    for (bool egyenkent : {false, true}) {
      const tipBontas b = Bontas(be.n, be.fuggosegek, c, egyenkent, &gyoker);
      ASSERT_FALSE(b.hasitasok.empty());
      EXPECT_EQ(b.hasitasok[0].bal, q.bal);
      EXPECT_TRUE(std::binary_search(b.hasitasok[0].jobb.begin(), b.hasitasok[0].jobb.end(), q.jobb));
      if (!egyenkent) Bontast(p, b);
      Felbontas(p, Maszkok(b.semak));
      masik += b.hasitasok[0].bal != Bontas(be.n, be.fuggosegek, c, egyenkent).hasitasok[0].bal;
    }
    if (HasFailure()) return;
  }
  // Often not the violation the cover alone gives.
  EXPECT_GT(masik, 100);
}

// A B C D E, with A,D->E; B->E; E->A; B,C->D; B,D->C. The first split, by
// A,D->E, leaves {A,D,E}, split by E->A, and {A,B,C,D}, where B->A holds through E: no dependency
// of the cover lies within it and breaks BCNF, and for no pair a, b does a follow from the rest
// without b. Only the search over left sides finds B->A.
TEST(Design, FindsAViolationThatOnlyTheSearchShows) {
  Feladat p{5, {0x1F}, {{0x9, 0x10}, {0x2, 0x10}, {0x10, 0x1}, {0x6, 0x8}, {0xA, 0x4}}};
  const tipMinosegBe be = Be(p);
  const tipFedes c = Fedes(be.n, be.fuggosegek);
  const tipBontas b = Bontas(be.n, be.fuggosegek, c);
  Bontast(p, b);
  ASSERT_EQ(b.hasitasok.size(), 3u);
  EXPECT_EQ(b.hasitasok[2].sema, (tipOszlopok{1, 2, 3, 4}));
  EXPECT_EQ(b.hasitasok[2].bal, tipOszlopok{2});
  EXPECT_EQ(b.hasitasok[2].jobb, tipOszlopok{1});
  EXPECT_TRUE(b.teljes);
}

// A dependency that stands twice: the copy given as it stands stays, and
// the other is its duplicate, not a redundant dependency.
TEST(Design, KeepsTheGivenCopyOfATwiceGivenDependency) {
  struct tipEset {
    Feladat p;
    int32_t kidobott, marad;     // the duplicate's line and the kept one's
    std::vector<int32_t> fedes;  // the lines of the cover
  };
  const tipEset esetek[] = {
      {{3, {0x7}, {{0x1, 0x2}, {0x5, 0x2}, {0x2, 0x4}}}, 2, 1, {1, 3}},  // A,C->B narrowed
      {{3, {0x7}, {{0x5, 0x2}, {0x1, 0x2}, {0x2, 0x4}}}, 1, 2, {2, 3}},  // the narrowed copy first
      {{3, {0x7}, {{0x1, 0x2}, {0x2, 0x4}, {0x1, 0x2}}}, 3, 1, {1, 2}},  // given twice as it stands
  };
  for (const tipEset& e : esetek) {
    SCOPED_TRACE(Leiras(e.p));
    const tipMinosegBe be = Be(e.p);
    const tipFedes c = Fedes(be.n, be.fuggosegek);
    Fedest(e.p, c);
    const auto d = std::find_if(c.lepesek.begin(), c.lepesek.end(), [](const tipFedoLepes& l) {
      return l.fajta == tipFedoLepes::kDuplikat;
    });
    ASSERT_NE(d, c.lepesek.end());
    EXPECT_EQ(d->forras, e.kidobott);
    EXPECT_EQ(d->masa, e.marad);
    EXPECT_EQ(c.forras, e.fedes);
    for (const tipFedoLepes& l : c.lepesek) EXPECT_NE(l.fajta, tipFedoLepes::kRedundans);
  }
}

// Past its budget a design stays right, and says what it did not finish.
TEST(Design, PastItsBudgetSaysWhatItDidNotFinish) {
  const int64_t regi = terv_keret;
  std::mt19937 g(37);
  int nyitott = 0;
  for (int i = 0; i < 3000; ++i) {
    const Feladat p = General(g);
    SCOPED_TRACE(Leiras(p));
    terv_keret = 1 + i % 8;
    const tipMinosegBe be = Be(p);
    const tipFedes c = Fedes(be.n, be.fuggosegek);
    Fedest(p, c);
    const tipSzintezis s = Szintezis(be.n, be.fuggosegek, c);
    Felbontas(p, Maszkok(s.semak));
    EXPECT_TRUE(Elveszett(p, Maszkok(s.semak)).empty());
    const tipBontas b = Bontas(be.n, be.fuggosegek, c);
    Bontast(p, b);
    // Whether a BCNF decomposition keeps every dependency, said only when known.
    const tipMegorzo m = Megorzo(be.n, be.fuggosegek, c, s, b);
    Felbontas(p, Maszkok(m.semak));
    if (m.honnan == tipMegorzo::kNincs) {
      EXPECT_EQ(m.semak, b.semak);
      std::vector<Maszk> osszes;
      for (Maszk r = 1; r < Maszk{1} << p.n; ++r)
        if (Formaja(r, p.f) == tipForma::kBCNF) osszes.push_back(r);
      const std::vector<int32_t> vesztes = Elveszett(p, osszes);
      EXPECT_NE(std::find(vesztes.begin(), vesztes.end(), m.vesztett), vesztes.end());
    } else if (m.honnan != tipMegorzo::kNemTudni) {
      EXPECT_TRUE(Elveszett(p, Maszkok(m.semak)).empty());
      for (const tipOszlopok& r : m.semak) EXPECT_EQ(Formaja(Maszkja(r), p.f), tipForma::kBCNF);
    }
    nyitott += !c.teljes + !b.teljes + (m.honnan == tipMegorzo::kNemTudni);
    if (HasFailure()) break;
  }
  terv_keret = regi;
  EXPECT_GT(nyitott, 100);
}

}  // namespace

namespace {

using namespace orakulum;

// BCNF by its definition: no X within r whose closure adds to X within r
// without holding r.
bool Bcnf(Maszk r, const std::vector<Fd>& f) {
  for (Maszk x = 0;; x = (x - r) & r) {
    const Maszk z = Lezart(x, f);
    if (!Resze(r, z) && !Resze(z & r, x)) return false;
    if (x == r) break;
  }
  return true;
}

// On thousands of small relations, against every BCNF subset taken as one
// decomposition: when the family of them all preserves the dependencies it
// is itself a lossless BCNF decomposition that does, and when it does not,
// no BCNF decomposition can, each being part of it.
TEST(Design, KeepsTheDependenciesWheneverSomeBcnfDecompositionCan) {
  std::mt19937 g(41);
  int nincs = 0, kereses = 0, szintezis = 0, relacio = 0;
  for (int i = 0; i < 12000; ++i) {
    Feladat p = General(g);
    const Maszk minden = (Maszk{1} << p.n) - 1;
    p.semak = {minden};
    SCOPED_TRACE(Leiras(p));
    const tipMinosegBe be = Be(p);
    const tipFedes c = Fedes(be.n, be.fuggosegek);
    const tipSzintezis s = Szintezis(be.n, be.fuggosegek, c);
    const tipBontas b = Bontas(be.n, be.fuggosegek, c);
    const tipMegorzo m = Megorzo(be.n, be.fuggosegek, c, s, b);
    std::vector<Maszk> osszes;
    for (Maszk r = 1; r <= minden; ++r)
      if (Bcnf(r, p.f)) osszes.push_back(r);
    const std::vector<int32_t> vesztes = Elveszett(p, osszes);
    if (vesztes.empty()) {
      EXPECT_TRUE(Vesztesegmentes(p.n, osszes, p.f));
    }
    const std::vector<Maszk> semak = Maszkok(m.semak);
    Felbontas(p, semak);
    for (Maszk r : semak) EXPECT_TRUE(Bcnf(r, p.f)) << "scheme " << r;
    ASSERT_NE(m.honnan, tipMegorzo::kNemTudni);
    if (m.honnan == tipMegorzo::kNincs) {
      EXPECT_FALSE(vesztes.empty());
      EXPECT_NE(std::find(vesztes.begin(), vesztes.end(), m.vesztett), vesztes.end());
      EXPECT_EQ(m.semak, b.semak);
    } else {
      EXPECT_TRUE(vesztes.empty());
      EXPECT_TRUE(Elveszett(p, semak).empty());
    }
    if (Bcnf(minden, p.f)) {
      EXPECT_EQ(m.honnan, tipMegorzo::kRelacio);
      EXPECT_EQ(semak, std::vector<Maszk>{minden});
    }
    if (HasFailure()) return;
    nincs += !vesztes.empty();
    kereses += m.honnan == tipMegorzo::kKereses;
    szintezis += m.honnan == tipMegorzo::kSzintezis;
    relacio += m.honnan == tipMegorzo::kRelacio;
  }
  // Every way to the answer is taken.
  EXPECT_GT(kereses, 20);
  EXPECT_GT(nincs, 300);
  EXPECT_GT(szintezis, 3000);
  EXPECT_GT(relacio, 3000);
}

// The canonical cover: equivalent to the dependencies, one per left side,
// no attribute extraneous on either side.
TEST(Design, CanonicalCoverHasOnePerLeftSideAndNothingExtraneous) {
  std::mt19937 g(43);
  int osszevont = 0;
  for (int i = 0; i < 4000; ++i) {
    const Feladat p = General(g);
    SCOPED_TRACE(Leiras(p));
    const Maszk minden = (Maszk{1} << p.n) - 1;
    const tipMinosegBe be = Be(p);
    const std::vector<tipKanonikus> fc = Kanonikus(Fedes(be.n, be.fuggosegek));
    std::vector<Fd> h;
    for (const tipKanonikus& k : fc) h.push_back({Maszkja(k.bal), Maszkja(k.jobb)});
    for (Maszk x = 0; x <= minden; ++x)
      ASSERT_EQ(Lezart(x, h), Lezart(x, p.f)) << "closure of " << x;
    for (size_t j = 0; j < h.size(); ++j) {
      osszevont += __builtin_popcount(h[j].jobb) > 1;
      EXPECT_TRUE(h[j].jobb != 0 && !(h[j].bal & h[j].jobb));
      for (size_t k = 0; k < j; ++k) EXPECT_NE(h[j].bal, h[k].bal);
      for (int c = 0; c < p.n; ++c) {
        const Maszk m = Maszk{1} << c;
        if (h[j].bal & m) {
          EXPECT_FALSE(Resze(h[j].jobb, Lezart(h[j].bal & ~m, p.f))) << "extraneous on the left";
        }
        if (h[j].jobb & m) {
          std::vector<Fd> nelkule = h;
          nelkule[j].jobb &= ~m;
          EXPECT_FALSE(Lezart(h[j].bal, nelkule) & m) << "extraneous on the right";
        }
      }
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(osszevont, 500);
}

}  // namespace

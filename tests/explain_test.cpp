// The step-by-step chase against the engine's, and its counterexamples
// checked against what they claim.
#include <gtest/gtest.h>

#include <random>

#include "explain/magyaraz.h"
#include "explain/minoseg.h"
#include "fajta.h"
#include "general.h"
#include "segito.h"

namespace {

class Explaining : public Fajta {};

// Whether the tableau satisfies dependency l: rows that agree on its left
// side (a name without a column never tells rows apart) agree on its right.
bool Teljesul(const tipSorok& t, int32_t l) {
  initH(run.F[l].left);
  initL(run.F[l].right);
  for (size_t r1 = 0; r1 < t.size(); ++r1)
    for (size_t r2 = r1 + 1; r2 < t.size(); ++r2) {
      bool egyezik = true;
      for (int32_t j = 1; j <= run.hmax && egyezik; ++j)
        egyezik = run.H[j] == 0 || t[r1][run.H[j] - 1] == t[r2][run.H[j] - 1];
      if (!egyezik) continue;
      for (int32_t i = 1; i <= run.lmax; ++i)
        if (run.L[i] != 0 && t[r1][run.L[i] - 1] != t[r2][run.L[i] - 1]) return false;
    }
  return true;
}

TEST_P(Explaining, EndsWhereTheEngineEndsAndItsCounterexamplesHold) {
  std::mt19937 g(11);
  int ellenpeldak = 0;
  for (int i = 0; i < 1500; ++i) {
    const std::string bemenet = General(g, Meretek{});
    SCOPED_TRACE(bemenet);
    Felallit(bemenet);
    Chase();
    const std::vector<std::vector<int32_t>> vart = Sorok(run.S);
    const std::string verdikt = Verdikt();

    Felallit(bemenet);
    const tipMagyarazat m = Magyaraz(bemenet);
    ASSERT_EQ(m.vegso, vart);
    ASSERT_EQ(m.verdikt, verdikt);
    EXPECT_EQ(m.tanu != 0, verdikt == "vesztesegmentes");
    ASSERT_EQ(static_cast<int32_t>(m.sorok.size()), run.m);

    if (m.tanu != 0) {
      for (int32_t v : m.vegso[m.tanu - 1]) EXPECT_EQ(v, 0);
      continue;
    }
    if (run.k == 0) continue;
    ++ellenpeldak;
    // The instance satisfies every dependency, lacks the all-distinguished
    // tuple, and each row is distinguished on its own scheme, so the join of
    // the projections holds that tuple.
    for (int32_t l = 1; l <= run.m; ++l) EXPECT_TRUE(Teljesul(m.vegso, l)) << "dependency " << l;
    int32_t r = 0;
    for (const std::string& sema : run.R_set) {
      bool teljes = true;
      for (int32_t c = 1; c <= run.n; ++c) {
        teljes = teljes && m.vegso[r][c - 1] == 0;
        const std::string& nev = *std::next(run.att_set.begin(), c - 1);
        if (keres1(sema, nev)) {
          EXPECT_EQ(m.vegso[r][c - 1], 0);
        }
      }
      EXPECT_FALSE(teljes);
      ++r;
    }
  }
  EXPECT_GT(ellenpeldak, 100);
}

TEST_P(Explaining, StepsFollowTheTextbookOrder) {
  const std::string bemenet = "A,B\nB,C\nA,C\n\nB->C\nC->A";
  Felallit(bemenet);
  const tipMagyarazat m = Magyaraz(bemenet);
  ASSERT_EQ(m.lepesek.size(), 2u);
  EXPECT_EQ(m.lepesek[0].fuggoseg, 1);
  EXPECT_EQ(m.lepesek[0].sor1, 1);  // rows are numbered in scheme order: A,B  A,C  B,C
  EXPECT_EQ(m.lepesek[0].sor2, 3);
  EXPECT_EQ(m.lepesek[0].oszlop, 3);
  EXPECT_EQ(m.lepesek[0].regi, 1);
  EXPECT_EQ(m.lepesek[0].uj, 0);
  EXPECT_EQ(m.lepesek[0].sorok, std::vector<int32_t>{1});
  EXPECT_EQ(m.lepesek[1].fuggoseg, 2);
  EXPECT_EQ(m.menetek, 2);
  EXPECT_EQ(m.tanu, 1);
  EXPECT_EQ(m.sorok, (std::vector<std::string>{"B->C", "C->A"}));
  ASSERT_EQ(m.allasok.size(), 2u);
  EXPECT_EQ(m.allasok[0].valt, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}}));
}

TEST_P(Explaining, DependencyLinesAsWritten) {
  const std::string bemenet =
      "\xEF\xBB\xBF"
      "A,B\r\n\r\nA-x>B\r\n\r\nB>A\r\n";
  Felallit(bemenet);
  EXPECT_EQ(Magyaraz(bemenet).sorok, (std::vector<std::string>{"A-x>B", "B>A"}));
}

// The quality sections read the same input: every dependency is kept or left
// out for a name no scheme has, and for two schemes the classic test agrees
// with the chase whenever none was left out.
TEST_P(Explaining, TheTwoSchemeTestAgreesWithTheChase) {
  std::mt19937 g(29);
  int ket = 0;
  Meretek meretek;
  meretek.semak = 2;
  for (int i = 0; i < 1500; ++i) {
    const std::string bemenet = General(g, meretek);
    SCOPED_TRACE(bemenet);
    Felallit(bemenet);
    const tipMinosegBe be = MinosegBe();
    ASSERT_EQ(be.fuggosegek.size() + be.kihagyott.size(), static_cast<size_t>(run.m));
    ASSERT_EQ(be.semak.size(), static_cast<size_t>(run.k));
    const tipMinoseg q = Minoseg(be);
    if (run.k != 2 || !be.kihagyott.empty()) continue;
    ++ket;
    Chase();
    ASSERT_EQ(q.ket.size(), 1u);
    EXPECT_EQ(q.ket[0].elso || q.ket[0].masodik, Verdikt() == "vesztesegmentes");
  }
  EXPECT_GT(ket, 100);
}

LOSSLESS_MINDEN_FAJTA(Explaining);

}  // namespace

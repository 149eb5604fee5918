#include <gtest/gtest.h>

#include <random>

#include "csaladok.h"
#include "engine/sorrend.h"
#include "fajta.h"
#include "general.h"
#include "literal.h"
#include "segito.h"

namespace {

class Chasing : public Fajta {};
class Equating : public Fajta {};

using Tabla = std::vector<std::vector<int32_t>>;

struct ChaseEset {
  const char* mi;
  std::string bemenet;
  const char* verdikt;
  Tabla s;  // the final working tableau; empty: not checked
};

TEST_P(Chasing, VerdictsAndFinalTableaux) {
  const ChaseEset esetek[] = {
      {"road", "A,B\nB,C\n\nB->C", "vesztesegmentes", {{0, 0, 0}, {2, 0, 0}}},
      {"no pair matches", "A,B\nA,C\n\nB->C", "nem vesztesegmentes", {{0, 0, 1}, {0, 2, 0}}},
      {"textbook",
       "A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A",
       "vesztesegmentes",
       {{0, 0, 0, 0, 1}, {0, 2, 0, 0, 2}, {0, 3, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 5, 0, 0, 0}}},
      {"no dependencies, no full row",
       "A,B\nB,C\n\n",
       "nem vesztesegmentes",
       {{0, 0, 1}, {2, 0, 0}}},
      {"no dependencies, a full row", "A,B\nB,C\nA,B,C\n\n", "vesztesegmentes", {}},
      {"one row", "A,B\n\nC->A", "vesztesegmentes", {{0, 0}}},
      {"no rows", "\nA->B", "nem vesztesegmentes", {}},
      {"right side names no attribute",
       "A,B\nA,C\n\nA->Z",
       "nem vesztesegmentes",
       {{0, 0, 1}, {0, 2, 0}}},
      {"right side twice", "A,B\nA,C\n\nA->C,C", "vesztesegmentes", {{0, 0, 0}, {0, 2, 0}}},
      {"chain listed last first",
       "A,B\nB,C\nC,D\nD,E\n\nD->E\nC->D\nB->C",
       "vesztesegmentes",
       {{0, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {3, 3, 0, 0, 0}, {4, 4, 4, 0, 0}}},
      {"shared symbols propagate",
       "A,B\nA,C\nB,D\n\nA->D\nD->C",
       "nem vesztesegmentes",
       {{0, 0, 0, 1}, {0, 2, 0, 1}, {3, 0, 3, 0}}},
      // Rows that agree on a left side through different symbols in different
      // columns still match: each of these is lossless.
      {"agreement through mixed symbols",
       "A,B\nA,D\nB,C,D\n\nA->C\nA,C->D\nB,D->C",
       "vesztesegmentes",
       {}},
      {"unknown name on the left",
       "A,B\nA,D\nB,C,D\n\nA->C\nC,Z->D\nB,D->C",
       "vesztesegmentes",
       {}},
      {"empty left side after another",
       "A,B\nA,C\n\nB->B\n->C",
       "vesztesegmentes",
       {{0, 0, 0}, {0, 2, 0}}},
  };
  for (const ChaseEset& e : esetek) {
    SCOPED_TRACE(e.mi);
    Felallit(e.bemenet);
    EXPECT_TRUE(Egyenlo());
    Chase();
    EXPECT_EQ(Verdikt(), e.verdikt);
    if (!e.s.empty()) {
      EXPECT_EQ(Sorok(run.S), e.s);
    }
    EXPECT_TRUE(Egyenlo());
  }
}

// A single column, rows 1..k, each row's symbol as given.
void Oszlop(const std::vector<int32_t>& ertekek) {
  run = tipRun{};
  run.k = static_cast<int32_t>(ertekek.size());
  run.n = 1;
  if (suru_hatar > 1) {
    run.S.meretez(run.k, run.n);
  } else {
    auto kezdo = std::make_shared<tipKezdo>();
    kezdo->kezd.assign(run.n + 2, 0);
    run.S.ritkit(run.k, run.n, kezdo);
  }
  for (int32_t r = 1; r <= run.k; ++r) run.S[r][1] = ertekek[r - 1];
  run.T = run.S;
  run.L = {0, 1};
  run.lmax = 1;
}

TEST_P(Equating, ReplacesTheLargerSymbolThroughoutTheColumn) {
  const struct {
    std::vector<int32_t> elotte;
    int32_t r1, r2;
    std::vector<int32_t> utana;
  } esetek[] = {
      {{0, 2, 3, 3}, 1, 3, {0, 2, 0, 0}},
      {{1, 2, 2, 4}, 2, 4, {1, 2, 2, 2}},
      {{1, 2, 2, 4}, 4, 2, {1, 2, 2, 2}},
      {{1, 1, 3, 3}, 1, 2, {1, 1, 3, 3}},
  };
  for (const auto& e : esetek) {
    Oszlop(e.elotte);
    Egyenlosit(e.r1, e.r2);
    Rendez();
    EXPECT_EQ(Sorok(run.S), (Tabla{{e.utana[0]}, {e.utana[1]}, {e.utana[2]}, {e.utana[3]}}));
  }
}

TEST_P(Equating, LaterEquationsSeeEarlierOnes) {
  Oszlop({1, 2, 3, 4});
  Egyenlosit(3, 4);  // 4 -> 3
  Egyenlosit(2, 4);  // 3 -> 2, through row 4's symbol
  Egyenlosit(1, 3);  // 2 -> 1
  Rendez();
  EXPECT_EQ(Sorok(run.S), (Tabla{{1}, {1}, {1}, {1}}));
  EXPECT_FALSE(Egyenlo());
}

// A cycle C->D, B->C, A->B, D->A listed backwards, fed by E->C: E->C comes
// first, then the cycle round from where the search entered it, so that each
// of its dependencies follows the one whose equations reach its left side.
TEST(Ranking, ACycleIsFirstAppliedRoundNotInFileOrder) {
  tipListak jobb;
  for (int32_t c : {4, 3, 2, 1, 3}) jobb.hozzaad(&c, &c + 1);
  tipListak bal;
  for (int32_t c : {3, 2, 1, 4, 5}) bal.hozzaad(&c, &c + 1);
  std::vector<int32_t> elso;
  const std::vector<int32_t> rang = Rangok(jobb, Forditott(bal, 5), 5, &elso);
  EXPECT_EQ(elso, (std::vector<int32_t>{4, 0, 3, 2, 1}));
  EXPECT_LT(rang[4], rang[0]);
  for (int32_t l : {1, 2, 3}) EXPECT_EQ(rang[l], rang[0]);
}

// Chases the input both ways, the engine's and the textbook's pairwise one,
// which must end in the same tableau and verdict; returns whether it was
// lossless.
bool Egyet(const std::string& bemenet) {
  Felallit(bemenet);
  LiteralChase vart = Literal();
  Chase();
  EXPECT_EQ(Sorok(run.S), vart.s);
  EXPECT_EQ(Verdikt(), vart.verdikt);
  return vart.verdikt == "vesztesegmentes";
}

// Chases `db` generated inputs both ways; returns how many were lossless.
int Osszevet(unsigned mag, int db, Meretek (*meretek)(int)) {
  std::mt19937 g(mag);
  int vesztesegmentes = 0;
  for (int i = 0; i < db && !testing::Test::HasFailure(); ++i) {
    const std::string bemenet = General(g, meretek(i));
    SCOPED_TRACE(bemenet);
    vesztesegmentes += Egyet(bemenet);
  }
  return vesztesegmentes;
}

TEST_P(Chasing, SameResultAsThePairwiseChase) {
  int vesztesegmentes = Osszevet(20261215, 3000, [](int i) {
    return Meretek{2 + i % 9, 2 + i % 7, 1 + i % 8, i % 2 == 0};
  });
  // Both answers must be common, or the comparison proves little.
  EXPECT_GT(vesztesegmentes, 300);
  EXPECT_LT(vesztesegmentes, 2700);
}

// Larger tableaux take the ways that only pay off at size: short lists of
// distinguished rows, sweeps down a column, lists of the others.
TEST_P(Chasing, LargerTableauxAgreeWithThePairwiseChase) {
  Osszevet(99, 300, [](int i) { return Meretek{20 + i % 50, 8 + i % 25, 5 + i % 40, i % 4 == 0}; });
}

// Chains listed last first: each equation leads to the next, in one long
// cascade, closed into a cycle or broken in the middle.
TEST_P(Chasing, LongCascadesAgreeWithThePairwiseChase) {
  const int n = 80;
  for (int forma = 0; forma < 3; ++forma) {
    std::string bemenet;
    for (int i = 1; i < n; ++i)
      bemenet += "c" + std::to_string(i) + ",c" + std::to_string(i + 1) + "\n";
    bemenet += "\n";
    if (forma == 1) bemenet += "c" + std::to_string(n) + "->c1\n";
    for (int i = n - 1; i >= 1; --i)
      if (forma != 2 || i != n / 2)
        bemenet += "c" + std::to_string(i) + "->c" + std::to_string(i + 1) + "\n";
    SCOPED_TRACE(forma);
    Felallit(bemenet);
    LiteralChase vart = Literal();
    Chase();
    EXPECT_EQ(Sorok(run.S), vart.s);
    EXPECT_EQ(Verdikt(), forma == 2 ? "nem vesztesegmentes" : "vesztesegmentes");
  }
}

// Small members of the benchmark's families: wide sparse schemas, syntheses,
// cycles that cascade through two-column left sides, dormant chains whose
// steps wake many dependencies, union-find taken downwards, a merge tree,
// left sides drawn from anywhere, one column on many left sides, chains of
// two-column left sides.
TEST_P(Chasing, BenchmarkFamiliesAgreeWithThePairwiseChase) {
  const std::vector<std::pair<const char*, std::string>> esetek = {
      {"wide", Szeles(40, 80, 80, 3)},
      {"synthesis with key", Szintezis(60, true, 4)},
      {"synthesis without key", Szintezis(60, false, 5)},
      {"cycle", Kor(30, false, false)},
      {"cycle with a gap", Kor(30, false, true)},
      {"cycle of composite keys", Kor(20, true, false)},
      {"cycle of composite keys with a gap", Kor(20, true, true)},
      {"dormant chain", Alvo(15)},
      {"dormant chain without filler rows", Alvo(15, false)},
      {"dormant chain, the woken ones first", Alvo(15, true, true)},
      {"dormant chain, four columns per step", Alvo(12, true, false, 4)},
      {"union-find downwards", Csokkeno(40, 5)},
      {"merge tree", Osszefesul(37, 9)},
      {"wide, left sides from anywhere", SzelesBarhonnan(40, 80, 80, 3)},
      {"wide, left sides from anywhere, denser", SzelesBarhonnan(30, 40, 90, 8)},
      {"one column on many left sides", KozosBal(40)},
      {"chain of two-column left sides", KetOszlopos(30)},
      {"many schemes over few names", SokSema(70, 12, 2)},
      {"random ring", Gyuru(30, 2)},
      {"ring laps", GyuruKorok(20, 3)},
  };
  for (const auto& [mi, bemenet] : esetek) {
    SCOPED_TRACE(mi);
    Egyet(bemenet);
  }
}

LOSSLESS_MINDEN_FAJTA(Chasing);
LOSSLESS_MINDEN_FAJTA(Equating);

}  // namespace

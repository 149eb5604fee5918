/*
 * Checks how a chase tableau is built from text, stored and compared, and how dependency sides
 * become column numbers. Tests that read the shared run first fill it through Felallit; the
 * storage tests build their own tipTabla objects instead. A cell holds 0 where the row's scheme
 * has the column's attribute, and otherwise the row number, with rows and columns counted from 1.
 * Some storage tests change the global rovid_hatar to force a cell width and must put it back for
 * later tests.
 */
#include <gtest/gtest.h>

#include "segito.h"

namespace {

using Tabla = std::vector<std::vector<int32_t>>;

TEST(Keres1, ExactNamesOfTheFullCut) {
  const struct {
    // Names are cut at commas only, with spaces and case kept. Empty pieces count: "A,B," ends in
    // an empty name, and "" is itself one empty name.
    std::string sema, nev;
    bool van;
  } esetek[] = {
      {"A,B", "A", true},   {"A,B", "B", true}, {"AB,C", "A", false}, {"A,B", " B", false},
      {"A, B", " B", true}, {"A,B,", "", true}, {"A,B", "", false},   {",A", "", true},
      {"A,,B", "", true},   {"", "", true},     {"a", "A", false},    {"A,B", "A,B", false},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE("\"" + e.nev + "\" in \"" + e.sema + "\"");
    EXPECT_EQ(keres1(e.sema, e.nev), e.van);
  }
}

TEST(Felepit, InitialTableau) {
  // Rows come in the sorted order of the scheme texts, not input order, and equal texts merge. So
  // "B,C", "A,B", "A,B" gives A,B as row 1, lacking C (0,0,1), and B,C as row 2, lacking A
  // (2,0,0).
  const struct {
    const char* mi;
    std::string bemenet;
    Tabla t;
  } esetek[] = {
      {"road", "A,B\nB,C\n\nB->C", {{0, 0, 1}, {2, 0, 0}}},
      {"all attributes in one scheme", "A,B\nC,B,A\n\nA->B", {{0, 0, 1}, {0, 0, 0}}},
      {"rows follow text order", "B,C\nA,B\nA,B\n\nA->B", {{0, 0, 1}, {2, 0, 0}}},
      {"same names, other text", "A,B\nB,A\n\nA->B", {{0, 0}, {0, 0}}},
      {"empty name sorts first", "A,B,\nB,C\n\nA->B", {{0, 0, 0, 1}, {2, 2, 0, 0}}},
      {"no rows", "\nA->B", {}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.mi);
    Felallit(e.bemenet);
    EXPECT_EQ(run.k, static_cast<int32_t>(e.t.size()));
    EXPECT_EQ(Sorok(run.T), e.t);
    EXPECT_EQ(Sorok(run.S), e.t);
    // Row 0 and column 0 are padding and must read 0, even when there are no rows.
    for (int32_t i = 0; i <= run.k; ++i) EXPECT_EQ(run.S[i][0], 0);
    for (int32_t j = 0; j <= run.n; ++j) EXPECT_EQ(run.S[0][j], 0);
  }
}

// A dense tableau's cells are 16 bits wide while every symbol, at most k,
// fits: up to 65,536 rows, 0..65,535. One more row takes 32-bit cells.
TEST(Meretez, CellsAre16BitsWideWhileEverySymbolFits) {
  for (int32_t k : {65535, 65536}) {
    SCOPED_TRACE(k);
    tipTabla t;
    t.meretez(k, 2);
    EXPECT_EQ(t.rovid != nullptr, k == 65535);
    t[k][2] = k;
    t[k - 1][1] = k - 1;
    EXPECT_EQ(t.Olvas(k, 2), k);
    EXPECT_EQ(t.Olvas(k - 1, 1), k - 1);
    // A cell not written since meretez reads 0, so the neighbouring writes did not spill into it.
    EXPECT_EQ(t.Olvas(k, 1), 0);
  }
}

TEST(Meretez, TableauxOfTwoWidthsCompareBySymbols) {
  tipTabla rovid, hosszu;
  rovid.meretez(3, 2);
  const int64_t regi = rovid_hatar;
  // A limit of 0 makes even three rows take 32-bit cells. The old value returns before the ASSERT,
  // which would leave the test on failure.
  rovid_hatar = 0;
  hosszu.meretez(3, 2);
  rovid_hatar = regi;
  ASSERT_TRUE(rovid.rovid != nullptr && hosszu.cella != nullptr);
  rovid[3][2] = 3;
  hosszu[3][2] = 3;
  EXPECT_TRUE(rovid == hosszu);
  hosszu[2][1] = 2;
  EXPECT_FALSE(rovid == hosszu);
}

// A second set-up in one process, as the fuzzer makes, starts T again from
// a tableau the last chase left dense.
TEST(Ritkit, ADenseTableauOfEitherWidthBecomesSparse) {
  const int64_t regi = rovid_hatar;
  for (int64_t hatar : {regi, int64_t{0}}) {
    SCOPED_TRACE(hatar);
    rovid_hatar = hatar;
    tipTabla t;
    t.meretez(3, 2);
    auto kezdo = std::make_shared<tipKezdo>();
    // With every offset 0, no column lists a distinguished row, so cell (2,1) reads its own row
    // number, 2.
    kezdo->kezd.assign(4, 0);
    t.ritkit(3, 2, kezdo);
    EXPECT_FALSE(t.suru());
    EXPECT_EQ(t.Olvas(2, 1), 2);
  }
  rovid_hatar = regi;
}

// A column whose rows all end alike keeps one symbol, the least it held: it
// reads so in every row but 0, compares cell for cell with columns kept
// otherwise, goes dense like them, and a write spreads it out first.
TEST(Allandosit, AColumnOfOneSymbolReadsComparesAndTakesWrites) {
  // Three rows by two columns; row 2 distinguished in column 1 only.
  auto kezdo = std::make_shared<tipKezdo>();
  // Column j's distinguished rows are sorok[kezd[j]] up to, but excluding, sorok[kezd[j+1]]:
  // column 1 gets row 2, column 2 gets none.
  kezdo->kezd = {0, 0, 1, 1};
  kezdo->sorok = {2};
  auto cellak = [](tipTabla& t) {
    std::vector<std::vector<int32_t>> sorok;
    for (int32_t r = 0; r <= 3; ++r) sorok.push_back({t.Olvas(r, 1), t.Olvas(r, 2)});
    return sorok;
  };
  tipTabla t;
  t.ritkit(3, 2, kezdo);
  // Column 2 goes from 1,2,3 to 1,2,2. Its least symbol is 1, so Allandosit changes rows 2 and 3
  // and returns 2; column 1, holding 1,0,3, becomes 0 by changing rows 1 and 3.
  t.Ir(3, 2, 2);
  EXPECT_EQ(t.Allandosit(1), 2);
  EXPECT_EQ(t.Allandosit(2), 2);
  const std::vector<std::vector<int32_t>> vart = {{0, 0}, {0, 1}, {0, 1}, {0, 1}};
  EXPECT_EQ(cellak(t), vart);

  tipTabla cellankent;
  cellankent.ritkit(3, 2, kezdo);
  for (int32_t r : {1, 3}) cellankent.Ir(r, 1, 0);
  for (int32_t r : {2, 3}) cellankent.Ir(r, 2, 1);
  EXPECT_TRUE(t == cellankent);
  EXPECT_TRUE(cellankent == t);
  tipTabla suru = t;
  suru.suruit();
  EXPECT_EQ(cellak(suru), vart);
  EXPECT_TRUE(suru == t);
  tipTabla masolat = t;
  EXPECT_TRUE(masolat == t);

  t.Ir(2, 2, 2);
  EXPECT_EQ(cellak(t), (std::vector<std::vector<int32_t>>{{0, 0}, {0, 1}, {0, 2}, {0, 1}}));
  EXPECT_FALSE(t == cellankent);
  // The copy taken before the write must keep its old cells.
  EXPECT_FALSE(masolat == t);
  cellankent.Ir(2, 2, 2);
  EXPECT_TRUE(t == cellankent);
}

TEST(Felepit, AgreesWithKeres1CellByCell) {
  Felallit("A,B,\n,C\nA, B,C\nB,,\n C,A\n\nA->B");
  int32_t i = 0;
  for (const std::string& sema : run.R_set) {
    ++i;
    int32_t j = 0;
    for (const std::string& nev : run.att_set) {
      ++j;
      EXPECT_EQ(run.T[i][j], keres1(sema, nev) ? 0 : i) << sema << " / " << nev;
    }
  }
  int32_t j = 0;
  for (const std::string& nev : run.att_set) EXPECT_EQ(run.A_set[nev], ++j);
}

// Lists are filled from index 1, so slot 0 is skipped. db may exceed the current count, to look at
// older entries.
std::vector<int32_t> Elejen(const std::vector<int32_t>& lista, int32_t db) {
  return std::vector<int32_t>(lista.begin() + 1, lista.begin() + 1 + db);
}

TEST(InitHL, ResolveSidesIntoColumns) {
  Felallit("A,B\nB,C\n\nA->B");  // columns A 1, B 2, C 3
  // An unknown name gives 0 and repeats stay. A trailing empty piece is dropped, but a leading one
  // is kept as an unknown name.
  const struct {
    std::string oldal;
    std::vector<int32_t> oszlopok;
  } esetek[] = {
      {"A,Z", {1, 0}}, {"A,B,", {1, 2}},     {"", {}}, {"A,A", {1, 1}}, {",C", {0, 3}},
      {"B ", {0}},     {"C,B,A", {3, 2, 1}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE("side \"" + e.oldal + "\"");
    initH(e.oldal);
    EXPECT_EQ(Elejen(run.H, run.hmax), e.oszlopok);
    initL(e.oldal);
    EXPECT_EQ(Elejen(run.L, run.lmax), e.oszlopok);
  }
}

TEST(InitHL, PositionsPastTheCountKeepEarlierColumns) {
  Felallit("A,B\nB,C\n\nA->B");
  initH("A,B,C");
  initH("A");
  EXPECT_EQ(run.hmax, 1);
  // A shorter side overwrites only its own positions: H[2] and H[3] still hold 2 and 3, so hmax
  // alone marks the end.
  EXPECT_EQ(Elejen(run.H, 3), (std::vector<int32_t>{1, 2, 3}));
  initL("C,B");
  initL("");
  EXPECT_EQ(run.lmax, 0);
  EXPECT_EQ(Elejen(run.L, 2), (std::vector<int32_t>{3, 2}));
}

}  // namespace

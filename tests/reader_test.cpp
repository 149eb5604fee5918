/*
 * Feeds small inputs to the reader and compares the names, schemes and dependencies it leaves in
 * the global run with expected values. Olvas replaces run before it reads, so each input starts
 * from a fresh state, and a result needed after the next read must be copied first. The last test
 * goes through Felallit instead, because it also checks the tableau that is built after reading.
 */
#include <gtest/gtest.h>

#include <utility>

#include "segito.h"

namespace {

using Nevek = std::vector<std::string>;
using Fuggosegek = std::vector<std::pair<std::string, std::string>>;

struct OlvasEset {
  const char* mi;
  std::string bemenet;
  // Expected in byte order without duplicates, not in input order, so " B" comes before "A".
  Nevek att;
  Nevek semak;
  // Expected in input order with repeats kept, unlike the two name lists.
  Fuggosegek f;
  // One per scheme line read, counted before duplicates merge: "A,B" given twice leaves one scheme
  // but two empty lines.
  int uressorok;  // empty console lines
};

// Dependencies are numbered from 1 to run.m; pairs let a whole list be compared at once.
Fuggosegek Tarolt() {
  Fuggosegek f;
  for (int32_t l = 1; l <= run.m; ++l) f.emplace_back(run.F[l].left, run.F[l].right);
  return f;
}

TEST(Beolvas, FillsNamesSchemesAndDependencies) {
  // The two sides are cut independently: the left ends before the first '-', the right starts
  // after the first '>', and a missing mark gives the whole line. So "A>B-C" yields "A>B" and
  // "B-C", while "A-B" yields "A" and "A-B".
  const OlvasEset esetek[] = {
      {"ordered sets", "B,C\nA,B\n\nB->C", {"A", "B", "C"}, {"A,B", "B,C"}, {{"B", "C"}}, 2},
      {"duplicate scheme", "A,B\nA,B\n\nA->B", {"A", "B"}, {"A,B"}, {{"A", "B"}}, 2},
      {"trailing comma", "A,B,\n\nA->B", {"", "A", "B"}, {"A,B,"}, {{"A", "B"}}, 1},
      {"leading comma", ",A,B\n\nA->B", {"", "A", "B"}, {",A,B"}, {{"A", "B"}}, 1},
      {"blank scheme", " \nA\n\nA->A", {" ", "A"}, {" ", "A"}, {{"A", "A"}}, 2},
      {"leading empty line", "\nA->B", {}, {}, {{"A", "B"}}, 0},
      {"dependency sides",
       "A,B,C\n\nA,B->C\nA->\n->B\nA-B\nA-x>B\nA>B-C\nA->B->C",
       {"A", "B", "C"},
       {"A,B,C"},
       {{"A,B", "C"},
        {"A", ""},
        {"", "B"},
        {"A", "A-B"},
        {"A", "B"},
        {"A>B", "B-C"},
        {"A", "B->C"}},
       1},
      {"blanks are name bytes",
       "A, B\n\nA -> B\nB->A",
       {" B", "A"},
       {"A, B"},
       {{"A ", " B"}, {"B", "A"}},
       1},
      {"repeated dependency",
       "A,B\n\nA->B\nA->B",
       {"A", "B"},
       {"A,B"},
       {{"A", "B"}, {"A", "B"}},
       1},
      {"crlf",
       "B,C\r\nA,B\r\n\r\nB->C\r\nA->B",
       {"A", "B", "C"},
       {"A,B", "B,C"},
       {{"B", "C"}, {"A", "B"}},
       2},
      {"lone cr is a byte", "A\rB\n\nA\rB->A\r", {"A\rB"}, {"A\rB"}, {{"A\rB", "A\r"}}, 1},
      {"final line end", "A,B\n\nA->B\n", {"A", "B"}, {"A,B"}, {{"A", "B"}}, 1},
      {"final crlf", "A,B\r\n\r\nA->B\r\n", {"A", "B"}, {"A,B"}, {{"A", "B"}}, 1},
      {"no dependency line", "A,B\n\n", {"A", "B"}, {"A,B"}, {}, 1},
      {"empty dependency lines skipped",
       "A,B\n\n\nA->B\n\n\nB->A\n\n",
       {"A", "B"},
       {"A,B"},
       {{"A", "B"}, {"B", "A"}},
       1},
      {"line without dash",
       "A,B\n\nAB>C\nA,B",
       {"A", "B"},
       {"A,B"},
       {{"AB>C", "C"}, {"A,B", "A,B"}},
       1},
      {"unended block, last line ended", "A,B\nB,C\n", {"A", "B", "C"}, {"A,B", "B,C"}, {}, 2},
      {"unended block, last line open", "A,B\nB,C", {"A", "B", "C"}, {"A,B", "B,C"}, {}, 2},
      {"empty file", "", {}, {}, {}, 0},
      {"byte order mark",
       "\xEF\xBB\xBF"
       "A,B\n\nA->B",
       {"A", "B"},
       {"A,B"},
       {{"A", "B"}},
       1},
      {"part of a mark is a name",
       "\xEF\xBB"
       "A\n\nA->A",
       {"\xEF\xBB"
        "A"},
       {"\xEF\xBB"
        "A"},
       {{"A", "A"}},
       1},
  };
  for (const OlvasEset& e : esetek) {
    SCOPED_TRACE(e.mi);
    std::string konzol = Olvas(e.bemenet);
    EXPECT_EQ(Nevek(run.att_set.begin(), run.att_set.end()), e.att);
    EXPECT_EQ(Nevek(run.R_set.begin(), run.R_set.end()), e.semak);
    EXPECT_EQ(Tarolt(), e.f);
    EXPECT_EQ(run.m, static_cast<int32_t>(e.f.size()));
    EXPECT_EQ(konzol, std::string(e.uressorok, '\n'));
  }
}

TEST(Beolvas, CrlfAndLfGiveTheSameState) {
  const std::string lf = "C,A\nA,B\n\nA->C\n->B\nA,C-B";
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

  Olvas(lf);
  // The next Olvas overwrites run, so the LF result is kept here.
  tipRun elso = run;
  Olvas(crlf);
  EXPECT_EQ(run.att_set, elso.att_set);
  EXPECT_EQ(run.R_set, elso.R_set);
  // Stops on unequal counts, since the loop below indexes both lists up to run.m.
  ASSERT_EQ(run.m, elso.m);
  for (int32_t l = 1; l <= run.m; ++l) {
    EXPECT_EQ(run.F[l].left, elso.F[l].left);
    EXPECT_EQ(run.F[l].right, elso.F[l].right);
  }
}

// Scheme i holds only s_i and a_i, so 70 schemes give 140 distinct names.
TEST(Beolvas, SeventyOfEachWork) {
  std::string bemenet;
  for (int i = 1; i <= 70; ++i)
    bemenet += "s" + std::to_string(i) + ",a" + std::to_string(i) + "\n";
  bemenet += "\n";
  for (int i = 1; i <= 70; ++i)
    bemenet += "a" + std::to_string(i) + "->s" + std::to_string(i) + (i < 70 ? "\n" : "");
  Felallit(bemenet);
  EXPECT_EQ(run.k, 70);
  EXPECT_EQ(run.n, 140);
  EXPECT_EQ(run.m, 70);
  EXPECT_EQ(run.F[70].left, "a70");
  for (int32_t i = 1; i <= run.k; ++i) {
    // A zero marks a column the row's scheme contains. Counting them holds whatever order the rows
    // and columns are in.
    int nullak = 0;
    for (int32_t j = 1; j <= run.n; ++j) nullak += run.S[i][j] == 0;
    EXPECT_EQ(nullak, 2);
  }
}

}  // namespace

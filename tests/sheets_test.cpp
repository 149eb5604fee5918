// How lossless-grade names a class's answers from their paths, reads CSV,
// and fills a platform's sheet: tables of cases, one runner each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grade/csv.h"
#include "grade/diak.h"
#include "grade/lapok.h"

namespace {

// Each case: the paths given, then per path "name|feedback file|platform
// number" or "!" for an answer refused for its name.
struct NevEset {
  std::vector<std::string> utak;
  std::vector<std::string> vart;
};

TEST(Diakok, NameEachAnswerByWhatTellsItApart) {
  const NevEset esetek[] = {
      {{"a/anna.txt", "a/bela.txt"}, {"anna|anna.txt|", "bela|bela.txt|"}},
      {{"dl/Anna_101/answer.txt", "dl/Bela_102/answer.txt"},
       {"Anna_101/answer|Anna_101_answer.txt|", "Bela_102/answer|Bela_102_answer.txt|"}},
      {{"x/a.txt", "y/a.txt", "b.txt"}, {"x/a|x_a.txt|", "y/a|y_a.txt|", "b|b.txt|"}},
      {{"a.txt", "a.md"}, {"a.txt|a.txt.txt|", "a.md|a.md.txt|"}},
      {{"a.txt", "./a.txt"}, {"!", "!"}},
      {{"Anna.txt", "sub/anna.txt"}, {"!", "!"}},  // alike in a folder that ignores case
      {{"dl/Anna Kiss_1234567_assignsubmission_file_/answer.txt",
        "dl/Béla Nagy_7654321_assignsubmission_file_/answer.txt"},
       {"Anna Kiss_1234567|Anna Kiss_1234567.txt|1234567", "Béla Nagy_7654321|Béla Nagy_7654321.txt|7654321"}},
      {{"dl/Anna_Maria Kiss_5_assignsubmission_file_megoldas.txt"}, {"Anna_Maria Kiss_5|Anna_Maria Kiss_5.txt|5"}},
      {{"m/Anna Kiss_5_assignsubmission_file_/a.txt", "m/Anna Kiss_5_assignsubmission_file_/b.txt"}, {"!", "!"}},
      {{"kissanna_12345_67890_answer.txt", "nagybela_LATE_222_333_answer-1.txt"},
       {"kissanna_12345|kissanna_12345.txt|12345", "nagybela_222|nagybela_222.txt|222"}},
      {{"hw2_12_34_x.txt", "notes_a_1_x.txt"}, {"hw2_12_34_x|hw2_12_34_x.txt|", "notes_a_1_x|notes_a_1_x.txt|"}},
      {{"\xE9va.txt", "a\tb.txt", "q:r?.txt"}, {"<E9>va|_E9_va.txt|", "a\xE2\x90\x89" "b|a\xE2\x90\x89" "b.txt|", "q:r?|q_r_.txt|"}},
  };
  for (const NevEset& e : esetek) {
    const std::vector<tipDiak> d = Diakok(e.utak);
    ASSERT_EQ(d.size(), e.utak.size());
    for (size_t i = 0; i < d.size(); ++i) {
      const std::string kapott =
          d[i].tars.empty() ? d[i].nev + "|" + d[i].fajlnev + "|" + d[i].azon : "!";
      EXPECT_EQ(kapott, e.vart[i]) << e.utak[i];
    }
  }
}

// Each case: the bytes, then the records' values joined by | and records
// by /, or "!" with the byte where reading stops.
TEST(Csv, ReadsWhatSpreadsheetsWrite) {
  const std::pair<std::string, std::string> esetek[] = {
      {"a,b\r\nc,d\r\n", "a|b/c|d"},
      {"a,b\nc,d", "a|b/c|d"},
      {"\xEF\xBB\xBF\"x\",y\n", "x|y"},
      {"\"a,b\",\"say \"\"hi\"\"\"\n", "a,b|say \"hi\""},
      {"\"two\r\nlines\",z\r\n", "two\r\nlines|z"},
      {",,\n", "||"},
      {"a\r\rb\n", "a//b"},
      {"\"\"\n", ""},
      {"\"open\n", "!0"},
      {"a\"b\n", "!1"},
      {"\"a\"b\n", "!3"},
  };
  for (const auto& [be, vart] : esetek) {
    std::vector<tipCsvSor> sorok;
    size_t hol = 0;
    std::string kapott;
    if (!CsvOlvas(be, sorok, hol)) {
      kapott = "!" + std::to_string(hol);
    } else {
      for (size_t r = 0; r < sorok.size(); ++r) {
        kapott += r == 0 ? "" : "/";
        for (size_t m = 0; m < sorok[r].mezok.size(); ++m) kapott += (m == 0 ? "" : "|") + sorok[r].mezok[m].ertek;
        // The spans cover the text: every record starts where the last one's line end stops.
        EXPECT_EQ(sorok[r].eleje, r == 0 ? (be.rfind("\xEF\xBB\xBF", 0) == 0 ? 3u : 0u) : sorok[r - 1].zaras);
      }
      if (!sorok.empty()) {
        EXPECT_EQ(sorok.back().zaras, be.size());
      }
    }
    EXPECT_EQ(kapott, vart) << be;
  }
}

TEST(Csv, CellsAreTextToASpreadsheet) {
  const std::pair<std::string, std::string> esetek[] = {
      {"=HYPERLINK(\"x\";\"click\")", "\"'=HYPERLINK(\"\"x\"\";\"\"click\"\")\""},
      {"+SUM(1,2)", "\"'+SUM(1,2)\""}, {"-2+3", "'-2+3"}, {"@cmd", "'@cmd"},
      {"\tx", "'\tx"}, {"\rx", "\"'\rx\""}, {"anna", "anna"}, {"a=b", "a=b"}, {"", ""},
  };
  for (const auto& [be, vart] : esetek) EXPECT_EQ(CsvMezo(be), vart) << be;
  EXPECT_EQ(CsvMezo("x", true), "\"x\"");
}

tipBeiras Beiras(tipPlatform p, const std::string& azon, bool pontozott, int64_t pont) {
  tipBeiras b;
  b.platform = p;
  b.azon = azon;
  b.pontozott = pontozott;
  b.pont = pont;
  b.max = 4;
  b.visszajelzes = "Fine, \"mostly\".";
  return b;
}

TEST(Lapok, MoodleWorksheetFilledInPlace) {
  const std::string fej =
      "\xEF\xBB\xBF\"Identifier\",\"Full name\",\"Email address\",\"Status\",\"Grade\",\"Maximum Grade\","
      "\"Grade can be changed\",\"Last modified (submission)\",\"Last modified (grade)\",\"Feedback comments\"\r\n";
  const std::string lap = fej +
      "\"Participant 7\",\"Kiss, Anna\",a@x,\"Submitted\",,\"10,00\",Yes,\"1 May\",-,\r\n"
      "\"Participant 8\",\"=Nagy\",b@x,\"No submission\",\"3.00\",100.00,Yes,-,-,\"old\"\r\n"
      "\"Participant 9\",C,c@x,\"Submitted\",\"5.00\",100.00,Yes,-,-,\r\n";
  const tipLap e = Munkalap("ws.csv", lap,
                            {Beiras(tipPlatform::kMoodle, "7", true, 3), Beiras(tipPlatform::kMoodle, "9", false, 0),
                             Beiras(tipPlatform::kMoodle, "70", true, 4), Beiras(tipPlatform::kCanvas, "8", true, 4)});
  EXPECT_EQ(e.hiba, "");
  EXPECT_EQ(e.ki, fej +
      "\"Participant 7\",\"Kiss, Anna\",a@x,\"Submitted\",\"7,50\",\"10,00\",Yes,\"1 May\",-,\"Fine, \"\"mostly\"\".\"\r\n"
      "\"Participant 8\",\"=Nagy\",b@x,\"No submission\",\"3.00\",100.00,Yes,-,-,\"old\"\r\n"
      "\"Participant 9\",C,c@x,\"Submitted\",\"5.00\",100.00,Yes,-,-,\"Fine, \"\"mostly\"\".\"\r\n");
  EXPECT_EQ(e.arvak, (std::vector<size_t>{2, 3}));
  EXPECT_NE(Munkalap("ws.csv", "\"Identifier\",\"Grade\"\r\n", {}).hiba, "");
  EXPECT_NE(Munkalap("ws.csv", "\"Identifier\n", {}).hiba, "");
}

TEST(Lapok, CanvasGradebookColumnFilled) {
  const std::string lap =
      "Student,ID,SIS User ID,SIS Login ID,Section,Homework 1 (101),Design (102),Current Score\n"
      "    Points Possible,,,,,10.00,5.00,(read only)\n"
      "\"Kiss, Anna\",12345,S1,anna,A,8,,80\n"
      "\"Nagy, Bela\",222,S2,bela,A,,3,60\n"
      "\"Student, Test\",999,,,A,,,\n";
  const std::vector<tipBeiras> b = {Beiras(tipPlatform::kCanvas, "222", true, 3),
                                    Beiras(tipPlatform::kCanvas, "12345", true, 4),
                                    Beiras(tipPlatform::kNincs, "", true, 4)};
  const tipLap e = Naplo("gb.csv", lap, "Design", b);
  EXPECT_EQ(e.hiba, "");
  EXPECT_EQ(e.ki,
            "Student,ID,SIS User ID,SIS Login ID,Section,Homework 1 (101),Design (102),Current Score\n"
            "    Points Possible,,,,,10.00,5.00,(read only)\n"
            "\"Kiss, Anna\",12345,S1,anna,A,8,5,80\n"
            "\"Nagy, Bela\",222,S2,bela,A,,3.75,60\n"
            "\"Student, Test\",999,,,A,,,\n");
  EXPECT_EQ(e.arvak, (std::vector<size_t>{2}));
  EXPECT_EQ(Naplo("gb.csv", lap, "Design (102)", b).ki, e.ki);
  EXPECT_NE(Naplo("gb.csv", lap, "Design (10", b).hiba, "");
  EXPECT_NE(Naplo("gb.csv", lap, "Current Score", b).hiba, "");  // no points possible
}

}  // namespace

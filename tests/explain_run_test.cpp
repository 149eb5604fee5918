// Runs the built lossless-explain on the cases under tests/explain_cases, one
// folder each: `input`, and for each format a file named after it (text,
// markdown, latex, json) with the expected standard output. Where pdflatex is
// installed, every LaTeX output must compile.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Olvas(const fs::path& ut) {
  std::ifstream be(ut, std::ios::binary);
  std::ostringstream ss;
  ss << be.rdbuf();
  return ss.str();
}

struct Futas {
  int statusz;
  std::string ki, hiba;
};

Futas Indit(const std::string& argumentumok) {
  const fs::path mappa =
      fs::temp_directory_path() / ("lossless-explain-" + std::to_string(getpid()));
  fs::create_directories(mappa);
  const int s =
      std::system((std::string("'") + EXPLAIN_BIN + "' " + argumentumok + " >'" +
                   (mappa / "ki").string() + "' 2>'" + (mappa / "hiba").string() + "' </dev/null")
                      .c_str());
  Futas f{WIFEXITED(s) ? WEXITSTATUS(s) : -1, Olvas(mappa / "ki"), Olvas(mappa / "hiba")};
  fs::remove_all(mappa);
  return f;
}

std::vector<std::string> Esetek() {
  std::vector<std::string> nevek;
  for (const auto& e : fs::directory_iterator(EXPLAIN_CASES_DIR))
    for (const char* forma : {"text", "markdown", "latex", "json"})
      if (fs::exists(e.path() / forma)) nevek.push_back(e.path().filename().string() + "/" + forma);
  std::sort(nevek.begin(), nevek.end());
  return nevek;
}

class Eset : public testing::TestWithParam<std::string> {};

TEST_P(Eset, PrintsItsFixture) {
  const fs::path eset = fs::path(EXPLAIN_CASES_DIR) / GetParam();
  const std::string forma = eset.filename().string(),
                    bemenet = (eset.parent_path() / "input").string();
  const Futas f = Indit("'" + bemenet + "' --format " + forma);
  EXPECT_EQ(f.statusz, 0);
  EXPECT_EQ(f.hiba, "");
  EXPECT_EQ(f.ki, Olvas(eset));
#ifdef PDFLATEX
  if (forma == "latex") {
    const fs::path mappa = fs::temp_directory_path() / ("lossless-tex-" + std::to_string(getpid()));
    fs::create_directories(mappa);
    std::ofstream(mappa / "e.tex") << f.ki;
    const int s = std::system(("cd '" + mappa.string() +
                               "' && '" PDFLATEX
                               "' -interaction=nonstopmode -halt-on-error e.tex >/dev/null 2>&1")
                                  .c_str());
    EXPECT_EQ(s, 0) << Olvas(mappa / "e.log");
    EXPECT_EQ(Olvas(mappa / "e.log").find("Warning"), std::string::npos) << Olvas(mappa / "e.log");
    fs::remove_all(mappa);
  }
#endif
}

INSTANTIATE_TEST_SUITE_P(Esetek, Eset, testing::ValuesIn(Esetek()),
                         [](const testing::TestParamInfo<std::string>& i) {
                           std::string nev = i.param;
                           std::replace(nev.begin(), nev.end(), '/', '_');
                           return nev;
                         });

TEST(Hasznalat, BadUsageAndUnreadableInput) {
  const std::string pelda = std::string("'") + EXPLAIN_CASES_DIR + "/road/input'";
  struct {
    std::string argumentumok;
    int statusz;
    bool hasznalat;  // the usage on standard error
  } esetek[] = {
      {"", 1, true},
      {pelda + " --colour", 1, true},
      {pelda + " --format html", 1, true},
      {pelda + " " + pelda, 1, true},
      {"/nonexistent/input", 2, false},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.argumentumok);
    const Futas f = Indit(e.argumentumok);
    EXPECT_EQ(f.statusz, e.statusz);
    EXPECT_EQ(f.ki, "");
    EXPECT_EQ(f.hiba.find("Usage: lossless-explain") != std::string::npos, e.hasznalat);
    EXPECT_EQ(f.hiba.rfind("lossless-explain: ", 0), 0u);
  }
  const Futas f = Indit("--help");
  EXPECT_EQ(f.statusz, 0);
  EXPECT_EQ(f.ki.rfind("Usage: lossless-explain", 0), 0u);
}

}  // namespace

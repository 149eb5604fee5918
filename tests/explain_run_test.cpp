// Runs the built lossless-explain on the cases under tests/explain_cases, one
// folder each: `input`, optionally `args` (more options, on one line), and
// for each format and language a file named after them (text, markdown,
// latex, json; `latex.hu` for Hungarian) with the expected standard output.
// Where pdflatex is installed, every LaTeX output must compile, with
// lualatex too where that is installed (and only with it in a case that has
// a file `lualatex`), with no character missing from its fonts (each
// character of a name is in a font, or drawn as its code point); where
// pandoc is, every Markdown table must come out a table, and nothing a
// numbered list.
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

// Runs lossless-explain with its standard output to `kimenet`, or captured
// when that is empty.
Futas Indit(const std::string& argumentumok, const std::string& kimenet = "") {
  const fs::path mappa =
      fs::temp_directory_path() / ("lossless-explain-" + std::to_string(getpid()));
  fs::create_directories(mappa);
  const int s = std::system(
      (std::string("'") + EXPLAIN_BIN + "' " + argumentumok + " >'" +
       (kimenet.empty() ? (mappa / "ki").string() : kimenet) + "' 2>'" +
       (mappa / "hiba").string() + "' </dev/null")
          .c_str());
  Futas f{WIFEXITED(s) ? WEXITSTATUS(s) : -1, Olvas(mappa / "ki"), Olvas(mappa / "hiba")};
  fs::remove_all(mappa);
  return f;
}

std::vector<std::string> Esetek() {
  std::vector<std::string> nevek;
  for (const auto& e : fs::directory_iterator(EXPLAIN_CASES_DIR))
    for (const char* forma : {"text", "markdown", "latex", "json"})
      for (const char* nyelv : {"", ".hu"})
        if (fs::exists(e.path() / (forma + std::string(nyelv))))
          nevek.push_back(e.path().filename().string() + "/" + forma + nyelv);
  std::sort(nevek.begin(), nevek.end());
  return nevek;
}

class Eset : public testing::TestWithParam<std::string> {};

// Runs a program in a fresh folder holding `nev` with the content; its status.
int Fordit(const std::string& parancs, const std::string& nev, const std::string& tartalom,
           std::string& naplo) {
  const fs::path mappa = fs::temp_directory_path() / ("lossless-doc-" + std::to_string(getpid()));
  fs::create_directories(mappa);
  std::ofstream(mappa / nev, std::ios::binary) << tartalom;
  const int s = std::system(("cd '" + mappa.string() + "' && " + parancs + " >naplo 2>&1").c_str());
  naplo = Olvas(mappa / "naplo");
  const fs::path log = mappa / (fs::path(nev).stem().string() + ".log");
  if (fs::exists(log)) naplo = Olvas(log);
  fs::remove_all(mappa);
  return s;
}

TEST_P(Eset, PrintsItsFixture) {
  const fs::path eset = fs::path(EXPLAIN_CASES_DIR) / GetParam();
  const std::string forma = eset.stem().string(),
                    nyelv = eset.extension().empty() ? "en" : eset.extension().string().substr(1),
                    bemenet = (eset.parent_path() / "input").string();
  std::string tobb = Olvas(eset.parent_path() / "args");
  tobb.erase(tobb.find_last_not_of('\n') + 1);
  const Futas f = Indit("'" + bemenet + "' --format " + forma + " --lang " + nyelv + " " + tobb);
  EXPECT_EQ(f.statusz, 0);
  EXPECT_EQ(f.hiba, "");
  EXPECT_EQ(f.ki, Olvas(eset));
  std::string naplo;
  if (forma == "latex") {
    const bool csak_lua = fs::exists(eset.parent_path() / "lualatex");
#ifdef PDFLATEX
    if (!csak_lua) {
      EXPECT_EQ(Fordit("'" PDFLATEX "' -interaction=nonstopmode -halt-on-error e.tex", "e.tex", f.ki, naplo), 0) << naplo;
      EXPECT_EQ(naplo.find("Warning"), std::string::npos) << naplo;
      EXPECT_EQ(naplo.find("Missing character"), std::string::npos) << naplo;
    }
#endif
#ifdef LUALATEX
    EXPECT_EQ(Fordit("'" LUALATEX "' -interaction=nonstopmode -halt-on-error e.tex", "e.tex", f.ki, naplo), 0) << naplo;
    EXPECT_EQ(naplo.find("Missing character"), std::string::npos) << naplo;
#endif
    (void)csak_lua;
  }
#ifdef PANDOC
  if (forma == "markdown") {
    // Each table, its header, its rule and its rows, comes out as one.
    size_t tablak = 0, sorok = 0;
    std::istringstream be(f.ki);
    for (std::string sor; std::getline(be, sor);)
      if (sor.rfind("| ---", 0) == 0) {
        ++tablak;
      } else if (sor.rfind("|", 0) == 0) {
        ++sorok;
      }
    ASSERT_EQ(Fordit("'" PANDOC "' -f gfm -t html e.md -o e.html && cat e.html", "e.md", f.ki, naplo), 0) << naplo;
    size_t html_tablak = 0, html_sorok = 0;
    for (size_t p = 0; (p = naplo.find("<table", p)) != std::string::npos; ++p) ++html_tablak;
    for (size_t p = 0; (p = naplo.find("<tr", p)) != std::string::npos; ++p) ++html_sorok;
    EXPECT_EQ(html_tablak, tablak) << naplo;
    EXPECT_EQ(html_sorok, sorok) << naplo;
    // A paragraph or item that begins with an ordinal ("1. sor") stays text.
    EXPECT_EQ(naplo.find("<ol"), std::string::npos) << naplo;
  }
#endif
}

INSTANTIATE_TEST_SUITE_P(Esetek, Eset, testing::ValuesIn(Esetek()),
                         [](const testing::TestParamInfo<std::string>& i) {
                           std::string nev = i.param;
                           std::replace(nev.begin(), nev.end(), '/', '_');
                           std::replace(nev.begin(), nev.end(), '.', '_');
                           return nev;
                         });

TEST(Hasznalat, BadUsageAndUnreadableInput) {
  const std::string pelda = std::string("'") + EXPLAIN_CASES_DIR + "/road/input'";
  struct {
    std::string argumentumok;
    int statusz;
    bool hasznalat;  // a usage error: one line, then the pointer to --help
  } esetek[] = {
      {"", 1, true},
      {pelda + " --colour", 1, true},
      {pelda + " --format html", 1, true},
      {pelda + " " + pelda, 1, true},
      {"/nonexistent/input", 2, false},
      {pelda + " --format", 1, true},
      {"--lang", 1, true},
      {pelda + " --until", 1, true},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.argumentumok);
    const Futas f = Indit(e.argumentumok);
    EXPECT_EQ(f.statusz, e.statusz);
    EXPECT_EQ(f.ki, "");
    const std::string probald = "\nTry 'lossless-explain --help' for more information.\n";
    EXPECT_EQ(f.hiba.find(probald) != std::string::npos &&
                  f.hiba.find(probald) + probald.size() == f.hiba.size() &&
                  f.hiba.find('\n') == f.hiba.find(probald),
              e.hasznalat)
        << f.hiba;
    EXPECT_EQ(f.hiba.rfind("lossless-explain: ", 0), 0u);
  }
  const Futas f = Indit("--help");
  EXPECT_EQ(f.statusz, 0);
  EXPECT_EQ(f.ki.rfind("Usage: lossless-explain", 0), 0u);
}

// An option given last without its value is named as such, not as unknown.
TEST(Hasznalat, AMissingValueIsNamed) {
  const std::string pelda = std::string("'") + EXPLAIN_CASES_DIR + "/road/input'";
  for (const char* opcio : {"--format", "--lang", "--until"}) {
    const Futas f = Indit(pelda + " " + opcio);
    EXPECT_EQ(f.hiba.rfind(std::string("lossless-explain: ") + opcio + " needs a value after it\n", 0),
              0u)
        << f.hiba;
  }
}

TEST(Hasznalat, VersionAsLosslessHasIt) {
  const Futas f = Indit("--version");
  EXPECT_EQ(f.statusz, 0);
  EXPECT_EQ(f.ki.rfind("lossless-explain " LOSSLESS_VERSION "\nCopyright (C) ", 0), 0u) << f.ki;
  EXPECT_EQ(f.hiba, "");
}

// Output that cannot be written ends in status 3 and says why, whatever was
// being written.
TEST(Hasznalat, AFailedWriteIsSaid) {
  const std::string pelda = std::string("'") + EXPLAIN_CASES_DIR + "/road/input'";
  for (const std::string& argumentumok : {pelda, pelda + " --format json", std::string("--help"),
                                          std::string("--version")}) {
    const Futas f = Indit(argumentumok, "/dev/full");
    EXPECT_EQ(f.statusz, 3) << argumentumok;
    EXPECT_EQ(f.hiba, "lossless-explain: cannot write the output: No space left on device\n")
        << argumentumok;
  }
}

}  // namespace

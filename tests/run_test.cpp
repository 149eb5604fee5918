// Runs the built tool on the cases under tests/cases, one folder each:
//   input          bytes of the input file (absent: the input path names nothing)
//   args           the arguments, blank-separated; @in, @out and @dir stand for
//                  the input path, the result path and the case's scratch folder
//                  (absent: "@in @out")
//   result.before  bytes already in the result file before the run
//   console        expected standard output
//   status         expected exit status
//   result         expected bytes of the result file (absent: the result file
//                  must be as it was before the run)
//   stdin          bytes on standard input, which then ends (absent: an open
//                  pipe that never delivers a key, so a run that waits for one
//                  hangs and fails by the test's timeout)
//   limits         resource limits for the run, one per line: "fsize BYTES"
//                  (with SIGXFSZ ignored; standard error, captured in a file,
//                  is then compared up to that size) or "as BYTES"
//   console        expected standard output (absent: standard output is a
//                  pipe already closed by its reader)
//   stderr         expected standard error, the input's warnings in English
//                  (absent: nothing)
//   user           run as this user (a uid), for what root is not refused:
//                  a folder closed to new files, someone else's file
//                  (skipped when the tests do not run as root)
//   folder         the scratch folder's mode during the run, in octal
//   result.mode    the mode of the result file made from result.before
// The input file is always left as it was, and nothing but the input and the
// result is left in the scratch folder.
//
// Built with LOSSLESS_WINDOWS, the runner runs that lossless.exe under Wine
// (LOSSLESS_BIN is then tests/wine-run): the console is in text mode there, so
// each expected line feed is a CRLF, and the cases that need a POSIX device
// or a resource limit are skipped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "inditas.h"

namespace {

std::vector<std::string> Esetek() {
  std::vector<std::string> nevek;
  for (const auto& e : std::filesystem::directory_iterator(CASES_DIR))
    nevek.push_back(e.path().filename().string());
  std::sort(nevek.begin(), nevek.end());
  return nevek;
}

class Eset : public testing::TestWithParam<std::string> {};

TEST_P(Eset, MatchesItsFixture) {
  const std::string eset = std::string(CASES_DIR) + "/" + GetParam();
  const Mappa m(false);
  const std::string mappa = m.ut, be = mappa + "/input", ki = mappa + "/result";

  std::string tartalom, elotte, szoveg;
  const bool bemenetvan = Olvas(eset + "/input", tartalom);
  if (bemenetvan) Ir(be, tartalom);
  bool volt = Olvas(eset + "/result.before", elotte);
  if (volt) Ir(ki, elotte);
  if (Olvas(eset + "/result.mode", szoveg)) chmod(ki.c_str(), std::stoul(szoveg, nullptr, 8));

  std::string args = "@in @out";
  Olvas(eset + "/args", args);
  std::vector<std::string> argumentumok;
  std::istringstream szavak(args);
  for (std::string a; szavak >> a;) {
    if (a == "@in") {
      a = be;
    } else if (a == "@out") {
      a = ki;
    } else if (a.rfind("@dir", 0) == 0) {
      a = mappa + a.substr(4);
    }
    argumentumok.push_back(a);
  }

#ifdef LOSSLESS_WINDOWS
  if (args.find("/dev/") != std::string::npos || std::filesystem::exists(eset + "/limits") ||
      std::filesystem::exists(eset + "/user"))
    GTEST_SKIP() << "needs a POSIX device, resource limit or user";
#endif
  Beallitas b;
  b.bemenetvan = Olvas(eset + "/stdin", b.bemenet);
  std::string korlatok;
  size_t fajlmeret = std::string::npos;
  if (Olvas(eset + "/limits", korlatok)) {
    std::istringstream sorok(korlatok);
    for (std::string mi; sorok >> mi;) {
      rlim_t mennyi = 0;
      sorok >> mennyi;
      if (mi == "as") {
#ifdef LOSSLESS_SANITIZED
        GTEST_SKIP() << "the sanitizers' shadow memory needs more address space";
#endif
        b.korlatok.emplace_back(RLIMIT_AS, mennyi);
      } else {
        ASSERT_EQ(mi, "fsize");
        b.korlatok.emplace_back(RLIMIT_FSIZE, mennyi);
        fajlmeret = static_cast<size_t>(mennyi);
      }
    }
  }
  if (Olvas(eset + "/user", szoveg)) {
    if (geteuid() != 0) GTEST_SKIP() << "runs as another user, which needs root";
    b.felhasznalo = static_cast<uid_t>(std::stoul(szoveg));
    std::string miert;
    b.program = Masolat(b.felhasznalo, miert);
    if (b.program.empty()) GTEST_SKIP() << miert;
    chmod(mappa.c_str(), 0755);
  }
  std::string konzol, hibak, statusz, eredmeny, kapott;
  b.zartkonzol = !Olvas(eset + "/console", konzol);
  Olvas(eset + "/stderr", hibak);
  // Standard error is captured in a file, which the size limit cuts short.
  hibak = hibak.substr(0, fajlmeret);
  const bool mod = Olvas(eset + "/folder", szoveg);
  if (mod) chmod(mappa.c_str(), std::stoul(szoveg, nullptr, 8));

  Futas f = Indit(argumentumok, mappa, b);
  if (mod) chmod(mappa.c_str(), 0700);

  ASSERT_TRUE(Olvas(eset + "/status", statusz));
  EXPECT_EQ(f.statusz, std::stoi(statusz));
#ifdef LOSSLESS_WINDOWS
  for (std::string* szoveg : {&konzol, &hibak}) {
    std::string crlf;
    for (char c : *szoveg) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    *szoveg = crlf;
  }
#endif
  if (!b.zartkonzol) {
    EXPECT_EQ(f.konzol, konzol);
  }
  EXPECT_EQ(f.hibak, hibak);
  bool van = Olvas(ki, kapott);
  if (Olvas(eset + "/result", eredmeny)) {
    EXPECT_TRUE(van) << "no result file";
    EXPECT_EQ(kapott, eredmeny);
  } else {
    EXPECT_EQ(van, volt) << "result file created or removed";
    if (volt) {
      EXPECT_EQ(kapott, elotte);
    }
  }
  std::string most;
  if (bemenetvan) {
    EXPECT_TRUE(Olvas(be, most) && most == tartalom) << "the input changed";
  }
  std::vector<std::string> vart;
  if (std::filesystem::exists(be)) vart.push_back("input");
  if (std::filesystem::exists(ki)) vart.push_back("result");
  EXPECT_EQ(Maradt(mappa), vart);
}

#ifndef LOSSLESS_WINDOWS
TEST(Eredmenyfajl, ASymbolicLinkStaysALinkToTheNewContent) {
  Mappa m;
  Ir(m.ut + "/target", "old");
  ASSERT_EQ(symlink("target", (m.ut + "/link").c_str()), 0);
  Futas f = Indit({m.ut + "/input", m.ut + "/link"}, m.ut);
  EXPECT_EQ(f.statusz, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(m.ut + "/link"));
  std::string kapott;
  EXPECT_TRUE(Olvas(m.ut + "/target", kapott));
  EXPECT_EQ(kapott, kUtEredmeny);
  EXPECT_EQ(Maradt(m.ut), (std::vector<std::string>{"input", "link", "target"}));
}

TEST(Eredmenyfajl, AReplacedResultKeepsItsPermissions) {
  Mappa m;
  const std::string ki = m.ut + "/result";
  Ir(ki, "old");
  ASSERT_EQ(chmod(ki.c_str(), 0604), 0);
  EXPECT_EQ(Indit({m.ut + "/input", ki}, m.ut).statusz, 0);
  struct stat st;
  ASSERT_EQ(stat(ki.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
}

// Renaming a file over a device would put a plain file in its place.
TEST(Eredmenyfajl, DevicesAreWrittenToNotReplaced) {
  Mappa m;
  Futas f = Indit({m.ut + "/input", "/dev/null"}, m.ut);
  EXPECT_EQ(f.statusz, 0);
  struct stat st;
  ASSERT_EQ(stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));

  f = Indit({m.ut + "/input", "/dev/stdout"}, m.ut);
  EXPECT_EQ(f.statusz, 0);
  EXPECT_EQ(f.konzol, std::string("\n\n") + kUtEredmeny);
  EXPECT_EQ(Maradt(m.ut), std::vector<std::string>{"input"});
}

#endif

INSTANTIATE_TEST_SUITE_P(Esetek, Eset, testing::ValuesIn(Esetek()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace

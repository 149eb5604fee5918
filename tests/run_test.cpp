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
//                  (with SIGXFSZ ignored) or "as BYTES"
//   console        expected standard output (absent: standard output is a
//                  pipe already closed by its reader)
// The input file is always left as it was, and nothing but the input and the
// result is left in the scratch folder.
//
// Built with LOSSLESS_WINDOWS, the runner runs that lossless.exe under Wine
// (LOSSLESS_BIN is then tests/wine-run): the console is in text mode there, so
// each expected line feed is a CRLF, and the cases that need a POSIX device
// or a resource limit are skipped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool Olvas(const std::string& ut, std::string& tartalom) {
  std::ifstream be(ut, std::ios::binary);
  if (!be) return false;
  std::ostringstream ss;
  ss << be.rdbuf();
  tartalom = ss.str();
  return true;
}

void Ir(const std::string& ut, const std::string& tartalom) {
  std::ofstream ki(ut, std::ios::binary | std::ios::trunc);
  ki << tartalom;
}

std::vector<std::string> Esetek() {
  std::vector<std::string> nevek;
  for (const auto& e : std::filesystem::directory_iterator(CASES_DIR))
    nevek.push_back(e.path().filename().string());
  std::sort(nevek.begin(), nevek.end());
  return nevek;
}

struct Futas {
  int statusz = -1;
  std::string konzol;
  std::string hibak;
};

struct Beallitas {
  std::string bemenet;      // bytes for standard input
  bool bemenetvan = false;  // whether standard input ends after them
  bool zartkonzol = false;  // standard output is a pipe with no reader
  std::vector<std::pair<int, rlim_t>> korlatok;
};

Futas Indit(const std::vector<std::string>& argumentumok, const std::string& mappa,
            const Beallitas& b = {}) {
  int bemenet[2], konzol[2];
  if (pipe(bemenet) != 0 || pipe(konzol) != 0) return {};
  std::string ki = mappa + "/.stdout", hiba = mappa + "/.stderr";
  pid_t pid = fork();
  if (pid == 0) {
    dup2(bemenet[0], 0);
    close(bemenet[1]);
    if (b.zartkonzol) {
      close(konzol[0]);
      dup2(konzol[1], 1);
    } else {
      dup2(open(ki.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
    }
    dup2(open(hiba.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
    for (const auto& [mi, mennyi] : b.korlatok) {
      rlimit r{mennyi, mennyi};
      setrlimit(mi, &r);
      if (mi == RLIMIT_FSIZE) signal(SIGXFSZ, SIG_IGN);
    }
    rlimit mag{0, 0};
    setrlimit(RLIMIT_CORE, &mag);
#ifdef LOSSLESS_WINDOWS
    setenv("LOSSLESS_WINDOWS", LOSSLESS_WINDOWS, 1);
#endif
    std::vector<char*> argv{const_cast<char*>(LOSSLESS_BIN)};
    for (const std::string& a : argumentumok) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(LOSSLESS_BIN, argv.data());
    _exit(127);
  }
  close(bemenet[0]);
  close(konzol[0]);
  close(konzol[1]);
  if (b.bemenetvan) {
    if (write(bemenet[1], b.bemenet.data(), b.bemenet.size()) < 0) return {};
    close(bemenet[1]);
  }
  Futas f;
  int allapot = 0;
  waitpid(pid, &allapot, 0);
  if (!b.bemenetvan) close(bemenet[1]);
  f.statusz = WIFEXITED(allapot) ? WEXITSTATUS(allapot) : 128 + WTERMSIG(allapot);
  Olvas(ki, f.konzol);
  Olvas(hiba, f.hibak);
  return f;
}

// What is in the folder besides the console captures.
std::vector<std::string> Maradt(const std::string& mappa) {
  std::vector<std::string> nevek;
  for (const auto& e : std::filesystem::directory_iterator(mappa)) {
    std::string nev = e.path().filename().string();
    if (nev != ".stdout" && nev != ".stderr") nevek.push_back(nev);
  }
  std::sort(nevek.begin(), nevek.end());
  return nevek;
}

class Eset : public testing::TestWithParam<std::string> {};

TEST_P(Eset, MatchesItsFixture) {
  const std::string eset = std::string(CASES_DIR) + "/" + GetParam();
  char minta[] = "/tmp/lossless-case-XXXXXX";
  ASSERT_NE(mkdtemp(minta), nullptr);
  const std::string mappa = minta, be = mappa + "/input", ki = mappa + "/result";

  std::string tartalom, elotte;
  const bool bemenetvan = Olvas(eset + "/input", tartalom);
  if (bemenetvan) Ir(be, tartalom);
  bool volt = Olvas(eset + "/result.before", elotte);
  if (volt) Ir(ki, elotte);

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
  if (args.find("/dev/") != std::string::npos || std::filesystem::exists(eset + "/limits"))
    GTEST_SKIP() << "needs a POSIX device or resource limit";
#endif
  Beallitas b;
  b.bemenetvan = Olvas(eset + "/stdin", b.bemenet);
  std::string korlatok;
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
      }
    }
  }
  std::string konzol, statusz, eredmeny, kapott;
  b.zartkonzol = !Olvas(eset + "/console", konzol);

  Futas f = Indit(argumentumok, mappa, b);

  ASSERT_TRUE(Olvas(eset + "/status", statusz));
  EXPECT_EQ(f.statusz, std::stoi(statusz));
#ifdef LOSSLESS_WINDOWS
  std::string crlf;
  for (char c : konzol) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  konzol = crlf;
#endif
  if (!b.zartkonzol) {
    EXPECT_EQ(f.konzol, konzol);
  }
  EXPECT_EQ(f.hibak, "");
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
  std::filesystem::remove_all(mappa);
}

#ifndef LOSSLESS_WINDOWS
const char kUt[] = "A,B\nB,C\n\nB->C";
const char kUtEredmeny[] = "A,B\r\nB,C\r\n\r\nB->C\r\n\r\nvesztesegmentes";

// A scratch folder holding the road as `input`, removed afterwards.
struct Mappa {
  std::string ut;
  Mappa() {
    char minta[] = "/tmp/lossless-case-XXXXXX";
    ut = mkdtemp(minta);
    Ir(ut + "/input", kUt);
  }
  ~Mappa() { std::filesystem::remove_all(ut); }
};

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

// On a terminal, a failure waits for one key, without Enter and without
// echoing it, and leaves the terminal as it found it.
TEST(Szunet, WaitsForOneKeyOnATerminal) {
  int mester = posix_openpt(O_RDWR | O_NOCTTY);
  if (mester < 0) GTEST_SKIP() << "no pseudo-terminal here";
  ASSERT_EQ(grantpt(mester), 0);
  ASSERT_EQ(unlockpt(mester), 0);
  const std::string szolga = ptsname(mester);
  int terminal = open(szolga.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  termios elotte;
  ASSERT_EQ(tcgetattr(terminal, &elotte), 0);

  int ki[2];
  ASSERT_EQ(pipe(ki), 0);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(terminal, 0);
    dup2(ki[1], 1);
    close(ki[0]);
    execl(LOSSLESS_BIN, LOSSLESS_BIN, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ki[1]);
  std::string uzenet;
  char c;
  while (uzenet.find('\n') == std::string::npos && read(ki[0], &c, 1) == 1) uzenet += c;
  EXPECT_EQ(uzenet, "Hianyzo parameter(ek)!\n");

  int allapot = 0;
  usleep(300 * 1000);
  EXPECT_EQ(waitpid(pid, &allapot, WNOHANG), 0) << "did not wait for a key";
  ASSERT_EQ(write(mester, "x", 1), 1);
  ASSERT_EQ(waitpid(pid, &allapot, 0), pid);
  EXPECT_TRUE(WIFEXITED(allapot) && WEXITSTATUS(allapot) == 1);

  pollfd visszhang{mester, POLLIN, 0};
  EXPECT_EQ(poll(&visszhang, 1, 100), 0) << "the key was echoed";
  termios utana;
  ASSERT_EQ(tcgetattr(terminal, &utana), 0);
  EXPECT_EQ(utana.c_lflag, elotte.c_lflag);
  close(ki[0]);
  close(terminal);
  close(mester);
}

#endif

INSTANTIATE_TEST_SUITE_P(Esetek, Eset, testing::ValuesIn(Esetek()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace

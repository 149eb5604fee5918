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
// Standard input is an open pipe that never delivers a key: a run that waits
// for one hangs and fails by the test's timeout.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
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

Futas Indit(const std::vector<std::string>& argumentumok, const std::string& mappa) {
  int bemenet[2];
  if (pipe(bemenet) != 0) return {};
  std::string ki = mappa + "/.stdout", hiba = mappa + "/.stderr";
  pid_t pid = fork();
  if (pid == 0) {
    dup2(bemenet[0], 0);
    close(bemenet[1]);
    dup2(open(ki.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
    dup2(open(hiba.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
    std::vector<char*> argv{const_cast<char*>(LOSSLESS_BIN)};
    for (const std::string& a : argumentumok) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(LOSSLESS_BIN, argv.data());
    _exit(127);
  }
  close(bemenet[0]);
  Futas f;
  int allapot = 0;
  waitpid(pid, &allapot, 0);
  close(bemenet[1]);
  f.statusz = WIFEXITED(allapot) ? WEXITSTATUS(allapot) : 128 + WTERMSIG(allapot);
  Olvas(ki, f.konzol);
  Olvas(hiba, f.hibak);
  return f;
}

class Eset : public testing::TestWithParam<std::string> {};

TEST_P(Eset, MatchesItsFixture) {
  const std::string eset = std::string(CASES_DIR) + "/" + GetParam();
  char minta[] = "/tmp/lossless-case-XXXXXX";
  ASSERT_NE(mkdtemp(minta), nullptr);
  const std::string mappa = minta, be = mappa + "/input", ki = mappa + "/result";

  std::string tartalom, elotte;
  if (Olvas(eset + "/input", tartalom)) Ir(be, tartalom);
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

  Futas f = Indit(argumentumok, mappa);

  std::string konzol, statusz, eredmeny, kapott;
  ASSERT_TRUE(Olvas(eset + "/console", konzol));
  ASSERT_TRUE(Olvas(eset + "/status", statusz));
  EXPECT_EQ(f.statusz, std::stoi(statusz));
  EXPECT_EQ(f.konzol, konzol);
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
  std::filesystem::remove_all(mappa);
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

INSTANTIATE_TEST_SUITE_P(Esetek, Eset, testing::ValuesIn(Esetek()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace

// What the end-to-end table cannot set up: links, long names, other owners,
// signals at random moments, memory limits, a terminal. Each is a way the
// result file or the input could be lost, or a failure reported as success.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "inditas.h"

namespace {

const char kIrhatatlan[] = "Az eredmenyfajlt nem tudom megirni!\n";

// A link chain that loops resolves to nothing: a shell's `echo > a` fails
// with ELOOP, and so must the tool, leaving every link as it was.
TEST(Eredmenyfajl, ALoopOfLinksFailsAndStays) {
  for (const std::vector<std::string>& kor :
       {std::vector<std::string>{"a", "b"}, std::vector<std::string>{"a", "b", "c"}}) {
    Mappa m;
    for (size_t i = 0; i < kor.size(); ++i)
      ASSERT_EQ(symlink(kor[(i + 1) % kor.size()].c_str(), (m.ut + "/" + kor[i]).c_str()), 0);
    Futas f = Indit({m.ut + "/input", m.ut + "/a"}, m.ut);
    EXPECT_EQ(f.statusz, 3) << kor.size() << " links";
    EXPECT_EQ(f.konzol, std::string("\n\n") + kIrhatatlan);
    for (size_t i = 0; i < kor.size(); ++i) {
      char cel[16] = {};
      EXPECT_EQ(readlink((m.ut + "/" + kor[i]).c_str(), cel, sizeof cel - 1), 1);
      EXPECT_EQ(cel, kor[(i + 1) % kor.size()]);
    }
  }
}

// The temporary file's name must fit beside any name the result may have.
TEST(Eredmenyfajl, ANameOfUpTo255BytesIsWritten) {
  for (size_t hossz : {248, 251, 255}) {
    Mappa m;
    const std::string nev(hossz, 'r');
    Futas f = Indit({m.ut + "/input", m.ut + "/" + nev}, m.ut);
    EXPECT_EQ(f.statusz, 0) << hossz;
    std::string kapott;
    EXPECT_TRUE(Olvas(m.ut + "/" + nev, kapott) && kapott == kUtEredmeny) << hossz;
    EXPECT_EQ(Maradt(m.ut), (std::vector<std::string>{"input", nev}));
  }
}

// Changing a file's owner clears its setuid and setgid bits, so the mode is
// given back after the owner.
TEST(Eredmenyfajl, SomeoneElsesSetuidFileKeepsOwnerAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  Mappa m;
  const std::string ki = m.ut + "/result";
  Ir(ki, "old");
  ASSERT_EQ(chown(ki.c_str(), 12345, 12345), 0);
  ASSERT_EQ(chmod(ki.c_str(), 06755), 0);
  EXPECT_EQ(Indit({m.ut + "/input", ki}, m.ut).statusz, 0);
  struct stat st;
  ASSERT_EQ(stat(ki.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 06755u);
  EXPECT_EQ(st.st_uid, 12345u);
  EXPECT_EQ(st.st_gid, 12345u);
}

// A large input: the road with one long dependency line, and its result.
struct tipNagy {
  std::string bemenet, eredmeny;
  explicit tipNagy(size_t hossz) {
    const std::string sor = "A->" + std::string(hossz, 'B');
    bemenet = std::string(kUt) + "\n" + sor;
    eredmeny = "A,B\r\nB,C\r\n\r\nB->C\r\n" + sor + "\r\n\r\nvesztesegmentes";
  }
};

// Runs `program` in the background and sends `jel` after `varakozas`.
int Megszakitva(const std::string& program, const std::vector<std::string>& argumentumok, int jel,
                std::chrono::microseconds varakozas, uid_t felhasznalo) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int semmi = open("/dev/null", O_RDWR);
    dup2(semmi, 0);
    dup2(semmi, 1);
    dup2(semmi, 2);
    if (felhasznalo != 0 && (setgid(felhasznalo) != 0 || setuid(felhasznalo) != 0)) _exit(126);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : argumentumok) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  std::this_thread::sleep_for(varakozas);
  if (jel != 0) kill(pid, jel);
  int allapot = 0;
  waitpid(pid, &allapot, 0);
  return allapot;
}

// Runs the tool on `argumentumok` once without a signal, for how long a run
// takes, then `db` times with `jel` sent at moments spread evenly over its
// last 60%, where the result is written, calling `nezd` after each. Another
// user than root runs `program`, a copy it can reach.
template <typename F>
void Szorva(const std::vector<std::string>& argumentumok, int jel, int db, uid_t felhasznalo,
            const std::string& program, const std::function<void()>& elokeszit, F nezd) {
  elokeszit();
  const auto kezd = std::chrono::steady_clock::now();
  Megszakitva(program, argumentumok, 0, std::chrono::microseconds(0), felhasznalo);
  const auto hossz = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - kezd);
  for (int i = 0; i < db; ++i) {
    elokeszit();
    Megszakitva(program, argumentumok, jel,
                hossz * 2 / 5 + hossz * 3 * (2 * i + 1) / (10 * db), felhasznalo);
    nezd(i);
  }
}

// However a run ends, the result path holds the old file or the whole
// result, and a killed run's unnamed temporary file goes with it; only a
// kill between its hidden name and the rename leaves it, whole.
TEST(Megszakitas, AKilledRunLeavesTheOldFileOrTheWholeResult) {
  const tipNagy nagy(60 << 20);
  Mappa m;
  Ir(m.ut + "/input", nagy.bemenet);
  Szorva({m.ut + "/input", m.ut + "/result"}, SIGKILL, 16, 0, LOSSLESS_BIN,
         [&] { Ir(m.ut + "/result", "old"); },
         [&](int i) {
           std::string kapott;
           ASSERT_TRUE(Olvas(m.ut + "/result", kapott));
           EXPECT_TRUE(kapott == "old" || kapott == nagy.eredmeny)
               << "a fragment of " << kapott.size() << " bytes, kill " << i;
           // A kill in the microseconds between the whole new file's hidden
           // name and the rename over the result leaves that file beside the
           // old result, as doc/behaviour.md says: whole, never a fragment.
           std::vector<std::string> maradt = Maradt(m.ut);
           for (auto it = maradt.begin(); it != maradt.end();) {
             if (it->rfind(".lossless-", 0) != 0) {
               ++it;
               continue;
             }
             std::string rejtett;
             EXPECT_TRUE(Olvas(m.ut + "/" + *it, rejtett) && rejtett == nagy.eredmeny) << *it << ", kill " << i;
             EXPECT_EQ(kapott, "old") << *it << " beside the new result, kill " << i;
             unlink((m.ut + "/" + *it).c_str());
             it = maradt.erase(it);
           }
           EXPECT_EQ(maradt, (std::vector<std::string>{"input", "result"})) << "kill " << i;
         });
}

// A new result gets its name only when it is whole, so a kill at any moment
// leaves no result or the whole one, and nothing else.
TEST(Megszakitas, AKilledRunLeavesNoNewResultOrTheWholeOne) {
  const tipNagy nagy(60 << 20);
  Mappa m;
  Ir(m.ut + "/input", nagy.bemenet);
  Szorva({m.ut + "/input", m.ut + "/result"}, SIGKILL, 16, 0, LOSSLESS_BIN,
         [&] { unlink((m.ut + "/result").c_str()); },
         [&](int i) {
           std::string kapott;
           if (Olvas(m.ut + "/result", kapott)) {
             EXPECT_EQ(kapott.size(), nagy.eredmeny.size()) << "kill " << i;
             EXPECT_TRUE(kapott == nagy.eredmeny) << "kill " << i;
             EXPECT_EQ(Maradt(m.ut), (std::vector<std::string>{"input", "result"})) << "kill " << i;
           } else {
             EXPECT_EQ(Maradt(m.ut), (std::vector<std::string>{"input"})) << "kill " << i;
           }
         });
}

// In a folder closed to new files the result is written in place, and a
// signal that asks the tool to end waits until the file is whole.
TEST(Megszakitas, AnInPlaceWriteIsNeverLeftHalfDone) {
  if (geteuid() != 0) GTEST_SKIP() << "a folder closed to the tool needs another user, so root";
  std::string miert;
  const std::string program = Masolat(65534, miert);
  if (program.empty()) GTEST_SKIP() << miert;
  const tipNagy nagy(60 << 20);
  Mappa m;
  Ir(m.ut + "/input", nagy.bemenet);
  chmod(m.ut.c_str(), 0555);
  for (int jel : {SIGTERM, SIGINT}) {
    Szorva({m.ut + "/input", m.ut + "/result"}, jel, 8, 65534, program,
           [&] {
             Ir(m.ut + "/result", "old");
             chmod((m.ut + "/result").c_str(), 0666);
           },
           [&](int i) {
             std::string kapott;
             ASSERT_TRUE(Olvas(m.ut + "/result", kapott));
             EXPECT_TRUE(kapott == "old" || kapott == nagy.eredmeny)
                 << "a fragment of " << kapott.size() << " bytes, signal " << jel << " at " << i;
           });
  }
  chmod(m.ut.c_str(), 0700);
}

// A line that does not fit in memory is no end of the input: the run either
// decides and copies the whole input or fails with the memory message,
// never decides and copies what came before the line.
TEST(Memoria, ALineThatDoesNotFitIsNoEndOfInput) {
#ifdef LOSSLESS_SANITIZED
  GTEST_SKIP() << "the sanitizers' shadow memory needs more address space";
#endif
  const std::string sor(100 << 20, 'B');
  struct tipEset {
    std::string bemenet, eredmeny;
  };
  const std::vector<tipEset> esetek = {
      {sor + "\nB->C", sor + "\r\nB->C\r\n\r\nnem vesztesegmentes"},
      {"A,B\nB,C\n\nA->" + sor + "\nB->C",
       "A,B\r\nB,C\r\n\r\nA->" + sor + "\r\nB->C\r\n\r\nvesztesegmentes"},
  };
  for (const tipEset& e : esetek) {
    for (rlim_t korlat : {rlim_t{600000} << 10, rlim_t{280} << 20}) {
      Mappa m;
      Ir(m.ut + "/input", e.bemenet);
      Ir(m.ut + "/result", "old");
      Beallitas b;
      b.korlatok.emplace_back(RLIMIT_AS, korlat);
      Futas f = Indit({m.ut + "/input", m.ut + "/result"}, m.ut, b);
      std::string kapott;
      ASSERT_TRUE(Olvas(m.ut + "/result", kapott));
      if (f.statusz == 0) {
        EXPECT_TRUE(kapott == e.eredmeny) << "a result of " << kapott.size() << " bytes, "
                                          << korlat << " bytes of address space";
      } else {
        EXPECT_EQ(f.statusz, 4);
        EXPECT_NE(f.konzol.find("Nincs eleg memoria!\n"), std::string::npos);
        EXPECT_EQ(kapott, "old");
      }
    }
  }
}

// A memory control group of `bajt` bytes, made beside the test's own group,
// cgroup v2 or v1; empty with the reason in `miert` where none can be made.
std::string Csoport(size_t bajt, std::string& miert) {
  std::ifstream sajat("/proc/self/cgroup");
  for (std::string sor; std::getline(sajat, sor);) {
    const size_t k1 = sor.find(':'), k2 = sor.find(':', k1 + 1);
    const std::string vezerlok = sor.substr(k1 + 1, k2 - k1 - 1);
    std::string gyoker, korlat;
    if (vezerlok.empty() && std::filesystem::exists("/sys/fs/cgroup/cgroup.subtree_control")) {
      gyoker = "/sys/fs/cgroup";
      korlat = "memory.max";
    } else if (vezerlok.find("memory") != std::string::npos) {
      gyoker = "/sys/fs/cgroup/memory";
      korlat = "memory.limit_in_bytes";
    } else {
      continue;
    }
    const std::string ut = gyoker + "/lossless-test-" + std::to_string(getpid());
    std::error_code hiba;
    if (!std::filesystem::create_directory(ut, hiba)) {
      miert = "cannot make a control group under " + gyoker + ": " + hiba.message();
      continue;
    }
    std::ofstream(ut + "/memory.swap.max") << 0;
    std::ofstream ki(ut + "/" + korlat);
    ki << bajt << std::flush;
    if (ki) return ut;
    miert = "cannot limit memory in " + ut;
    rmdir(ut.c_str());
  }
  if (miert.empty()) miert = "no memory control group here";
  return "";
}

// In a container or a service with a memory limit, running out of memory
// ends in the tool's own message, not in the kernel's killer: the many small
// allocations of a name table count as much as one large one.
TEST(Memoria, AControlGroupsLimitEndsInTheMemoryMessage) {
#ifdef LOSSLESS_SANITIZED
  GTEST_SKIP() << "the sanitizers' shadow memory counts against the group";
#endif
  std::string miert;
  const std::string csoport = Csoport(size_t{256} << 20, miert);
  if (csoport.empty()) GTEST_SKIP() << miert;
  Mappa m;
  std::string nevek, lanc, fuggosegek;
  for (int i = 0; i < 2000000; ++i) nevek += (i % 20 ? "," : "\n") + std::to_string(i);
  Ir(m.ut + "/nevek", nevek.substr(1) + "\n\n1->2");
  for (int i = 0; i < 60000; ++i) {
    lanc += "c" + std::to_string(i) + ",c" + std::to_string(i + 1) + "\n";
    fuggosegek += "\nc" + std::to_string(i) + "->c" + std::to_string(i + 1);
  }
  Ir(m.ut + "/lanc", lanc + fuggosegek);
  struct tipEset {
    std::vector<std::string> argumentumok;
    std::string program, uzenet;
    int statusz;
  };
  const std::vector<tipEset> esetek = {
      {{"/dev/zero", m.ut + "/result"}, LOSSLESS_BIN, "Nincs eleg memoria!\n", 4},
      {{m.ut + "/nevek", m.ut + "/result"}, LOSSLESS_BIN, "Nincs eleg memoria!\n", 4},
      {{m.ut + "/lanc", "--format", "json"}, EXPLAIN_BIN, "", 4},
  };
  for (const tipEset& e : esetek) {
    Ir(m.ut + "/result", "old");
    Beallitas b;
    b.csoport = csoport + "/cgroup.procs";
    b.program = e.program;
    Futas f = Indit(e.argumentumok, m.ut, b);
    EXPECT_EQ(f.statusz, e.statusz) << e.program << " " << e.argumentumok[0];
    if (!e.uzenet.empty()) {
      EXPECT_NE(f.konzol.find(e.uzenet), std::string::npos) << e.argumentumok[0];
    }
    std::string kapott;
    EXPECT_TRUE(Olvas(m.ut + "/result", kapott) && kapott == "old");
  }
  rmdir(csoport.c_str());
}

// On a terminal a failure prompts and waits for one key, without Enter and
// without echoing it; Ctrl-C ends the wait as a key does, with the failure's
// status. Either way the terminal is left as it was found.
TEST(Szunet, PromptsAndWaitsForOneKeyOnATerminal) {
  for (const char* billentyu : {"x", "\x03"}) {
    int mester = posix_openpt(O_RDWR | O_NOCTTY);
    if (mester < 0) GTEST_SKIP() << "no pseudo-terminal here";
    ASSERT_EQ(grantpt(mester), 0);
    ASSERT_EQ(unlockpt(mester), 0);
    const std::string szolga = ptsname(mester);
    const int terminal = open(szolga.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    termios elotte;
    ASSERT_EQ(tcgetattr(terminal, &elotte), 0);
    int ki[2];
    ASSERT_EQ(pipe(ki), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      // A session of its own with the terminal as its controlling one, so
      // that Ctrl-C on it interrupts the tool as in a shell.
      setsid();
      const int sajat = open(szolga.c_str(), O_RDWR);
      ioctl(sajat, TIOCSCTTY, 0);
      dup2(sajat, 0);
      dup2(ki[1], 1);
      close(ki[0]);
      execl(LOSSLESS_BIN, LOSSLESS_BIN, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ki[1]);
    const std::string vart =
        "Hianyzo parameter(ek)!\nA folytatashoz nyomjon meg egy billentyut . . . ";
    std::string uzenet;
    char c;
    pollfd jon{ki[0], POLLIN, 0};
    while (uzenet.size() < vart.size() && poll(&jon, 1, 2000) > 0 && read(ki[0], &c, 1) == 1)
      uzenet += c;
    EXPECT_EQ(uzenet, vart);

    int allapot = 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(waitpid(pid, &allapot, WNOHANG), 0) << "did not wait for a key";
    ASSERT_EQ(write(mester, billentyu, 1), 1);
    ASSERT_EQ(waitpid(pid, &allapot, 0), pid);
    EXPECT_TRUE(WIFEXITED(allapot) && WEXITSTATUS(allapot) == 1)
        << "key " << static_cast<int>(billentyu[0]) << ", status " << allapot;

    pollfd visszhang{mester, POLLIN, 0};
    char kapott[16];
    const bool volt = poll(&visszhang, 1, 100) > 0;
    const ssize_t db = volt ? read(mester, kapott, sizeof kapott) : 0;
    EXPECT_TRUE(db <= 0 || std::string(kapott, static_cast<size_t>(db)).find(billentyu[0]) ==
                               std::string::npos)
        << "the key was echoed";
    termios utana;
    ASSERT_EQ(tcgetattr(terminal, &utana), 0);
    EXPECT_EQ(utana.c_lflag, elotte.c_lflag);
    close(ki[0]);
    close(terminal);
    close(mester);
  }
}

}  // namespace

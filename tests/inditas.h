// Runs the built tool as a child process with its console captured: what the
// end-to-end tests share.
#ifndef LOSSLESS_TESTS_INDITAS_H_
#define LOSSLESS_TESTS_INDITAS_H_

#include <fcntl.h>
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
#include <utility>
#include <vector>

inline bool Olvas(const std::string& ut, std::string& tartalom) {
  std::ifstream be(ut, std::ios::binary);
  if (!be) return false;
  std::ostringstream ss;
  ss << be.rdbuf();
  tartalom = ss.str();
  return true;
}

inline void Ir(const std::string& ut, const std::string& tartalom) {
  std::ofstream ki(ut, std::ios::binary | std::ios::trunc);
  ki << tartalom;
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
  uid_t felhasznalo = 0;  // when not 0 (the tests run as root), the user to run as
  std::string csoport;    // a control group's cgroup.procs to join, when not empty
  std::string program = LOSSLESS_BIN;
};

inline Futas Indit(const std::vector<std::string>& argumentumok, const std::string& mappa,
                   const Beallitas& b = {}) {
  int bemenet[2], konzol[2];
  if (pipe(bemenet) != 0 || pipe(konzol) != 0) return {};
  std::string ki = mappa + "/.stdout", hiba = mappa + "/.stderr";
  pid_t pid = fork();
  if (pid == 0) {
    // A relative name the tool makes lands where the test can see it.
    if (chdir(mappa.c_str()) != 0) _exit(124);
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
    if (!b.csoport.empty()) {
      std::ofstream tag(b.csoport);
      tag << getpid() << std::flush;
      if (!tag) _exit(125);
    }
    if (b.felhasznalo != 0 && (setgid(b.felhasznalo) != 0 || setuid(b.felhasznalo) != 0))
      _exit(126);
    // The tools' words in English, whatever the tester's own language.
    setenv("LC_ALL", "C", 1);
#ifdef LOSSLESS_WINDOWS
    setenv("LOSSLESS_WINDOWS", LOSSLESS_WINDOWS, 1);
#endif
    std::vector<char*> argv{const_cast<char*>(b.program.c_str())};
    for (const std::string& a : argumentumok) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(b.program.c_str(), argv.data());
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
inline std::vector<std::string> Maradt(const std::string& mappa) {
  std::vector<std::string> nevek;
  for (const auto& e : std::filesystem::directory_iterator(mappa)) {
    std::string nev = e.path().filename().string();
    if (nev != ".stdout" && nev != ".stderr") nevek.push_back(nev);
  }
  std::sort(nevek.begin(), nevek.end());
  return nevek;
}

inline const char kUt[] = "A,B\nB,C\n\nB->C";
inline const char kUtEredmeny[] = "A,B\r\nB,C\r\n\r\nB->C\r\n\r\nvesztesegmentes";

// A scratch folder, holding the road as `input` unless asked otherwise,
// removed however the test ends: a skip or a failed assertion returns early.
struct Mappa {
  std::string ut;
  explicit Mappa(bool ut_bemenet = true) {
    char minta[] = "/tmp/lossless-case-XXXXXX";
    ut = mkdtemp(minta);
    if (ut_bemenet) Ir(ut + "/input", kUt);
  }
  Mappa(const Mappa&) = delete;
  Mappa& operator=(const Mappa&) = delete;
  ~Mappa() {
    chmod(ut.c_str(), 0700);
    std::filesystem::remove_all(ut);
  }
};

// A copy of the tool that `felhasznalo` can run: the build folder may lie in a
// folder closed to everyone but its owner, as a home folder often is. Empty,
// with the reason in `miert`, when that user cannot run even the copy. The
// copy goes when the test program ends.
inline std::string Masolat(uid_t felhasznalo, std::string& miert) {
  static struct tipMasolat {
    std::string mappa;
    ~tipMasolat() {
      if (!mappa.empty()) std::filesystem::remove_all(mappa);
    }
  } masolat;
  if (masolat.mappa.empty()) {
    char minta[] = "/tmp/lossless-program-XXXXXX";
    if (mkdtemp(minta) == nullptr) {
      miert = "cannot make a folder in /tmp for a copy of the program";
      return "";
    }
    masolat.mappa = minta;
    chmod(minta, 0755);
    std::error_code hiba;
    std::filesystem::copy_file(LOSSLESS_BIN, masolat.mappa + "/lossless", hiba);
    chmod((masolat.mappa + "/lossless").c_str(), 0755);
  }
  const std::string program = masolat.mappa + "/lossless";
  Beallitas b;
  b.felhasznalo = felhasznalo;
  b.program = program;
  b.bemenetvan = true;
  const Futas f = Indit({"--version"}, masolat.mappa, b);
  if (f.statusz != 0) {
    miert = "user " + std::to_string(felhasznalo) + " cannot run a copy of the program in " +
            masolat.mappa + " (status " + std::to_string(f.statusz) +
            "; is /tmp mounted noexec?)";
    return "";
  }
  std::filesystem::remove(masolat.mappa + "/.stdout");
  std::filesystem::remove(masolat.mappa + "/.stderr");
  return program;
}

#endif  // LOSSLESS_TESTS_INDITAS_H_

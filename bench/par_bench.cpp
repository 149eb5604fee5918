// The paired table: with LOSSLESS_BENCH_ALAP naming another build of the
// tool (`make bench BASELINE=rev` builds one), each size is run by this
// build's tool and by that one alternately, both whole processes measured
// alike, and each figure is given with the ratio of the two. The machine is
// shared and its speed moves by a third from minute to minute; a busy
// minute then falls on both.
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "driver/platform.h"
#include "meres.h"

namespace {

// The peak memory of process `pid`, stopped as it exits, in kB.
long CsucsE(pid_t pid) {
  std::ifstream be("/proc/" + std::to_string(pid) + "/status");
  long kb = 0;
  for (std::string sor; std::getline(be, sor);)
    if (sor.rfind("VmHWM:", 0) == 0) kb = std::atol(sor.c_str() + 6);
  return kb;
}

}  // namespace

// Timed from the process's start to its end, exit included, which for a
// large heap takes a while. Its peak memory is read as it exits, before its
// memory goes: the process is traced for that one stop. A baseline that
// decides otherwise than the first result file is a fault of one of the
// two, and the table says so.
void Folyamat(const char* program, tipMeres& m, std::string& minta, bool& elter, int korlat) {
  const std::string ki = m.be + ".result";
  const pid_t pid = fork();
  if (pid == 0) {
    // Its warnings too: a generated input can have thousands, which would
    // bury the table.
    const int semmi = open("/dev/null", O_WRONLY);
    dup2(semmi, 1);
    dup2(semmi, 2);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    alarm(static_cast<unsigned>(korlat));
    execl(program, program, m.be.c_str(), ki.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int allapot = 0;
  waitpid(pid, &allapot, 0);
  if (!WIFSTOPPED(allapot)) {
    m.eredmeny = std::string("cannot run ") + program;
    m.kesz = true;
    return;
  }
  ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
  const auto kezdet = std::chrono::steady_clock::now();
  ptrace(PTRACE_CONT, pid, nullptr, nullptr);
  long kb = 0;
  for (;;) {
    waitpid(pid, &allapot, 0);
    if (!WIFSTOPPED(allapot)) break;
    int jel = WSTOPSIG(allapot);
    if (allapot >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      kb = CsucsE(pid);
      jel = 0;
    }
    ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(jel)));
  }
  const double mp =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet).count();
  if (WIFSIGNALED(allapot) || WEXITSTATUS(allapot) != 0) {
    m.eredmeny = WIFSIGNALED(allapot) && WTERMSIG(allapot) == SIGALRM
                     ? "stopped after " + std::to_string(korlat) + " s"
                 : WIFSIGNALED(allapot) ? "killed by signal " + std::to_string(WTERMSIG(allapot))
                                        : "exit status " + std::to_string(WEXITSTATUS(allapot));
    m.kesz = true;
    unlink(ki.c_str());
    return;
  }
  std::string eredmeny;
  Pillanatkep(ki.c_str(), eredmeny);
  unlink(ki.c_str());
  if (minta.empty()) minta = eredmeny;
  elter = elter || eredmeny != minta;
  if (m.db == 0 || mp < m.legjobb) m.legjobb = mp;
  if (m.db == 0 || kb / 1024.0 < m.mb) m.mb = kb / 1024.0;
  ++m.db;
}

std::string Ketto(const tipMeres& uj, const tipMeres& alap, double tipMeres::*mezo,
                  const char* forma) {
  if (uj.db == 0) return "-";
  if (alap.db == 0) return std::to_string(uj.*mezo).substr(0, 6) + " / -";
  char puffer[96];
  std::snprintf(puffer, sizeof puffer, forma, uj.*mezo, alap.*mezo, uj.*mezo / alap.*mezo);
  return puffer;
}

void ParosFejlec() {
  std::printf("%-38s %7s %12s  %-28s %-28s %s\n", "family", "size", "changed",
              "time: new / baseline = ratio", "peak MB: new / baseline", "outcome");
  std::fflush(stdout);
}

// The sizes `meretek` of family `csalad`, this build's tool (`uj`) and the
// baseline's (`alap`, named `alapnev` for the targets) in turns, each round
// starting with the one that went second in the last. The changed cells
// come from one run of the measuring child, which does the chase in its
// own process.
void Paros(const char* onmaga, const char* uj, const char* alap, const char* alapnev,
           const tipCsalad& csalad, const std::vector<long>& meretek, int korlat) {
  struct tipPar {
    tipMeres egy, uj, alap;
    std::string minta;
    bool elter = false;
  };
  std::vector<tipPar> parok;
  for (long meret : meretek) {
    tipPar p;
    p.egy.meret = meret;
    p.egy.be = Fajlba(csalad.bemenet(meret), ("par-" + std::to_string(meret)).c_str());
    p.uj.be = p.alap.be = p.egy.be;
    Futtat(onmaga, p.egy);
    parok.push_back(std::move(p));
  }
  for (int kor = 0, volt = 1; volt; ++kor) {
    volt = 0;
    for (tipPar& p : parok) {
      for (int j = 0; j < 2; ++j) {
        const bool elobb = (j == 0) == (kor % 2 == 0);
        tipMeres& m = elobb ? p.uj : p.alap;
        if (!Meg(m, Ismet(3))) continue;
        Folyamat(elobb ? uj : alap, m, p.minta, p.elter, korlat);
        volt = 1;
      }
    }
  }
  for (tipPar& p : parok) {
    unlink(p.egy.be.c_str());
    std::string eredmeny = p.elter ? "RESULTS DIFFER; " : "";
    eredmeny += p.uj.db == 0     ? "new: " + p.uj.eredmeny
                : p.alap.db == 0 ? p.egy.eredmeny + "; baseline: " + p.alap.eredmeny
                                 : p.egy.eredmeny;
    p.uj.meret = p.alap.meret = p.egy.meret;
    Felvesz(csalad.nev, p.egy.meret, alapnev, p.uj, &p.alap);
    std::printf("%-38s %7ld %12llu  %-28s %-28s %s\n", csalad.nev, p.egy.meret, p.egy.valtozott,
                Ketto(p.uj, p.alap, &tipMeres::legjobb, "%.3f / %.3f s = %.2f").c_str(),
                Ketto(p.uj, p.alap, &tipMeres::mb, "%.0f / %.0f = %.2f").c_str(), eredmeny.c_str());
  }
  std::fflush(stdout);
}

void Parok(const char* onmaga, const char* uj, const char* alap) {
  const char* nev = std::getenv("LOSSLESS_BENCH_ALAP_NEV");
  std::printf("this build (%s) against the baseline %s (%s); best of %d rounds or more\n\n", uj,
              nev ? nev : alap, alap, Ismet(3));
  ParosFejlec();
  for (const tipCsalad& csalad : Csaladok()) {
    if (!Valasztott(csalad.nev)) continue;
    std::vector<long> meretek;
    for (long meret : csalad.meretek)
      if (Meretben(meret)) meretek.push_back(meret);
    Paros(onmaga, uj, alap, "", csalad, meretek, kIdokorlat);
  }
}

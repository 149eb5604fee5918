// Whole runs on large generated inputs, and the chase beside the textbook's
// pairwise chase. Run with `make bench`.
//
// First come tables of whole runs by input family and size, each run in a
// process of its own (the bench started again with --egy), so that its peak
// memory is its own: time, peak memory, the cells whose final symbol differs
// from their initial one, the time and memory per changed cell, and the
// outcome. The chase's work is measured against what it must change: a chain
// changes n^2/2 cells, whatever the chase. A run past kIdokorlat seconds is
// stopped. LOSSLESS_BENCH_ISMET=3 takes the best of three runs of each; a
// run under a second, which a busy moment of the machine can double, is
// taken kLegtobb times. Every such run alike: the best of more runs is the
// lower, and sizes of one family are compared with one another.
//
// With LOSSLESS_BENCH_ALAP naming another build of the tool (`make bench
// BASELINE=rev` builds one), only the paired table is made: each size is run
// by this build's tool and by that one alternately, both whole processes
// measured alike, and each figure is given with the ratio of the two. The
// machine is shared and its speed moves by a third from minute to minute; a
// busy minute then falls on both.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <new>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "csaladok.h"
#include "explain_bench.h"
#include "driver/driver.h"
#include "driver/platform.h"
#include "engine/lossless.h"
#include "literal.h"
#include "segito.h"

namespace {

constexpr int kIdokorlat = 120;
constexpr int kLegtobb = 20;

std::string Fajlba(const std::string& tartalom, const char* nev) {
  std::string ut = std::string("/tmp/lossless-bench-") + std::to_string(getpid()) + "-" + nev;
  std::ofstream(ut, std::ios::binary) << tartalom;
  return ut;
}

struct tipCsalad {
  const char* nev;
  std::vector<long> meretek;
  std::function<std::string(long)> bemenet;
};

const std::vector<long> kDuplazas{1000, 2000, 4000, 8000, 16000};

const std::vector<tipCsalad>& Csaladok() {
  static const std::vector<tipCsalad> csaladok = {
      {"wide: k tables, 2k attributes, 2k FDs",
       {1000, 2000, 4000, 8000, 16000, 100000},
       [](long k) { return Szeles(k, 2 * k, 2 * k, 1); }},
      {"synthesis with key, n attributes",
       {5000, 10000, 20000, 200000},
       [](long n) { return Szintezis(n, true, 1); }},
      {"synthesis without key",
       {5000, 10000, 20000, 200000},
       [](long n) { return Szintezis(n, false, 1); }},
      {"chain listed last first",
       {1000, 2000, 4000, 8000, 16000},
       [](long n) { return Lanc(n, false); }},
      {"chain with a gap", {1000, 2000, 4000, 8000, 16000}, [](long n) { return Lanc(n, true); }},
      // Every row of a cycle ends distinguished in every column of the cycle;
      // with one dependency left out it is an open chain, with half as many.
      {"cycle, constant column", kDuplazas, [](long n) { return Kor(n, false, false); }},
      {"open chain, constant column", kDuplazas, [](long n) { return Kor(n, false, true); }},
      {"cycle, composite keys", kDuplazas, [](long n) { return Kor(n, true, false); }},
      {"open chain, composite keys", kDuplazas, [](long n) { return Kor(n, true, true); }},
      {"storm", kDuplazas, [](long n) { return Alvo(n); }},
      {"storm without filler rows", kDuplazas, [](long n) { return Alvo(n, false); }},
      {"storm, the woken ones listed first", kDuplazas, [](long n) { return Alvo(n, true, true); }},
      {"storm, four columns per step", kDuplazas, [](long n) { return Alvo(n, true, false, 4); }},
      {"union-find downwards, 32 columns", kDuplazas, [](long n) { return Csokkeno(n, 32); }},
      {"merge tree, n/4 columns", kDuplazas,
       [](long n) { return Osszefesul(n, static_cast<int>(n / 4)); }},
      // As many y columns as leaves: half the columns written.
      {"merge tree, n columns", {4000, 8000, 16000},
       [](long n) { return Osszefesul(n, static_cast<int>(n)); }},
      {"wide, left sides from anywhere", {10000, 30000, 100000},
       [](long k) { return SzelesBarhonnan(k, 2 * k, 2 * k, 1); }},
      {"one column on many left sides", kDuplazas, [](long n) { return KozosBal(n); }},
      {"chain of two-column left sides", {1000, 2000, 4000, 8000},
       [](long n) { return KetOszlopos(n); }},
      {"random 5000 x 2000 x 5000", {5000}, [](long) { return Veletlen(5000, 2000, 5000, 1); }},
      {"one left side on n dependencies", {4000, 8000, 16000},
       [](long n) { return KozosOldal(static_cast<int>(n)); }},
      {"many schemes over 510 names", {10000, 50000, 230000},
       [](long k) { return SokSema(static_cast<int>(k), 510, 1); }},
      {"one left side of two columns on n deps", {4000, 8000, 16000},
       [](long n) { return KozosOldal(static_cast<int>(n), true); }},
      // Chases that change nothing, or little lap after lap, should cost
      // what reading the input does.
      {"random ring, no cell changes", {4000, 16000, 64000},
       [](long n) { return Gyuru(static_cast<int>(n), 1); }},
      {"ring laps, 8 of them", {4000, 16000, 64000},
       [](long n) { return GyuruKorok(static_cast<int>(n), 8); }},
  };
  return csaladok;
}

// Cells of the final S whose symbol differs from the initial one: `kezdo`
// is the same input set up again, kept sparse, which stores no cell.
uint64_t Valtozott(tipTabla& vegso, const tipTabla& kezdo) {
  uint64_t db = 0;
  for (int32_t c = 1; c <= run.n; ++c) {
    const tipOszlop* o = vegso.suru() ? nullptr : &vegso.oszlopok[c];
    if (o != nullptr && !o->egesz() && o->allando < 0) {
      db += static_cast<uint64_t>(o->db);
      continue;
    }
    for (int32_t r = 1; r <= run.k; ++r) db += vegso.Olvas(r, c) != kezdo.Kezdeti(r, c);
  }
  return db;
}

// The peak memory of the process since it started its program, in kB. Not
// getrusage's: that counts from before the exec, and the forked child starts
// with all that the parent holds.
long Csucs() {
  std::ifstream be("/proc/self/status");
  long kb = 0;
  for (std::string sor; std::getline(be, sor);)
    if (sor.rfind("VmHWM:", 0) == 0) kb = std::atol(sor.c_str() + 6);
  return kb;
}

// The measuring child: one whole run, as the tool makes it, on the input
// file `be`, then its figures on the pipe `cso`: seconds, peak kB, changed
// cells, outcome. The parent writes the file: a child that
// generated its input first would start the run on a heap it had already
// grown, and a small run, whose pages are a good part of its cost, would
// seem cheaper than the tool's.
int Egy(int cso, const char* be) {
  const std::string ki = std::string(be) + ".result";
  std::string eredmeny, bemenet;
  double mp = 0;
  uint64_t valtozott = 0;
  long kb = 0;
  std::streambuf* konzol = std::cout.rdbuf(nullptr);
  alarm(kIdokorlat);
  try {
    const auto kezdet = std::chrono::steady_clock::now();
    Futas(be, ki.c_str());
    mp = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet).count();
    kb = Csucs();
    eredmeny = Verdikt();
    tipTabla vegso = std::move(run.S);
    const int64_t hatar = suru_hatar;
    suru_hatar = 0;
    Pillanatkep(be, bemenet);
    Felallit(bemenet);
    suru_hatar = hatar;
    valtozott = Valtozott(vegso, run.T);
  } catch (const std::bad_alloc&) {
    kb = Csucs();
    eredmeny = "Nincs eleg memoria!";
  }
  std::cout.rdbuf(konzol);
  unlink(ki.c_str());
  dprintf(cso, "%.6f %ld %llu %s", mp, kb, static_cast<unsigned long long>(valtozott),
          eredmeny.c_str());
  return 0;
}

// LOSSLESS_BENCH_MAX leaves out the sizes above it.
bool Meretben(long meret) {
  static const char* max = std::getenv("LOSSLESS_BENCH_MAX");
  return !max || meret <= std::atol(max);
}

// One size of a family, as measured so far.
struct tipMeres {
  long meret = 0;
  std::string be;     // its input file
  size_t bajt = 0;    // input bytes
  int db = 0;         // runs taken
  bool kesz = false;  // stopped, killed or failed: taken no more
  double legjobb = 0, mb = 0;
  unsigned long long valtozott = 0;
  std::string eredmeny;
};

// Whether `m` wants another run: `ismet` of each, kLegtobb of one under a
// second.
bool Meg(const tipMeres& m, int ismet) {
  return !m.kesz && (m.db < ismet || (m.db < kLegtobb && m.legjobb < 1.0));
}

// One run of the measuring child on m's input; its best kept.
void Futtat(const char* onmaga, tipMeres& m) {
  int cso[2];
  m.kesz = pipe(cso) != 0;
  if (m.kesz) return;
  const pid_t pid = fork();
  if (pid == 0) {
    close(cso[0]);
    const std::string fd = std::to_string(cso[1]);
    execl(onmaga, onmaga, "--egy", fd.c_str(), m.be.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(cso[1]);
  std::string valasz;
  char puffer[256];
  for (ssize_t db; (db = read(cso[0], puffer, sizeof puffer)) > 0;) valasz.append(puffer, db);
  close(cso[0]);
  int allapot = 0;
  waitpid(pid, &allapot, 0);
  if (WIFSIGNALED(allapot)) {
    m.eredmeny = WTERMSIG(allapot) == SIGALRM
                     ? "stopped after " + std::to_string(kIdokorlat) + " s"
                     : "killed by signal " + std::to_string(WTERMSIG(allapot));
    m.legjobb = 0;
    m.kesz = true;
    return;
  }
  double mp = 0;
  long kb = 0;
  int hossz = 0;
  if (std::sscanf(valasz.c_str(), "%lf %ld %llu %n", &mp, &kb, &m.valtozott, &hossz) < 3) {
    m.kesz = true;
    return;
  }
  m.eredmeny = valasz.substr(hossz);
  if (m.db == 0 || mp < m.legjobb) m.legjobb = mp;
  if (m.db == 0 || kb / 1024.0 < m.mb) m.mb = kb / 1024.0;
  ++m.db;
}

// Every size of family `csalad`, in rounds of one run of each: a busy
// minute of the machine then falls on all the sizes, not on one of them,
// whose figure would stand out against the others'.
void Csalad(const char* onmaga, size_t csalad, int ismet) {
  std::vector<tipMeres> meresek;
  for (long meret : Csaladok()[csalad].meretek) {
    if (!Meretben(meret)) continue;
    tipMeres m;
    m.meret = meret;
    const std::string bemenet = Csaladok()[csalad].bemenet(meret);
    m.bajt = bemenet.size();
    m.be = Fajlba(bemenet, ("meres-" + std::to_string(meret)).c_str());
    meresek.push_back(std::move(m));
  }
  for (bool volt = true; volt;) {
    volt = false;
    for (tipMeres& m : meresek) {
      if (!Meg(m, ismet)) continue;
      Futtat(onmaga, m);
      volt = true;
    }
  }
  for (const tipMeres& m : meresek) {
    unlink(m.be.c_str());
    if (m.db == 0 && m.eredmeny.empty()) continue;
    const double cellak = static_cast<double>(m.valtozott);
    std::printf("%-38s %7ld %8.2f MB %12llu %9.3f s %7.0f MB %8.1f %8.1f  %s\n",
                Csaladok()[csalad].nev, m.meret, static_cast<double>(m.bajt) / 1e6, m.valtozott,
                m.legjobb, m.mb, m.valtozott ? m.legjobb * 1e9 / cellak : 0.0,
                m.valtozott ? m.mb * 1048576.0 / cellak : 0.0, m.eredmeny.c_str());
  }
  std::fflush(stdout);
}

// LOSSLESS_BENCH_CSALAD, a regular expression, picks the families whose
// names it matches.
bool Valasztott(size_t csalad) {
  static const char* szuro = std::getenv("LOSSLESS_BENCH_CSALAD");
  static const std::regex minta(szuro ? szuro : "");
  return !szuro || std::regex_search(Csaladok()[csalad].nev, minta);
}

int Ismet(int alap) {
  const char* ismetles = std::getenv("LOSSLESS_BENCH_ISMET");
  return ismetles ? std::max(1, std::atoi(ismetles)) : alap;
}

void Novekedes(const char* onmaga) {
  std::printf("%-38s %7s %11s %12s %11s %10s %8s %8s  %s\n", "family", "size", "input", "changed",
              "time", "peak", "ns/cell", "B/cell", "outcome");
  for (size_t i = 0; i < Csaladok().size(); ++i)
    if (Valasztott(i)) Csalad(onmaga, i, Ismet(1));
  std::printf("\n");
}

// The peak memory of process `pid`, stopped as it exits, in kB.
long CsucsE(pid_t pid) {
  std::ifstream be("/proc/" + std::to_string(pid) + "/status");
  long kb = 0;
  for (std::string sor; std::getline(be, sor);)
    if (sor.rfind("VmHWM:", 0) == 0) kb = std::atol(sor.c_str() + 6);
  return kb;
}

// One whole run of the tool `program` on m's input, as a process of its
// own, timed from its start to its end, exit included, which for a large
// heap takes a while. Its peak memory is read as it exits, before its
// memory goes: the process is traced for that one stop. Its result file
// must be `minta`, the first one made, byte for byte: a baseline that
// decides otherwise is a fault of one of the two, and the table says so.
void Folyamat(const char* program, tipMeres& m, std::string& minta, bool& elter) {
  const std::string ki = m.be + ".result";
  const pid_t pid = fork();
  if (pid == 0) {
    // Its warnings too: a generated input can have thousands, which would
    // bury the table.
    const int semmi = open("/dev/null", O_WRONLY);
    dup2(semmi, 1);
    dup2(semmi, 2);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    alarm(kIdokorlat);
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
  const double mp = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet).count();
  if (WIFSIGNALED(allapot) || WEXITSTATUS(allapot) != 0) {
    m.eredmeny = WIFSIGNALED(allapot) && WTERMSIG(allapot) == SIGALRM
                     ? "stopped after " + std::to_string(kIdokorlat) + " s"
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

// A figure of this build beside the baseline's, and their ratio.
std::string Ketto(const tipMeres& uj, const tipMeres& alap, double tipMeres::*mezo,
                  const char* forma) {
  if (uj.db == 0) return "-";
  if (alap.db == 0) return std::to_string(uj.*mezo).substr(0, 6) + " / -";
  char puffer[96];
  std::snprintf(puffer, sizeof puffer, forma, uj.*mezo, alap.*mezo, uj.*mezo / alap.*mezo);
  return puffer;
}

// The paired table: every chosen family and size, this build's tool
// (`uj`) and the baseline's (`alap`) in turns, each round starting with the
// one that went second in the last. The changed cells come from one run of
// the measuring child, which does the chase in its own process.
void Parok(const char* onmaga, const char* uj, const char* alap) {
  const char* nev = std::getenv("LOSSLESS_BENCH_ALAP_NEV");
  std::printf("this build (%s) against the baseline %s (%s); best of %d rounds or more\n\n", uj,
              nev ? nev : alap, alap, Ismet(3));
  std::printf("%-38s %7s %12s  %-28s %-28s %s\n", "family", "size", "changed",
              "time: new / baseline = ratio", "peak MB: new / baseline", "outcome");
  std::fflush(stdout);
  struct tipPar {
    tipMeres egy, uj, alap;
    std::string minta;
    bool elter = false;
  };
  for (size_t i = 0; i < Csaladok().size(); ++i) {
    if (!Valasztott(i)) continue;
    std::vector<tipPar> parok;
    for (long meret : Csaladok()[i].meretek) {
      if (!Meretben(meret)) continue;
      tipPar p;
      p.egy.meret = meret;
      p.egy.be = Fajlba(Csaladok()[i].bemenet(meret), ("par-" + std::to_string(meret)).c_str());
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
          Folyamat(elobb ? uj : alap, m, p.minta, p.elter);
          volt = 1;
        }
      }
    }
    for (tipPar& p : parok) {
      unlink(p.egy.be.c_str());
      std::string eredmeny = p.elter ? "RESULTS DIFFER; " : "";
      eredmeny += p.uj.db == 0 ? "new: " + p.uj.eredmeny
                  : p.alap.db == 0 ? p.egy.eredmeny + "; baseline: " + p.alap.eredmeny
                                   : p.egy.eredmeny;
      std::printf("%-38s %7ld %12llu  %-28s %-28s %s\n", Csaladok()[i].nev, p.egy.meret,
                  p.egy.valtozott, Ketto(p.uj, p.alap, &tipMeres::legjobb, "%.3f / %.3f s = %.2f").c_str(),
                  Ketto(p.uj, p.alap, &tipMeres::mb, "%.0f / %.0f = %.2f").c_str(), eredmeny.c_str());
    }
    std::fflush(stdout);
  }
}

// The sweep: LOSSLESS_BENCH_SZORAS (300) inputs of shapes drawn at random
// (Alakzat), each run by both tools in turns like the families. The shapes
// no family was made for are where a change meant for some shapes costs
// others. It prints the worst ratios of time and of peak memory with the
// inputs that gave them, and fails where a row is past its limit (Tul), or
// where the results differ.
//
// Most of its runs take a few milliseconds, and on a busy machine such a
// run's best of 11 was still off by half, though both tools did the same
// instructions. So a row takes more runs the shorter it is (Kell): 31 of
// each under 20 ms, which measures a run of 5 ms to a few per cent, and a
// row past its limit is taken again at the end, as many runs more, before it
// counts.
// And a ratio is judged with a slack beside it: a time past 1.25x fails only
// when it is also 2 ms more than the baseline's, a peak only when it is 2 MB
// more. From 8 ms and 8 MB up the ratio alone decides.
constexpr double kSzorasHatar = 1.25;
constexpr double kIdoRes = 0.002;  // seconds of slack beside the ratio
constexpr double kMbRes = 2.0;     // MB of slack beside the ratio

// Runs of each tool on a sweep row whose best so far is `legjobb` seconds.
int Kell(double legjobb) {
  return legjobb < 0.02 ? 31 : legjobb < 0.1 ? 15 : legjobb < 1.0 ? 5 : 3;
}

// Whether `uj` is past its limit beside `alap`: the ratio and the slack `res`.
bool Tul(double uj, double alap, double res) {
  return uj > kSzorasHatar * alap && uj - alap > res;
}

bool Szoras(const char* uj, const char* alap) {
  const char* db_ = std::getenv("LOSSLESS_BENCH_SZORAS");
  const int db = db_ ? std::atoi(db_) : 300;
  if (db <= 0) return true;
  struct tipSor {
    unsigned mag = 0;  // Alakzat's seed
    std::string alak;
    tipMeres uj, alap;
    std::string minta;  // the first result file
    bool elter = false;
  };
  auto tul = [](const tipSor& s) {
    return s.uj.db > 0 && s.alap.db > 0 &&
           (Tul(s.uj.legjobb, s.alap.legjobb, kIdoRes) || Tul(s.uj.mb, s.alap.mb, kMbRes));
  };
  // Both tools on row s in turns, each round starting with the one that
  // went second in the last, until each has taken `volt` runs and as many
  // more as the shorter of their best times asks for.
  auto mer = [&](tipSor& s, int volt) {
    const std::string be = Fajlba(Alakzat(s.mag, s.alak), "szoras");
    s.uj.be = s.alap.be = be;
    for (int k = 0, meg = 1; meg; ++k) {
      meg = 0;
      for (int j = 0; j < 2; ++j) {
        const bool elobb = (j == 0) == (k % 2 == 0);
        tipMeres& m = elobb ? s.uj : s.alap;
        double rovid = 1e9;
        for (const tipMeres* t : {&s.uj, &s.alap})
          if (t->db > 0) rovid = std::min(rovid, t->legjobb);
        if (m.kesz || m.db >= volt + Kell(rovid)) continue;
        Folyamat(elobb ? uj : alap, m, s.minta, s.elter);
        meg = 1;
      }
    }
    unlink(be.c_str());
  };
  std::vector<tipSor> sorok(static_cast<size_t>(db));
  for (int i = 0; i < db; ++i) {
    sorok[i].mag = static_cast<unsigned>(i + 1);
    mer(sorok[i], 0);
  }
  // A row past its limit is taken again once the others are done, as many
  // runs more: a busy minute of the machine that fell on its first runs
  // has passed by then.
  for (tipSor& s : sorok)
    if (tul(s)) mer(s, std::max(s.uj.db, s.alap.db));
  auto arany = [](const tipSor& s, double tipMeres::*mezo) {
    return s.uj.db == 0 || s.alap.db == 0 ? 0.0 : s.uj.*mezo / s.alap.*mezo;
  };
  bool jo = true;
  std::printf(
      "\nsweep of %d inputs of random shapes, worst first; a row fails past %.2fx when it is\n"
      "also %.0f ms or %.0f MB more than the baseline's (best of 3 runs each, of 5 under 1 s,\n"
      "15 under 0.1 s, 31 under 20 ms, as many again at the end for a row past its limit)\n",
      db, kSzorasHatar, kIdoRes * 1000, kMbRes);
  for (auto [mezo, mi, res] : {std::tuple{&tipMeres::legjobb, "time", kIdoRes},
                               std::tuple{&tipMeres::mb, "peak", kMbRes}}) {
    std::vector<const tipSor*> rend;
    for (const tipSor& s : sorok) rend.push_back(&s);
    std::sort(rend.begin(), rend.end(),
              [&](const tipSor* a, const tipSor* b) { return arany(*a, mezo) > arany(*b, mezo); });
    for (size_t i = 0; i < rend.size() && i < 5; ++i) {
      const tipSor& s = *rend[i];
      std::printf("  %-5s %-30s %-26s %s%s\n", mi,
                  Ketto(s.uj, s.alap, &tipMeres::legjobb, "%.4f / %.4f s = %.2f").c_str(),
                  Ketto(s.uj, s.alap, &tipMeres::mb, "%.0f / %.0f MB = %.2f").c_str(),
                  s.alak.c_str(),
                  arany(s, mezo) > kSzorasHatar && !Tul(s.uj.*mezo, s.alap.*mezo, res)
                      ? " (within the slack)"
                      : "");
    }
    // The worst ratio where the ratio alone decides.
    const double tol = res / (kSzorasHatar - 1);
    double legrosszabb = 0;
    for (const tipSor& s : sorok)
      if (s.alap.*mezo >= tol) legrosszabb = std::max(legrosszabb, arany(s, mezo));
    std::printf("  worst %s ratio of the rows of %.0f %s or more in the baseline: %.2f\n", mi,
                mezo == &tipMeres::legjobb ? tol * 1000 : tol,
                mezo == &tipMeres::legjobb ? "ms" : "MB", legrosszabb);
  }
  for (const tipSor& s : sorok) {
    if (tul(s)) jo = false;
    if (!s.elter && s.uj.db > 0 && s.alap.db > 0) continue;
    std::printf("  %s: %s\n", s.alak.c_str(),
                s.elter ? "RESULTS DIFFER"
                        : ("new: " + s.uj.eredmeny + "; baseline: " + s.alap.eredmeny).c_str());
    jo = jo && s.uj.db > 0 && !s.elter;
  }
  std::printf(jo ? "sweep: every row within its limit\n"
                 : "sweep: FAILED, a row past its limit or a result apart\n");
  std::fflush(stdout);
  return jo;
}

// A whole run as the tool makes it: read, set up, chase, verdict, write.
void EgeszFutas(benchmark::State& state, const std::string& bemenet, const char* nev) {
  const std::string be = Fajlba(bemenet, nev), ki = be + ".result";
  std::string verdikt;
  std::streambuf* konzol = std::cout.rdbuf(nullptr);
  for (auto _ : state) {
    run = tipRun{};
    Futas(be.c_str(), ki.c_str());
    verdikt = Verdikt();
  }
  std::cout.rdbuf(konzol);
  state.SetLabel(verdikt);
  unlink(be.c_str());
  unlink(ki.c_str());
}

void BM_Random_5000x2000x5000(benchmark::State& state) {
  EgeszFutas(state, Veletlen(5000, 2000, 5000, 1), "random");
}
BENCHMARK(BM_Random_5000x2000x5000)->Unit(benchmark::kMillisecond);

void BM_Chain_3000(benchmark::State& state) { EgeszFutas(state, Lanc(3000, false), "chain"); }
BENCHMARK(BM_Chain_3000)->Unit(benchmark::kMillisecond);

void BM_ChainWithGap_3000(benchmark::State& state) { EgeszFutas(state, Lanc(3000, true), "gap"); }
BENCHMARK(BM_ChainWithGap_3000)->Unit(benchmark::kMillisecond);

// The chase alone at 200 x 100 x 200, the engine's and the pairwise one.
void BM_Chase_200x100x200(benchmark::State& state) {
  Felallit(Veletlen(200, 100, 200, 2));
  tipTabla kezdo = run.S;
  for (auto _ : state) {
    run.S = kezdo;
    Chase();
  }
  state.SetLabel(Verdikt());
}
BENCHMARK(BM_Chase_200x100x200)->Unit(benchmark::kMillisecond);

void BM_PairwiseChase_200x100x200(benchmark::State& state) {
  Felallit(Veletlen(200, 100, 200, 2));
  std::string verdikt;
  for (auto _ : state) verdikt = Literal().verdikt;
  state.SetLabel(verdikt);
}
BENCHMARK(BM_PairwiseChase_200x100x200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--egy") return Egy(std::atoi(argv[2]), argv[3]);
  if (const char* alap = std::getenv("LOSSLESS_BENCH_ALAP")) {
    Parok(argv[0], LOSSLESS_TOOL, alap);
    return Szoras(LOSSLESS_TOOL, alap) ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  Novekedes(argv[0]);
  MagyarazTabla();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The named families of inputs, and the table of whole runs by family and
// size without a baseline, each run in a process of its own (the bench
// started again with --egy), so that its peak memory is its own: time, peak
// memory, the cells whose final symbol differs from their initial one, the
// time and memory per changed cell, and the outcome. The chase's work is
// measured against what it must change: a chain changes n^2/2 cells,
// whatever the chase. A run past kIdokorlat seconds is stopped.
// LOSSLESS_BENCH_ISMET=3 takes the best of three runs of each; a run under
// a second, which a busy moment of the machine can double, is taken
// kLegtobb times. Every such run alike: the best of more runs is the lower,
// and sizes of one family are compared with one another.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <new>
#include <regex>
#include <string>
#include <vector>

#include "csaladok.h"
#include "driver/driver.h"
#include "driver/platform.h"
#include "engine/lossless.h"
#include "meres.h"
#include "segito.h"

namespace {

const std::vector<long> kDuplazas{1000, 2000, 4000, 8000, 16000};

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

// Every size of family `csalad`, in rounds of one run of each: a busy
// minute of the machine then falls on all the sizes, not on one of them,
// whose figure would stand out against the others'.
void Csalad(const char* onmaga, const tipCsalad& csalad, int ismet) {
  std::vector<tipMeres> meresek;
  for (long meret : csalad.meretek) {
    if (!Meretben(meret)) continue;
    tipMeres m;
    m.meret = meret;
    const std::string bemenet = csalad.bemenet(meret);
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
    Felvesz(csalad.nev, m.meret, "", m, nullptr);
    const double cellak = static_cast<double>(m.valtozott);
    std::printf("%-38s %7ld %8.2f MB %12llu %9.3f s %7.0f MB %8.1f %8.1f  %s\n", csalad.nev,
                m.meret, static_cast<double>(m.bajt) / 1e6, m.valtozott, m.legjobb, m.mb,
                m.valtozott ? m.legjobb * 1e9 / cellak : 0.0,
                m.valtozott ? m.mb * 1048576.0 / cellak : 0.0, m.eredmeny.c_str());
  }
  std::fflush(stdout);
}

}  // namespace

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
      {"merge tree, n columns",
       {4000, 8000, 16000},
       [](long n) { return Osszefesul(n, static_cast<int>(n)); }},
      {"wide, left sides from anywhere",
       {10000, 30000, 100000},
       [](long k) { return SzelesBarhonnan(k, 2 * k, 2 * k, 1); }},
      {"one column on many left sides", kDuplazas, [](long n) { return KozosBal(n); }},
      {"chain of two-column left sides",
       {1000, 2000, 4000, 8000},
       [](long n) { return KetOszlopos(n); }},
      {"random 5000 x 2000 x 5000", {5000}, [](long) { return Veletlen(5000, 2000, 5000, 1); }},
      {"one left side on n dependencies",
       {4000, 8000, 16000},
       [](long n) { return KozosOldal(static_cast<int>(n)); }},
      {"many schemes over 510 names",
       {10000, 50000, 230000},
       [](long k) { return SokSema(static_cast<int>(k), 510, 1); }},
      {"one left side of two columns on n deps",
       {4000, 8000, 16000},
       [](long n) { return KozosOldal(static_cast<int>(n), true); }},
      // Each with two columns of its own on the right: 16,000 of them took
      // 17.9 s (7458bb2: 14.4 s), each row of the start equated on all
      // 32,000 columns in turn.
      {"one left side on n deps, 2 right columns each",
       {4000, 8000, 16000},
       [](long n) { return KozosOldal(static_cast<int>(n), false, 2); }},
      // Chases that change nothing, or little lap after lap, should cost
      // what reading the input does.
      {"random ring, no cell changes",
       {4000, 16000, 64000},
       [](long n) { return Gyuru(static_cast<int>(n), 1); }},
      {"ring laps, 8 of them",
       {4000, 16000, 64000},
       [](long n) { return GyuruKorok(static_cast<int>(n), 8); }},
  };
  return csaladok;
}

std::string Fajlba(const std::string& tartalom, const char* nev) {
  std::string ut = std::string("/tmp/lossless-bench-") + std::to_string(getpid()) + "-" + nev;
  std::ofstream(ut, std::ios::binary) << tartalom;
  return ut;
}

bool Meretben(long meret) {
  static const char* max = std::getenv("LOSSLESS_BENCH_MAX");
  return !max || meret <= std::atol(max);
}

bool Valasztott(const char* nev) {
  static const char* szuro = std::getenv("LOSSLESS_BENCH_CSALAD");
  static const std::regex minta(szuro ? szuro : "");
  return !szuro || std::regex_search(nev, minta);
}

int Ismet(int alap) {
  const char* ismetles = std::getenv("LOSSLESS_BENCH_ISMET");
  return ismetles ? std::max(1, std::atoi(ismetles)) : alap;
}

bool Meg(const tipMeres& m, int ismet) {
  return !m.kesz && (m.db < ismet || (m.db < kLegtobb && m.legjobb < 1.0));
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

void Novekedes(const char* onmaga) {
  std::printf("%-38s %7s %11s %12s %11s %10s %8s %8s  %s\n", "family", "size", "input", "changed",
              "time", "peak", "ns/cell", "B/cell", "outcome");
  for (const tipCsalad& csalad : Csaladok())
    if (Valasztott(csalad.nev)) Csalad(onmaga, csalad, Ismet(1));
  std::printf("\n");
}

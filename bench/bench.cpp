// Whole runs on large generated inputs, and the chase beside the textbook's
// pairwise chase. Run with `make bench`.
//
// First come tables of whole runs by input family and size, each run in a
// process of its own, so that its peak memory is its own: time, peak memory
// and outcome for each doubling. A run past kIdokorlat seconds is stopped.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "csaladok.h"
#include "driver/driver.h"
#include "engine/lossless.h"
#include "literal.h"
#include "segito.h"

namespace {

constexpr int kIdokorlat = 30;

std::string Fajlba(const std::string& tartalom, const char* nev) {
  std::string ut = std::string("/tmp/lossless-bench-") + std::to_string(getpid()) + "-" + nev;
  std::ofstream(ut, std::ios::binary) << tartalom;
  return ut;
}

// One whole run of the tool itself, as a user starts it: seconds, peak
// memory in MB, and what became of it. A forked copy of the benchmark would
// carry the benchmark's own memory, and pay for it as it wrote.
void Meres(const char* csalad, long meret, const std::string& bemenet) {
  const std::string be = Fajlba(bemenet, "meres"), ki = be + ".result";
  const auto kezdet = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int semmi = open("/dev/null", O_RDWR);
    dup2(semmi, 0);
    dup2(semmi, 1);
    dup2(semmi, 2);
    alarm(kIdokorlat);
    execl(LOSSLESS_BIN, "lossless", be.c_str(), ki.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int allapot = 0;
  rusage hasznalat{};
  wait4(pid, &allapot, 0, &hasznalat);
  const double mp =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet).count();
  std::string eredmeny = "?";
  if (WIFSIGNALED(allapot) && WTERMSIG(allapot) == SIGALRM) {
    eredmeny = "stopped after " + std::to_string(kIdokorlat) + " s";
  } else if (WIFEXITED(allapot) && WEXITSTATUS(allapot) == 4) {
    eredmeny = "Nincs eleg memoria! (status 4)";
  } else if (WIFEXITED(allapot) && WEXITSTATUS(allapot) == 0) {
    std::ifstream f(ki, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    eredmeny = s.size() >= 19 && s.compare(s.size() - 19, 19, "nem vesztesegmentes") == 0
                   ? "nem vesztesegmentes"
                   : "vesztesegmentes";
  }
  std::printf("%-34s %8ld %10.2f MB %9.3f s %9.0f MB  %s\n", csalad, meret,
              static_cast<double>(bemenet.size()) / 1e6, mp, hasznalat.ru_maxrss / 1024.0,
              eredmeny.c_str());
  std::fflush(stdout);
  unlink(be.c_str());
  unlink(ki.c_str());
}

void Tabla(const char* csalad, std::vector<long> meretek,
           const std::function<std::string(long)>& bemenet) {
  for (long m : meretek) Meres(csalad, m, bemenet(m));
}

void Novekedes() {
  std::printf("%-34s %8s %13s %11s %12s  %s\n", "family", "size", "input", "time", "peak",
              "outcome");
  Tabla("wide: k tables, 2k attributes, 2k FDs", {2500, 5000, 10000, 20000, 100000},
        [](long k) { return Szeles(k, 2 * k, 2 * k, 1); });
  Tabla("synthesis with key, n attributes", {5000, 10000, 20000, 200000},
        [](long n) { return Szintezis(n, true, 1); });
  Tabla("synthesis without key", {5000, 10000, 20000, 200000},
        [](long n) { return Szintezis(n, false, 1); });
  Tabla("chain listed last first", {3000, 6000, 100000}, [](long n) { return Lanc(n, false); });
  Tabla("chain with a gap", {3000, 6000, 100000}, [](long n) { return Lanc(n, true); });
  // Every row of a cycle ends entirely distinguished: n x n changed cells.
  const std::vector<long> korok{500, 1000, 2000, 4000, 8000, 100000};
  Tabla("cycle, constant column", korok, [](long n) { return Kor(n, false, false); });
  Tabla("cycle, constant column, gap", korok, [](long n) { return Kor(n, false, true); });
  Tabla("cycle, composite keys", korok, [](long n) { return Kor(n, true, false); });
  Tabla("cycle, composite keys, gap", korok, [](long n) { return Kor(n, true, true); });
  Tabla("dormant chain", {1000, 2000, 4000}, [](long n) { return Alvo(n); });
  Tabla("random 5000 x 2000 x 5000", {5000}, [](long) { return Veletlen(5000, 2000, 5000, 1); });
  std::printf("\n");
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
  benchmark::Initialize(&argc, argv);
  Novekedes();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

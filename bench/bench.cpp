// The bench: whole runs on large generated inputs, and the chase beside the
// textbook's pairwise chase. Run with `make bench`.
//
// Without a baseline: the table of whole runs by family and size
// (csalad_bench.cpp), lossless-explain's (explain_bench.cpp), the
// benchmarks below and the others' (minoseg_bench.cpp, grade_bench.cpp).
// With LOSSLESS_BENCH_ALAP naming another build of the tool (`make bench
// BASELINE=rev` builds one): the paired table (par_bench.cpp) and the sweep
// (szoras_bench.cpp) instead. Either way the targets come last
// (cel_bench.cpp); a sweep row past its limit or a target missed fails it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "cel_bench.h"
#include "csaladok.h"
#include "driver/driver.h"
#include "engine/lossless.h"
#include "explain_bench.h"
#include "literal.h"
#include "meres.h"
#include "segito.h"

namespace {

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
  if (argc == 2 && std::string(argv[1]) == "--cel-alapok") return CelAlapok(), 0;
  if (const char* alap = std::getenv("LOSSLESS_BENCH_ALAP")) {
    Parok(argv[0], LOSSLESS_TOOL, alap);
    CelMeres(argv[0], LOSSLESS_TOOL);
    const tipSzoras szoras = Szoras(LOSSLESS_TOOL, alap);
    const bool celok = CelTabla(szoras);
    return szoras.jo && celok ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  Novekedes(argv[0]);
  MagyarazTabla();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  CelMeres(argv[0], LOSSLESS_TOOL);
  return CelTabla(tipSzoras{}) ? 0 : 1;
}

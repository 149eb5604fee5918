// Whole runs on large generated inputs, and the chase beside the textbook's
// pairwise chase. Run with `make bench`.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/lossless.h"
#include "literal.h"
#include "segito.h"

namespace {

std::string Nev(int i) { return "a" + std::to_string(i); }

// Schemes of 2 to n/10 distinct attributes; dependencies with 1-2 names on
// the left and 1-3 on the right.
std::string Veletlen(int semak, int nevek, int fuggosegek, unsigned mag) {
  std::mt19937 g(mag);
  auto egy = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  std::vector<int> sorrend(nevek);
  std::iota(sorrend.begin(), sorrend.end(), 0);
  std::string ki;
  for (int i = 0; i < semak; ++i) {
    std::shuffle(sorrend.begin(), sorrend.end(), g);
    int db = egy(2, std::max(2, nevek / 10));
    for (int j = 0; j < db; ++j) ki += (j ? "," : "") + Nev(sorrend[j]);
    ki += "\n";
  }
  ki += "\n";
  auto lista = [&](int db) {
    std::string s;
    for (int j = 0; j < db; ++j) s += (j ? "," : "") + Nev(egy(0, nevek - 1));
    return s;
  };
  for (int i = 0; i < fuggosegek; ++i) {
    if (i) ki += "\n";
    std::string bal = lista(egy(1, 2));
    ki += bal + "->" + lista(egy(1, 3));
  }
  return ki;
}

// Schemes c_i,c_i+1 and dependencies c_i->c_i+1, listed last first; `lyuk`
// leaves out the one from the middle.
std::string Lanc(int nevek, bool lyuk) {
  std::string ki;
  for (int i = 1; i < nevek; ++i) ki += Nev(i) + "," + Nev(i + 1) + "\n";
  ki += "\n";
  bool elso = true;
  for (int i = nevek - 1; i >= 1; --i) {
    if (lyuk && i == nevek / 2) continue;
    ki += (elso ? "" : "\n") + Nev(i) + "->" + Nev(i + 1);
    elso = false;
  }
  return ki;
}

std::string Fajlba(const std::string& tartalom, const char* nev) {
  std::string ut = std::string("/tmp/lossless-bench-") + std::to_string(getpid()) + "-" + nev;
  std::ofstream(ut, std::ios::binary) << tartalom;
  return ut;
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

BENCHMARK_MAIN();

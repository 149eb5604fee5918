// The cost of the quality sections (preservation, normal forms, keys) against
// the width of a scheme, and on decompositions of 60 attributes. The counters
// say what came out: how many keys, whether the search finished, how many
// schemes were left undecided.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "elmelet/elmelet.h"

namespace {

// n attributes, k schemes of `szeles` consecutive columns (windows spread
// over the columns), m dependencies, each within one scheme: one to three
// attributes on the left, one on the right, all seeded.
tipMinosegBe Veletlen(int32_t n, int32_t k, int32_t szeles, int32_t m, unsigned mag) {
  std::mt19937 g(mag);
  auto egy = [&](int32_t db) { return static_cast<int32_t>(g() % static_cast<unsigned>(db)); };
  tipMinosegBe be;
  be.n = n;
  for (int32_t i = 0; i < k; ++i) {
    tipOszlopok s;
    const int32_t eleje = k == 1 ? 0 : i * (n - szeles) / (k - 1);
    for (int32_t j = 0; j < szeles; ++j) s.push_back(1 + eleje + j);
    be.semak.push_back(s);
  }
  for (int32_t l = 1; l <= m; ++l) {
    const tipOszlopok& s = be.semak[static_cast<size_t>(egy(k))];
    auto oszlop = [&] { return s[static_cast<size_t>(egy(szeles))]; };
    tipFuggo f{l, {}, {oszlop()}};
    for (int32_t i = 1 + egy(3); i > 0; --i) f.bal.push_back(oszlop());
    std::sort(f.bal.begin(), f.bal.end());
    f.bal.erase(std::unique(f.bal.begin(), f.bal.end()), f.bal.end());
    be.fuggosegek.push_back(f);
  }
  return be;
}
// Pairs of attributes that determine each other: 2^(w/2) keys.
tipMinosegBe Parok(int32_t w) {
  tipMinosegBe be;
  be.n = w;
  be.semak.emplace_back();
  for (int32_t c = 1; c <= w; ++c) be.semak[0].push_back(c);
  for (int32_t c = 1; c + 1 <= w; c += 2) {
    be.fuggosegek.push_back({c, {c}, {c + 1}});
    be.fuggosegek.push_back({c + 1, {c + 1}, {c}});
  }
  return be;
}
// n attributes, k windows of `szeles`, and the first `parok` pairs of columns
// determining each other.
tipMinosegBe Ablakok(int32_t n, int32_t k, int32_t szeles, int32_t parok) {
  tipMinosegBe be;
  be.n = n;
  for (int32_t i = 0; i < k; ++i) {
    tipOszlopok s;
    const int32_t eleje = i * (n - szeles) / (k - 1);
    for (int32_t j = 0; j < szeles; ++j) s.push_back(1 + eleje + j);
    be.semak.push_back(s);
  }
  for (int32_t p = 0; p < parok; ++p) {
    be.fuggosegek.push_back({2 * p + 1, {2 * p + 1}, {2 * p + 2}});
    be.fuggosegek.push_back({2 * p + 2, {2 * p + 2}, {2 * p + 1}});
  }
  return be;
}

void Mer(benchmark::State& state, const tipMinosegBe& be) {
  tipMinoseg q;
  for (auto _ : state) q = Minoseg(be);
  int64_t nem = 0, kulcsok = 0;
  for (const tipSemaMinoseg& s : q.semak) {
    nem += !s.eldontott;
    kulcsok += static_cast<int64_t>(s.kulcsok.size());
  }
  state.counters["undecided"] = static_cast<double>(nem);
  state.counters["scheme_keys"] = static_cast<double>(kulcsok);
  state.counters["keys"] = static_cast<double>(q.kulcsok.size());
  state.counters["keys_complete"] = q.kulcsok_teljes;
  state.counters["lost"] = static_cast<double>(q.elveszett.size());
}

// One scheme of w attributes with 2w random dependencies.
void BM_Quality_RandomScheme(benchmark::State& state) {
  const int32_t w = static_cast<int32_t>(state.range(0));
  Mer(state, Veletlen(w, 1, w, 2 * w, 7));
}
BENCHMARK(BM_Quality_RandomScheme)->DenseRange(8, 40, 8)->Unit(benchmark::kMillisecond);

// The worst case for the key search: 2^(w/2) keys, until the budget stops it.
void BM_Quality_PairedScheme(benchmark::State& state) {
  Mer(state, Parok(static_cast<int32_t>(state.range(0))));
}
BENCHMARK(BM_Quality_PairedScheme)->DenseRange(8, 32, 4)->Unit(benchmark::kMillisecond);

// 60 attributes in 10 schemes of 20, 40 dependencies.
void BM_Quality_60Attributes_Random(benchmark::State& state) {
  Mer(state, Veletlen(60, 10, 20, 40, 5));
}
BENCHMARK(BM_Quality_60Attributes_Random)->Unit(benchmark::kMillisecond);

// The same sizes, the dependencies in 20 pairs: 2^20 keys of the relation.
void BM_Quality_60Attributes_Paired(benchmark::State& state) {
  Mer(state, Ablakok(60, 10, 20, 20));
}
BENCHMARK(BM_Quality_60Attributes_Paired)->Unit(benchmark::kMillisecond);

}  // namespace

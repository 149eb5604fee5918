// Tests that run over each kind of tableau: dense, sparse, and sparse until
// the equations fill it, then dense. The set-up otherwise keeps the sparse
// kinds for inputs too large to test quickly.
#ifndef LOSSLESS_TESTS_FAJTA_H_
#define LOSSLESS_TESTS_FAJTA_H_

#include <gtest/gtest.h>

#include <string>

#include "engine/lossless.h"

class Fajta : public testing::TestWithParam<int64_t> {
 protected:
  void SetUp() override {
    regi_ = suru_hatar;
    if (GetParam() >= 0) suru_hatar = GetParam();
  }
  void TearDown() override { suru_hatar = regi_; }

 private:
  int64_t regi_ = 0;
};

// -1 keeps the default, under which every test input is dense; 0 keeps
// every tableau sparse; 1 starts sparse and lets the chase go dense.
inline std::string FajtaNeve(const testing::TestParamInfo<int64_t>& i) {
  return i.param < 0 ? "Dense" : i.param == 0 ? "Sparse" : "SparseThenDense";
}

#define LOSSLESS_MINDEN_FAJTA(suite) \
  INSTANTIATE_TEST_SUITE_P(Tablak, suite, testing::Values(-1, 0, 1), FajtaNeve)

#endif  // LOSSLESS_TESTS_FAJTA_H_

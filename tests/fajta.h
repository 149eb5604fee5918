// Tests that run over each kind of tableau: dense with 16-bit cells and with
// 32-bit ones, sparse, and sparse until the equations fill it, then dense.
// The set-up otherwise keeps the sparse kinds for inputs too large to test
// quickly.
#ifndef LOSSLESS_TESTS_FAJTA_H_
#define LOSSLESS_TESTS_FAJTA_H_

#include <gtest/gtest.h>

#include <string>

#include "engine/lossless.h"

class Fajta : public testing::TestWithParam<int64_t> {
 protected:
  void SetUp() override {
    regi_ = suru_hatar;
    regi_arany_ = ritka_arany;
    regi_rovid_ = rovid_hatar;
    if (GetParam() >= 0) {
      suru_hatar = GetParam();
    } else {
      ritka_arany = 0;
      if (GetParam() == -2) rovid_hatar = 0;
    }
  }
  void TearDown() override {
    suru_hatar = regi_;
    ritka_arany = regi_arany_;
    rovid_hatar = regi_rovid_;
  }

 private:
  int64_t regi_ = 0, regi_arany_ = 0, regi_rovid_ = 0;
};

// -1 keeps every test input dense, with 16-bit cells, and -2 with 32-bit
// ones; 0 keeps every tableau sparse; 1 starts sparse and lets the chase go
// dense.
inline std::string FajtaNeve(const testing::TestParamInfo<int64_t>& i) {
  return i.param == -2  ? "DenseWide"
         : i.param < 0  ? "Dense"
         : i.param == 0 ? "Sparse"
                        : "SparseThenDense";
}

#define LOSSLESS_MINDEN_FAJTA(suite) \
  INSTANTIATE_TEST_SUITE_P(Tablak, suite, testing::Values(-1, -2, 0, 1), FajtaNeve)

#endif  // LOSSLESS_TESTS_FAJTA_H_

// Tests that run once over dense tableaux and once over sparse ones, which
// the set-up otherwise keeps for inputs too large to test quickly.
#ifndef LOSSLESS_TESTS_FAJTA_H_
#define LOSSLESS_TESTS_FAJTA_H_

#include <gtest/gtest.h>

#include <string>

#include "engine/lossless.h"

class Fajta : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    regi_ = suru_hatar;
    if (!GetParam()) suru_hatar = 0;
  }
  void TearDown() override { suru_hatar = regi_; }

 private:
  int64_t regi_ = 0;
};

inline std::string FajtaNeve(const testing::TestParamInfo<bool>& i) {
  return i.param ? "Dense" : "Sparse";
}

#define LOSSLESS_MINDKET_FAJTA(suite) \
  INSTANTIATE_TEST_SUITE_P(Tablak, suite, testing::Values(true, false), FajtaNeve)

#endif  // LOSSLESS_TESTS_FAJTA_H_

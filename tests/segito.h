// Test helpers: a fresh run state filled from input bytes, and captured
// standard output.
#ifndef LOSSLESS_TESTS_SEGITO_H_
#define LOSSLESS_TESTS_SEGITO_H_

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/lossless.h"

// Redirects standard output into a string for its lifetime.
class Kimenet {
 public:
  Kimenet() : regi_(std::cout.rdbuf(puffer_.rdbuf())) {}
  ~Kimenet() { std::cout.rdbuf(regi_); }
  std::string szoveg() const { return puffer_.str(); }

 private:
  std::ostringstream puffer_;
  std::streambuf* regi_;
};

// Starts a new run on the input bytes; returns what the reader printed.
inline std::string Olvas(const std::string& bemenet) {
  run = tipRun{};
  std::istringstream be(bemenet);
  Kimenet ki;
  Beolvas(be);
  return ki.szoveg();
}

// A new run on the input bytes, read and set up.
inline void Felallit(const std::string& bemenet) {
  Olvas(bemenet);
  Felepit();
}

// Rows 1..k of a tableau, columns 1..n.
inline std::vector<std::vector<int32_t>> Sorok(tipTabla& t) {
  std::vector<std::vector<int32_t>> sorok;
  for (int32_t i = 1; i <= run.k; ++i) {
    sorok.emplace_back();
    for (int32_t j = 1; j <= run.n; ++j) sorok.back().push_back(t[i][j]);
  }
  return sorok;
}

#endif  // LOSSLESS_TESTS_SEGITO_H_

// Sets of columns, their closures under a set of dependencies, and the
// search for the minimal sets whose closure covers a target: the keys of a
// scheme, or the smallest left sides that determine one attribute.
#ifndef LOSSLESS_EXPLAIN_LEZAR_H_
#define LOSSLESS_EXPLAIN_LEZAR_H_

#include <cstdint>
#include <functional>
#include <vector>

#include "explain/minoseg.h"

// A set of columns 1..n, one bit each.
struct tipHalmaz {
  std::vector<uint64_t> w;

  explicit tipHalmaz(int32_t n = 0) : w(static_cast<size_t>(n) / 64 + 1) {}
  tipHalmaz(int32_t n, const tipOszlopok& oszlopok);
  bool van(int32_t c) const { return (w[c >> 6] >> (c & 63)) & 1; }
  void tesz(int32_t c) { w[c >> 6] |= uint64_t{1} << (c & 63); }
  void vesz(int32_t c) { w[c >> 6] &= ~(uint64_t{1} << (c & 63)); }
  bool resze(const tipHalmaz& masik) const;  // a subset of masik
  bool ures() const;
  tipHalmaz& operator|=(const tipHalmaz& masik);
  tipHalmaz& operator&=(const tipHalmaz& masik);
  tipHalmaz& operator-=(const tipHalmaz& masik);
  bool operator==(const tipHalmaz& masik) const { return w == masik.w; }
  tipOszlopok lista() const;
};

tipHalmaz operator&(tipHalmaz a, const tipHalmaz& b);
tipHalmaz operator-(tipHalmaz a, const tipHalmaz& b);

// Attribute closures by the linear method: each dependency counts the
// attributes of its left side not yet reached, and fires when none is left.
class tipLezaro {
 public:
  tipLezaro(int32_t n, const std::vector<tipFuggo>& fuggosegek);
  int32_t n() const { return n_; }
  // X+ under every dependency.
  tipHalmaz Lezar(const tipHalmaz& x);

 private:
  int32_t n_;
  std::vector<tipOszlopok> bal_, jobb_;
  std::vector<std::vector<int32_t>> hol_;  // column -> the dependencies with it on the left
  std::vector<int32_t> ures_;              // the dependencies with an empty left side
  std::vector<int32_t> hany_, sor_;        // counters and queue, kept between calls
  std::vector<uint32_t> mikor_;            // the closure that last set each counter
  uint32_t ora_ = 0;
};

// The search for every minimal X ⊆ u with cel ⊆ X+. `talal` gets each one and
// says whether to go on. Each closure takes one from `keret`; the search
// returns false when the budget ran out before it finished.
bool Minimalisak(tipLezaro& l, const tipHalmaz& u, const tipHalmaz& cel, int64_t& keret,
                 const std::function<bool(const tipHalmaz&)>& talal);

#endif  // LOSSLESS_EXPLAIN_LEZAR_H_

// The tableau of the explanation, and the rows that hold each symbol.
#include <algorithm>

#include "explain/magyaraz.h"

tipAllas::tipAllas(const tipFeladat& f) : k_(f.k()), n_(f.n()), kap_(k_) {
  Foglal();
  nemnullas_.assign(k_ + 1, n_);
  for (int32_t r = 1; r <= k_; ++r) {
    for (int32_t c = 1; c <= n_; ++c) cella_[Hely(r, c)] = r;
    for (int32_t c : f.semak[r - 1].oszlopok) {
      cella_[Hely(r, c)] = 0;
      --nemnullas_[r];
    }
  }
  Lancol();
}

tipAllas::tipAllas(const tipAllas& t, const std::vector<int32_t>& oszlopok)
    : k_(t.k_ + 1), n_(t.n_), kap_(k_) {
  Foglal();
  nemnullas_ = t.nemnullas_;
  nemnullas_.push_back(n_);
  for (int32_t c = 1; c <= n_; ++c) {
    std::copy_n(t.cella_.begin() + static_cast<std::ptrdiff_t>(t.Hely(1, c)), t.k_,
                cella_.begin() + static_cast<std::ptrdiff_t>(Hely(1, c)));
    cella_[Hely(k_, c)] = k_;
  }
  for (int32_t c : oszlopok) {
    cella_[Hely(k_, c)] = 0;
    --nemnullas_[k_];
  }
  Lancol();
}

void tipAllas::Hozzaad(const std::vector<int32_t>& cellak) {
  if (k_ == kap_) {
    // Twice the room, the cells moved and linked again: a row added costs
    // its own cells, the moves spread over the rows.
    const std::vector<int32_t> regi = cella_;
    const int32_t regikap = kap_;
    kap_ = 2 * kap_ + 8;
    Foglal();
    for (int32_t c = 1; c <= n_; ++c)
      std::copy_n(regi.begin() + static_cast<std::ptrdiff_t>((c - 1) * static_cast<size_t>(regikap + 1) + 1), k_,
                  cella_.begin() + static_cast<std::ptrdiff_t>(Hely(1, c)));
    Lancol();
  }
  ++k_;
  nemnullas_.push_back(n_);
  for (int32_t c = 1; c <= n_; ++c) {
    const int32_t v = cellak[static_cast<size_t>(c - 1)];
    cella_[Hely(k_, c)] = v;
    if (v == 0) --nemnullas_[k_];
    const size_t h = Hely(v, c);
    if (fej_[h] == 0) {
      fej_[h] = k_;
    } else {
      kov_[Hely(farok_[h], c)] = k_;
    }
    farok_[h] = k_;
    ++db_[h];
  }
}

// All the room first: a tableau too large for memory fails before its cells
// are filled in.
void tipAllas::Foglal() {
  const size_t meret = static_cast<size_t>(n_) * static_cast<size_t>(kap_ + 1);
  cella_.assign(meret, 0);
  fej_.assign(meret, 0);
  farok_.assign(meret, 0);
  kov_.assign(meret, 0);
  db_.assign(meret, 0);
}

void tipAllas::Lancol() {
  for (int32_t c = 1; c <= n_; ++c)
    for (int32_t r = 1; r <= k_; ++r) {
      const size_t v = Hely(cella_[Hely(r, c)], c);
      if (fej_[v] == 0) {
        fej_[v] = r;
      } else {
        kov_[Hely(farok_[v], c)] = r;
      }
      farok_[v] = r;
      ++db_[v];
    }
}

std::vector<int32_t> tipAllas::Csere(int32_t c, int32_t regi, int32_t uj) {
  std::vector<int32_t> sorok;
  const size_t honnan = Hely(regi, c), hova = Hely(uj, c);
  for (int32_t r = fej_[honnan]; r != 0; r = kov_[Hely(r, c)]) {
    cella_[Hely(r, c)] = uj;
    if (uj == 0) --nemnullas_[r];
    sorok.push_back(r);
  }
  if (sorok.empty()) return sorok;
  if (fej_[hova] == 0) {
    fej_[hova] = fej_[honnan];
  } else {
    kov_[Hely(farok_[hova], c)] = fej_[honnan];
  }
  farok_[hova] = farok_[honnan];
  db_[hova] += db_[honnan];
  fej_[honnan] = farok_[honnan] = db_[honnan] = 0;
  std::sort(sorok.begin(), sorok.end());
  return sorok;
}

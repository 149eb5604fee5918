// The repair hint: from all the columns, each left out in turn when, without
// it, the scheme still mends the decomposition. Whether a scheme X mends it
// is the chase of the final tableau with X's row added; only that row breaks
// the fixed point, so the chase is an equation at a time, each symbol of a
// column with its rows listed, the smaller of two classes made one renamed
// into the larger. The tests are not made one by one: the columns are
// halved, each half tested with the columns all its tests share, and what
// a half wrote is put back from a log before the other half, so that each
// column is added once on each level of halving.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "elmelet/elmelet.h"
#include "explain/ellenpelda.h"

namespace {

class tipJavitas {
 public:
  tipJavitas(const tipFeladat& f, const tipAllas& vegso)
      : k_(vegso.k() + 1), n_(vegso.n()), sorok_(static_cast<size_t>(k_) + 1) {
    const size_t meret = sorok_ * static_cast<size_t>(n_);
    db_.assign(meret, 0);
    fej_.assign(meret, 0);
    farok_.assign(meret, 0);
    kov_.assign(meret, 0);
    nullas_.assign(meret, 0);
    cella_.resize(meret);
    nemnullas_.assign(sorok_, 0);
    nulla_.assign(static_cast<size_t>(n_) + 1, 0);
    jegy_.assign(sorok_, 0);
    for (int32_t c = 1; c <= n_; ++c) {
      nullas_[H(0, c)] = 1;
      for (int32_t r = 1; r <= k_; ++r) {
        const int32_t v = r < k_ ? vegso(r, c) : k_;  // the new row: its own symbols
        cella_[H(r, c)] = v;
        if (v != 0) ++nemnullas_[r];
        const size_t h = H(v, c);
        if (db_[h]++ == 0) {
          fej_[h] = r;
        } else {
          kov_[H(farok_[h], c)] = r;
        }
        farok_[h] = r;
      }
    }
    nevezo_.resize(static_cast<size_t>(n_) + 1);
    for (const tipFugg& d : f.fuggosegek) {
      tipOszlopok bal, jobb;
      for (int32_t c : d.balo)
        if (c != 0) bal.push_back(c);
      for (int32_t c : d.jobbo)
        if (c != 0) jobb.push_back(c);
      std::sort(bal.begin(), bal.end());
      bal.erase(std::unique(bal.begin(), bal.end()), bal.end());
      const int32_t i = static_cast<int32_t>(bal_.size());
      for (int32_t c : bal) nevezo_[c].push_back(i);
      if (bal.empty()) ures_.push_back(i);
      bal_.push_back(std::move(bal));
      jobb_.push_back(std::move(jobb));
    }
  }

  // The new row's symbols as the chase of the final tableau with it leaves
  // them, where they agree with another row on an empty left side; true
  // when a row became entirely distinguished.
  bool Indul() {
    for (int32_t i : ures_)
      if (Egyenlo(i, k_, 1)) return true;
    return Kovetes();
  }

  // The new row made distinguished in `oszlopok` too, and the chase followed
  // to its end; true when a row became entirely distinguished, and then the
  // tableau is left half done, to be put back.
  bool Tesz(const std::vector<int32_t>& oszlopok) {
    for (int32_t c : oszlopok)
      if (Egyesit(c, Jel(k_, c), nulla_[static_cast<size_t>(c)])) return true;
    return Kovetes();
  }

  size_t Jelol() const { return naplo_.size(); }  // a mark in the log

  // Everything written since the mark, put back.
  void Vissza(size_t jel) {
    sor_.clear();
    for (size_t i = naplo_.size(); i-- > jel;) *naplo_[i].first = naplo_[i].second;
    naplo_.resize(jel);
  }

 private:
  // A class of a column joined another, whose symbol its rows now hold.
  struct tipEsemeny {
    int32_t c;      // the column
    int32_t fej;    // the first of its rows, listed from there
    int32_t db;     // how many
    int32_t masik;  // a row of the other class before
  };

  size_t H(int32_t v, int32_t c) const {
    return static_cast<size_t>(c - 1) * sorok_ + static_cast<size_t>(v);
  }
  void Ir(int32_t& hely, int32_t ertek) {
    naplo_.emplace_back(&hely, hely);
    hely = ertek;
  }
  int32_t Jel(int32_t r, int32_t c) const { return cella_[H(r, c)]; }

  // The classes of symbols a and b in column c made one, the smaller's rows
  // given the larger's symbol and listed after its rows; true when a row
  // became entirely distinguished.
  bool Egyesit(int32_t c, int32_t a, int32_t b) {
    if (a == b) return false;
    if (db_[H(a, c)] > db_[H(b, c)]) std::swap(a, b);
    const size_t ha = H(a, c), hb = H(b, c);
    sor_.push_back({c, fej_[ha], db_[ha], fej_[hb]});
    if (nullas_[ha] != nullas_[hb]) {
      // The rows of the class that was not distinguished now are.
      int32_t r = nullas_[ha] ? fej_[hb] : fej_[ha];
      for (int32_t i = nullas_[ha] ? db_[hb] : db_[ha]; i > 0; --i, r = kov_[H(r, c)]) {
        int32_t& hatra = nemnullas_[static_cast<size_t>(r)];
        Ir(hatra, hatra - 1);
        if (hatra == 0) return true;
      }
      Ir(nullas_[hb], 1);
      if (nullas_[ha]) Ir(nulla_[static_cast<size_t>(c)], b);
    }
    if (db_[ha] == 0) return false;
    for (int32_t r = fej_[ha], i = db_[ha]; i > 0; --i, r = kov_[H(r, c)]) Ir(cella_[H(r, c)], b);
    if (db_[hb] == 0) {
      Ir(fej_[hb], fej_[ha]);
    } else {
      Ir(kov_[H(farok_[hb], c)], fej_[ha]);
    }
    Ir(farok_[hb], farok_[ha]);
    Ir(db_[hb], db_[hb] + db_[ha]);
    return false;
  }

  // Rows p and q agree on dependency i's left side: made one on its right.
  bool Egyenlo(int32_t i, int32_t p, int32_t q) {
    for (int32_t c : jobb_[static_cast<size_t>(i)])
      if (Egyesit(c, Jel(p, c), Jel(q, c))) return true;
    return false;
  }

  // The joins followed, and those they make, until none is left.
  bool Kovetes() {
    while (!sor_.empty()) {
      const tipEsemeny e = sor_.back();
      sor_.pop_back();
      if (Kovet(e)) return true;
    }
    return false;
  }

  // The rows that changed in column e.c, against the rows they now agree
  // with on each left side that names the column. Those that changed agreed
  // among themselves before, and so did the others: on a left side of one
  // column, one of each stands for all; on a wider one, each row that
  // changed is made one with every other that agrees with it, so that every
  // pair is equated by the join that made it agree.
  bool Kovet(const tipEsemeny& e) {
    ++jel_;
    for (int32_t p = e.fej, j = 0; j < e.db; ++j, p = kov_[H(p, e.c)]) jegy_[p] = jel_;
    for (int32_t i : nevezo_[e.c]) {
      const tipOszlopok& bal = bal_[static_cast<size_t>(i)];
      if (bal.size() == 1) {
        if (Egyenlo(i, e.fej, e.masik)) return true;
        continue;
      }
      int32_t p = e.fej;
      for (int32_t j = 0; j < e.db; ++j, p = kov_[H(p, e.c)]) {
        // The rows agreeing with p are read off its smallest class there.
        int32_t hol = bal[0], legkisebb = -1;
        for (int32_t c : bal) {
          const int32_t h = db_[H(Jel(p, c), c)];
          if (legkisebb < 0 || h < legkisebb) {
            legkisebb = h;
            hol = c;
          }
        }
        for (int32_t q = fej_[H(Jel(p, hol), hol)], m = legkisebb; m > 0; --m, q = kov_[H(q, hol)]) {
          if (jegy_[q] == jel_) continue;
          bool egyezik = true;
          for (size_t b = 0; b < bal.size() && egyezik; ++b) egyezik = Jel(p, bal[b]) == Jel(q, bal[b]);
          if (egyezik && Egyenlo(i, p, q)) return true;
        }
      }
    }
    return false;
  }

  int32_t k_, n_;  // rows with the new one, the last; columns
  size_t sorok_;   // room per column: symbols and rows 0..k_
  // Per column and symbol: its rows (how many, the first and last), and
  // whether it is 0 or took 0's rows.
  std::vector<int32_t> db_, fej_, farok_, nullas_;
  std::vector<int32_t> kov_;        // per column and row, the next row of its class
  std::vector<int32_t> cella_;      // per column and row, its symbol
  std::vector<int32_t> nemnullas_;  // per row, its cells not yet distinguished
  std::vector<int32_t> nulla_;      // per column, the symbol of its distinguished rows
  std::vector<tipOszlopok> bal_, jobb_;       // each dependency's columns, the left once each
  std::vector<std::vector<int32_t>> nevezo_;  // per column, the dependencies whose left side names it
  std::vector<int32_t> ures_;                 // the dependencies with an empty left side
  std::vector<tipEsemeny> sor_;               // the joins still to follow
  std::vector<std::pair<int32_t*, int32_t>> naplo_;  // what each test wrote, to put back
  std::vector<int32_t> jegy_;    // per row, marked jel_ when it changed in the join followed
  int32_t jel_ = 0;
};

// The columns lo..hi decided, the tableau holding the new row distinguished
// in the columns kept below lo and in every column above hi: the test of
// column c is the chase with the new row distinguished in the columns kept
// below c and all above it. Each half is tested with what all its tests
// share, so that a column is added on each level, not for each test: where
// that alone mends the decomposition, every test of the half does, and
// where nothing is left to add and none does, the column stays.
void Bont(tipJavitas& j, int32_t lo, int32_t hi, std::vector<char>& marad) {
  if (lo == hi) {
    marad[static_cast<size_t>(lo)] = 1;
    return;
  }
  const int32_t kozep = lo + (hi - lo) / 2;
  const size_t jel = j.Jelol();
  std::vector<int32_t> oszlopok;
  for (int32_t c = kozep + 1; c <= hi; ++c) oszlopok.push_back(c);
  if (!j.Tesz(oszlopok)) Bont(j, lo, kozep, marad);
  j.Vissza(jel);
  oszlopok.clear();
  for (int32_t c = lo; c <= kozep; ++c)
    if (marad[static_cast<size_t>(c)]) oszlopok.push_back(c);
  if (!j.Tesz(oszlopok)) Bont(j, kozep + 1, hi, marad);
  j.Vissza(jel);
}

}  // namespace

std::vector<int32_t> Tipp(const tipFeladat& f, const tipAllas& vegso) {
  const int32_t n = f.n();
  // The dependencies as the chase uses them: a name no scheme has tells no
  // rows apart and changes nothing.
  std::vector<tipFuggo> fuggosegek;
  for (size_t l = 0; l < f.fuggosegek.size(); ++l) {
    tipFuggo d{static_cast<int32_t>(l + 1), {}, {}};
    for (int32_t c : f.fuggosegek[l].balo)
      if (c != 0) d.bal.push_back(c);
    for (int32_t c : f.fuggosegek[l].jobbo)
      if (c != 0) d.jobb.push_back(c);
    fuggosegek.push_back(std::move(d));
  }
  // A row becomes entirely distinguished only if its scheme is a superkey:
  // where no scheme is one and no column is determined by all the others,
  // no column can be left out, and the tableau is not set up for the tests.
  tipLezaro lezaro(n, fuggosegek);
  tipHalmaz mind(n);
  for (int32_t c = 1; c <= n; ++c) mind.tesz(c);
  bool probal = false;
  for (const tipSema& s : f.semak) probal = probal || mind.resze(lezaro.Lezar(tipHalmaz(n, s.oszlopok)));
  for (int32_t c = 1; c <= n && !probal; ++c) {
    mind.vesz(c);
    probal = lezaro.Lezar(mind).van(c);
    mind.tesz(c);
  }
  std::vector<char> marad(static_cast<size_t>(n) + 1, 1);
  if (probal) {
    std::fill(marad.begin(), marad.end(), 0);
    tipJavitas j(f, vegso);
    if (n > 0 && !j.Indul()) Bont(j, 1, n, marad);
  }
  std::vector<int32_t> tipp;
  for (int32_t c = 1; c <= n; ++c)
    if (marad[static_cast<size_t>(c)]) tipp.push_back(c);
  return tipp;
}

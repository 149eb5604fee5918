#include "explain/magyaraz.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "szavak/konzol.h"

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

// All the room first: a tableau too large for memory fails before its cells
// are filled in.
void tipAllas::Foglal() {
  const size_t meret = static_cast<size_t>(n_) * static_cast<size_t>(kap_ + 1);
  cella_.assign(meret, 0);
  fej_.assign(meret, 0);
  kov_.assign(meret, 0);
  db_.assign(meret, 0);
  elso_.assign(meret, 0);
}

void tipAllas::Hozzaad(const std::vector<int32_t>& cellak) {
  if (k_ == kap_) {
    // Twice the room, the cells moved: the moves spread over the rows.
    const std::vector<int32_t> regi = cella_;
    const size_t regisor = static_cast<size_t>(kap_) + 1;
    kap_ = 2 * kap_ + 8;
    Foglal();
    for (int32_t c = 1; c <= n_; ++c)
      std::copy_n(regi.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(c - 1) * regisor + 1), k_,
                  cella_.begin() + static_cast<std::ptrdiff_t>(Hely(1, c)));
  }
  ++k_;
  nemnullas_.push_back(n_);
  for (int32_t c = 1; c <= n_; ++c) {
    cella_[Hely(k_, c)] = cellak[static_cast<size_t>(c - 1)];
    if (cellak[static_cast<size_t>(c - 1)] == 0) --nemnullas_[k_];
  }
  lancolt_ = false;
}

void tipAllas::Lancolj() {
  if (lancolt_) return;
  std::fill(fej_.begin(), fej_.end(), 0);
  std::fill(kov_.begin(), kov_.end(), 0);
  std::fill(db_.begin(), db_.end(), 0);
  std::fill(elso_.begin(), elso_.end(), 0);
  Lancol();
  lancolt_ = true;
}

// Each symbol's rows, ascending, each row put before those below it.
void tipAllas::Lancol() {
  for (int32_t c = 1; c <= n_; ++c)
    for (int32_t r = k_; r >= 1; --r) {
      const size_t v = Hely(cella_[Hely(r, c)], c);
      kov_[Hely(r, c)] = fej_[v];
      fej_[v] = elso_[v] = r;
      ++db_[v];
    }
}

// The rows of `regi` go before those of `uj`: the last of them, reached
// while their cells are written, is linked to uj's first.
std::vector<int32_t> tipAllas::Csere(int32_t c, int32_t regi, int32_t uj) {
  std::vector<int32_t> sorok;
  const size_t honnan = Hely(regi, c), hova = Hely(uj, c);
  int32_t utolso = 0;
  for (int32_t r = fej_[honnan]; r != 0; r = kov_[Hely(r, c)]) {
    cella_[Hely(r, c)] = uj;
    if (uj == 0) --nemnullas_[r];
    sorok.push_back(r);
    utolso = r;
  }
  if (sorok.empty()) return sorok;
  kov_[Hely(utolso, c)] = fej_[hova];
  fej_[hova] = fej_[honnan];
  db_[hova] += db_[honnan];
  elso_[hova] = elso_[hova] == 0 ? elso_[honnan] : std::min(elso_[hova], elso_[honnan]);
  fej_[honnan] = db_[honnan] = elso_[honnan] = 0;
  std::sort(sorok.begin(), sorok.end());
  return sorok;
}

namespace {

struct tipSorHash {
  size_t operator()(const std::vector<int32_t>& s) const {
    uint64_t h = 1469598103934665603ull;  // FNV-1a, 64 bits also where size_t has 32
    for (int32_t v : s) h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ull;
    return static_cast<size_t>(h);
  }
};

// `sorok` ascending, each row once. The rows changed on a left side come
// back once for each cell and each step that changed them, thousands of
// times over in a tableau of thousands of rows: a long list is marked in a
// word per 64 rows and read back, not sorted.
void Egyszer(std::vector<int32_t>& sorok, std::vector<uint64_t>& bitek) {
  if (sorok.size() < 64) {
    std::sort(sorok.begin(), sorok.end());
    sorok.erase(std::unique(sorok.begin(), sorok.end()), sorok.end());
    return;
  }
  for (int32_t r : sorok) bitek[static_cast<size_t>(r) >> 6] |= uint64_t{1} << (r & 63);
  sorok.clear();
  for (size_t i = 0; i < bitek.size(); ++i)
    for (; bitek[i] != 0; bitek[i] &= bitek[i] - 1)
      sorok.push_back(static_cast<int32_t>(i * 64 + static_cast<size_t>(__builtin_ctzll(bitek[i]))));
}

// The chase's bookkeeping. A dependency is looked at again only where a row's
// symbols on its left side changed since it was last applied: every class of
// rows it left behind agrees on its right side, and equating symbols keeps
// equal cells equal.
class tipChase {
  // Rows that agree on a dependency's left side, and, where they are known,
  // those of them whose left side changed since it was last applied.
  struct tipOsztaly {
    std::vector<int32_t> sorok;    // ascending
    std::vector<int32_t> piszkos;  // its rows among those looked at, ascending
    bool ismert;                   // `piszkos` is filled
  };

 public:
  tipChase(const tipFeladat& f, tipAllas& t, const tipMod& mod, tipFigyelo& figyelo)
      : t_(t), mod_(mod), figyelo_(figyelo), m_(static_cast<int32_t>(f.fuggosegek.size() + f.tobbertekuek.size())) {
    bal_.resize(m_ + 1);
    jobb_.resize(m_ + 1);
    piszkos_.resize(m_ + 1);
    tobb_.assign(m_ + 1, false);
    latott_.assign(m_ + 1, -1);
    nevezo_.resize(t.n() + 1);
    jegy_.assign(t.k() + 1, 0);
    kosz_.assign(t.k() + 1, 0);
    jeljegy_.assign(t.k() + 1, 0);
    hely_.assign(t.k() + 1, 0);
    const std::vector<tipEgyFugg> mind = Fuggosegei(f);
    for (int32_t l = 1; l <= m_; ++l) {
      const tipFugg& d = *mind[l - 1].d;
      tobb_[l] = mind[l - 1].tobb;
      for (int32_t c : d.balo)
        if (c != 0 && std::find(bal_[l].begin(), bal_[l].end(), c) == bal_[l].end())
          bal_[l].push_back(c);
      for (int32_t c : d.jobbo)
        if (c != 0 && std::find(jobb_[l].begin(), jobb_[l].end(), c) == jobb_[l].end())
          jobb_[l].push_back(c);
      if (!tobb_[l])
        for (int32_t c : bal_[l]) nevezo_[c].push_back(l);
    }
  }

  tipVeg Fut() {
    for (int32_t r = 1; r <= t_.k() && veg_.tanu == 0; ++r)
      if (t_.Nullas(r)) {
        veg_.tanu = r;
        figyelo_.Tanu(r, 0, 0, 0);
      }
    if (veg_.tanu != 0 && mod_.tanuig) {
      veg_.megallt = true;
      return veg_;
    }
    std::vector<bool> elso(m_ + 1, true), valtoztato(m_ + 1, false);
    std::vector<uint64_t> bitek(static_cast<size_t>(t_.k()) / 64 + 1, 0);  // for Egyszer
    bool valtozott = true;
    while (valtozott && !veg_.megallt && !veg_.korlatos) {
      valtozott = false;
      figyelo_.Menet(++veg_.menetek);
      for (int32_t l = 1; l <= m_ && !veg_.megallt && !veg_.korlatos; ++l) {
        if (tobb_[l]) {
          if (Tobb(l, elso[l])) valtoztato[l] = valtozott = true;
          elso[l] = false;
          continue;
        }
        if (!elso[l] && piszkos_[l].empty()) continue;
        Halad(veg_.menetek, veg_.lepesek);
        std::vector<int32_t> sorok;
        if (elso[l] && (mod_.uj == 0 || bal_[l].empty())) {
          for (int32_t r = 1; r <= t_.k(); ++r) sorok.push_back(r);
        } else {
          sorok.swap(piszkos_[l]);
          if (elso[l]) sorok.push_back(mod_.uj);
          bitek.resize(static_cast<size_t>(t_.k()) / 64 + 1, 0);  // rows added since
          Egyszer(sorok, bitek);
        }
        elso[l] = false;
        valt_.clear();
        for (tipOsztaly& osztaly : Osztalyok(l, sorok)) {
          if (mod_.paronkent) {
            Paronkent(l, osztaly.sorok);
          } else {
            Egyszerre(l, osztaly);
          }
          if (veg_.megallt) break;
        }
        if (valt_.empty()) continue;
        std::sort(valt_.begin(), valt_.end());
        valt_.erase(std::unique(valt_.begin(), valt_.end()), valt_.end());
        figyelo_.Fuggoseg(l, valt_, t_);
        valtoztato[l] = valtozott = true;
      }
    }
    for (int32_t l = 1; l <= m_; ++l)
      if (valtoztato[l]) veg_.valtoztatok.push_back(l);
    return veg_;
  }

 private:
  // X ->> Y: for each two rows that agree on X, in the classes of the rows
  // there were when it began, the row with X and Y of the first and the rest
  // of the second, added where no row equals it. Looked at again only when
  // something changed since it last was. Whether it added a row.
  bool Tobb(int32_t l, bool elso) {
    if (!elso && latott_[l] == valtozas_) return false;
    Halad(veg_.menetek, veg_.lepesek);
    std::vector<char> elsobol(static_cast<size_t>(t_.n()) + 1, 0);
    for (int32_t c : bal_[l]) elsobol[c] = 1;
    for (int32_t c : jobb_[l]) elsobol[c] = 1;
    std::unordered_set<std::vector<int32_t>, tipSorHash> van;
    std::vector<int32_t> uj(static_cast<size_t>(t_.n()));
    for (int32_t r = 1; r <= t_.k(); ++r) {
      for (int32_t c = 1; c <= t_.n(); ++c) uj[c - 1] = t_(r, c);
      van.insert(uj);
    }
    std::vector<int32_t> sorok;
    for (int32_t r = 1; r <= t_.k(); ++r) sorok.push_back(r);
    valt_.clear();
    // The row of p and q takes only p's part on X and Y and q's on the rest,
    // so of the rows that share a part only the first is taken: the same
    // rows come in the same order as from every pair, p and q ascending,
    // for a look at each part of the one kind with each of the other.
    std::vector<int32_t> elsok, masodikok;
    for (const tipOsztaly& osztaly : Osztalyok(l, sorok)) {
      Reszek(osztaly.sorok, elsobol, 1, elsok);
      Reszek(osztaly.sorok, elsobol, 0, masodikok);
      for (int32_t p : elsok)
        for (int32_t q : masodikok) {
          if (p == q) continue;
          for (int32_t c = 1; c <= t_.n(); ++c) uj[c - 1] = t_(elsobol[c] ? p : q, c);
          if (van.count(uj) != 0) continue;
          if (veg_.ujsorok == static_cast<int64_t>(mod_.korlat)) {
            veg_.korlatos = true;
            break;
          }
          van.insert(uj);
          UjSor(l, mod_.paronkent ? std::vector<int32_t>{std::min(p, q), std::max(p, q)} : osztaly.sorok, p, q,
                uj);
          if (veg_.megallt) break;
        }
      if (veg_.megallt || veg_.korlatos) break;
    }
    t_.Lancolj();
    latott_[l] = valtozas_;
    if (valt_.empty()) return false;
    figyelo_.Fuggoseg(l, valt_, t_);
    return true;
  }

  // Where the witness came from, when it is a row added.
  void Honnan() {
    const int32_t sajat = t_.k() - static_cast<int32_t>(honnan_.size());  // the schemes' rows
    if (veg_.tanu <= sajat) return;
    const size_t i = static_cast<size_t>(veg_.tanu - sajat - 1);
    veg_.tanuado = honnan_[i][0];
    veg_.tanuelso = honnan_[i][1];
    veg_.tanumasodik = honnan_[i][2];
  }

  // The rows of `osztaly` whose cells in the columns where `elsobol` is
  // `mely` no earlier row of it has, ascending.
  void Reszek(const std::vector<int32_t>& osztaly, const std::vector<char>& elsobol, char mely,
              std::vector<int32_t>& elsok) {
    std::unordered_set<std::vector<int32_t>, tipSorHash> latott;
    std::vector<int32_t> resz;
    elsok.clear();
    for (int32_t r : osztaly) {
      resz.clear();
      for (int32_t c = 1; c <= t_.n(); ++c)
        if (elsobol[c] == mely) resz.push_back(t_(r, c));
      if (latott.insert(resz).second) elsok.push_back(r);
    }
  }

  void UjSor(int32_t l, std::vector<int32_t> sorok, int32_t p, int32_t q, const std::vector<int32_t>& cellak) {
    t_.Hozzaad(cellak);
    const int32_t r = t_.k();
    ++veg_.ujsorok;
    ++valtozas_;
    jegy_.push_back(0);
    kosz_.push_back(0);
    for (int32_t c = 1; c <= t_.n(); ++c) valt_.emplace_back(r, c);
    for (int32_t d = 1; d <= m_; ++d)
      if (!tobb_[d]) piszkos_[d].push_back(r);
    honnan_.push_back({l, p, q});
    figyelo_.UjSor({veg_.menetek, l, std::move(sorok), p, q, r}, t_);
    if (veg_.tanu != 0 || !t_.Nullas(r)) return;
    veg_.tanu = r;
    veg_.tanumenet = veg_.menetek;
    veg_.tanufugg = l;
    veg_.tanulepes = veg_.lepesek;
    veg_.tanuegyenlet = veg_.egyenletek + veg_.ujsorok;
    Honnan();
    figyelo_.Tanu(r, veg_.menetek, l, veg_.lepesek);
    veg_.megallt = mod_.tanuig;
  }

  // The classes of rows that agree on dependency l's left side, those that
  // hold one of `sorok` and maybe others that make no step, each ascending,
  // ordered by their first rows; only classes of two rows or more.
  std::vector<tipOsztaly> Osztalyok(int32_t l, const std::vector<int32_t>& sorok) {
    std::vector<tipOsztaly> osztalyok;
    const std::vector<int32_t>& bal = bal_[l];
    if (bal.empty()) {
      if (t_.k() >= 2) osztalyok.push_back({sorok, {}, false});
      return osztalyok;
    }
    ++jel_;
    for (int32_t r : sorok) kosz_[r] = jel_;
    for (size_t i = 0; i < sorok.size(); ++i) {
      const int32_t r = sorok[i];
      if (jegy_[r] == jel_) continue;
      Tagok(bal[0], t_(r, bal[0]));
      // Only the rows of `sorok` are asked whether a class took them: when
      // few are left, they are looked up in the class rather than the class
      // marked. Either way the class's own rows of `sorok` are known.
      piszkos_tagok_.assign({r});
      const size_t hatra = sorok.size() - i - 1;
      if (hatra * 16 < tagok_.size()) {
        for (size_t j = i + 1; j < sorok.size(); ++j)
          if (std::binary_search(tagok_.begin(), tagok_.end(), sorok[j])) {
            jegy_[sorok[j]] = jel_;
            piszkos_tagok_.push_back(sorok[j]);
          }
      } else {
        piszkos_tagok_.clear();
        for (int32_t q : tagok_) {
          jegy_[q] = jel_;
          if (kosz_[q] == jel_) piszkos_tagok_.push_back(q);
        }
      }
      if (bal.size() == 1) {
        if (tagok_.size() >= 2) osztalyok.push_back({std::move(tagok_), piszkos_tagok_, true});
        continue;
      }
      // They are split by the other left-side columns all at once, not read
      // again for each class, by symbol, not sorted: a class that holds none of `sorok` agrees on
      // the right side since the dependency was last applied, and makes no
      // step.
      hatar_.assign({0, tagok_.size()});
      for (size_t j = 1; j < bal.size() && hatar_.size() > 1; ++j) Szetvalaszt(bal[j]);
      for (size_t g = 0; g + 1 < hatar_.size(); ++g)
        if (hatar_[g + 1] - hatar_[g] >= 2)
          osztalyok.push_back({std::vector<int32_t>(tagok_.begin() + static_cast<std::ptrdiff_t>(hatar_[g]),
                                                    tagok_.begin() + static_cast<std::ptrdiff_t>(hatar_[g + 1])),
                               {}, false});
    }
    std::sort(osztalyok.begin(), osztalyok.end(),
              [](const tipOsztaly& a, const tipOsztaly& b) { return a.sorok.front() < b.sorok.front(); });
    return osztalyok;
  }

  // tagok_: the rows holding symbol v in column c, ascending. They are linked
  // in no order: a few are followed and sorted, but where they are many,
  // reading the column down from the lowest is faster and finds them in
  // order, eight cells at a time where they all differ or all agree, up to
  // the last of them.
  void Tagok(int32_t c, int32_t v) {
    const size_t db = static_cast<size_t>(t_.Hany(c, v));
    tagok_.resize(db);
    if (static_cast<int64_t>(db) * 16 < t_.k()) {
      size_t w = 0;
      t_.Tagok(c, v, [&](int32_t q) { tagok_[w++] = q; });
      std::sort(tagok_.begin(), tagok_.end());
      return;
    }
    const int32_t* o = t_.Oszlop(c);
    const int32_t k = t_.k();
    size_t w = 0;
    for (int32_t q = t_.Elso(c, v); w < db;) {
      if (q + 7 <= k) {
        const unsigned egyezo = Egyezok8(o + q, v);
        if (egyezo == 0 || egyezo == 0xFF) {
          if (egyezo == 0xFF)
            for (int32_t j = 0; j < 8; ++j) tagok_[w++] = q + j;
          q += 8;
          continue;
        }
      }
      tagok_[w] = q;
      w += o[q] == v;
      ++q;
    }
  }

  // Which of the eight cells from `o` hold v, a bit each.
  static unsigned Egyezok8(const int32_t* o, int32_t v) {
#if defined(__SSE2__)
    const __m128i m = _mm_set1_epi32(v);
    const __m128i a = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(o)), m);
    const __m128i b = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(o + 4)), m);
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(a))) |
           static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(b))) << 4;
#else
    unsigned bitek = 0;
    for (int j = 0; j < 8; ++j) bitek |= static_cast<unsigned>(o[j] == v) << j;
    return bitek;
#endif
  }

  // The groups of tagok_ between hatar_ split by their symbols in column c,
  // each symbol's rows in the order they come, so that each stays
  // ascending; groups of one row go no further.
  void Szetvalaszt(int32_t c) {
    masik_.resize(tagok_.size());
    ujhatar_.assign({0});
    size_t w = 0;
    for (size_t g = 0; g + 1 < hatar_.size(); ++g) {
      if (hatar_[g + 1] - hatar_[g] < 2) continue;
      ++jeljel_;
      darab_.clear();
      for (size_t i = hatar_[g]; i < hatar_[g + 1]; ++i) {
        const int32_t s = t_(tagok_[i], c);
        if (jeljegy_[s] != jeljel_) {
          jeljegy_[s] = jeljel_;
          hely_[s] = static_cast<int32_t>(darab_.size());
          darab_.push_back(0);
        }
        ++darab_[static_cast<size_t>(hely_[s])];
      }
      for (size_t& d : darab_) {
        const size_t eleje = w;
        w += d;
        d = eleje;
        ujhatar_.push_back(w);
      }
      for (size_t i = hatar_[g]; i < hatar_[g + 1]; ++i)
        masik_[darab_[static_cast<size_t>(hely_[t_(tagok_[i], c)])]++] = tagok_[i];
    }
    masik_.resize(w);
    tagok_.swap(masik_);
    hatar_.swap(ujhatar_);
  }

  // The class made one in each column of the right side, a step per column.
  // A class is mostly of one symbol already, so its distinct symbols are
  // picked out by a mark per symbol, and only they are sorted. Where the
  // class's rows that changed on the left side are known, the others agree
  // on the right side since the dependency was last applied (equating keeps
  // equal cells equal): one of them stands for them all.
  void Egyszerre(int32_t l, tipOsztaly& o) {
    std::vector<int32_t>& osztaly = o.sorok;
    for (int32_t c : jobb_[l]) {
      jelek_.clear();
      ++jeljel_;
      const auto lat = [&](int32_t r) {
        const int32_t v = t_(r, c);
        if (jeljegy_[v] == jeljel_) return;
        jeljegy_[v] = jeljel_;
        jelek_.push_back(v);
      };
      if (o.ismert) {
        for (int32_t r : osztaly)
          if (kosz_[r] != jel_) {
            lat(r);
            break;
          }
        for (int32_t r : o.piszkos) lat(r);
      } else {
        for (int32_t r : osztaly) lat(r);
      }
      if (jelek_.size() < 2) continue;
      std::sort(jelek_.begin(), jelek_.end());
      Uj(l, c, jelek_[0]);
      // The class goes to the step whole at its last column, not copied.
      if (c == jobb_[l].back()) {
        lepes_.sorok.swap(osztaly);
      } else {
        lepes_.sorok.assign(osztaly.begin(), osztaly.end());
      }
      lepes_.regiek.clear();
      for (size_t i = 1; i < jelek_.size(); ++i)
        lepes_.regiek.emplace_back(jelek_[i], Csere(c, jelek_[i], jelek_[0]));
      Lep();
      if (veg_.megallt) return;
    }
  }

  // The textbook's literal order: rows r1 < r2, ascending. Once the class's
  // first row has met every other, the class agrees on the right side, so
  // the later pairs change nothing.
  void Paronkent(int32_t l, const std::vector<int32_t>& osztaly) {
    const int32_t r1 = osztaly[0];
    for (size_t i = 1; i < osztaly.size(); ++i) {
      for (int32_t c : jobb_[l]) {
        const int32_t x = t_(r1, c), y = t_(osztaly[i], c);
        if (x == y) continue;
        Uj(l, c, std::min(x, y));
        lepes_.sorok.assign({r1, osztaly[i]});
        lepes_.regiek.clear();
        lepes_.regiek.emplace_back(std::max(x, y), Csere(c, std::max(x, y), std::min(x, y)));
        Lep();
        if (veg_.megallt) return;
      }
    }
  }

  // The step's fields, in place: a pair of rows compared is no step until
  // they differ, and the vectors keep their room from step to step.
  void Uj(int32_t l, int32_t c, int32_t uj) {
    lepes_.menet = veg_.menetek;
    lepes_.fuggoseg = l;
    lepes_.oszlop = c;
    lepes_.uj = uj;
  }

  std::vector<int32_t> Csere(int32_t c, int32_t regi, int32_t uj) {
    std::vector<int32_t> sorok = t_.Csere(c, regi, uj);
    ++valtozas_;
    for (int32_t r : sorok) {
      valt_.emplace_back(r, c);
      for (int32_t l : nevezo_[c]) piszkos_[l].push_back(r);
    }
    return sorok;
  }

  void Lep() {
    const int64_t elotte = veg_.lepesek;
    veg_.lepesek += static_cast<int64_t>(lepes_.regiek.size());
    ++veg_.egyenletek;
    figyelo_.Lepes(lepes_, t_);
    if (veg_.tanu != 0 || lepes_.uj != 0) return;
    // The first replacement that leaves a row entirely distinguished; of the
    // rows it does so for, the lowest.
    for (size_t i = 0; i < lepes_.regiek.size() && veg_.tanu == 0; ++i) {
      for (int32_t r : lepes_.regiek[i].second)
        if (t_.Nullas(r) && (veg_.tanu == 0 || r < veg_.tanu)) veg_.tanu = r;
      veg_.tanulepes = elotte + static_cast<int64_t>(i) + 1;
    }
    if (veg_.tanu == 0) return;
    veg_.tanumenet = lepes_.menet;
    veg_.tanuegyenlet = veg_.egyenletek + veg_.ujsorok;
    veg_.tanufugg = lepes_.fuggoseg;
    Honnan();
    figyelo_.Tanu(veg_.tanu, veg_.tanumenet, veg_.tanufugg, veg_.tanulepes);
    veg_.megallt = mod_.tanuig;
  }

  tipAllas& t_;
  const tipMod& mod_;
  tipFigyelo& figyelo_;
  const int32_t m_;
  std::vector<std::vector<int32_t>> bal_, jobb_;  // each dependency's columns, once each
  std::vector<std::vector<int32_t>> nevezo_;      // per column, the dependencies whose left side names it
  std::vector<std::vector<int32_t>> piszkos_;     // per dependency, rows changed on its left side
  std::vector<int32_t> jegy_;                     // the rows already in a class, marked jel_
  std::vector<int32_t> kosz_;                     // the rows looked at (changed on the left side), marked jel_
  std::vector<int32_t> piszkos_tagok_;            // the rows of tagok_ among those looked at
  int32_t jel_ = 0;
  std::vector<int32_t> jeljegy_;                  // the symbols already seen in a class, marked jeljel_
  int32_t jeljel_ = 0;
  std::vector<int32_t> hely_;                     // a symbol's group in Szetvalaszt, where marked jeljel_
  std::vector<size_t> darab_;                     // Szetvalaszt: rows per group, then where each goes
  std::vector<size_t> hatar_, ujhatar_;           // the bounds of the groups within tagok_
  std::vector<int32_t> masik_;                    // tagok_ split
  std::vector<int32_t> jelek_;                    // the class's distinct symbols in a column
  std::vector<int32_t> tagok_;                    // the rows holding a symbol, being split into classes
  std::vector<std::pair<int32_t, int32_t>> valt_;  // the cells the dependency changed
  tipLepes lepes_;
  tipVeg veg_;
  std::vector<bool> tobb_;        // per dependency, whether it is multivalued
  int64_t valtozas_ = 0;          // changes made so far, for the multivalued ones to count
  std::vector<std::array<int32_t, 3>> honnan_;  // per row added: its dependency, and the rows it came from
  std::vector<int64_t> latott_;   // per multivalued one, valtozas_ when it was last looked at
};

}  // namespace

tipVeg Magyaraz(const tipFeladat& f, tipAllas& t, const tipMod& mod, tipFigyelo& figyelo) {
  return tipChase(f, t, mod, figyelo).Fut();
}

std::vector<tipEgyFugg> Fuggosegei(const tipFeladat& f) {
  std::vector<tipEgyFugg> mind;
  for (const tipFugg& d : f.fuggosegek) mind.push_back({&d, false});
  for (const tipFugg& d : f.tobbertekuek) mind.push_back({&d, true});
  std::stable_sort(mind.begin(), mind.end(),
                   [](const tipEgyFugg& a, const tipEgyFugg& b) { return a.d->sor < b.d->sor; });
  return mind;
}

#include "explain/magyaraz.h"

#include <algorithm>

#include "szavak/konzol.h"

tipAllas::tipAllas(const tipFeladat& f) : k_(f.k()), n_(f.n()) {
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
    : k_(t.k_ + 1), n_(t.n_) {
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
  const size_t meret = static_cast<size_t>(n_) * static_cast<size_t>(k_ + 1);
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

namespace {

// The chase's bookkeeping. A dependency is looked at again only where a row's
// symbols on its left side changed since it was last applied: every class of
// rows it left behind agrees on its right side, and equating symbols keeps
// equal cells equal.
class tipChase {
 public:
  tipChase(const tipFeladat& f, tipAllas& t, const tipMod& mod, tipFigyelo& figyelo)
      : t_(t), mod_(mod), figyelo_(figyelo), m_(static_cast<int32_t>(f.fuggosegek.size())) {
    bal_.resize(m_ + 1);
    jobb_.resize(m_ + 1);
    piszkos_.resize(m_ + 1);
    nevezo_.resize(t.n() + 1);
    jegy_.assign(t.k() + 1, 0);
    jeljegy_.assign(t.k() + 1, 0);
    hely_.assign(t.k() + 1, 0);
    for (int32_t l = 1; l <= m_; ++l) {
      const tipFugg& d = f.fuggosegek[l - 1];
      for (int32_t c : d.balo)
        if (c != 0 && std::find(bal_[l].begin(), bal_[l].end(), c) == bal_[l].end())
          bal_[l].push_back(c);
      for (int32_t c : d.jobbo)
        if (c != 0 && std::find(jobb_[l].begin(), jobb_[l].end(), c) == jobb_[l].end())
          jobb_[l].push_back(c);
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
    bool valtozott = true;
    while (valtozott && !veg_.megallt) {
      valtozott = false;
      figyelo_.Menet(++veg_.menetek);
      for (int32_t l = 1; l <= m_ && !veg_.megallt; ++l) {
        if (!elso[l] && piszkos_[l].empty()) continue;
        Halad(veg_.menetek, veg_.lepesek);
        std::vector<int32_t> sorok;
        if (elso[l] && (mod_.uj == 0 || bal_[l].empty())) {
          for (int32_t r = 1; r <= t_.k(); ++r) sorok.push_back(r);
        } else {
          sorok.swap(piszkos_[l]);
          if (elso[l]) sorok.push_back(mod_.uj);
          std::sort(sorok.begin(), sorok.end());
          sorok.erase(std::unique(sorok.begin(), sorok.end()), sorok.end());
        }
        elso[l] = false;
        valt_.clear();
        for (const std::vector<int32_t>& osztaly : Osztalyok(l, sorok)) {
          if (mod_.paronkent) {
            Paronkent(l, osztaly);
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
  // The classes of rows that agree on dependency l's left side, those that
  // hold one of `sorok` and maybe others that make no step, each ascending,
  // ordered by their first rows; only classes of two rows or more.
  std::vector<std::vector<int32_t>> Osztalyok(int32_t l, const std::vector<int32_t>& sorok) {
    std::vector<std::vector<int32_t>> osztalyok;
    const std::vector<int32_t>& bal = bal_[l];
    if (bal.empty()) {
      if (t_.k() >= 2) osztalyok.emplace_back(sorok);
      return osztalyok;
    }
    ++jel_;
    for (int32_t r : sorok) {
      if (jegy_[r] == jel_) continue;
      // The rows holding r's symbol v in the first left-side column. They are
      // linked in no order: a few are followed and sorted, but where they are
      // many, reading the column down is faster and finds them in order.
      tagok_.clear();
      const int32_t v = t_(r, bal[0]);
      if (static_cast<int64_t>(t_.Hany(bal[0], v)) * 16 >= t_.k()) {
        for (int32_t q = 1; q <= t_.k(); ++q)
          if (t_(q, bal[0]) == v) tagok_.push_back(q);
      } else {
        t_.Tagok(bal[0], v, [&](int32_t q) { tagok_.push_back(q); });
        std::sort(tagok_.begin(), tagok_.end());
      }
      // They are split by the other left-side columns all at once, not read
      // again for each class, by symbol, not sorted: a class that holds none of `sorok` agrees on
      // the right side since the dependency was last applied, and makes no
      // step.
      for (int32_t q : tagok_) jegy_[q] = jel_;
      if (bal.size() == 1) {
        if (tagok_.size() >= 2) osztalyok.push_back(tagok_);
        continue;
      }
      hatar_.assign({0, tagok_.size()});
      for (size_t j = 1; j < bal.size() && hatar_.size() > 1; ++j) Szetvalaszt(bal[j]);
      for (size_t g = 0; g + 1 < hatar_.size(); ++g)
        if (hatar_[g + 1] - hatar_[g] >= 2)
          osztalyok.emplace_back(tagok_.begin() + static_cast<std::ptrdiff_t>(hatar_[g]),
                                 tagok_.begin() + static_cast<std::ptrdiff_t>(hatar_[g + 1]));
    }
    std::sort(osztalyok.begin(), osztalyok.end(),
              [](const auto& a, const auto& b) { return a.front() < b.front(); });
    return osztalyok;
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
  // picked out by a mark per symbol, and only they are sorted.
  void Egyszerre(int32_t l, const std::vector<int32_t>& osztaly) {
    for (int32_t c : jobb_[l]) {
      jelek_.clear();
      ++jeljel_;
      for (int32_t r : osztaly) {
        const int32_t v = t_(r, c);
        if (jeljegy_[v] == jeljel_) continue;
        jeljegy_[v] = jeljel_;
        jelek_.push_back(v);
      }
      if (jelek_.size() < 2) continue;
      std::sort(jelek_.begin(), jelek_.end());
      Uj(l, c, jelek_[0]);
      lepes_.sorok.assign(osztaly.begin(), osztaly.end());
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
    veg_.tanuegyenlet = veg_.egyenletek;
    veg_.tanufugg = lepes_.fuggoseg;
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

#include "explain/magyaraz.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "szavak/konzol.h"

namespace {

struct tipSorHash {
  size_t operator()(const std::vector<int32_t>& s) const {
    uint64_t h = 1469598103934665603ull;  // FNV-1a, 64 bits also where size_t has 32
    for (int32_t v : s) h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ull;
    return static_cast<size_t>(h);
  }
};

// The chase's bookkeeping. A dependency is looked at again only where a row's
// symbols on its left side changed since it was last applied: every class of
// rows it left behind agrees on its right side, and equating symbols keeps
// equal cells equal.
class tipChase {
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
    for (const std::vector<int32_t>& osztaly : Osztalyok(l, sorok)) {
      Reszek(osztaly, elsobol, 1, elsok);
      Reszek(osztaly, elsobol, 0, masodikok);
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
          UjSor(l, mod_.paronkent ? std::vector<int32_t>{std::min(p, q), std::max(p, q)} : osztaly, p, q, uj);
          if (veg_.megallt) break;
        }
      if (veg_.megallt || veg_.korlatos) break;
    }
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

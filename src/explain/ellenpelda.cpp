#include "explain/ellenpelda.h"

#include <algorithm>
#include <map>

namespace {

// The rows of a relation that hold each distinct tuple of a projection
// first, in the order of the rows. The rows are split into classes of equal
// tuples column by column, each column a pass over the rows and no sort, so
// that a projection costs its rows times its columns.
class tipOsztalyozo {
 public:
  explicit tipOsztalyozo(const tipSorok& r) : r_(r), jegy_(r.size() + 1, 0), uj_(r.size() + 1) {}

  std::vector<int32_t> Kepviselok(const std::vector<int32_t>& oszlopok) {
    const size_t k = r_.size();
    osztaly_.assign(k, 0);
    size_t db = 1;
    for (int32_t c : oszlopok) {
      if (db == k) break;
      // The rows ordered by class, then each class split by the column's
      // value, a mark per value and class.
      kezd_.assign(db + 1, 0);
      for (int32_t o : osztaly_) ++kezd_[static_cast<size_t>(o) + 1];
      for (size_t o = 1; o <= db; ++o) kezd_[o] += kezd_[o - 1];
      sorrend_.resize(k);
      for (size_t i = 0; i < k; ++i) sorrend_[kezd_[osztaly_[i]]++] = static_cast<int32_t>(i);
      ujosztaly_.resize(k);
      size_t ujdb = 0;
      int32_t elozo = -1;
      for (int32_t i : sorrend_) {
        if (osztaly_[i] != elozo) {
          elozo = osztaly_[i];
          ++jel_;
        }
        const int32_t v = r_[i][c - 1];
        if (jegy_[v] != jel_) {
          jegy_[v] = jel_;
          uj_[v] = static_cast<int32_t>(ujdb++);
        }
        ujosztaly_[i] = uj_[v];
      }
      osztaly_.swap(ujosztaly_);
      db = ujdb;
    }
    std::vector<int32_t> kep;
    std::vector<bool> latott(db, false);
    for (size_t i = 0; i < k; ++i)
      if (!latott[osztaly_[i]]) {
        latott[osztaly_[i]] = true;
        kep.push_back(static_cast<int32_t>(i));
      }
    return kep;
  }

 private:
  const tipSorok& r_;
  std::vector<int64_t> jegy_;  // per value, the class that last met it, marked jel_
  int64_t jel_ = 0;
  std::vector<int32_t> uj_;    // per value, its new class within the one marked
  std::vector<int32_t> osztaly_, ujosztaly_, sorrend_;
  std::vector<size_t> kezd_;
};

std::vector<int32_t> Vetit(const std::vector<int32_t>& sor, const std::vector<int32_t>& oszlopok) {
  std::vector<int32_t> t;
  for (int32_t c : oszlopok) t.push_back(sor[c - 1]);
  return t;
}

// The natural join of the tuples so far (-1 in a column no scheme joined yet
// has) with the projection on `oszlopok` whose tuples are those of rows
// `kep` of `r`; false when it grows past the limit.
bool Illeszt(tipSorok& eddig, const tipSorok& r, const std::vector<int32_t>& oszlopok,
             const std::vector<int32_t>& kep, std::vector<bool>& van) {
  std::vector<int32_t> kozos;
  for (int32_t c : oszlopok)
    if (van[c - 1]) kozos.push_back(c);
  std::map<std::vector<int32_t>, std::vector<int32_t>> szerint;
  for (int32_t i : kep) szerint[Vetit(r[i], kozos)].push_back(i);
  tipSorok uj;
  for (const auto& t : eddig) {
    const auto it = szerint.find(Vetit(t, kozos));
    if (it == szerint.end()) continue;
    for (int32_t i : it->second) {
      if (static_cast<int64_t>(uj.size()) >= kIllesztesHatar) return false;
      uj.push_back(t);
      for (int32_t c : oszlopok) uj.back()[c - 1] = r[i][c - 1];
    }
  }
  for (int32_t c : oszlopok) van[c - 1] = true;
  eddig.swap(uj);
  return true;
}

class tipCsendes : public tipFigyelo {};

}  // namespace

tipEllenpelda Ellenpelda(const tipFeladat& f, const tipAllas& vegso) {
  tipEllenpelda e;
  for (int32_t r = 1; r <= vegso.k(); ++r) {
    e.relacio.emplace_back();
    for (int32_t c = 1; c <= vegso.n(); ++c) e.relacio.back().push_back(vegso(r, c));
  }
  tipOsztalyozo osztalyozo(e.relacio);
  std::vector<bool> van(vegso.n(), false);
  tipSorok illesztes(1, std::vector<int32_t>(vegso.n(), -1));
  bool tul = false;
  for (const tipSema& s : f.semak) {
    const std::vector<int32_t> kep = osztalyozo.Kepviselok(s.oszlopok);
    tipVetulet v{s.oszlopok, static_cast<int64_t>(kep.size()), {}};
    const size_t mutat = v.meret > kMutatott ? kMinta : kep.size();
    for (size_t i = 0; i < mutat; ++i) v.sorok.push_back(Vetit(e.relacio[kep[i]], s.oszlopok));
    e.vetuletek.push_back(std::move(v));
    if (!tul && !Illeszt(illesztes, e.relacio, s.oszlopok, kep, van)) tul = true;
  }
  if (tul) {
    // The relation is within the join of its projections, and so is the
    // tuple it lacks.
    e.illesztes_meret = -1;
    e.illesztes.assign(1, std::vector<int32_t>(vegso.n(), 0));
    for (size_t i = 0; i < e.relacio.size() && i + 1 < kMinta; ++i)
      e.illesztes.push_back(e.relacio[i]);
  } else {
    e.illesztes_meret = static_cast<int64_t>(illesztes.size());
    e.illesztes.swap(illesztes);
  }
  std::sort(e.illesztes.begin(), e.illesztes.end());
  e.illesztes.erase(std::unique(e.illesztes.begin(), e.illesztes.end()), e.illesztes.end());
  if (e.illesztes_meret > kMutatott) e.illesztes.resize(kMinta);
  e.tipp = f.tobbertekuek.empty() ? Tipp(f, vegso) : TippTobb(f, vegso);
  return e;
}

bool Javit(const tipFeladat& f, const tipAllas& vegso, const std::vector<int32_t>& oszlopok) {
  tipAllas t(vegso, oszlopok);
  tipMod mod;
  mod.tanuig = true;
  mod.uj = t.k();
  tipCsendes csendes;
  return Magyaraz(f, t, mod, csendes).tanu != 0;
}

std::vector<int32_t> TippTobb(const tipFeladat& f, const tipAllas& vegso) {
  std::vector<int32_t> x;
  for (int32_t c = 1; c <= f.n(); ++c) x.push_back(c);
  for (int32_t c = 1; c <= f.n(); ++c) {
    std::vector<int32_t> nelkule;
    for (int32_t d : x)
      if (d != c) nelkule.push_back(d);
    if (Javit(f, vegso, nelkule)) x.swap(nelkule);
  }
  return x;
}

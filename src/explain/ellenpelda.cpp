#include "explain/ellenpelda.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// The natural join of the tuples so far (-1 in a column no scheme joined yet
// has) with a projection; false when it grows past the limit.
bool Illeszt(tipSorok& eddig, const tipVetulet& v, std::vector<bool>& van) {
  std::vector<int32_t> kozos;
  for (int32_t c : v.oszlopok)
    if (van[c - 1]) kozos.push_back(c);
  std::map<std::vector<int32_t>, std::vector<const std::vector<int32_t>*>> szerint;
  for (const auto& sor : v.sorok) {
    std::vector<int32_t> kulcs;
    for (size_t j = 0; j < v.oszlopok.size(); ++j)
      if (van[v.oszlopok[j] - 1]) kulcs.push_back(sor[j]);
    szerint[kulcs].push_back(&sor);
  }
  tipSorok uj;
  for (const auto& t : eddig) {
    std::vector<int32_t> kulcs;
    for (int32_t c : kozos) kulcs.push_back(t[c - 1]);
    const auto it = szerint.find(kulcs);
    if (it == szerint.end()) continue;
    for (const auto* sor : it->second) {
      if (uj.size() >= kIllesztesHatar) return false;
      uj.push_back(t);
      for (size_t j = 0; j < v.oszlopok.size(); ++j) uj.back()[v.oszlopok[j] - 1] = (*sor)[j];
    }
  }
  for (int32_t c : v.oszlopok) van[c - 1] = true;
  eddig.swap(uj);
  return true;
}

class tipCsendes : public tipFigyelo {};

// Whether adding a scheme of these columns makes the test find a row entirely
// distinguished.
bool Javit(const tipFeladat& f, const std::vector<int32_t>& oszlopok) {
  tipFeladat g = f;
  g.semak.push_back({"", 0, oszlopok});
  tipAllas t(g);
  tipCsendes csendes;
  return Magyaraz(g, t, tipMod{false, true}, csendes).tanu != 0;
}

}  // namespace

tipEllenpelda Ellenpelda(const tipFeladat& f, const tipAllas& vegso) {
  tipEllenpelda e;
  for (int32_t r = 1; r <= vegso.k(); ++r) {
    e.relacio.emplace_back();
    for (int32_t c = 1; c <= vegso.n(); ++c) e.relacio.back().push_back(vegso(r, c));
  }
  for (const tipSema& s : f.semak) {
    tipVetulet v{s.oszlopok, {}};
    std::set<std::vector<int32_t>> latott;
    for (const auto& sor : e.relacio) {
      std::vector<int32_t> t;
      for (int32_t c : s.oszlopok) t.push_back(sor[c - 1]);
      if (latott.insert(t).second) v.sorok.push_back(std::move(t));
    }
    e.vetuletek.push_back(std::move(v));
  }
  if (!e.vetuletek.empty()) {
    std::vector<bool> van(vegso.n(), false);
    e.illesztes.assign(1, std::vector<int32_t>(vegso.n(), -1));
    e.van_illesztes = true;
    for (const tipVetulet& v : e.vetuletek)
      if (!Illeszt(e.illesztes, v, van)) {
        e.van_illesztes = false;
        e.illesztes.clear();
        break;
      }
    std::sort(e.illesztes.begin(), e.illesztes.end());
    e.illesztes.erase(std::unique(e.illesztes.begin(), e.illesztes.end()), e.illesztes.end());
  }
  for (int32_t c = 1; c <= vegso.n(); ++c) e.tipp.push_back(c);
  for (int32_t c = 1; c <= vegso.n(); ++c) {
    std::vector<int32_t> nelkule;
    for (int32_t d : e.tipp)
      if (d != c) nelkule.push_back(d);
    if (Javit(f, nelkule)) e.tipp.swap(nelkule);
  }
  return e;
}

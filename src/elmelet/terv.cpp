// A minimal cover by the textbook's three steps, and the 3NF synthesis from
// it: one scheme per left side, a key's scheme when none holds a key,
// schemes inside others dropped.
#include <algorithm>

#include "elmelet/elmelet.h"

int64_t terv_keret = 200000;

namespace {

// The cover's dependencies as the closure engine takes them.
std::vector<tipFuggo> Fuggok(const std::vector<tipEgyes>& f) {
  std::vector<tipFuggo> ki;
  for (size_t i = 0; i < f.size(); ++i)
    ki.push_back({static_cast<int32_t>(i + 1), f[i].bal, {f[i].jobb}});
  return ki;
}

}  // namespace

tipFedes Fedes(int32_t n, const std::vector<tipFuggo>& f) {
  tipFedes fedes;
  // Right sides split, each part in column order; a part its left side
  // already holds says nothing.
  std::vector<tipEgyes> g;
  std::vector<int32_t> forras;
  for (const tipFuggo& d : f) {
    const tipHalmaz bal(n, d.bal);
    for (int32_t a : tipHalmaz(n, d.jobb).lista()) {
      tipEgyes e{bal.lista(), a};
      if (bal.van(a)) {
        fedes.lepesek.push_back({tipFedoLepes::kTrivialis, e, d.index, 0, e.bal, 0});
      } else {
        g.push_back(std::move(e));
        forras.push_back(d.index);
      }
    }
  }
  tipLezaro l(n, Fuggok(g));
  int64_t keret = terv_keret;
  const auto lezar = [&](const tipHalmaz& x, tipHalmaz& z) {
    if (keret <= 0) return fedes.teljes = false;
    --keret;
    z = l.Lezar(x);
    return true;
  };
  // Extraneous attributes, dependency by dependency, column by column, each
  // tested under the dependencies as they stand by then.
  std::vector<char> szukult(g.size(), 0);  // its left side narrowed
  for (size_t i = 0; i < g.size() && fedes.teljes; ++i) {
    tipHalmaz bal(n, g[i].bal), z(n);
    for (int32_t b : g[i].bal) {
      tipHalmaz nelkule = bal;
      nelkule.vesz(b);
      if (!lezar(nelkule, z)) break;
      if (!z.van(g[i].jobb)) continue;
      fedes.lepesek.push_back(
          {tipFedoLepes::kFelesleges, {bal.lista(), g[i].jobb}, forras[i], b, z.lista(), 0});
      bal = nelkule;
      szukult[i] = 1;
      l.BalbolVesz(static_cast<int32_t>(i), b);
    }
    g[i].bal = bal.lista();
  }
  // A dependency that stands twice once its left side is narrowed: the
  // copy given as it stands stays, or else the first, and the other is its
  // duplicate, not a redundant dependency the kept one happens to imply.
  std::vector<char> marad(g.size(), 1);
  for (size_t i = 0; i < g.size() && fedes.teljes; ++i) {
    size_t m = i;
    for (size_t j = 0; j < g.size(); ++j)
      if (j != i && marad[j] && g[j] == g[i] &&
          (szukult[m] > szukult[j] || (szukult[m] == szukult[j] && j < m)))
        m = j;
    if (m == i) continue;
    tipHalmaz z(n);
    if (!lezar(tipHalmaz(n, g[i].bal), z)) break;
    fedes.lepesek.push_back({tipFedoLepes::kDuplikat, g[i], forras[i], 0, z.lista(), forras[m]});
    marad[i] = 0;
    l.Kapcsol(static_cast<int32_t>(i), false);
  }
  // Redundant dependencies, in order, each tested without itself under
  // those still kept.
  for (size_t i = 0; i < g.size() && fedes.teljes; ++i) {
    if (!marad[i]) continue;
    l.Kapcsol(static_cast<int32_t>(i), false);
    tipHalmaz z(n);
    if (!lezar(tipHalmaz(n, g[i].bal), z)) {
      l.Kapcsol(static_cast<int32_t>(i), true);
      break;
    }
    if (z.van(g[i].jobb)) {
      fedes.lepesek.push_back({tipFedoLepes::kRedundans, g[i], forras[i], 0, z.lista(), 0});
      marad[i] = 0;
    } else {
      l.Kapcsol(static_cast<int32_t>(i), true);
    }
  }
  for (size_t i = 0; i < g.size(); ++i)
    if (marad[i]) {
      fedes.fuggosegek.push_back(g[i]);
      fedes.forras.push_back(forras[i]);
    }
  return fedes;
}

tipSzintezis Szintezis(int32_t n, const std::vector<tipFuggo>& f, const tipFedes& fedes) {
  tipSzintezis s;
  for (const tipEgyes& e : fedes.fuggosegek) {
    const auto hol = std::find(s.csoportbal.begin(), s.csoportbal.end(), e.bal);
    if (hol == s.csoportbal.end()) {
      s.csoportbal.push_back(e.bal);
      tipOszlopok sema = e.bal;
      sema.insert(std::upper_bound(sema.begin(), sema.end(), e.jobb), e.jobb);
      s.csoportok.push_back(std::move(sema));
    } else {
      tipOszlopok& sema = s.csoportok[static_cast<size_t>(hol - s.csoportbal.begin())];
      if (!std::binary_search(sema.begin(), sema.end(), e.jobb))
        sema.insert(std::upper_bound(sema.begin(), sema.end(), e.jobb), e.jobb);
    }
  }
  tipLezaro l(n, f);
  tipHalmaz minden(n);
  for (int32_t c = 1; c <= n; ++c) minden.tesz(c);
  std::vector<tipOszlopok> jeloltek = s.csoportok;
  const auto kulcsot_tart = [&](const tipOszlopok& r) {
    return minden.resze(l.Lezar(tipHalmaz(n, r)));
  };
  if (std::none_of(jeloltek.begin(), jeloltek.end(), kulcsot_tart) && n > 0) {
    // A shortest key, the first in column order among them, when the search
    // finishes; otherwise the relation narrowed column by column.
    int64_t keret = terv_keret;
    std::vector<tipOszlopok> kulcsok;
    s.kulcs_teljes = Minimalisak(l, minden, minden, keret, [&](const tipHalmaz& k) {
      kulcsok.push_back(k.lista());
      return true;
    });
    if (s.kulcs_teljes) {
      s.kulcs = *std::min_element(kulcsok.begin(), kulcsok.end(),
                                  [](const tipOszlopok& a, const tipOszlopok& b) {
                                    return a.size() != b.size() ? a.size() < b.size() : a < b;
                                  });
    } else {
      tipHalmaz k = minden;
      for (int32_t c = 1; c <= n; ++c) {
        k.vesz(c);
        if (!minden.resze(l.Lezar(k))) k.tesz(c);
      }
      s.kulcs = k.lista();
    }
    jeloltek.push_back(s.kulcs);
  }
  // A scheme goes when another holds more, or is the same and comes first.
  const size_t db = jeloltek.size();
  std::vector<tipHalmaz> h;
  for (const tipOszlopok& r : jeloltek) h.emplace_back(n, r);
  const auto elnyeli = [&](size_t j, size_t i) {
    return j != i && h[i].resze(h[j]) && (!(h[i] == h[j]) || j < i);
  };
  std::vector<char> marad(db, 1);
  for (size_t i = 0; i < db; ++i)
    for (size_t j = 0; j < db && marad[i]; ++j) marad[i] = !elnyeli(j, i);
  for (size_t i = 0; i < db; ++i) {
    if (marad[i]) {
      if (s.kulcsos < 0 && s.kulcs.empty() && kulcsot_tart(jeloltek[i]))
        s.kulcsos = static_cast<int32_t>(i);
      s.semak.push_back(jeloltek[i]);
      continue;
    }
    // Named by a scheme that stays and holds it; one always does, since a
    // largest scheme holding it, the first of its equals, is never dropped.
    size_t j = db;
    for (size_t t = 0; t < db; ++t)
      if (marad[t] && h[i].resze(h[t])) {
        j = t;
        break;
      }
    s.benne.emplace_back(static_cast<int32_t>(i), static_cast<int32_t>(j));
  }
  return s;
}

// lossless-explain's chase with multivalued dependencies against the oracle
// worked out apart (tobb_orakulum.h), on thousands of small mixed inputs:
// its verdict and final tableau, each step told replayed on a tableau of
// its own, the witness, the counterexample's claims and the hint, and the
// bound on added rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>

#include "explain/ellenpelda.h"
#include "explain/forma.h"
#include "explain/magyaraz.h"
#include "jeloles/jeloles.h"
#include "tobb_orakulum.h"

namespace {

namespace o = tobb_orakulum;

std::string Nevek(o::Maszk m) {
  std::string s;
  for (int c = 0; c < 32; ++c)
    if ((m >> c) & 1) s += std::string(s.empty() ? "" : ",") + static_cast<char>('A' + c);
  return s;
}

// The problem as a student writes it: one scheme a line, then the
// dependencies in the oracle's order.
std::string Bemenet(const o::Feladat& p) {
  std::string s;
  for (o::Maszk m : p.semak) s += Nevek(m) + "\n";
  s += "\n";
  for (const o::Fugg& d : p.f) s += Nevek(d.bal) + (d.tobb ? "->>" : "->") + Nevek(d.jobb) + "\n";
  return s;
}

using tipT = std::vector<std::vector<int32_t>>;

tipT Tabla(const tipAllas& t) {
  tipT s(t.k(), std::vector<int32_t>(t.n()));
  for (int32_t r = 1; r <= t.k(); ++r)
    for (int32_t c = 1; c <= t.n(); ++c) s[r - 1][c - 1] = t(r, c);
  return s;
}

bool Egyezik(const std::vector<int32_t>& u, const std::vector<int32_t>& v, const std::vector<int32_t>& oszlopok) {
  for (int32_t c : oszlopok)
    if (c != 0 && u[c - 1] != v[c - 1]) return false;
  return true;
}

// Each step as told, made again on a tableau of its own: an equation
// replaces a symbol in the rows it names, and only there is it found; a row
// added comes from two rows that agree on the left side, takes the two
// sides from the first and the rest from the second, and equals no row.
class tipUjra : public tipFigyelo {
 public:
  tipUjra(const tipFeladat& f, const tipAllas& kezdo) : mind_(Fuggosegei(f)), t(Tabla(kezdo)) { Tanu(); }

  void Lepes(const tipLepes& l, const tipAllas&) override {
    ++lepesek;
    EXPECT_FALSE(mind_[l.fuggoseg - 1].tobb);
    for (const auto& [regi, hol] : l.regiek) {
      for (int32_t r = 1; r <= static_cast<int32_t>(t.size()); ++r) {
        int32_t& v = t[r - 1][l.oszlop - 1];
        EXPECT_EQ(v == regi, std::binary_search(hol.begin(), hol.end(), r)) << "row " << r;
        if (v == regi) v = l.uj;
      }
      Tanu();
    }
  }

  void UjSor(const tipUjSor& u, const tipAllas& allas) override {
    ++lepesek;
    const tipFugg& d = *mind_[u.fuggoseg - 1].d;
    EXPECT_TRUE(mind_[u.fuggoseg - 1].tobb);
    EXPECT_EQ(u.sor, static_cast<int32_t>(t.size()) + 1);
    EXPECT_TRUE(std::find(u.sorok.begin(), u.sorok.end(), u.elso) != u.sorok.end());
    EXPECT_TRUE(std::find(u.sorok.begin(), u.sorok.end(), u.masodik) != u.sorok.end());
    const std::vector<int32_t>& p = t[u.elso - 1];
    const std::vector<int32_t>& q = t[u.masodik - 1];
    EXPECT_TRUE(Egyezik(p, q, d.balo));
    std::vector<int32_t> w = q;
    for (const std::vector<int32_t>* oldal : {&d.balo, &d.jobbo})
      for (int32_t c : *oldal) w[c - 1] = p[c - 1];
    EXPECT_TRUE(std::find(t.begin(), t.end(), w) == t.end());
    for (int32_t c = 1; c <= allas.n(); ++c) EXPECT_EQ(allas(u.sor, c), w[c - 1]);
    t.push_back(w);
    Tanu();
  }

  void Tanu() {
    for (size_t r = 0; r < t.size() && tanu == 0; ++r)
      if (std::all_of(t[r].begin(), t[r].end(), [](int32_t v) { return v == 0; })) {
        tanu = static_cast<int32_t>(r + 1);
        tanulepes = lepesek;
      }
  }

  std::vector<tipEgyFugg> mind_;
  tipT t;
  int64_t lepesek = 0, tanulepes = 0;
  int32_t tanu = 0;
};

std::set<std::vector<int32_t>> Halmaz(const tipT& t) { return {t.begin(), t.end()}; }

std::set<std::vector<int32_t>> Halmaz(const std::set<o::Sor>& t) {
  std::set<std::vector<int32_t>> h;
  for (const o::Sor& s : t) h.insert(std::vector<int32_t>(s.begin(), s.end()));
  return h;
}

// Whether r satisfies every dependency of the oracle's problem: a
// functional one, no two tuples that agree on its left side differ on its
// right; a multivalued one, for any two that agree on its left side, the
// tuple of the first's two sides and the second's rest is in r.
bool Teljesit(const tipT& r, const std::vector<o::Fugg>& f) {
  const std::set<std::vector<int32_t>> h(r.begin(), r.end());
  for (const o::Fugg& d : f)
    for (const auto& u : r)
      for (const auto& v : r) {
        bool egyezik = true;
        for (size_t c = 0; c < u.size(); ++c) egyezik = egyezik && (!((d.bal >> c) & 1) || u[c] == v[c]);
        if (!egyezik) continue;
        std::vector<int32_t> w = v;
        for (size_t c = 0; c < u.size(); ++c) {
          if (!(((d.bal | d.jobb) >> c) & 1)) continue;
          if (!d.tobb && u[c] != v[c]) return false;
          w[c] = u[c];
        }
        if (d.tobb && h.count(w) == 0) return false;
      }
  return true;
}

o::Maszk Maszkja(const std::vector<int32_t>& oszlopok) {
  o::Maszk m = 0;
  for (int32_t c : oszlopok) m |= o::Maszk{1} << (c - 1);
  return m;
}

TEST(TobbMagyaraz, AgreesWithTheOracle) {
  std::mt19937 g(39);
  int vesztesegmentes = 0, vesztes = 0, ujsoros = 0;
  for (int i = 0; i < 4000; ++i) {
    const o::Feladat p = o::General(g);
    const std::string be = Bemenet(p);
    tipFeladat f;
    tipOlvasHibaja hiba;
    ASSERT_TRUE(Beolvasott(be, false, f, hiba, true)) << be;
    // The single letters are the columns in their order.
    ASSERT_EQ(f.n(), p.n) << be;
    const bool jo = o::Vesztesegmentes(p.n, p.semak, p.f);
    std::set<o::Sor> kezdo;
    for (size_t r = 0; r < p.semak.size(); ++r) {
      o::Sor s(static_cast<size_t>(p.n));
      for (int c = 0; c < p.n; ++c) s[c] = ((p.semak[r] >> c) & 1) ? 0 : static_cast<int>(r + 1);
      kezdo.insert(s);
    }
    const auto vart = Halmaz(o::Chase(kezdo, p.f));
    for (bool paronkent : {false, true}) {
      SCOPED_TRACE(be + (paronkent ? "pairwise" : "at once"));
      tipMod mod;
      mod.paronkent = paronkent;
      tipAllas t(f);
      tipUjra ujra(f, t);
      const tipVeg veg = Magyaraz(f, t, mod, ujra);
      ASSERT_FALSE(veg.korlatos);
      EXPECT_EQ(veg.tanu != 0, jo);
      EXPECT_EQ(Tabla(t), ujra.t);
      EXPECT_EQ(Halmaz(Tabla(t)), vart);
      EXPECT_EQ(veg.ujsorok, t.k() - f.k());
      ujsoros += veg.ujsorok > 0;
      EXPECT_EQ(veg.tanu, ujra.tanu);
      if (veg.tanu != 0) {
        ++vesztesegmentes;
        EXPECT_EQ(veg.tanuegyenlet, ujra.tanulepes);
        if (veg.tanu > f.k()) {
          EXPECT_NE(veg.tanuado * veg.tanuelso * veg.tanumasodik, 0);
        }
        continue;
      }
      ++vesztes;
      const tipEllenpelda e = Ellenpelda(f, t);
      EXPECT_EQ(e.relacio, Tabla(t));
      EXPECT_TRUE(Teljesit(e.relacio, p.f));
      const std::vector<int32_t> nulla(static_cast<size_t>(f.n()), 0);
      EXPECT_TRUE(std::find(e.relacio.begin(), e.relacio.end(), nulla) == e.relacio.end());
      EXPECT_TRUE(std::find(e.illesztes.begin(), e.illesztes.end(), nulla) != e.illesztes.end());
      std::vector<o::Maszk> javitott = p.semak;
      javitott.push_back(Maszkja(e.tipp));
      EXPECT_TRUE(o::Vesztesegmentes(p.n, javitott, p.f));
    }
  }
  // The cases reach every branch.
  EXPECT_GT(vesztesegmentes, 1000);
  EXPECT_GT(vesztes, 500);
  EXPECT_GT(ujsoros, 1000);
}

// With a small bound the chase stops once it has added that many rows and
// says so; it then claims lossless only with a witness, and a true one.
TEST(TobbMagyaraz, TheBoundStopsItAndDecidesNothingFalse) {
  std::mt19937 g(4);
  int megallt = 0;
  for (int i = 0; i < 3000; ++i) {
    const o::Feladat p = o::General(g);
    const std::string be = Bemenet(p);
    tipFeladat f;
    tipOlvasHibaja hiba;
    ASSERT_TRUE(Beolvasott(be, false, f, hiba, true)) << be;
    tipMod mod;
    mod.korlat = 2;
    tipAllas t(f);
    tipFigyelo csendes;
    const tipVeg veg = Magyaraz(f, t, mod, csendes);
    SCOPED_TRACE(be);
    EXPECT_LE(veg.ujsorok, 2);
    EXPECT_EQ(veg.ujsorok, t.k() - f.k());
    if (veg.korlatos) {
      ++megallt;
      EXPECT_EQ(veg.ujsorok, 2);
    }
    if (veg.tanu != 0) {
      EXPECT_TRUE(o::Vesztesegmentes(p.n, p.semak, p.f));
    } else if (!veg.korlatos) {
      EXPECT_FALSE(o::Vesztesegmentes(p.n, p.semak, p.f));
    }
  }
  EXPECT_GT(megallt, 100);
}

}  // namespace

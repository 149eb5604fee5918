// The step-by-step chase against the engine's, in the student's numbering,
// and its counterexamples checked against what they claim.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>

#include "explain/ellenpelda.h"
#include "explain/magyaraz.h"
#include "explain/forma.h"
#include "fajta.h"
#include "general.h"
#include "segito.h"

namespace {

class Explaining : public Fajta {};

class tipCsendes : public tipFigyelo {};

// Every step heard, as (dependency, rows, column, old, new).
class tipFelvevo : public tipFigyelo {
 public:
  void Lepes(const tipLepes& l, const tipAllas&) override {
    for (const auto& regi : l.regiek)
      lepesek.push_back({l.fuggoseg, l.sorok, l.oszlop, regi.first, l.uj});
  }
  struct tipL {
    int32_t fuggoseg;
    std::vector<int32_t> sorok;
    int32_t oszlop, regi, uj;
  };
  std::vector<tipL> lepesek;
};

tipSorok Tabla(const tipAllas& t) {
  tipSorok s(t.k(), std::vector<int32_t>(t.n()));
  for (int32_t r = 1; r <= t.k(); ++r)
    for (int32_t c = 1; c <= t.n(); ++c) s[r - 1][c - 1] = t(r, c);
  return s;
}

struct tipEset {
  tipFeladat f;
  tipSorok vegso;
  tipVeg veg;
};

tipEset Magyarazat(const std::string& bemenet, tipMod mod = {}) {
  Olvas(bemenet);
  tipEset e{Feladat(bemenet), {}, {}};
  tipAllas t(e.f);
  tipCsendes csendes;
  e.veg = Magyaraz(e.f, t, mod, csendes);
  e.vegso = Tabla(t);
  return e;
}

// Whether the tuples satisfy dependency d: rows that agree on its left side
// (a name without a column never tells rows apart) agree on its right.
bool Teljesul(const tipSorok& t, const tipFugg& d) {
  for (size_t r1 = 0; r1 < t.size(); ++r1)
    for (size_t r2 = r1 + 1; r2 < t.size(); ++r2) {
      bool egyezik = true;
      for (int32_t c : d.balo) egyezik = egyezik && (c == 0 || t[r1][c - 1] == t[r2][c - 1]);
      if (!egyezik) continue;
      for (int32_t c : d.jobbo)
        if (c != 0 && t[r1][c - 1] != t[r2][c - 1]) return false;
    }
  return true;
}

TEST_P(Explaining, EndsWhereTheEngineEndsUpToTheNumbering) {
  std::mt19937 g(11);
  for (int i = 0; i < 1500; ++i) {
    const std::string bemenet = General(g, Meretek{});
    SCOPED_TRACE(bemenet);
    Felallit(bemenet);
    Chase();
    const std::vector<std::vector<int32_t>> motor = Sorok(run.S);
    const std::string verdikt = Verdikt();
    const std::vector<std::string> semak(run.R_set.begin(), run.R_set.end()),
        nevek(run.att_set.begin(), run.att_set.end());

    const tipEset e = Magyarazat(bemenet), p = Magyarazat(bemenet, {true, false});
    ASSERT_EQ(e.vegso, p.vegso) << "the pairwise chase ends elsewhere";
    EXPECT_EQ(e.veg.menetek, p.veg.menetek);
    EXPECT_EQ(e.veg.tanu != 0, p.veg.tanu != 0);
    EXPECT_EQ(e.veg.tanu != 0, verdikt == "vesztesegmentes");
    ASSERT_EQ(static_cast<int32_t>(e.f.fuggosegek.size()), run.m);
    ASSERT_EQ(e.f.nevek.size(), nevek.size());

    // Row i of the explanation is the engine's row of its scheme line, and
    // column c the engine's column of its name: the same cells distinguished
    // and the same cells equal, whatever the symbols are called.
    std::vector<size_t> sor, oszlop;
    for (const tipSema& s : e.f.semak)
      sor.push_back(std::lower_bound(semak.begin(), semak.end(), s.szoveg) - semak.begin());
    for (const std::string& n : e.f.nevek)
      oszlop.push_back(std::lower_bound(nevek.begin(), nevek.end(), n) - nevek.begin());
    std::set<std::string> latott;
    std::vector<bool> elso;  // the first row of its scheme line
    for (const tipSema& s : e.f.semak) elso.push_back(latott.insert(s.szoveg).second);
    for (size_t i1 = 0; i1 < sor.size(); ++i1)
      for (size_t i2 = 0; i2 < sor.size(); ++i2)
        for (size_t c = 0; c < oszlop.size(); ++c) {
          const int32_t a = e.vegso[i1][c], b = e.vegso[i2][c];
          const int32_t x = motor[sor[i1]][oszlop[c]], y = motor[sor[i2]][oszlop[c]];
          if (!elso[i1]) continue;
          ASSERT_EQ(a == 0, x == 0);
          if (elso[i2]) {
            ASSERT_EQ(a == b, x == y) << "rows " << i1 + 1 << ", " << i2 + 1 << " column " << c + 1;
          }
        }
  }
}

TEST(Explaining, ConcreteCounterexamplesHold) {
  std::mt19937 g(7);
  int ellenpeldak = 0;
  for (int i = 0; i < 1500; ++i) {
    const std::string bemenet = General(g, Meretek{});
    SCOPED_TRACE(bemenet);
    Olvas(bemenet);
    const tipFeladat f = Feladat(bemenet);
    tipAllas t(f);
    tipCsendes csendes;
    if (Magyaraz(f, t, {}, csendes).tanu != 0 || f.k() == 0) continue;
    const tipEllenpelda e = Ellenpelda(f, t);
    if (!e.van_illesztes) continue;  // too large to show
    for (const tipFugg& d : f.fuggosegek) EXPECT_TRUE(Teljesul(e.relacio, d)) << d.szoveg;
    // The join, tuple by tuple over every combination of the columns' values.
    std::vector<std::set<int32_t>> ertekek(f.n());
    for (const auto& sor : e.relacio)
      for (int32_t c = 0; c < f.n(); ++c) ertekek[c].insert(sor[c]);
    double db = 1;
    for (const auto& e : ertekek) db *= static_cast<double>(e.size());
    if (db > 1e5) continue;
    tipSorok illesztes;
    std::vector<int32_t> tuple(f.n());
    std::function<void(int32_t)> bejar = [&](int32_t c) {
      if (c == f.n()) {
        for (const tipVetulet& v : e.vetuletek) {
          std::vector<int32_t> resz;
          for (int32_t o : v.oszlopok) resz.push_back(tuple[o - 1]);
          if (std::find(v.sorok.begin(), v.sorok.end(), resz) == v.sorok.end()) return;
        }
        illesztes.push_back(tuple);
        return;
      }
      for (int32_t v : ertekek[c]) {
        tuple[c] = v;
        bejar(c + 1);
      }
    };
    bejar(0);
    ++ellenpeldak;
    EXPECT_EQ(e.illesztes, illesztes);
    const std::vector<int32_t> hianyzo(f.n(), 0);
    EXPECT_TRUE(std::binary_search(illesztes.begin(), illesztes.end(), hianyzo));
    EXPECT_EQ(std::find(e.relacio.begin(), e.relacio.end(), hianyzo), e.relacio.end());
    for (size_t r = 0; r < e.vetuletek.size(); ++r)
      for (const auto& sor : e.relacio) {
        std::vector<int32_t> resz;
        for (int32_t o : e.vetuletek[r].oszlopok) resz.push_back(sor[o - 1]);
        EXPECT_NE(std::find(e.vetuletek[r].sorok.begin(), e.vetuletek[r].sorok.end(), resz),
                  e.vetuletek[r].sorok.end());
      }
    // The hint mends it.
    tipFeladat g2 = f;
    g2.semak.push_back({"", 0, e.tipp});
    tipAllas t2(g2);
    EXPECT_NE(Magyaraz(g2, t2, {}, csendes).tanu, 0);
  }
  EXPECT_GT(ellenpeldak, 100);
}

TEST(Explaining, NumbersAsAStudentDoes) {
  const std::string bemenet = "A10,A2\nB,A1\nA10,A2\n\nA2->B";
  const tipEset e = Magyarazat(bemenet);
  EXPECT_EQ(e.f.nevek, (std::vector<std::string>{"A1", "A2", "A10", "B"}));
  ASSERT_EQ(e.f.semak.size(), 3u);
  EXPECT_EQ(e.f.semak[0].szoveg, "A10,A2");
  EXPECT_EQ(e.f.semak[1].sor, 2);
  EXPECT_EQ(e.f.semak[2].oszlopok, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(e.f.fuggosegek[0].sor, 5);
  struct {
    const char *a, *b;
    bool kisebb;
  } esetek[] = {{"A2", "A10", true}, {"A10", "A2", false}, {"A", "A1", true},
                {"x9y", "x10", true}, {"A01", "A1", true}, {"A1", "A01", false},
                {"B", "a", true},     {"z", "\xE1", true},  {"A1b", "A1a", false}};
  for (const auto& e : esetek) EXPECT_EQ(Termeszetes(e.a, e.b), e.kisebb) << e.a << " " << e.b;
}

TEST(Explaining, WarnsOfWhatMayNotBeMeant) {
  using F = tipFajta;
  using tipVart = std::vector<std::tuple<tipFajta, int32_t, std::string>>;
  const std::vector<std::pair<std::string, tipVart>> esetek = {
      {"A,B\nA, B\r\rx\nA,B\nC,\n\nX->C\nB -> C\nB>C\nA-B",
       {
           {F::kCr, 2, ""},
           {F::kSzokoz, 2, " B\r\rx"},
           {F::kIsmetelt, 3, "A,B"},
           {F::kUres, 4, ""},
           {F::kIsmeretlen, 6, "X"},
           {F::kSzokoz, 7, "B "},
           {F::kIsmeretlen, 7, "B "},
           {F::kSzokoz, 7, " C"},
           {F::kIsmeretlen, 7, " C"},
           {F::kNyilnelkul, 8, "B>C"},
           {F::kIsmeretlen, 8, "B>C"},
           {F::kNyilnelkul, 9, "A-B"},
           {F::kIsmeretlen, 9, "A-B"},
       }},
      // A blank line that ends nothing, names no dependency can reach, and
      // an arrow from another notation.
      {"Emp-No,B>C\n \t\nA,C\n\nB=>C",
       {
           {F::kNyilJel, 1, "Emp-No"},
           {F::kNyilJel, 1, "B>C"},
           {F::kUresElvalaszto, 2, " \t"},
           {F::kKettosNyil, 5, "B=>C"},
           {F::kNyilnelkul, 5, "B=>C"},
           {F::kIsmeretlen, 5, "B=>C"},
       }},
  };
  for (const auto& [bemenet, vart] : esetek) {
    Olvas(bemenet);
    const tipFeladat f = Feladat(bemenet);
    tipVart kapott;
    for (const auto& w : f.figyelmeztetesek) kapott.emplace_back(w.fajta, w.sor, w.nev);
    EXPECT_EQ(kapott, vart) << bemenet;
  }
}

TEST(Explaining, ClassesOrPairs) {
  const std::string bemenet = "A,B\nA,C\nA,D\nC,E\n\nA->E";
  for (bool paronkent : {false, true}) {
    Olvas(bemenet);
    const tipFeladat f = Feladat(bemenet);
    tipAllas t(f);
    tipFelvevo felvevo;
    const tipVeg veg = Magyaraz(f, t, {paronkent, false}, felvevo);
    ASSERT_EQ(felvevo.lepesek.size(), 2u);
    const std::vector<int32_t> sorok1 = paronkent ? std::vector<int32_t>{1, 2}
                                                  : std::vector<int32_t>{1, 2, 3},
                               sorok2 = paronkent ? std::vector<int32_t>{1, 3} : sorok1;
    EXPECT_EQ(felvevo.lepesek[0].sorok, sorok1);
    EXPECT_EQ(felvevo.lepesek[1].sorok, sorok2);
    // b2.5 falls to b1.5, then b3.5 to b1.5
    EXPECT_EQ(felvevo.lepesek[0].regi, 2);
    EXPECT_EQ(felvevo.lepesek[1].regi, 3);
    EXPECT_EQ(felvevo.lepesek[1].uj, 1);
    EXPECT_EQ(veg.menetek, 2);
    EXPECT_EQ(veg.tanu, 0);
  }
}

TEST(Explaining, StopsAtTheWitnessWhenAsked) {
  const std::string bemenet = "A,B\nB,C\nC,D\n\nB->C\nC->D\nD->B";
  const tipEset teljes = Magyarazat(bemenet), rovid = Magyarazat(bemenet, {false, true});
  // B->C gives row 1 a3; C->D gives rows 1 and 2 a4, row 1 first.
  EXPECT_EQ(teljes.veg.tanu, 1);
  EXPECT_EQ(teljes.veg.tanumenet, 1);
  EXPECT_EQ(teljes.veg.tanufugg, 2);
  EXPECT_EQ(teljes.veg.tanulepes, 2);
  EXPECT_FALSE(teljes.veg.megallt);
  EXPECT_TRUE(rovid.veg.megallt);
  EXPECT_EQ(rovid.veg.tanu, 1);
  EXPECT_EQ(rovid.veg.lepesek, 3);
  EXPECT_EQ(rovid.veg.menetek, 1);
  EXPECT_GT(teljes.veg.lepesek, rovid.veg.lepesek);
}

// The quality sections read the same input: every dependency is kept or left
// out for a name no scheme has, and for two schemes the classic test agrees
// with the chase whenever none was left out.
TEST_P(Explaining, TheTwoSchemeTestAgreesWithTheChase) {
  std::mt19937 g(29);
  int ket = 0;
  Meretek meretek;
  meretek.semak = 2;
  for (int i = 0; i < 1500; ++i) {
    const std::string bemenet = General(g, meretek);
    SCOPED_TRACE(bemenet);
    Felallit(bemenet);
    const tipFeladat f = Feladat(bemenet);
    const tipMinosegBe be = MinosegBe(f);
    ASSERT_EQ(be.fuggosegek.size() + be.kihagyott.size(), static_cast<size_t>(run.m));
    ASSERT_EQ(be.semak.size(), static_cast<size_t>(f.k()));
    const tipMinoseg q = Minoseg(be);
    if (f.k() != 2 || !be.kihagyott.empty()) continue;
    ++ket;
    Chase();
    ASSERT_EQ(q.ket.size(), 1u);
    EXPECT_EQ(q.ket[0].elso || q.ket[0].masodik, Verdikt() == "vesztesegmentes");
  }
  EXPECT_GT(ket, 100);
}

LOSSLESS_MINDEN_FAJTA(Explaining);

}  // namespace

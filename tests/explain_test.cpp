// The step-by-step chase against the engine's, in the student's numbering,
// and its counterexamples checked against what they claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "explain/ellenpelda.h"
#include "explain/magyaraz.h"
#include "explain/forma.h"
#include "szavak/szotar.h"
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
    if (e.illesztes_meret < 0) continue;  // too large to count
    for (const tipFugg& d : f.fuggosegek) EXPECT_TRUE(Teljesul(e.relacio, d)) << d.szoveg;
    // Each projection: its distinct tuples in the relation's order, all of
    // them or the first few with their number.
    std::vector<tipSorok> vetuletek;
    for (size_t r = 0; r < e.vetuletek.size(); ++r) {
      const tipVetulet& v = e.vetuletek[r];
      EXPECT_EQ(v.oszlopok, f.semak[r].oszlopok);
      vetuletek.emplace_back();
      for (const auto& sor : e.relacio) {
        std::vector<int32_t> resz;
        for (int32_t o : v.oszlopok) resz.push_back(sor[o - 1]);
        if (std::find(vetuletek.back().begin(), vetuletek.back().end(), resz) ==
            vetuletek.back().end())
          vetuletek.back().push_back(resz);
      }
      EXPECT_EQ(v.meret, static_cast<int64_t>(vetuletek.back().size()));
      const tipSorok eleje(vetuletek.back().begin(),
                           vetuletek.back().begin() +
                               (v.meret > kMutatott ? kMinta : v.meret));
      EXPECT_EQ(v.sorok, eleje);
    }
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
        for (size_t r = 0; r < vetuletek.size(); ++r) {
          std::vector<int32_t> resz;
          for (int32_t o : e.vetuletek[r].oszlopok) resz.push_back(tuple[o - 1]);
          if (std::find(vetuletek[r].begin(), vetuletek[r].end(), resz) == vetuletek[r].end())
            return;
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
    EXPECT_EQ(e.illesztes_meret, static_cast<int64_t>(illesztes.size()));
    EXPECT_EQ(e.illesztes,
              tipSorok(illesztes.begin(),
                       illesztes.begin() + (e.illesztes_meret > kMutatott ? kMinta
                                                                           : e.illesztes_meret)));
    const std::vector<int32_t> hianyzo(f.n(), 0);
    EXPECT_TRUE(std::binary_search(illesztes.begin(), illesztes.end(), hianyzo));
    EXPECT_EQ(std::find(e.relacio.begin(), e.relacio.end(), hianyzo), e.relacio.end());
    // The hint mends it.
    tipFeladat g2 = f;
    g2.semak.push_back({"", 0, e.tipp});
    tipAllas t2(g2);
    EXPECT_NE(Magyaraz(g2, t2, {}, csendes).tanu, 0);
  }
  EXPECT_GT(ellenpeldak, 100);
}

// The hint on larger inputs, where the chase with the hint's row follows
// long runs of equations and left sides of up to four columns, against the
// hint found by chasing the final tableau with each row added, one by one
// (Javit, itself held to the whole chase above).
TEST(Explaining, TheHintOnLargerInputsIsTheOneTheChaseFinds) {
  std::mt19937 g(38);
  int ellenpeldak = 0;
  const auto egy = [&](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
  for (int i = 0; i < 300; ++i) {
    const int nevek = 4 + egy(20);
    const auto lista = [&](int db) {
      std::string s;
      for (int j = 0; j < db; ++j) s += (j ? "," : "") + std::string("a") + std::to_string(egy(nevek));
      return s;
    };
    std::string bemenet;
    for (int j = 5 + egy(40); j > 0; --j) bemenet += lista(1 + egy(4)) + "\n";
    bemenet += "\n";
    for (int j = egy(40); j > 0; --j) bemenet += lista(egy(12) == 0 ? 0 : 1 + egy(4)) + "->" + lista(1 + egy(2)) + "\n";
    SCOPED_TRACE(bemenet);
    Olvas(bemenet);
    const tipFeladat f = Feladat(bemenet);
    tipAllas t(f);
    tipCsendes csendes;
    if (f.k() == 0 || Magyaraz(f, t, {}, csendes).tanu != 0) continue;
    ++ellenpeldak;
    std::vector<int32_t> tipp;
    for (int32_t c = 1; c <= f.n(); ++c) tipp.push_back(c);
    for (int32_t c = 1; c <= f.n(); ++c) {
      std::vector<int32_t> nelkule;
      for (int32_t d : tipp)
        if (d != c) nelkule.push_back(d);
      if (Javit(f, t, nelkule)) tipp.swap(nelkule);
    }
    EXPECT_EQ(Tipp(f, t), tipp);
  }
  EXPECT_GT(ellenpeldak, 100);
}

// Whether the test finds a row entirely distinguished once a scheme of these
// columns is added: the whole chase again, from the initial tableau.
bool JavitElolrol(const tipFeladat& f, const std::vector<int32_t>& oszlopok) {
  tipFeladat g = f;
  g.semak.push_back({"", 0, oszlopok});
  tipAllas t(g);
  tipCsendes csendes;
  return Magyaraz(g, t, {}, csendes).tanu != 0;
}

// The hint against the slow way of finding it: from all the columns, each
// left out when the whole chase, run again, still finds a row entirely
// distinguished. Small inputs of every kind, among them schemes that are
// superkeys of a lossy decomposition, where the shortcut of closures does not
// apply; and any scheme added goes on from the final tableau as the whole
// chase would.
TEST(Explaining, TheHintIsTheOneTheWholeChaseFinds) {
  std::mt19937 g(11);
  int ellenpeldak = 0, kulcsos = 0;
  for (int i = 0; i < 3000; ++i) {
    Meretek m;
    m.semak = 2 + static_cast<int>(g() % 6);
    m.nevek = 2 + static_cast<int>(g() % 7);
    m.fuggosegek = static_cast<int>(g() % 9);
    m.furcsa = i % 3 == 0;
    const std::string bemenet = General(g, m);
    SCOPED_TRACE(bemenet);
    Olvas(bemenet);
    const tipFeladat f = Feladat(bemenet);
    tipAllas t(f);
    tipCsendes csendes;
    if (f.k() == 0 || Magyaraz(f, t, {}, csendes).tanu != 0) continue;
    ++ellenpeldak;
    std::vector<int32_t> mind;
    for (int32_t c = 1; c <= f.n(); ++c) mind.push_back(c);
    std::vector<int32_t> tipp = mind;
    for (int32_t c = 1; c <= f.n(); ++c) {
      std::vector<int32_t> nelkule;
      for (int32_t d : tipp)
        if (d != c) nelkule.push_back(d);
      if (JavitElolrol(f, nelkule)) tipp.swap(nelkule);
    }
    EXPECT_EQ(Tipp(f, t), tipp);
    EXPECT_TRUE(JavitElolrol(f, tipp));
    for (int32_t c : tipp) {
      std::vector<int32_t> nelkule;
      for (int32_t d : tipp)
        if (d != c) nelkule.push_back(d);
      EXPECT_FALSE(JavitElolrol(f, nelkule)) << "column " << c << " is not needed";
    }
    for (int j = 0; j < 4; ++j) {
      std::vector<int32_t> x;
      for (int32_t c = 1; c <= f.n(); ++c)
        if (g() % 3 != 0) x.push_back(c);
      EXPECT_EQ(Javit(f, t, x), JavitElolrol(f, x));
    }
    // A scheme whose closure is every column, by the dependencies as the
    // chase reads them.
    for (const tipSema& s : f.semak) {
      std::vector<bool> z(f.n() + 1, false);
      z[0] = true;  // a name no scheme has tells no rows apart
      for (int32_t c : s.oszlopok) z[c] = true;
      for (bool valt = true; valt;) {
        valt = false;
        for (const tipFugg& d : f.fuggosegek) {
          bool bal = true;
          for (int32_t c : d.balo) bal = bal && z[c];
          for (int32_t c : d.jobbo)
            if (bal && c != 0 && !z[c]) z[c] = valt = true;
        }
      }
      if (std::count(z.begin() + 1, z.end(), true) == f.n()) {
        ++kulcsos;
        break;
      }
    }
  }
  EXPECT_GT(ellenpeldak, 1000);
  EXPECT_GT(kulcsos, 50);  // a lossy decomposition with a superkey among its schemes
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

// Hungarian sentences take "a" or "az" as the value after it is read aloud.
TEST(Explaining, TheHungarianArticleFollowsTheWordAfterIt) {
  const std::pair<const char*, const char*> esetek[] = {
      {"1", "az"},        {"2", "a"},           {"5", "az"},      {"10", "a"},
      {"11", "a"},        {"50", "az"},         {"100", "a"},     {"1000", "az"},
      {"1500", "az"},     {"10000", "a"},       {"1000000", "az"}, {"A,B", "az"},
      {"B,E", "a"},       {"F", "az"},          {"R1", "az"},     {"SZ", "az"},
      {"Dept", "a"},      {"Emp", "az"},        {"a1", "az"},     {"$a_{1}$", "az"},
      {"\\texttt{B}", "a"}, {"`\\texttt{A}'", "az"}, {"<code>X</code>", "az"},
      {"\xC3\x93ra", "az"}, {"\xC5\xB0r", "az"}, {"\xC4\x8C" "as", "a"},
      {"\xD0\x91", ""},  {"", ""},             {"-a", ""},          {"` B`", "a"},
      {"SNo", "az"},     {"Sn", "a"},             {"PhD", "a"}};
  for (const auto& [ertek, vart] : esetek) EXPECT_STREQ(Nevelo(ertek), vart) << ertek;
  EXPECT_EQ(Kitolt("A(z) {1}. sor, a(z) {2} séma", {"1", "B,C"}, [](const std::string& s) { return s; }),
            "Az 1. sor, a B,C séma");
  EXPECT_EQ(Kitolt("a(z) {1} név", {"\xD0\x91"}, [](const std::string& s) { return s; }),
            "a(z) \xD0\x91 név");
}

// Names in the Hungarian alphabet, each before the next.
TEST(Explaining, SortsNamesInTheHungarianAlphabet) {
  const std::vector<std::string> sorban = {
      "1", "a", "A", "\xC3\xA1", "ab", "\xC3\xA1" "c", "b", "cukor", "csak", "d", "dzsem",
      "e", "\xC3\xA9v", "\xC3\xADr\xC3\xB3", "k", "o", "\xC3\xB3", "\xC3\xB6r", "\xC5\x91r",
      "s", "sz", "telep\xC3\xBCl\xC3\xA9s", "u", "\xC3\xBCt", "z", "zs", "\xD0\x91"};
  for (size_t i = 0; i + 1 < sorban.size(); ++i) {
    EXPECT_TRUE(MagyarElobb(sorban[i], sorban[i + 1])) << sorban[i] << " before " << sorban[i + 1];
    EXPECT_FALSE(MagyarElobb(sorban[i + 1], sorban[i])) << sorban[i + 1] << " after " << sorban[i];
  }
}

// The list sorted once by each name's key is the list sorted by comparing
// names two by two, equal names kept as they came: on names where letters
// run into each other, differ only in accent or case, or hold characters
// outside the alphabet, and on long names.
TEST(Explaining, SortsAListAsNamesCompare) {
  // Letters in letters, capitals, accents, digits and signs, foreign letters.
  const std::vector<std::string> darabok = {
      "c", "cs", "ccs", "d", "dz", "dzs", "ddz", "ddzs", "g", "gy", "ggy", "l", "ly", "lly",
      "n", "ny", "nny", "s", "sz", "ssz", "t", "ty", "tty", "z", "zs", "zzs", "y",
      "Cs", "CS", "cS", "DZS", "Dzs", "Gy", "SZ", "Sz", "a", "A",
      "\xC3\xA1", "\xC3\x81", "e", "\xC3\xA9", "\xC3\x89", "i", "\xC3\xAD", "o", "O",
      "\xC3\xB3", "\xC3\xB6", "\xC3\x96", "\xC5\x91", "\xC5\x90", "u", "\xC3\xBA",
      "\xC3\xBC", "\xC3\x9C", "\xC5\xB1", "\xC5\xB0",
      "0", "1", "9", "10", "_", " ", ",", "'",
      "q", "w", "x", "\xC3\xA4", "\xC3\xA7", "\xC4\x8D", "\xC3\x9F", "\xC3\x97", "\xD0\x91",
      "\xE2\x82\xAC", "\xFF", ""};
  const auto regi = [](const std::vector<std::string>& nevek) {
    std::vector<size_t> c(nevek.size());
    for (size_t i = 0; i < c.size(); ++i) c[i] = i;
    std::stable_sort(c.begin(), c.end(),
                     [&](size_t a, size_t b) { return MagyarElobb(nevek[a], nevek[b]); });
    return c;
  };
  std::vector<std::vector<std::string>> listak = {darabok};
  std::mt19937 veletlen(7);
  for (int k = 0; k < 300; ++k) {
    // Names of a few pieces each, from a few neighbours of the table so that
    // letters run into each other and many names come twice.
    std::vector<std::string> nevek;
    const size_t db = 2 + veletlen() % 40, keszlet = 3 + veletlen() % 12,
                 elso = veletlen() % darabok.size();
    for (size_t i = 0; i < db; ++i) {
      std::string nev;
      for (size_t j = veletlen() % 5; j > 0; --j)
        nev += darabok[(elso + veletlen() % keszlet) % darabok.size()];
      nevek.push_back(nev);
    }
    listak.push_back(nevek);
  }
  // Long names alike up to their last letters.
  std::string cs;
  for (int i = 0; i < 20000; ++i) cs += i % 3 ? "cs" : "\xC3\xA1";
  listak.push_back({cs + "z", cs + "c", cs + "cs", cs + "CS", cs + "c", std::string(1 << 16, 'm'),
                    cs, cs + "s", "m", cs + "sz", cs + "Cs"});
  for (const std::vector<std::string>& nevek : listak) {
    const std::vector<size_t> sorrend = MagyarSorrend(nevek);
    ASSERT_EQ(sorrend, regi(nevek)) << ::testing::PrintToString(nevek).substr(0, 400);
    const std::vector<int32_t> hely = MagyarHelyek(nevek);
    for (size_t i = 0; i < sorrend.size(); ++i)
      EXPECT_EQ(hely[sorrend[i]], static_cast<int32_t>(i));
  }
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
      // A multivalued dependency, read as a functional one whose right side
      // begins at the second ">"; its other arrow is no such line.
      {"A,B\nB,C\n\nA->>B,C\nA\xE2\x86\xA0" "B",
       {
           {F::kTobberteku, 4, "A->>B,C"},
           {F::kIsmeretlen, 4, ">B"},
           {F::kNyilnelkul, 5, "A\xE2\x86\xA0" "B"},
           {F::kIsmeretlen, 5, "A\xE2\x86\xA0" "B"},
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

size_t Hany(const std::string& s, const std::string& mit) {
  size_t db = 0;
  for (size_t i = s.find(mit); i != std::string::npos; i = s.find(mit, i + 1)) ++db;
  return db;
}

// The page's fragment: its lists nest and close, and a name is text, never
// markup. A name holding '>' on a left side keeps the proposals from being
// files.
TEST(Design, ThePageFragmentIsTextInBalancedLists) {
  struct {
    std::string bemenet;
    bool fajl;
  } esetek[] = {
      {"A,B,C,D,E\n\nA,D->E\nB->E\nE->A\nB,C->D\nB,D->C", true},
      {"<b>,x&y,C\n\n<b>->x&y\nx&y->C", true},
      // The attribute p>q determines the attribute q->r: the line p>q->q->r
      // reads as p>q and q->q->r.
      {"p>q,q->r\n\np>q->r", false},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.bemenet);
    Olvas(e.bemenet);
    std::ostringstream ki;
    const std::vector<std::string> fajlok = TervOldal(e.bemenet, ki);
    const std::string h = ki.str();
    EXPECT_EQ(Hany(h, "<ul>"), Hany(h, "</ul>"));
    EXPECT_EQ(Hany(h, "<li>"), Hany(h, "</li>"));
    EXPECT_EQ(Hany(h, "<b>"), 0u);
    EXPECT_EQ(Hany(h, "x&y"), 0u);
    ASSERT_EQ(fajlok.size(), 2u);
    EXPECT_EQ(!fajlok[0].empty(), e.fajl);
    EXPECT_EQ(!fajlok[1].empty(), e.fajl);
  }
}


}  // namespace

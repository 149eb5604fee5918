// The tasks besides the decomposition against the oracle's closures over
// every subset: thousands of answers to random exercises, right ones in
// several notations and orders, wrong ones of every kind, each line's
// verdicts and each criterion as the definitions give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "grade/feladatok.h"
#include "grade/tenyek.h"
#include "orakulum.h"
#include "szavak/szotar.h"

namespace {

using orakulum::Fd;
using orakulum::Lezart;
using orakulum::Maszk;
using orakulum::Resze;

struct tipPelda {
  int n;
  std::vector<Fd> f;
  std::string szoveg;  // the exercise file
};

// Names of one letter, so that a set may also be written AB.
std::string Nevek(Maszk m, std::mt19937& r, int jeloles) {
  std::vector<std::string> nevek;
  for (int c = 0; c < 8; ++c)
    if ((m >> c) & 1) nevek.emplace_back(1, static_cast<char>('A' + c));
  std::shuffle(nevek.begin(), nevek.end(), r);
  std::string s;
  const char* koz = jeloles == 1 ? ", " : jeloles == 4 ? "" : ",";
  for (size_t i = 0; i < nevek.size(); ++i) s += (i == 0 ? "" : koz) + nevek[i];
  switch (jeloles) {
    case 1: return "{" + s + "}";
    case 2: return "(" + s + ")";
    case 3: return "K(" + s + ")";
    default: return s;
  }
}

tipPelda Pelda(std::mt19937& r) {
  tipPelda p;
  p.n = 2 + static_cast<int>(r() % 6);
  const Maszk minden = (Maszk{1} << p.n) - 1;
  const int m = 1 + static_cast<int>(r() % 6);
  for (int i = 0; i < m; ++i) {
    Maszk bal = 0, jobb = 0;
    while (bal == 0) bal = static_cast<Maszk>(r()) & static_cast<Maszk>(r()) & minden;
    while (jobb == 0) jobb = Maszk{1} << (r() % static_cast<unsigned>(p.n));
    if (r() % 3 == 0) jobb |= Maszk{1} << (r() % static_cast<unsigned>(p.n));
    p.f.push_back({bal, jobb});
  }
  p.szoveg = Nevek(minden, r, 0) + "\n\n";
  for (const Fd& d : p.f) p.szoveg += Nevek(d.bal, r, 0) + "->" + Nevek(d.jobb, r, 0) + "\n";
  return p;
}

Maszk Minden(const tipPelda& p) { return (Maszk{1} << p.n) - 1; }

tipJegy Jegy(const tipPelda& p, const std::string& valasz, const std::string& feladat, bool kanonikus = false,
             Maszk mie = 0) {
  const tipGyakorlat g = Gyakorlat(p.szoveg);
  tipPontok pontok;
  pontok.feladat = feladat;
  pontok.kanonikus = kanonikus;
  pontok.lezartja = orakulum::Oszlopok(mie);
  return FeladatJegyez(g, valasz, pontok);
}

bool Ok(const tipJegy& j, const std::string& szempont) {
  for (const tipSzempont& sz : j.szempontok)
    if (sz.nev == szempont) return sz.ok;
  ADD_FAILURE() << "no criterion " << szempont;
  return false;
}

std::vector<std::string> Iteletek(const tipJegy& j) {
  std::vector<std::string> v;
  for (const tipSorItelet& it : j.iteletek) {
    std::string s;
    for (const std::string& i : it.itelet) s += i + " ";
    v.push_back(s);
  }
  return v;
}

TEST(Tasks, KeysAgainstTheOracle) {
  std::mt19937 r(35);
  int valaszok = 0;
  for (int e = 0; e < 400; ++e) {
    const tipPelda p = Pelda(r);
    const std::vector<Maszk> kulcsok = orakulum::Kulcsai(Minden(p), p.f);
    std::vector<Maszk> sorok = kulcsok;
    std::shuffle(sorok.begin(), sorok.end(), r);
    // Right: every key once, in any order and notation.
    std::string valasz;
    for (Maszk k : sorok) valasz += Nevek(k, r, static_cast<int>(r() % 5)) + "\n";
    tipJegy j = Jegy(p, "# keys\n" + valasz, "keys");
    ASSERT_EQ(j.pont, j.max) << orakulum::Leiras({p.n, {}, p.f}) << "\n" << valasz;
    ++valaszok;
    // Wrong: a key left out, and random sets, each judged by its closure.
    sorok.pop_back();
    std::vector<std::string> varas;
    valasz.clear();
    for (Maszk k : sorok) {
      valasz += Nevek(k, r, 0) + "\n";
      varas.push_back("ok ");
    }
    std::set<Maszk> volt(sorok.begin(), sorok.end());
    bool jok = true;
    for (int t = 0; t < 3; ++t) {
      const Maszk x = (static_cast<Maszk>(r()) & Minden(p)) | 1;
      valasz += Nevek(x, r, static_cast<int>(r() % 5)) + "\n";
      const bool szuper = Resze(Minden(p), Lezart(x, p.f));
      const bool kulcs = std::find(kulcsok.begin(), kulcsok.end(), x) != kulcsok.end();
      if (volt.count(x) > 0) {
        varas.push_back("repeated ");
      } else {
        varas.push_back(kulcs ? "ok " : szuper ? "superkey " : "not_superkey ");
        jok = jok && kulcs;
        if (kulcs) volt.insert(x);
      }
    }
    j = Jegy(p, valasz, "keys");
    ASSERT_EQ(Iteletek(j), varas) << orakulum::Leiras({p.n, {}, p.f}) << "\n" << valasz;
    EXPECT_EQ(Ok(j, "keys"), jok);
    EXPECT_EQ(Ok(j, "complete"), volt.size() == kulcsok.size());
    ++valaszok;
  }
  EXPECT_GT(valaszok, 500);
}

TEST(Tasks, ClosureAgainstTheOracle) {
  std::mt19937 r(3535);
  for (int e = 0; e < 600; ++e) {
    const tipPelda p = Pelda(r);
    const Maszk x = (static_cast<Maszk>(r()) & Minden(p)) | 1, lx = Lezart(x, p.f);
    const int mod = static_cast<int>(r() % 4);
    Maszk valasz = lx;
    if (mod == 1) valasz &= ~(Maszk{1} << (r() % static_cast<unsigned>(p.n)));
    if (mod == 2) valasz |= Maszk{1} << (r() % static_cast<unsigned>(p.n));
    if (valasz == 0) valasz = 1;
    const std::string irva = mod == 3 ? Nevek(x, r, 1) + "+ = " + Nevek(valasz, r, 1) : Nevek(valasz, r, static_cast<int>(r() % 5));
    const tipJegy j = Jegy(p, irva + "\n", "closure", false, x);
    ASSERT_EQ(Ok(j, "closure"), valasz == lx) << orakulum::Leiras({p.n, {}, p.f}) << " x=" << x << " " << irva;
    ASSERT_EQ(j.pont == j.max, valasz == lx);
  }
}

// The violations of the form above the relation's, and the relation's form.
TEST(Tasks, NormalFormAgainstTheOracle) {
  std::mt19937 r(353535);
  const char* nevek[] = {"", "1NF", "2NF", "3NF", "BCNF"};
  int sertok = 0;
  for (int e = 0; e < 800; ++e) {
    const tipPelda p = Pelda(r);
    const Maszk u = Minden(p);
    const tipForma forma = orakulum::Formaja(u, p.f);
    const int mondott = r() % 3 == 0 ? 1 + static_cast<int>(r() % 4) : static_cast<int>(forma);
    std::string valasz = std::string(r() % 2 ? "The relation is in " : "") + nevek[mondott] + "\n";
    // A dependency: a random one, or, when the relation is not in BCNF, one
    // the oracle finds breaking the form above.
    Maszk x = (static_cast<Maszk>(r()) & u) | 1;
    int a = 1 + static_cast<int>(r() % static_cast<unsigned>(p.n));
    const tipForma felette = static_cast<tipForma>(static_cast<int>(forma) + 1);
    if (forma != tipForma::kBCNF && r() % 2 == 0)
      for (Maszk y = 1; y <= u; ++y)
        for (int b = 1; b <= p.n; ++b)
          if (orakulum::Serti(u, p.f, y, b, felette)) x = y, a = b;
    const bool adott = r() % 5 != 0;
    if (adott) valasz += Nevek(x, r, 0) + "->" + std::string(1, static_cast<char>('A' + a - 1)) + "\n";
    const tipJegy j = Jegy(p, valasz, "normal-form");
    ASSERT_EQ(Ok(j, "form"), mondott == static_cast<int>(forma)) << orakulum::Leiras({p.n, {}, p.f}) << "\n" << valasz;
    const bool serti = forma != tipForma::kBCNF && adott && orakulum::Serti(u, p.f, x, a, felette);
    sertok += serti;
    ASSERT_EQ(Ok(j, "violation"), forma == tipForma::kBCNF ? !adott : serti)
        << orakulum::Leiras({p.n, {}, p.f}) << "\n" << valasz;
    if (adott && forma != tipForma::kBCNF) {
      const Maszk am = Maszk{1} << (a - 1);
      const std::string v = j.iteletek.back().itelet.front();
      ASSERT_EQ(v, serti                           ? "ok"
                   : !Resze(am, Lezart(x, p.f)) ? "not_implied"
                   : (x & am)                      ? "trivial"
                                                   : "not_violating")
          << orakulum::Leiras({p.n, {}, p.f}) << "\n" << valasz;
    }
  }
  EXPECT_GT(sertok, 100);
}

// A minimal cover made by the definitions in a random order, so that many
// different right answers are met.
std::vector<Fd> Fedes(const tipPelda& p, std::mt19937& r) {
  std::vector<Fd> f;
  for (const Fd& d : p.f)
    for (int c = 0; c < p.n; ++c)
      if (((d.jobb >> c) & 1) && !((d.bal >> c) & 1)) f.push_back({d.bal, Maszk{1} << c});
  std::shuffle(f.begin(), f.end(), r);
  for (Fd& d : f)
    for (int c = 0; c < p.n; ++c)
      if (((d.bal >> c) & 1) && (d.bal & ~(Maszk{1} << c)) != 0 &&
          Resze(d.jobb, Lezart(d.bal & ~(Maszk{1} << c), f)))
        d.bal &= ~(Maszk{1} << c);
  for (size_t i = f.size(); i-- > 0;) {
    std::vector<Fd> nelkul = f;
    nelkul.erase(nelkul.begin() + static_cast<long>(i));
    if (Resze(f[i].jobb, Lezart(f[i].bal, nelkul))) f = std::move(nelkul);
  }
  return f;
}

// Each line's verdicts by the definitions, in the tool's order.
std::vector<std::string> FedoVaras(const tipPelda& p, const std::vector<Fd>& f, bool kanonikus) {
  std::vector<std::string> v(f.size());
  for (size_t i = 0; i < f.size(); ++i) {
    if (!Resze(f[i].jobb, Lezart(f[i].bal, p.f))) v[i] += "not_implied ";
  }
  for (size_t i = 0; i < f.size(); ++i) {
    if (!kanonikus && __builtin_popcount(f[i].jobb) != 1) v[i] += "not_single ";
    for (size_t k = 0; kanonikus && k < i; ++k)
      if (f[k].bal == f[i].bal) {
        v[i] += "same_left ";
        break;
      }
  }
  for (size_t i = 0; i < f.size(); ++i)
    for (int c = 0; c < p.n && __builtin_popcount(f[i].bal) > 1; ++c)
      if (((f[i].bal >> c) & 1) && Resze(f[i].jobb, Lezart(f[i].bal & ~(Maszk{1} << c), f))) {
        v[i] += "extraneous ";
        break;
      }
  for (size_t i = 0; i < f.size(); ++i) {
    std::vector<Fd> nelkul = f;
    nelkul.erase(nelkul.begin() + static_cast<long>(i));
    bool redundans = Resze(f[i].jobb, Lezart(f[i].bal, nelkul));
    for (int c = 0; c < p.n && kanonikus && !redundans && __builtin_popcount(f[i].jobb) > 1; ++c) {
      std::vector<Fd> masik = f;
      masik[i].jobb &= ~(Maszk{1} << c);
      redundans = ((f[i].jobb >> c) & 1) && ((Lezart(f[i].bal, masik) >> c) & 1);
    }
    if (redundans) v[i] += "redundant ";
  }
  for (std::string& s : v)
    if (s.empty()) s = "ok ";
  return v;
}

TEST(Tasks, CoverAgainstTheOracle) {
  std::mt19937 r(35353535);
  int jok = 0;
  for (int e = 0; e < 1500; ++e) {
    const tipPelda p = Pelda(r);
    std::vector<Fd> f = Fedes(p, r);
    if (f.empty()) continue;
    const bool kanonikus = r() % 3 == 0;
    if (kanonikus)
      for (size_t i = 0; i < f.size(); ++i)
        for (size_t k = f.size(); k-- > i + 1;)
          if (f[k].bal == f[i].bal) {
            f[i].jobb |= f[k].jobb;
            f.erase(f.begin() + static_cast<long>(k));
          }
    const int baj = static_cast<int>(r() % 6);
    const auto mas = [&](Maszk m) { return m | Maszk{1} << (r() % static_cast<unsigned>(p.n)); };
    if (baj == 1) f.push_back({mas(f[0].bal), f[0].jobb});                          // redundant, extraneous
    if (baj == 2) f.erase(f.begin());                                               // not equivalent
    if (baj == 3) f[0].jobb = mas(f[0].jobb);                                       // a second right attribute
    if (baj == 4) f[0].bal = mas(f[0].bal);                                         // an extraneous attribute
    if (baj == 5) f.push_back({Maszk{1} << (r() % static_cast<unsigned>(p.n)), mas(0)});  // anything
    if (f.empty()) continue;
    std::shuffle(f.begin(), f.end(), r);
    std::string valasz;
    for (const Fd& d : f) {
      const int jel = std::vector<int>{0, 1, 4}[r() % 3];
      valasz += Nevek(d.bal, r, jel) + (r() % 2 ? " -> " : "\xE2\x86\x92") + Nevek(d.jobb, r, jel) + "\n";
    }
    const tipJegy j = Jegy(p, valasz, "cover", kanonikus);
    const std::vector<std::string> varas = FedoVaras(p, f, kanonikus);
    ASSERT_EQ(Iteletek(j), varas) << orakulum::Leiras({p.n, {}, p.f}) << "\n" << valasz;
    bool ekv = true;
    for (const Fd& d : p.f) ekv = ekv && Resze(d.jobb, Lezart(d.bal, f));
    for (const std::string& v : varas) ekv = ekv && v.find("not_implied") == std::string::npos;
    ASSERT_EQ(Ok(j, "equivalent"), ekv) << valasz;
    const bool teljes = ekv && std::all_of(varas.begin(), varas.end(), [](const std::string& v) { return v == "ok "; });
    ASSERT_EQ(j.pont == j.max, teljes) << valasz;
    if (baj == 0) {
      ASSERT_TRUE(teljes) << orakulum::Leiras({p.n, {}, p.f}) << "\n" << valasz;
    }
    jok += teljes;
  }
  EXPECT_GT(jok, 300);
}

// Lines a task cannot take: a name the relation lacks, an arrow where a set
// belongs, a set where a dependency belongs; an empty answer is no row of
// points.
TEST(Tasks, LinesNotTaken) {
  tipPelda p;
  p.n = 3;
  p.f = {{1, 2}, {2, 4}};
  p.szoveg = "A,B,C\n\nA->B\nB->C\n";
  EXPECT_EQ(Iteletek(Jegy(p, "A\nA,Z\nA->B\n{}\n", "keys")),
            (std::vector<std::string>{"ok ", "unknown ", "not_set ", "empty "}));
  EXPECT_EQ(Iteletek(Jegy(p, "A->B\nB\nB->Q\n", "cover")),
            (std::vector<std::string>{"ok ", "not_dependency ", "unknown "}));
  EXPECT_EQ(Iteletek(Jegy(p, "in 2NF, not 3NF\nB->C\nhello\n", "normal-form")),
            (std::vector<std::string>{"ok ", "ok ", "not_read "}));
  EXPECT_EQ(Jegy(p, "\n# nothing\n", "closure", false, 1).hiba, tipHiba::kUres);
}

}  // namespace

namespace {

// Generated exercises: exactly the dependencies asked, none twice, every
// line ended, the task wording in the language asked after the
// dependencies, and a solution for every task that earns full marks; for
// BCNF, the kind asked for, and the decomposition full marks exactly where
// some BCNF decomposition preserves every dependency.
TEST(Tasks, GeneratedSolutionsEarnFullMarksInEveryTask) {
  int megorzok[2] = {0, 0};
  for (tipNyelv ny : {tipNyelv::kAngol, tipNyelv::kMagyar})
    for (int megorzo : {-2, -1, 0, 1}) {
      nyelv = ny;
      tipGeneralas kert;
      kert.db = 8;
      kert.mag = 35 + static_cast<uint64_t>(megorzo + 2);
      kert.fuggo = 2 + megorzo + 2;
      kert.cel = megorzo == -2 ? tipForma::k3NF : tipForma::kBCNF;
      kert.megorzo = std::max(megorzo, -1);
      const std::vector<tipGeneralt> gen = General(kert);
      ASSERT_EQ(gen.size(), 8u) << megorzo;
      for (const tipGeneralt& e : gen) {
        ASSERT_EQ(e.feladat.back(), '\n');
        EXPECT_NE(e.feladat.find(ny == tipNyelv::kAngol ? "# 1. Give every candidate key" : "# 1. Adja meg R összes kulcsát"),
                  std::string::npos) << e.feladat;
        std::string lezartja;
        const tipGyakorlat g = Gyakorlat(LezartSorKivesz(e.feladat, lezartja));
        EXPECT_TRUE(g.feladat.figyelmeztetesek.empty()) << e.feladat;
        ASSERT_EQ(g.feladat.fuggosegek.size(), static_cast<size_t>(kert.fuggo)) << e.feladat;
        std::set<std::string> sorok;
        for (const tipFugg& f : g.feladat.fuggosegek) sorok.insert(f.szoveg);
        EXPECT_EQ(sorok.size(), g.feladat.fuggosegek.size()) << e.feladat;
        if (kert.megorzo >= 0) {
          EXPECT_EQ(e.megorzo, kert.megorzo);
        }
        if (kert.cel == tipForma::kBCNF) ++megorzok[e.megorzo];
        ASSERT_EQ(e.megoldasok.size(), 5u);
        for (const auto& [feladat, megoldas] : e.megoldasok) {
          tipPontok p;
          std::string rossz;
          if (feladat != "decomposition") p.feladat = feladat;
          ASSERT_TRUE(LezartjaOlvas(g, lezartja, p.lezartja, rossz)) << e.feladat;
          const tipJegy j = feladat == "decomposition" ? Jegyez(g, megoldas, kert.cel, p) : FeladatJegyez(g, megoldas, p);
          const bool teljes = feladat != "decomposition" || e.megorzo != 0;
          EXPECT_EQ(j.pont, j.max - (teljes ? 0 : 1)) << feladat << "\n" << e.feladat << "--- solution:\n" << megoldas;
          if (!teljes) {
            EXPECT_TRUE(j.attributes && j.lossless && j.normal_form && !j.preserving);
          }
        }
      }
    }
  nyelv = tipNyelv::kAngol;
  EXPECT_GT(megorzok[0], 8);
  EXPECT_GT(megorzok[1], 8);
}

}  // namespace

namespace {

// What the grader takes out of an exercise: only the closure line and the
// comments after the last dependency, so that no line before them moves.
TEST(Tasks, TheLinesAfterTheDependencies) {
  struct Eset {
    const char *be, *ki, *nevek;
  };
  for (const Eset& e : std::vector<Eset>{
           {"A,B\n\nA->B\nclosure: A\n", "A,B\n\nA->B\n", "A"},
           {"A,B\n\nA->B\r\nclosure: A, B\r\n# task\r\n\r\n", "A,B\n\nA->B\r\n", "A, B"},
           {"A,B\n\nA->B\n\n# task\n", "A,B\n\nA->B\n", ""},
           {"A,B\n\nA->B", "A,B\n\nA->B", ""},
           {"A,B\n\nA->B\n\n", "A,B\n\nA->B\n\n", ""},
           {"A,B\n\nclosure: A\nA->B\n", "A,B\n\nclosure: A\nA->B\n", ""},
           {"# A,B\n\n", "# A,B\n\n", ""},
           {"A,B\n\n# x\nA->B\n# y", "A,B\n\n# x\nA->B\n", ""}}) {
    std::string nevek;
    EXPECT_EQ(LezartSorKivesz(e.be, nevek), e.ki) << e.be;
    EXPECT_EQ(nevek, e.nevek) << e.be;
  }
}

}  // namespace

namespace {

// Right answers of every task written in the notations the reader knows,
// in any order: each full marks, whatever notes it gets; the lines the
// reader refuses in a decomposition refused in every task too, as an error
// row that says the line.
TEST(Tasks, RightAnswersInEveryNotation) {
  // Keys A,D, B,D and C,D; the closure of A is A,B,C; 3NF, A->B breaks BCNF.
  const std::string ex = "R(A,B,C,D)\n\nA->B\nB->C\nC,D->A\n";
  struct tipEset {
    const char *feladat, *valasz;
  };
  const std::vector<tipEset> jok = {
      {"keys", "A,D\nB,D\nC,D\n"},
      {"keys", "{C, D}\n{A,D}\n{B, D}\n"},
      {"keys", "K1(A, D), K2(B, D), K3(C, D)\n"},
      {"keys", "Keys: {D,A} {D,B} {D,C}\n"},
      {"keys", "1. AD\n2) BD\n- CD\n"},
      {"keys", "# the keys\r\nK = {a, d}\r\nK = {b, d}\r\nK = {c, d}\r\n"},
      {"keys", "\xEF\xBB\xBF" "A D\nB\tD\nC D\n"},
      {"keys", "{A,D}\n{B,D}\n{C,D}\n{A,D}\n"},
      {"cover", "A->B\nB->C\nC,D->A\n"},
      {"cover", "{C, D} \xE2\x86\x92 {A}\nB \xE2\x86\x92 C\nA \xE2\x86\x92 B\n"},
      {"cover", "Minimal cover:\nF = {\n  CD->A,\n  A->B,\n  B->C\n}\n"},
      {"cover", "f1: a => b\nf2: b --> c\nf3: c d -> a\n"},
      {"cover", "(D,C)->(A)\n[B]->[C]\nA\xE2\x9F\xB6" "B\n"},
      {"closure", "A,B,C\n"},
      {"closure", "{A}+ = {A, B, C}\n"},
      {"closure", "(A)+ = ABC\n"},
      {"closure", "A\xE2\x81\xBA = {C, B, A}.\n"},
      {"closure", "A B C\n"},
      {"closure", "A\nB\nC\n"},
      {"normal-form", "3NF\nA->B\n"},
      {"normal-form", "The relation is in 3NF (not in BCNF).\n{A} \xE2\x86\x92 {B}\n"},
      {"normal-form", "3nf\nf1: a -> b\n"},
      {"normal-form", "Highest normal form: 3NF\nA => B\n"},
  };
  const tipGyakorlat g = Gyakorlat(ex);
  for (const tipEset& e : jok) {
    tipPontok p;
    p.feladat = e.feladat;
    p.lezartja = {1};
    const tipJegy j = FeladatJegyez(g, e.valasz, p);
    EXPECT_EQ(j.hiba, tipHiba::kNincs) << e.feladat << ": " << e.valasz << j.hiba_ok;
    EXPECT_EQ(j.pont, j.max) << e.feladat << ": " << e.valasz;
  }
  // AB is a name, and so are its letters.
  const tipGyakorlat ab = Gyakorlat("A,B,AB,C\n\nA->B\n");
  for (const tipEset& e : std::vector<tipEset>{{"keys", "A,C\nAB\n"},
                                               {"cover", "A->B\nAB->C\n"},
                                               {"closure", "C\nAB\n"},
                                               {"normal-form", "3NF\nAB->C\n"},
                                               {"cover", "A->B\nA->>C\n"},
                                               {"keys", "A,C\nA->B->C\n"},
                                               {"keys", "A,C\n\xE9\n"}}) {
    tipPontok p;
    p.feladat = e.feladat;
    p.lezartja = {1};
    const tipJegy j = FeladatJegyez(ab, e.valasz, p);
    EXPECT_EQ(j.hiba, tipHiba::kJeloles) << e.feladat << ": " << e.valasz;
    EXPECT_NE(HibaSzoveg(j).find("line 2"), std::string::npos) << HibaSzoveg(j);
  }
  // The notes on lines read otherwise are the feedback's first sentences.
  tipPontok p;
  p.feladat = "keys";
  const tipJegy j = FeladatJegyez(g, "AD\nb,d\nC,D\n", p);
  const std::vector<std::string> m = Visszajelzes(g, j);
  ASSERT_GE(m.size(), 2u);
  EXPECT_NE(m[0].find("line 1"), std::string::npos) << m[0];
  EXPECT_NE(m[1].find("`b`"), std::string::npos) << m[1];
  // A line of a set task is a set, in a key's answer and a closure's, not a scheme.
  EXPECT_NE(m[0].find("is read as the set `A,D`."), std::string::npos) << m[0];
  p.feladat = "closure";
  p.lezartja = {1};
  const std::vector<std::string> c = Visszajelzes(g, FeladatJegyez(g, "{A}+ = ABC\n", p));
  ASSERT_FALSE(c.empty());
  EXPECT_NE(c[0].find("is read as the set"), std::string::npos) << c[0];
}

}  // namespace

// The form a normal-form answer's line names, as students write it: the
// first one its clause does not deny; a line that names forms only to deny
// them is said to, and names none.
TEST(Tasks, TheFormALineNames) {
  const tipGyakorlat g = Gyakorlat("A,B,C,D,E,F,G,H\n\nF->B,G\nB,G->C\nB,F->A,E\nB,F->H\n");
  const std::vector<std::tuple<std::string, std::string, std::string>> esetek = {
      {"1NF", "\"1NF\"", "ok"},
      {"It is in 1NF.", "\"1NF\"", "ok"},
      {"1NF-ben van", "\"1NF\"", "ok"},
      {"bcnf", "\"BCNF\"", "wrong_form"},
      {"Nem 2NF, csak 1NF", "\"1NF\"", "ok"},
      {"not in 2NF but in 1NF", "\"1NF\"", "ok"},
      {"It isn't in 3NF; it is 2NF", "\"2NF\"", "wrong_form"},
      {"nincs 2NF-ben", "null", "denied"},
      {"not in 2NF", "null", "denied"},
      {"NF1", "null", "not_read"},
      {"2NF1NF", "null", "not_read"},
  };
  tipPontok p;
  p.feladat = "normal-form";
  for (const auto& [sor, mondott, itelet] : esetek) {
    const tipJegy j = FeladatJegyez(g, sor + "\nF->A\n", p);
    EXPECT_NE(j.json.find("\"answered\": " + mondott), std::string::npos) << sor << j.json;
    ASSERT_FALSE(j.iteletek.empty()) << sor;
    EXPECT_EQ(j.iteletek[0].itelet, std::vector<std::string>{itelet}) << sor;
  }
}

// Where the search for the keys runs out (2^23 keys here, each Ai with its
// Bi), the keys and the normal form are not marked by a partial list: the
// row says why, and gives no score.
TEST(Tasks, AKeySearchOutOfBudgetMarksNothing) {
  std::string ex, f;
  for (int i = 0; i < 23; ++i) {
    const std::string a = "A" + std::to_string(i), b = "B" + std::to_string(i);
    ex += (i == 0 ? "" : ",") + a + "," + b;
    f += a + "->" + b + "\n" + b + "->" + a + "\n";
  }
  const tipGyakorlat g = Gyakorlat(ex + "\n\n" + f);
  for (const char* feladat : {"keys", "normal-form"}) {
    tipPontok p;
    p.feladat = feladat;
    const tipJegy j = FeladatJegyez(g, "A0,A1\n", p);
    EXPECT_EQ(j.hiba, tipHiba::kKeret) << feladat;
    EXPECT_FALSE(HibaSzoveg(j).empty()) << feladat;
  }
  // Under both kinds a budget of its own, said as it is: C ->> D with
  // D <-> E gives C -> D, and the pairs 2^23 keys again.
  const tipGyakorlat t = Gyakorlat(ex + ",C,D,E\n\n" + f + "C->>D\nD->E\nE->D\n", true);
  ASSERT_FALSE(t.tobbes.empty());
  tipPontok p;
  p.feladat = "keys";
  const tipJegy j = FeladatJegyez(t, "A0,A1\n", p);
  EXPECT_EQ(j.hiba, tipHiba::kKeret);
  EXPECT_EQ(j.hiba_ok, "the search for the candidate keys stopped after 2097152 closures, so the keys missing "
                       "cannot be counted");
}

// A class marked with the exercise's facts shared, the keys searched once,
// gets every answer's marks byte for byte as each answer marked alone: in
// every task, for exercises of either kind, answers right, wrong and
// unreadable in turn.
TEST(Tasks, AClassSharesTheExercisesFacts) {
  std::mt19937 r(2027);
  for (const bool negy : {false, true}) {
    tipGeneralas kert;
    kert.db = 6;
    kert.mag = 61;
    kert.negyedik = negy;
    for (const tipGeneralt& e : General(kert)) {
      std::string lezartja;
      const tipGyakorlat g = Gyakorlat(LezartSorKivesz(e.feladat, lezartja), true);
      std::vector<std::string> valaszok;
      for (const auto& [feladat, megoldas] : e.megoldasok) valaszok.push_back(megoldas);
      const std::vector<std::string>& nevek = g.feladat.nevek;
      for (int i = 0; i < 40; ++i) {
        std::string v;
        for (int s = 1 + static_cast<int>(r() % 4); s > 0; --s) {
          std::string sor;
          for (const std::string& nev : nevek)
            if (r() % 2) sor += (sor.empty() ? "" : ",") + nev;
          if (r() % 3 == 0) sor += "->" + nevek[r() % nevek.size()];
          v += (r() % 5 == 0 ? "BCNF\n" : "") + sor + "\n";
        }
        valaszok.push_back(r() % 9 == 0 ? "" : v);
      }
      for (const std::string& feladat : Feladatok()) {
        tipPontok p;
        if (feladat != "decomposition") p.feladat = feladat;
        p.negyedik = negy;
        if (!TobbesTilt(g, p).empty()) continue;
        p.lezartja = {1, 2};
        tipTenyek tenyek(g);
        std::vector<tipJegy> egyutt, kulon;
        for (const std::string& v : valaszok) {
          egyutt.push_back(feladat == "decomposition" ? Jegyez(g, v, tipForma::kBCNF, p, tenyek)
                                                     : FeladatJegyez(g, v, p, tenyek));
          kulon.push_back(feladat == "decomposition" ? Jegyez(g, v, tipForma::kBCNF, p) : FeladatJegyez(g, v, p));
        }
        std::ostringstream a, b;
        JegyekKiir(a, g, egyutt, "json");
        JegyekKiir(b, g, kulon, "json");
        ASSERT_EQ(a.str(), b.str()) << feladat << "\n" << e.feladat;
      }
    }
  }
}

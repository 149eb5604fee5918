// The tool's verdict against two independent checks, on thousands of seeded
// inputs: for two schemes, the closure theorem; for any decomposition, a
// plain chase over sets of equal symbols, written here from the input text.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "csaladok.h"
#include "fajta.h"
#include "general.h"
#include "segito.h"

namespace {

class Differential : public Fajta {};

using Nevek = std::vector<std::string>;

Nevek Cut(const std::string& lista, bool teljes) {
  Nevek nevek;
  std::string nev;
  for (char c : lista) {
    if (c == ',') {
      nevek.push_back(nev);
      nev.clear();
    } else {
      nev += c;
    }
  }
  if (teljes || !nev.empty() || (!lista.empty() && lista.back() != ',')) nevek.push_back(nev);
  return nevek;
}

struct Feladat {
  std::set<std::string> semak;                      // distinct scheme lines
  std::vector<std::pair<Nevek, Nevek>> fuggosegek;  // left and right names
};

// What the input states, read by the documented rules.
Feladat Ertelmez(const std::string& szoveg) {
  Nevek sorok;
  size_t p = 0;
  while (p < szoveg.size()) {
    size_t lf = szoveg.find('\n', p);
    if (lf == std::string::npos) {
      sorok.push_back(szoveg.substr(p));
      break;
    }
    std::string sor = szoveg.substr(p, lf - p);
    if (!sor.empty() && sor.back() == '\r') sor.pop_back();
    sorok.push_back(sor);
    p = lf + 1;
  }
  Feladat f;
  size_t i = 0;
  for (; i < sorok.size() && !sorok[i].empty(); ++i) f.semak.insert(sorok[i]);
  for (++i; i < sorok.size(); ++i) {
    const std::string& sor = sorok[i];
    if (sor.empty()) continue;
    size_t kotojel = sor.find('-'), nyil = sor.find('>');
    f.fuggosegek.emplace_back(
        Cut(kotojel == std::string::npos ? sor : sor.substr(0, kotojel), false),
        Cut(nyil == std::string::npos ? sor : sor.substr(nyil + 1), false));
  }
  return f;
}

// Per column, the set of equal symbols each row belongs to, by label; label 0
// is the distinguished symbol's set.
struct Halmazok {
  std::vector<std::string> oszlopok;
  std::map<std::string, size_t> oszlopa;
  std::vector<std::vector<int>> cimke;  // [column][row]
};

Halmazok SimaChase(const Feladat& f) {
  Halmazok h;
  std::set<std::string> nevek;
  for (const std::string& s : f.semak)
    for (const std::string& n : Cut(s, true)) nevek.insert(n);
  h.oszlopok.assign(nevek.begin(), nevek.end());
  for (size_t c = 0; c < h.oszlopok.size(); ++c) h.oszlopa[h.oszlopok[c]] = c;
  const std::vector<std::string> semak(f.semak.begin(), f.semak.end());
  h.cimke.assign(h.oszlopok.size(), std::vector<int>(semak.size()));
  for (size_t r = 0; r < semak.size(); ++r) {
    Nevek sajat = Cut(semak[r], true);
    for (size_t c = 0; c < h.oszlopok.size(); ++c) {
      bool van = std::find(sajat.begin(), sajat.end(), h.oszlopok[c]) != sajat.end();
      h.cimke[c][r] = van ? 0 : static_cast<int>(r) + 1;
    }
  }
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const auto& [bal, jobb] : f.fuggosegek)
      for (size_t r1 = 0; r1 < semak.size(); ++r1)
        for (size_t r2 = 0; r2 < semak.size(); ++r2) {
          bool egyezik = true;
          for (const std::string& n : bal) {
            auto it = h.oszlopa.find(n);
            if (it != h.oszlopa.end())
              egyezik = egyezik && h.cimke[it->second][r1] == h.cimke[it->second][r2];
          }
          if (!egyezik) continue;
          for (const std::string& n : jobb) {
            auto it = h.oszlopa.find(n);
            if (it == h.oszlopa.end()) continue;
            std::vector<int>& oszlop = h.cimke[it->second];
            int a = oszlop[r1], b = oszlop[r2];
            if (a == b) continue;
            int marad = std::min(a, b), megy = std::max(a, b);
            for (int& x : oszlop)
              if (x == megy) x = marad;
            valtozott = true;
          }
        }
  }
  return h;
}

std::string Verdiktje(const Halmazok& h, size_t sorok) {
  for (size_t r = 0; r < sorok; ++r) {
    bool mind = true;
    for (const auto& oszlop : h.cimke) mind = mind && oszlop[r] == 0;
    if (mind) return "vesztesegmentes";
  }
  return "nem vesztesegmentes";
}

// The tool's chase of `bemenet` against the plain one: the same verdict and
// the same sets of equal symbols. Whether it was lossless.
bool Osszevet(const std::string& bemenet) {
  Feladat f = Ertelmez(bemenet);
  Halmazok h = SimaChase(f);

  Felallit(bemenet);
  Chase();
  const std::string verdikt = Verdikt();
  EXPECT_EQ(verdikt, Verdiktje(h, f.semak.size()));
  EXPECT_EQ(run.k, static_cast<int32_t>(f.semak.size()));
  EXPECT_EQ(run.n, static_cast<int32_t>(h.oszlopok.size()));
  if (testing::Test::HasFailure()) return false;
  // Same sets: two cells of a column are equal exactly when their rows
  // share a set, and distinguished exactly in the distinguished set.
  for (size_t c = 0; c < h.oszlopok.size(); ++c)
    for (int32_t r1 = 1; r1 <= run.k; ++r1) {
      EXPECT_EQ(run.S[r1][c + 1] == 0, h.cimke[c][r1 - 1] == 0);
      for (int32_t r2 = r1 + 1; r2 <= run.k; ++r2)
        EXPECT_EQ(run.S[r1][c + 1] == run.S[r2][c + 1], h.cimke[c][r1 - 1] == h.cimke[c][r2 - 1]);
      if (testing::Test::HasFailure()) return false;
    }
  return verdikt == "vesztesegmentes";
}

TEST_P(Differential, PlainChaseOverSetsOfEqualSymbols) {
  std::mt19937 g(4242);
  int vesztesegmentes = 0;
  const int esetek = 4000;
  for (int i = 0; i < esetek && !HasFailure(); ++i) {
    Meretek m;
    m.semak = 2 + i % 7;
    m.nevek = 2 + i % 6;
    m.fuggosegek = 1 + i % 9;
    m.furcsa = i % 3 != 0;
    const std::string bemenet = General(g, m);
    SCOPED_TRACE(bemenet);
    vesztesegmentes += Osszevet(bemenet);
  }
  EXPECT_GT(vesztesegmentes, esetek / 10);
  EXPECT_LT(vesztesegmentes, esetek * 9 / 10);
}

// Small members of the benchmark's families that are hardest for the sparse
// chase: left sides drawn from anywhere, which put rows of many tables on
// one left side; one column on many left sides; chains of two-column left
// sides; storms, whose columns many dependencies name; many schemes over few
// names, most of whose tableau ends distinguished; rings that change
// nothing, and rings gone round lap after lap. Several seeds and sizes
// of each, so that the cascades take different turns, and with rows kept
// waiting in every column, in none, and in those the tool picks.
TEST_P(Differential, HardFamiliesAgreeWithThePlainChase) {
  std::vector<std::pair<std::string, std::string>> esetek;
  for (unsigned mag = 1; mag <= 10; ++mag) {
    const int k = 8 + 3 * static_cast<int>(mag);
    esetek.emplace_back("wide, left sides from anywhere, seed " + std::to_string(mag),
                        SzelesBarhonnan(k, 2 * k, 2 * k, mag));
    esetek.emplace_back("wide and dense, seed " + std::to_string(mag),
                        SzelesBarhonnan(k, k, 3 * k, mag));
  }
  for (int n : {2, 3, 5, 17, 30}) {
    esetek.emplace_back("one left side on n dependencies, " + std::to_string(n), KozosOldal(n));
    esetek.emplace_back("one left side of two columns on n dependencies, " + std::to_string(n),
                        KozosOldal(n, true));
    esetek.emplace_back("one left side on n dependencies, 2 right columns each, " + std::to_string(n),
                        KozosOldal(n, false, 2));
    esetek.emplace_back("one left side of two columns on n dependencies, 3 right columns each, " +
                            std::to_string(n),
                        KozosOldal(n, true, 3));
    if (n >= 5) {
      esetek.emplace_back("random ring, " + std::to_string(n), Gyuru(n, static_cast<unsigned>(n)));
      esetek.emplace_back("ring laps, " + std::to_string(n), GyuruKorok(n, 1 + n % 4));
    }
    esetek.emplace_back("merge tree of n columns, " + std::to_string(n), Osszefesul(n, n));
    esetek.emplace_back("one column on many left sides, " + std::to_string(n), KozosBal(n));
    esetek.emplace_back("chain of two-column left sides, " + std::to_string(n), KetOszlopos(n));
  }
  esetek.emplace_back("storm", Alvo(9));
  esetek.emplace_back("storm, four columns per step", Alvo(7, true, false, 4));
  // Rows 62 to 130, where the last word of a column's bits is full, one
  // short or one over, for the distinguished symbol spread by words.
  for (int k : {5, 30, 62, 63, 64, 65, 130})
    for (int nevek : {6, 14})
      esetek.emplace_back("many schemes over few names, " + std::to_string(k) + " x " +
                              std::to_string(nevek),
                          SokSema(k, nevek, static_cast<unsigned>(k + nevek)));
  // Rows waiting in every column, in none, and as the tool has it.
  const int32_t regi = keves_fuggo;
  for (int32_t keves : {0, 1 << 30, regi}) {
    keves_fuggo = keves;
    for (const auto& [mi, bemenet] : esetek) {
      SCOPED_TRACE(mi + ", rows waiting where over " + std::to_string(keves) + " dependencies");
      Osszevet(bemenet);
      if (HasFailure()) break;
    }
  }
  keves_fuggo = regi;
}

// Two schemes are a lossless decomposition exactly when the closure of the
// attributes they share holds one of them. A name that no scheme has stands
// for a column distinguished in every row, so it is in every closure.
TEST_P(Differential, TwoSchemesAgreeWithTheClosureTheorem) {
  std::mt19937 g(777);
  const Nevek keszlet{"A", "B", "C", "D", "E", "", " ", "\xC3\xA9", "AB"};
  auto nevek = [&](int db) {
    Nevek n;
    for (int i = 0; i < db; ++i) n.push_back(keszlet[g() % keszlet.size()]);
    return n;
  };
  auto lista = [](const Nevek& n) {
    std::string s;
    for (size_t i = 0; i < n.size(); ++i) s += (i ? "," : "") + n[i];
    return s;
  };
  int vesztesegmentes = 0;
  const int esetek = 4000;
  for (int i = 0; i < esetek; ++i) {
    Nevek r1 = nevek(1 + g() % 4), r2 = nevek(1 + g() % 4);
    // An empty scheme line would end the block.
    if (lista(r1).empty()) r1 = {"A"};
    if (lista(r2).empty()) r2 = {"B"};
    std::vector<std::pair<Nevek, Nevek>> fuggosegek;
    std::string szoveg = lista(r1) + "\n" + lista(r2) + "\n\n";
    const int db = g() % 6;
    for (int j = 0; j < db; ++j) {
      Nevek bal = nevek(g() % 3), jobb = nevek(1 + g() % 3);
      if (g() % 5 == 0) bal.push_back("Z");
      std::string b = lista(bal), j2 = lista(jobb);
      // A trailing comma on a side adds no name.
      fuggosegek.emplace_back(Cut(b, false), Cut(j2, false));
      szoveg += (j ? (i % 2 ? "\r\n" : "\n") : "") + b + "->" + j2;
    }
    SCOPED_TRACE(szoveg);

    std::set<std::string> s1, s2;
    for (const std::string& n : Cut(lista(r1), true)) s1.insert(n);
    for (const std::string& n : Cut(lista(r2), true)) s2.insert(n);
    std::set<std::string> zart;
    for (const std::string& n : s1)
      if (s2.count(n)) zart.insert(n);
    auto ismert = [&](const std::string& n) { return s1.count(n) || s2.count(n); };
    for (bool valtozott = true; valtozott;) {
      valtozott = false;
      for (const auto& [bal, jobb] : fuggosegek) {
        bool teljesul = true;
        for (const std::string& n : bal) teljesul = teljesul && (zart.count(n) || !ismert(n));
        if (!teljesul) continue;
        for (const std::string& n : jobb)
          if (ismert(n) && zart.insert(n).second) valtozott = true;
      }
    }
    auto tartalmaz = [&](const std::set<std::string>& s) {
      return std::all_of(s.begin(), s.end(), [&](const std::string& n) { return zart.count(n); });
    };
    const char* vart = lista(r1) == lista(r2) || tartalmaz(s1) || tartalmaz(s2)
                           ? "vesztesegmentes"
                           : "nem vesztesegmentes";

    Felallit(szoveg);
    Chase();
    ASSERT_EQ(Verdikt(), vart);
    vesztesegmentes += Verdikt() == "vesztesegmentes";
  }
  EXPECT_GT(vesztesegmentes, esetek / 10);
  EXPECT_LT(vesztesegmentes, esetek * 9 / 10);
}

LOSSLESS_MINDEN_FAJTA(Differential);

}  // namespace

// --brief stays under 1 MB whatever the input: the bench's families at large
// sizes, many schemes, wide schemes, many rows added by multivalued
// dependencies, long dependency lists, many warnings, long names, each in
// every format and both languages. Without --brief the same inputs write
// far more, so each case is one where a part not cut would show.
#include <gtest/gtest.h>

#include <ostream>
#include <streambuf>
#include <string>

#include "csaladok.h"
#include "explain/forma.h"
#include "jeloles/jeloles.h"
#include "szavak/szotar.h"

namespace {

// Counts the bytes written to it and keeps none.
class tipSzamlalo : public std::streambuf {
 public:
  size_t db = 0;

 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) ++db;
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    db += static_cast<size_t>(n);
    return n;
  }
};

// Read in the notation people write, multivalued dependencies included, as
// lossless-explain reads a file.
size_t Meret(const std::string& bemenet, const std::string& forma, bool terv) {
  tipFeladat f;
  tipOlvasHibaja hiba;
  EXPECT_TRUE(Beolvasott(bemenet, false, f, hiba, true));
  tipBeallitas b;
  b.rovid = true;
  b.terv = terv;
  tipSzamlalo sz;
  std::ostream ki(&sz);
  Magyarazat(f, forma, b, ki);
  return sz.db;
}

std::string Nevek(const char* elo, int db, int tol = 0) {
  std::string s;
  for (int i = tol; i < tol + db; ++i) s += (i > tol ? "," : "") + Nev(elo, i);
  return s;
}

// Two schemes of w names each, a chain through the first: the keys, the
// closures and the counterexample each hold thousands of names.
std::string Ket(int w) {
  std::vector<std::string> f;
  for (int i = 0; i + 1 < w; ++i) f.push_back(Nev("x", i) + "->" + Nev("x", i + 1));
  return Nevek("x", w) + "\n" + Nevek("y", w) + "\n\n" + Fuggosegek(f);
}

// k schemes A,B_i,C_i and A ->> B_i: the chase adds rows up to its bound.
std::string Tobb(int k) {
  std::string s;
  std::vector<std::string> f;
  for (int i = 0; i < k; ++i) {
    s += "A," + Nev("B", i) + "," + Nev("C", i) + "\n";
    f.push_back("A->>" + Nev("B", i));
  }
  return s + "\n" + Fuggosegek(f);
}

// A few schemes and m dependencies, most of them naming an attribute no
// scheme has: a warning and a dependency left out for each.
std::string SokFugg(int m) {
  std::vector<std::string> f;
  for (int i = 0; i < m; ++i)
    f.push_back(Nev("a", i % 5) + "->" + Nev(i % 3 ? "z" : "a", i % 3 ? i : (i + 1) % 5));
  return Nevek("a", 3) + "\n" + Nevek("a", 3, 2) + "\n\n" + Fuggosegek(f);
}

// The reversed chain with names of `hossz` bytes, and with `megabajt` one
// scheme more whose line is a single name of a megabyte.
std::string Hosszu(int k, size_t hossz, bool megabajt) {
  const std::string elo(hossz, 'n');
  std::string s;
  std::vector<std::string> f;
  for (int i = 0; i < k; ++i) {
    s += elo + std::to_string(i) + "," + elo + std::to_string(i + 1) + "\n";
    f.push_back(elo + std::to_string(k - 1 - i) + "->" + elo + std::to_string(k - i));
  }
  return s + (megabajt ? std::string(1 << 20, 'm') + "\n" : "") + "\n" + Fuggosegek(f);
}

// Every line in a textbook's notation, R_i(a_i, a_i+1) and a_i+1 -> a_i: a
// note for each line.
std::string Jelolt(int k) {
  std::string s;
  std::vector<std::string> f;
  for (int i = 0; i < k; ++i) {
    s += Nev("R", i) + "(" + Nev("a", i) + ", " + Nev("a", i + 1) + ")\n";
    f.push_back(Nev("a", i + 1) + " -> " + Nev("a", i));
  }
  return s + "\n" + Fuggosegek(f);
}

struct tipEset {
  const char* nev;
  std::string bemenet;
  bool terv = false;   // --design too
  bool angol = false;  // in English alone
};

TEST(BriefSize, StaysUnderAMegabyteForInputsOfEveryShape) {
  const tipEset esetek[] = {
      {"chain listed last first, 600", Lanc(601, false)},
      {"chain with a gap, 300", Lanc(301, true)},
      {"many schemes x 510, 1,000", SokSema(1000, 510, 1)},
      {"random 2,000 x 100 x 30", Veletlen(2000, 100, 30, 2)},
      {"wide 300 tables of 10 of 3,000", Szeles(300, 3000, 600, 1)},
      {"wide, left sides from anywhere", SzelesBarhonnan(300, 3000, 600, 1)},
      {"two schemes of 2,000 names", Ket(2000)},
      {"cycle, 200", Kor(200, true, true)},
      {"dormant chain, 100", Alvo(100)},
      {"descending union-find, 300 x 50", Csokkeno(300, 50)},
      {"merge tree, 500 x 50", Osszefesul(500, 50)},
      {"one left side for 400 dependencies", KozosOldal(400)},
      {"two-column left sides, 200", KetOszlopos(200)},
      {"ring, 1,000", Gyuru(1000, 1)},
      {"synthesis, 1,000", Szintezis(1000, false, 1)},
      {"multivalued, 20,000 rows added", Tobb(20)},
      {"10,000 dependencies, most left out", SokFugg(10000)},
      {"a textbook's notation on 1,000 lines", Jelolt(1000)},
      {"names of 2,000 bytes", Hosszu(30, 2000, false)},
      // Ordering a megabyte's name in the Hungarian alphabet takes seconds.
      {"a line of a megabyte", Hosszu(12, 2000, true), false, true},
      {"design of 40 schemes of 10 of 60", Veletlen(40, 60, 60, 3), true},
      {"design of the chain of 1,000", Lanc(1001, false), true},
  };
  for (const tipEset& e : esetek) {
    for (tipNyelv ny : {tipNyelv::kAngol, tipNyelv::kMagyar}) {
      if (e.angol && ny == tipNyelv::kMagyar) continue;
      nyelv = ny;
      for (const char* forma : {"text", "markdown", "latex", "json"}) {
        if (ny == tipNyelv::kMagyar && std::string(forma) == "json") continue;  // the same fields
        EXPECT_LT(Meret(e.bemenet, forma, e.terv), size_t{1} << 20)
            << e.nev << ", " << forma << (ny == tipNyelv::kMagyar ? ", hu" : "");
      }
    }
  }
  nyelv = tipNyelv::kAngol;
}

}  // namespace

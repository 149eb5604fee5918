// Generated input families, for the benchmarks and the chase tests: random
// dense ones, wide sparse schemas, 3NF-style syntheses, chains and cycles that
// cascade, a dormant chain woken late, union-find taken downwards and a merge
// tree; left sides drawn from anywhere, one column on many left sides, and
// chains of two-column left sides; rings that change nothing and rings
// gone round lap after lap.
#ifndef LOSSLESS_TESTS_CSALADOK_H_
#define LOSSLESS_TESTS_CSALADOK_H_

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

inline std::string Nev(const char* elo, int i) { return elo + std::to_string(i); }

// Dependency lines joined by line breaks, the last without one.
inline std::string Fuggosegek(const std::vector<std::string>& sorok) {
  std::string ki;
  for (size_t i = 0; i < sorok.size(); ++i) ki += (i ? "\n" : "") + sorok[i];
  return ki;
}

// Schemes of 2 to n/10 distinct attributes; dependencies with 1-2 names on
// the left and 1-3 on the right.
inline std::string Veletlen(int semak, int nevek, int fuggosegek, unsigned mag) {
  std::mt19937 g(mag);
  auto egy = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  std::vector<int> sorrend(nevek);
  std::iota(sorrend.begin(), sorrend.end(), 0);
  std::string ki;
  for (int i = 0; i < semak; ++i) {
    std::shuffle(sorrend.begin(), sorrend.end(), g);
    int db = egy(2, std::max(2, nevek / 10));
    for (int j = 0; j < db; ++j) ki += (j ? "," : "") + Nev("a", sorrend[j]);
    ki += "\n";
  }
  ki += "\n";
  auto lista = [&](int db) {
    std::string s;
    for (int j = 0; j < db; ++j) s += (j ? "," : "") + Nev("a", egy(0, nevek - 1));
    return s;
  };
  for (int i = 0; i < fuggosegek; ++i) {
    if (i) ki += "\n";
    std::string bal = lista(egy(1, 2));
    ki += bal + "->" + lista(egy(1, 3));
  }
  return ki;
}

// k tables of 10 distinct random attributes out of n, drawn by `egy`, as
// scheme lines ended by the empty line.
template <typename Fn>
std::vector<std::vector<int>> Tablak(int k, int n, Fn& egy, std::string& ki) {
  std::vector<std::vector<int>> tablak(k);
  for (auto& t : tablak) {
    while (t.size() < 10) {
      int a = egy(0, n - 1);
      if (std::find(t.begin(), t.end(), a) == t.end()) t.push_back(a);
    }
    for (size_t j = 0; j < t.size(); ++j) ki += (j ? "," : "") + Nev("a", t[j]);
    ki += "\n";
  }
  ki += "\n";
  return tablak;
}

// k tables of 10 random attributes out of n; m dependencies, 80% a table's
// first one or two attributes determining one of its attributes, 20% one or
// two attributes of any table determining an attribute of another.
inline std::string Szeles(int k, int n, int m, unsigned mag) {
  std::mt19937 g(mag);
  auto egy = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  std::string ki;
  const std::vector<std::vector<int>> tablak = Tablak(k, n, egy, ki);
  std::vector<std::string> f;
  for (int i = 0; i < m; ++i) {
    const auto& t = tablak[egy(0, k - 1)];
    const bool belso = egy(0, 9) < 8;
    const auto& u = belso ? t : tablak[egy(0, k - 1)];
    std::string bal = Nev("a", t[0]);
    if (egy(0, 1)) bal += "," + Nev("a", t[belso ? 1 : egy(1, 9)]);
    f.push_back(bal + "->" + Nev("a", u[egy(belso ? 2 : 0, 9)]));
  }
  return ki + Fuggosegek(f);
}

// The same k tables of 10 random attributes out of n, with m dependencies:
// 80% a table's first one or two attributes determining one of its own, 20%
// one or two names drawn from anywhere determining a name drawn from
// anywhere. The left sides from anywhere put rows of many tables on one
// left side.
inline std::string SzelesBarhonnan(int k, int n, int m, unsigned mag) {
  std::mt19937 g(mag);
  auto egy = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  std::string ki;
  const std::vector<std::vector<int>> tablak = Tablak(k, n, egy, ki);
  std::vector<std::string> f;
  for (int i = 0; i < m; ++i) {
    if (egy(0, 9) < 8) {
      const auto& t = tablak[egy(0, k - 1)];
      std::string bal = Nev("a", t[0]);
      if (egy(0, 1)) bal += "," + Nev("a", t[1]);
      f.push_back(bal + "->" + Nev("a", t[egy(2, 9)]));
    } else {
      std::string bal = Nev("a", egy(0, n - 1));
      if (egy(0, 1)) bal += "," + Nev("a", egy(0, n - 1));
      f.push_back(bal + "->" + Nev("a", egy(0, n - 1)));
    }
  }
  return ki + Fuggosegek(f);
}

// A 3NF-style synthesis over n attributes: a0 and a1 are the roots, each
// other attribute is determined by one or two earlier ones, each dependency
// X->A has the scheme X,A, and the dependencies are listed latest first.
// `kulcs` adds the scheme of the two roots, which makes it lossless.
inline std::string Szintezis(int n, bool kulcs, unsigned mag) {
  std::mt19937 g(mag);
  std::vector<std::string> semak, f;
  if (kulcs) semak.push_back("a0,a1");
  for (int i = 2; i < n; ++i) {
    int x = std::uniform_int_distribution<int>(0, i - 1)(g);
    std::string bal = Nev("a", x);
    if (g() % 2) {
      int y = std::uniform_int_distribution<int>(0, i - 1)(g);
      if (y != x) bal += "," + Nev("a", y);
    }
    semak.push_back(bal + "," + Nev("a", i));
    f.push_back(bal + "->" + Nev("a", i));
  }
  std::reverse(f.begin(), f.end());
  std::string ki;
  for (const std::string& s : semak) ki += s + "\n";
  return ki + "\n" + Fuggosegek(f);
}

// Schemes c_i,c_i+1 and dependencies c_i->c_i+1, listed last first; `lyuk`
// leaves out the one from the middle.
inline std::string Lanc(int n, bool lyuk) {
  std::string ki;
  for (int i = 1; i < n; ++i) ki += Nev("c", i) + "," + Nev("c", i + 1) + "\n";
  std::vector<std::string> f;
  for (int i = n - 1; i >= 1; --i)
    if (!lyuk || i != n / 2) f.push_back(Nev("c", i) + "->" + Nev("c", i + 1));
  return ki + "\n" + Fuggosegek(f);
}

// A chain closed into one cycle: schemes c_i,c_i+1,K and dependencies
// c_i,K->c_i+1 listed last first, with c_last,K->c_0 in the middle, so that
// no order of the dependencies settles it in one sweep. `osszetett` makes the
// keys composite instead (c_i,d_i->c_i+1,d_i+1); `lyuk` leaves one out.
inline std::string Kor(int n, bool osszetett, bool lyuk) {
  auto csucs = [&](int i) {
    i %= n;
    return osszetett ? Nev("c", i) + "," + Nev("d", i) : Nev("c", i);
  };
  std::string ki, K = osszetett ? "" : ",K";
  for (int i = 0; i < n; ++i) ki += csucs(i) + "," + csucs(i + 1) + K + "\n";
  std::vector<std::string> f;
  for (int i = n - 2; i >= 0; --i) {
    if (lyuk && i == n / 3) continue;
    f.push_back(csucs(i) + K + "->" + csucs(i + 1));
    if (i == n / 2) f.push_back(csucs(n - 1) + K + "->" + csucs(0));
  }
  return ki + "\n" + Fuggosegek(f);
}

// A dormant chain c_i,k_i->Y,c_i+1 on one cycle, woken only by a trigger
// listed last, beside n dependencies Y,Y0,Y1,Z_j->c_0 that each equation in
// Y concerns, and n filler rows that share one symbol in Y. Each step of the
// chain wakes every one of the n dependencies again: a storm. `toltelek`
// false leaves the filler rows out (the n dependencies then differ only by
// names no scheme has); `elol` lists the n dependencies before the chain;
// `szeles` > 1 makes each step write Y and V1..V(szeles-1), all of them on
// the n dependencies' left side.
inline std::string Alvo(int n, bool toltelek = true, bool elol = false, int szeles = 1) {
  std::string ypk = "Y";
  for (int v = 1; v < szeles; ++v) ypk += "," + Nev("V", v);
  std::string ki;
  for (int i = 0; i < n; ++i)
    ki += Nev("c", i) + "," + Nev("k", i) + "," + Nev("c", (i + 1) % n) + "\n";
  if (toltelek)
    for (int j = 0; j < n; ++j) ki += Nev("Z", j) + ",Y0,Y1," + Nev("f", j) + "\n";
  ki += "T,k0\nT,Y\n";
  std::vector<std::string> lanc, vihar;
  for (int i = 0; i < n; ++i)
    lanc.push_back(Nev("c", i) + "," + Nev("k", i) + "->" + ypk + "," + Nev("c", (i + 1) % n));
  for (int j = 0; j < n; ++j) vihar.push_back(ypk + ",Y0,Y1," + Nev("Z", j) + "->c0");
  std::vector<std::string> f = elol ? vihar : lanc;
  f.insert(f.end(), (elol ? lanc : vihar).begin(), (elol ? lanc : vihar).end());
  f.push_back("Y0->" + ypk);
  f.push_back("T->c0");
  return ki + "\n" + Fuggosegek(f);
}

// A name whose number sorts as its text: the rows then follow i.
inline std::string Szamos(const char* elo, int i) {
  std::string szam = std::to_string(i);
  return elo + std::string(szam.size() < 7 ? 7 - szam.size() : 0, '0') + szam;
}

// Union-find taken downwards: rows a_i,a_i+1 (i = 0..n-1), and the
// dependencies a_i->b1..bw listed from the last i to the first, so that row
// i joins, in each b column, the class of every row after it. The chase
// changes w(n-1) cells: linear, on a tableau of n x (n + w) cells. One more
// row holds the b columns.
inline std::string Csokkeno(int n, int w) {
  std::string ki, jobb;
  for (int i = 0; i < n; ++i) ki += Szamos("a", i) + "," + Szamos("a", i + 1) + "\n";
  for (int j = 1; j <= w; ++j) jobb += (j > 1 ? "," : "") + Nev("b", j);
  ki += jobb + "\n";
  std::vector<std::string> f;
  for (int i = n - 1; i >= 1; --i) f.push_back(Szamos("a", i) + "->" + jobb);
  return ki + "\n" + Fuggosegek(f);
}

// A merge tree over n leaf rows: for each inner node, the first leaf of each
// of its two halves holds the node's key q, and q->y1 joins the halves'
// classes in y1, the nodes listed from the leaves up, so that classes of 1,
// 2, 4, ... rows meet; a chain y1->y2->...->yw carries every join through
// every y column, until the leaves share one symbol in each: about n x w
// changed cells. One more row holds the y columns.
inline std::string Osszefesul(int n, int w) {
  std::vector<std::string> levelek(n), f;
  int csucs = 0;
  for (int hossz = 2; hossz / 2 < n; hossz *= 2)
    for (int a = 0; a + hossz / 2 < n; a += hossz, ++csucs) {
      const std::string q = Szamos("q", csucs);
      for (int level : {a, a + hossz / 2})
        levelek[level] += (levelek[level].empty() ? "" : ",") + q;
      f.push_back(q + "->y1");
    }
  std::string ki;
  for (const std::string& s : levelek) ki += s + "\n";
  for (int j = 1; j <= w; ++j) ki += (j > 1 ? "," : "") + Nev("y", j);
  for (int j = 1; j < w; ++j) f.push_back(Nev("y", j) + "->" + Nev("y", j + 1));
  return ki + "\n\n" + Fuggosegek(f);
}

// One column on many left sides: rows c_i,c_i+1 (i = 0..n-1) and one row
// X,Z; c_i->X joins the rows one after another in one class of X, and each
// X,c_i->Z, listed first, then finds its two rows there. Every row that
// joins X's class is one that each of the n dependencies might file, but
// only two rows agree on each one's c_i: about 2n changed cells.
inline std::string KozosBal(int n) {
  std::string ki;
  for (int i = 0; i < n; ++i) ki += Nev("c", i) + "," + Nev("c", i + 1) + "\n";
  ki += "X,Z\n\n";
  std::vector<std::string> f;
  for (int i = 1; i < n; ++i) f.push_back("X," + Nev("c", i) + "->Z");
  for (int i = n - 1; i >= 1; --i) f.push_back(Nev("c", i) + "->X");
  return ki + Fuggosegek(f);
}

// A chain whose left sides have two columns, the second one per table: rows
// c_i,k_i,c_i+1, with c_i->k_i and c_i,k_i->c_i+1, listed last first. A
// row's k_i is shared only once c_i is, so each step of the cascade waits
// in one column, then in the other.
inline std::string KetOszlopos(int n) {
  std::string ki;
  for (int i = 0; i < n; ++i) ki += Nev("c", i) + "," + Nev("k", i) + "," + Nev("c", i + 1) + "\n";
  std::vector<std::string> f;
  for (int i = n - 1; i >= 1; --i) {
    f.push_back(Nev("c", i) + "," + Nev("k", i) + "->" + Nev("c", i + 1));
    f.push_back(Nev("c", i) + "->" + Nev("k", i));
  }
  return ki + "\n" + Fuggosegek(f);
}

// One left side shared by n dependencies X->Z_i: rows c_i,Z_i, every other
// one with X too. Starting them equates half the rows in each Z column, and
// a chase that starts them all before following any equation queued every
// one of those equations at once. Half the Z columns end 0 in those rows,
// the others one symbol: about n^2/4 changed cells. `ket` makes the left
// side X,Y, two columns, whose rows are filed rather than equated at once.
// `szeles` > 1 gives each dependency that many columns of its own on the
// right, Z_i,W1_i,..., all in row c_i: taken as one dependency, the start
// equates the rows on n times `szeles` columns.
inline std::string KozosOldal(int n, bool ket = false, int szeles = 1) {
  const std::string bal = ket ? "X,Y" : "X";
  auto jobb = [&](int i) {
    std::string s = Nev("Z", i);
    for (int j = 1; j < szeles; ++j) s += "," + Nev(("W" + std::to_string(j) + "_").c_str(), i);
    return s;
  };
  std::string ki;
  for (int i = 0; i < n; ++i)
    ki += (i % 2 == 0 ? bal + "," : "") + Nev("c", i) + "," + jobb(i) + "\n";
  std::vector<std::string> f;
  for (int i = 0; i < n; ++i) f.push_back(bal + "->" + jobb(i));
  return ki + "\n" + Fuggosegek(f);
}

// Many schemes over few names: k schemes of 1 to 5 distinct names out of
// `nevek`, and 9k/10 dependencies of 1 or 2 names on the left and one on the
// right, all drawn at random, as a class's files put together make it. Most
// of the tableau ends changed, and rows agree on left sides from the start.
inline std::string SokSema(int k, int nevek, unsigned mag) {
  std::mt19937 g(mag);
  auto egy = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  std::string ki;
  std::vector<int> sema;
  for (int i = 0; i < k; ++i) {
    sema.clear();
    for (int db = egy(1, 5); static_cast<int>(sema.size()) < db;) {
      int a = egy(0, nevek - 1);
      if (std::find(sema.begin(), sema.end(), a) == sema.end()) sema.push_back(a);
    }
    for (size_t j = 0; j < sema.size(); ++j) ki += (j ? "," : "") + Nev("a", sema[j]);
    ki += "\n";
  }
  std::vector<std::string> f;
  for (int i = 0; i < k / 10 * 9; ++i) {
    std::string bal = Nev("a", egy(0, nevek - 1));
    if (egy(0, 1)) bal += "," + Nev("a", egy(0, nevek - 1));
    f.push_back(bal + "->" + Nev("a", egy(0, nevek - 1)));
  }
  return ki + "\n" + Fuggosegek(f);
}

// A ring of n schemes c_i,c_i+1 in random order, with n dependencies drawn
// at random around it whose left sides are two names that no scheme holds
// together, c_i,c_i+d with d from 2 to n-2, and whose right sides are any
// name: no pair of rows agrees on a left side, and no cell changes. A chase
// that changes nothing should cost what reading the input does.
inline std::string Gyuru(int n, unsigned mag) {
  std::mt19937 g(mag);
  auto egy = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  std::vector<std::string> semak, f;
  for (int i = 0; i < n; ++i) semak.push_back(Nev("c", i) + "," + Nev("c", (i + 1) % n));
  std::shuffle(semak.begin(), semak.end(), g);
  for (int i = 0; i < n; ++i) {
    const int x = egy(0, n - 1), d = egy(2, n - 2);
    f.push_back(Nev("c", x) + "," + Nev("c", (x + d) % n) + "->" + Nev("c", egy(0, n - 1)));
  }
  std::string ki;
  for (const std::string& s : semak) ki += s + "\n";
  return ki + "\n" + Fuggosegek(f);
}

// Ring laps: the dependencies c_i->c_i+1 round a ring of n names, listed
// round it, whose names rows c_i,u_i hold one each; a lap carries the rows
// that agree on c_0 round the whole ring. Rows c0 and c0,e1 start the
// first; at the end of a lap, c_last->e1..e_korok gives every row that went
// round the 0 that the row it brought holds in its e column, e_j, and
// e_j->c0 then starts the next lap with row e_j,e_j+1, which holds 0 there
// too. A chase in passes takes a pass a lap; about korok x n changed cells.
inline std::string GyuruKorok(int n, int korok) {
  std::string ki = "c0\nc0,e1\n", e;
  for (int j = 1; j < korok; ++j) ki += Nev("e", j) + "," + Nev("e", j + 1) + "\n";
  for (int i = 0; i < n; ++i) ki += Nev("c", i) + "," + Nev("u", i) + "\n";
  std::vector<std::string> f;
  for (int i = 0; i < n; ++i) f.push_back(Nev("c", i) + "->" + Nev("c", (i + 1) % n));
  for (int j = 1; j <= korok; ++j) e += (j > 1 ? "," : "") + Nev("e", j);
  f.push_back(Nev("c", n - 1) + "->" + e);
  for (int j = 1; j < korok; ++j) f.push_back(Nev("e", j) + "->c0");
  return ki + "\n" + Fuggosegek(f);
}

// An input whose shape is drawn at random from seed `mag`, for the bench's
// sweep: the number of schemes and names, the schemes' widths, dependencies
// per name, left sides of 1 to 4 names (now and then none), how many dependencies keep to one
// scheme's names, how many point back to earlier names (which makes cycles)
// and how many repeat a left side already given. `alak` gets the shape.
inline std::string Alakzat(unsigned mag, std::string& alak) {
  std::mt19937 g(mag);
  auto egy = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  auto log_egy = [&](double a, double b) {
    return static_cast<int>(
        std::exp(std::uniform_real_distribution<double>(std::log(a), std::log(b))(g)));
  };
  const int k = log_egy(100, 30000), n = log_egy(8, 4000), szeles = egy(1, std::min(12, n));
  const int m = std::min(
      50000, std::max(1, static_cast<int>(n * std::exp(std::uniform_real_distribution<double>(
                                                  std::log(0.2), std::log(20.0))(g)))));
  const int bal = egy(1, 4), helyi = egy(0, 10), vissza = egy(0, 10), ismetel = egy(0, 5);
  alak = "seed " + std::to_string(mag) + ": " + std::to_string(k) + " schemes of 1-" +
         std::to_string(szeles) + " of " + std::to_string(n) + " names, " + std::to_string(m) +
         " FDs, left 1-" + std::to_string(bal) + ", local " + std::to_string(helyi) + "/10, back " +
         std::to_string(vissza) + "/10, repeated " + std::to_string(ismetel) + "/10";
  std::vector<std::vector<int>> semak(k);
  std::string ki;
  for (auto& s : semak) {
    // Names near one another, so that a scheme's names are a neighbourhood.
    const int eleje = egy(0, n - 1);
    for (int db = egy(1, szeles); static_cast<int>(s.size()) < db;) {
      const int a = (eleje + egy(0, 2 * szeles)) % n;
      if (std::find(s.begin(), s.end(), a) == s.end()) s.push_back(a);
    }
    for (size_t j = 0; j < s.size(); ++j) ki += (j ? "," : "") + Nev("a", s[j]);
    ki += "\n";
  }
  std::vector<std::string> f, balok;
  for (int i = 0; i < m; ++i) {
    const std::vector<int>& s = semak[egy(0, k - 1)];
    const bool benne = egy(0, 9) < helyi;
    auto nev = [&]() { return benne ? s[egy(0, static_cast<int>(s.size()) - 1)] : egy(0, n - 1); };
    std::string b;
    if (!balok.empty() && egy(0, 9) < ismetel) {
      b = balok[egy(0, static_cast<int>(balok.size()) - 1)];
    } else {
      // Now and then an empty one, which every pair of rows agrees on.
      for (int j = 0, db = egy(0, 19) == 0 ? 0 : egy(1, bal); j < db; ++j)
        b += (j ? "," : "") + Nev("a", nev());
      balok.push_back(b);
    }
    // On from the left side's first name, as a chain through the names, or
    // back, closing a cycle.
    const size_t vesszo = b.find(',');
    const int x = b.empty() ? egy(0, n - 1) : std::atoi(b.substr(1, vesszo - 1).c_str());
    const int j = benne ? nev() : egy(0, 9) < vissza ? egy(0, x) : std::min(n - 1, x + egy(1, 3));
    f.push_back(b + "->" + Nev("a", j));
  }
  return ki + "\n" + Fuggosegek(f);
}

#endif  // LOSSLESS_TESTS_CSALADOK_H_

// The targets set for the chase's time and memory and for lossless-explain
// at thousands of schemes, in one table, each beside what this run measured
// of it: met, MISSED, or not measured (a family or size left out, no
// baseline, a run that failed). Most read the runs the tables made; a
// target set against a revision of its own (7458bb2) pairs this build's
// tool with that revision's on the target's sizes, unless it is the
// baseline given; lossless-explain's targets take the runs they need. A
// target missed fails the bench.
#include "cel_bench.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "explain_bench.h"
#include "meres.h"

namespace {

// What a target reads.
enum class tipMi {
  kIdo,          // a family's best time, s
  kCsucs,        // a family's least peak, MB
  kIdoArany,     // a family's time beside `alap`'s
  kCsucsArany,   // its peak beside `alap`'s
  kMagyarazIdo,  // lossless-explain's best wall time, s, of kMagyarazDb runs
  kKimenet,      // the largest --brief output in `forma` of every input, MB
  kSzorasIdo,    // the sweep's worst time ratio, by its own rule
  kSzorasCsucs,  // the sweep's worst peak ratio, by its own rule
};

struct tipCel {
  const char* cel;              // the target, as the table shows it
  tipMi mi;                     // what it reads
  double hatar;                 // the figure must be under it
  const char* nev = nullptr;    // the family or lossless-explain's input
  long meret = 0;               // its size
  const char* alap = nullptr;   // kIdoArany, kCsucsArany: the revision it is against
  const char* forma = nullptr;  // lossless-explain: format
  const char* mod = nullptr;    // lossless-explain: classes, pairwise, brief
};

constexpr int kMagyarazDb = 3;
// A target's own revision may be many times slower than this build.
constexpr int kCelIdokorlat = 300;

const char* const kSok = "many schemes over 510 names";
const char* const kSokE = "explain --brief: many schemes x 510";
const char* const kKetJobb = "one left side on n deps, 2 right columns each";

// "At most" a bound is taken as under the bound plus a hair.
constexpr double kHajszal = 1e-9;

const std::vector<tipCel>& Celok() {
  static const std::vector<tipCel> celok = {
      {"many schemes, 230,000: time under 5 s", tipMi::kIdo, 5, kSok, 230000},
      {"many schemes, 230,000: peak under 600 MB", tipMi::kCsucs, 600, kSok, 230000},
      {"many schemes, 230,000: time at most 0.1x 7458bb2's", tipMi::kIdoArany, 0.1 + kHajszal, kSok,
       230000, "7458bb2"},
      {"many schemes, 230,000: peak under 7458bb2's", tipMi::kCsucsArany, 1.0, kSok, 230000,
       "7458bb2"},
      // One column shared by the left sides of many dependencies, in each
      // family that has one.
      {"one left side on n deps, 4,000: peak under 200 MB", tipMi::kCsucs, 200,
       "one left side on n dependencies", 4000},
      {"one left side on n deps, 16,000: peak under 1.5 GB", tipMi::kCsucs, 1536,
       "one left side on n dependencies", 16000},
      {"the same of two columns, 4,000: peak under 200 MB", tipMi::kCsucs, 200,
       "one left side of two columns on n deps", 4000},
      {"the same of two columns, 16,000: peak under 1.5 GB", tipMi::kCsucs, 1536,
       "one left side of two columns on n deps", 16000},
      {"the same, 2 right columns each, 4,000: peak under 200 MB", tipMi::kCsucs, 200, kKetJobb,
       4000},
      {"the same, 2 right columns each, 16,000: peak under 1.5 GB", tipMi::kCsucs, 1536, kKetJobb,
       16000},
      {"the same, 2 right columns each, 16,000: time at most 7458bb2's", tipMi::kIdoArany,
       1.0 + kHajszal, kKetJobb, 16000, "7458bb2"},
      {"the same, 2 right columns each, 16,000: peak at most 7458bb2's", tipMi::kCsucsArany,
       1.0 + kHajszal, kKetJobb, 16000, "7458bb2"},
      {"one column on many left sides, 4,000: under 200 MB", tipMi::kCsucs, 200,
       "one column on many left sides", 4000},
      {"one column on many left sides, 16,000: under 1.5 GB", tipMi::kCsucs, 1536,
       "one column on many left sides", 16000},
      {"merge tree, n columns, 16,000: peak under 600 MB", tipMi::kCsucs, 600,
       "merge tree, n columns", 16000},
      {"merge tree, n/4 columns, 16,000: peak under 600 MB", tipMi::kCsucs, 600,
       "merge tree, n/4 columns", 16000},
      {"random ring, 64,000: time within 1.1x 7458bb2's", tipMi::kIdoArany, 1.1 + kHajszal,
       "random ring, no cell changes", 64000, "7458bb2"},
      {"random ring, 64,000: peak within 1.1x 7458bb2's", tipMi::kCsucsArany, 1.1 + kHajszal,
       "random ring, no cell changes", 64000, "7458bb2"},
      {"ring laps, 64,000: time within 1.1x 7458bb2's", tipMi::kIdoArany, 1.1 + kHajszal,
       "ring laps, 8 of them", 64000, "7458bb2"},
      {"ring laps, 64,000: peak within 1.1x 7458bb2's", tipMi::kCsucsArany, 1.1 + kHajszal,
       "ring laps, 8 of them", 64000, "7458bb2"},
      {"explain --brief, many schemes, 1,000: under 1 s", tipMi::kMagyarazIdo, 1, kSokE, 1000,
       nullptr, "text", "brief"},
      {"the same in JSON", tipMi::kMagyarazIdo, 1, kSokE, 1000, nullptr, "json", "brief"},
      {"explain --brief, many schemes, 10,000: under 10 s", tipMi::kMagyarazIdo, 10, kSokE, 10000,
       nullptr, "text", "brief"},
      {"the same in JSON", tipMi::kMagyarazIdo, 10, kSokE, 10000, nullptr, "json", "brief"},
      {"explain JSON, reversed chain, 3,000: under 15 s", tipMi::kMagyarazIdo, 15,
       "explain: chain listed last first", 3000, nullptr, "json", "classes"},
      {"explain --brief, every input: text under 1 MB", tipMi::kKimenet, 1, nullptr, 0, nullptr,
       "text"},
      {"the same in Markdown", tipMi::kKimenet, 1, nullptr, 0, nullptr, "markdown"},
      {"the same in LaTeX", tipMi::kKimenet, 1, nullptr, 0, nullptr, "latex"},
      {"the same in JSON", tipMi::kKimenet, 1, nullptr, 0, nullptr, "json"},
      {"sweep: worst time ratio under 1.25x (or +2 ms)", tipMi::kSzorasIdo, 1.25},
      {"sweep: worst peak ratio under 1.25x (or +2 MB)", tipMi::kSzorasCsucs, 1.25},
  };
  return celok;
}

const tipCsalad* Csalad(const char* nev) {
  for (const tipCsalad& c : Csaladok())
    if (std::strcmp(c.nev, nev) == 0) return &c;
  return nullptr;
}

const tipBemenet* Bemenet(const char* nev) {
  for (const tipBemenet& b : Bemenetek())
    if (std::strcmp(b.nev, nev) == 0) return &b;
  return nullptr;
}

// LOSSLESS_BENCH_CEL_ALAP: "rev=tool ..." for the revisions the targets
// name; a revision that is the baseline given is read off the paired table.
std::map<std::string, std::string> Alapok() {
  std::map<std::string, std::string> alapok;
  std::istringstream be(
      std::getenv("LOSSLESS_BENCH_CEL_ALAP") ? std::getenv("LOSSLESS_BENCH_CEL_ALAP") : "");
  for (std::string szo; be >> szo;)
    if (const size_t i = szo.find('='); i != std::string::npos)
      alapok[szo.substr(0, i)] = szo.substr(i + 1);
  return alapok;
}

// The record a ratio against `rev` reads: the paired table's where the
// baseline is that revision.
const char* Kulcs(const char* rev) {
  const char* alap = std::getenv("LOSSLESS_BENCH_ALAP");
  const auto alapok = Alapok();
  const auto i = alapok.find(rev);
  return alap && i != alapok.end() && i->second == alap ? "" : rev;
}

bool Kimenet(const tipCel& c) { return c.mi == tipMi::kKimenet; }

char* Szam(char* puffer, size_t db, const char* forma, double a, double b = 0, double c = 0) {
  std::snprintf(puffer, db, forma, a, b, c);
  return puffer;
}

enum class tipItelet { kNemMert, kTeljesult, kMulasztott };

// Target `c` judged, its figure shown in `mutat` (or why it was not
// measured).
tipItelet Itel(const tipCel& c, const tipSzoras& szoras, std::string& mutat) {
  char p[128];
  const auto alatta = [&](double ertek) {
    return ertek < c.hatar ? tipItelet::kTeljesult : tipItelet::kMulasztott;
  };
  const auto nem = [&](const std::string& miert) {
    mutat = "not measured: " + miert;
    return tipItelet::kNemMert;
  };
  const auto hiba = [&](const std::string& miert) {
    mutat = miert;
    return tipItelet::kMulasztott;
  };
  switch (c.mi) {
    case tipMi::kIdo:
    case tipMi::kCsucs: {
      const tipFelvett* f = Felvett(c.nev, c.meret, "");
      if (!f) return nem("left out");
      if (f->uj.db == 0) return hiba("new: " + f->uj.eredmeny);
      const double ertek = c.mi == tipMi::kIdo ? f->uj.legjobb : f->uj.mb;
      mutat = Szam(p, sizeof p, c.mi == tipMi::kIdo ? "%.3f s" : "%.0f MB", ertek);
      return alatta(ertek);
    }
    case tipMi::kIdoArany:
    case tipMi::kCsucsArany: {
      const tipFelvett* f = Felvett(c.nev, c.meret, Kulcs(c.alap));
      if (!Valasztott(c.nev) || !Meretben(c.meret)) return nem("left out");
      if (!f || !f->paros)
        return nem(std::string("no build of ") + c.alap + " (BASELINE=rev builds it)");
      if (f->uj.db == 0) return hiba("new: " + f->uj.eredmeny);
      if (f->alap.db == 0) return nem(std::string(c.alap) + ": " + f->alap.eredmeny);
      const bool ido = c.mi == tipMi::kIdoArany;
      const double uj = ido ? f->uj.legjobb : f->uj.mb, alap = ido ? f->alap.legjobb : f->alap.mb;
      mutat = Szam(p, sizeof p, ido ? "%.3f / %.3f s = %.2f" : "%.0f / %.0f MB = %.2f", uj, alap,
                   uj / alap);
      return alatta(uj / alap);
    }
    case tipMi::kMagyarazIdo: {
      const tipBemenet* b = Bemenet(c.nev);
      const tipMagyarazMeres* m =
          b ? MagyarazFelvett(*b, static_cast<int>(c.meret), c.forma, c.mod) : nullptr;
      if (!m) return nem("left out");
      if (m->allapot != "status 0") return hiba(m->allapot);
      mutat = Szam(p, sizeof p, "%.3f s (best of %.0f), %.2f MB", m->mp, m->db, m->bajt / 1e6);
      return alatta(m->mp);
    }
    case tipMi::kKimenet: {
      double legtobb = -1;
      for (const tipBemenet& b : Bemenetek())
        for (int k : b.meretek)
          if (const tipMagyarazMeres* m = MagyarazFelvett(b, k, c.forma, "brief");
              m && m->bajt / 1e6 > legtobb) {
            legtobb = m->bajt / 1e6;
            mutat = Szam(p, sizeof p, "%.3f MB: ", legtobb) + std::string(b.nev) + ", " +
                    std::to_string(k);
          }
      return legtobb < 0 ? nem("left out") : alatta(legtobb);
    }
    case tipMi::kSzorasIdo:
    case tipMi::kSzorasCsucs: {
      if (!szoras.futott) return nem("no sweep");
      const bool ido = c.mi == tipMi::kSzorasIdo;
      const double arany = ido ? szoras.ido_arany : szoras.csucs_arany;
      mutat = Szam(p, sizeof p, "%.2f: ", arany) + (ido ? szoras.ido : szoras.csucs);
      // The sweep's own rule: past the ratio only with the slack too.
      if (arany < c.hatar || !(ido ? szoras.ido_jo : szoras.csucs_jo)) return alatta(arany);
      mutat += " (within the slack)";
      return tipItelet::kTeljesult;
    }
  }
  return nem("");
}

std::map<std::string, tipFelvett>& Felvettek() {
  static std::map<std::string, tipFelvett> felvett;
  return felvett;
}

std::string FelvettKulcs(const char* csalad, long meret, const char* alap) {
  return std::string(csalad) + "|" + std::to_string(meret) + "|" + alap;
}

}  // namespace

void Felvesz(const char* csalad, long meret, const char* alap, const tipMeres& uj,
             const tipMeres* alapm) {
  tipFelvett& f = Felvettek()[FelvettKulcs(csalad, meret, alap)];
  f.uj = uj;
  f.paros = alapm != nullptr;
  if (alapm) f.alap = *alapm;
}

const tipFelvett* Felvett(const char* csalad, long meret, const char* alap) {
  const auto i = Felvettek().find(FelvettKulcs(csalad, meret, alap));
  return i == Felvettek().end() ? nullptr : &i->second;
}

void CelAlapok() {
  std::vector<std::string> revek;
  for (const tipCel& c : Celok())
    if (c.alap && std::find(revek.begin(), revek.end(), c.alap) == revek.end())
      revek.push_back(c.alap);
  for (const std::string& rev : revek) std::printf("%s\n", rev.c_str());
}

void CelMeres(const char* onmaga, const char* uj) {
  // This build beside each revision a target names, on the targets' sizes.
  const auto alapok = Alapok();
  std::map<std::string, std::vector<std::pair<const tipCsalad*, long>>> kell;
  for (const tipCel& c : Celok()) {
    if (!c.alap || !*Kulcs(c.alap) || !alapok.count(c.alap)) continue;
    const tipCsalad* cs = Csalad(c.nev);
    if (!cs || !Valasztott(cs->nev) || !Meretben(c.meret) || Felvett(cs->nev, c.meret, c.alap))
      continue;
    auto& v = kell[c.alap];
    if (std::find(v.begin(), v.end(), std::pair{cs, c.meret}) == v.end())
      v.push_back({cs, c.meret});
  }
  for (const auto& [rev, meretek] : kell) {
    std::printf("\nfor the targets: this build beside %s (%s), stopped after %d s\n", rev.c_str(),
                alapok.at(rev).c_str(), kCelIdokorlat);
    ParosFejlec();
    for (const auto& [cs, meret] : meretek)
      Paros(onmaga, uj, alapok.at(rev).c_str(), rev.c_str(), *cs, {meret}, kCelIdokorlat);
  }
  // lossless-explain: the timed targets' best of kMagyarazDb, and --brief
  // in every format on every input.
  bool fejlec = false;
  for (const tipBemenet& b : Bemenetek()) {
    if (!MagyarazValasztott(b)) continue;
    for (int k : b.meretek) {
      std::string ut;
      for (const tipCel& c : Celok()) {
        const bool ido = c.mi == tipMi::kMagyarazIdo && c.nev == std::string(b.nev) && c.meret == k;
        if (!ido && !Kimenet(c)) continue;
        const tipMagyarazMeres* m = MagyarazFelvett(b, k, c.forma, ido ? c.mod : "brief");
        if (m && m->db >= (ido ? kMagyarazDb : 1)) continue;
        if (!fejlec) std::printf("\nfor the targets: lossless-explain\n"), MagyarazFejlec();
        fejlec = true;
        if (ut.empty()) ut = MagyarazBemenet(b, k);
        Magyaraz(b, k, ut, c.forma, ido ? c.mod : "brief", ido ? kMagyarazDb : 1);
      }
      if (!ut.empty()) unlink(ut.c_str());
    }
  }
  std::fflush(stdout);
}

bool CelTabla(const tipSzoras& szoras) {
  std::printf("\n%-52s %-58s %s\n", "target", "measured", "");
  int db[3] = {0, 0, 0};
  for (const tipCel& c : Celok()) {
    std::string mutat;
    const tipItelet itelet = Itel(c, szoras, mutat);
    ++db[static_cast<int>(itelet)];
    std::printf("%-52s %-58s %s\n", c.cel, mutat.c_str(),
                itelet == tipItelet::kTeljesult    ? "met"
                : itelet == tipItelet::kMulasztott ? "MISSED"
                                                   : "");
  }
  std::printf("targets: %d met, %d MISSED, %d not measured\n", db[1], db[2], db[0]);
  std::fflush(stdout);
  return db[2] == 0;
}

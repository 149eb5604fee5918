// The sweep: LOSSLESS_BENCH_SZORAS (300) inputs of shapes drawn at random
// (Alakzat), each run by both tools in turns like the families. The shapes
// no family was made for are where a change meant for some shapes costs
// others. It prints the worst ratios of time and of peak memory with the
// inputs that gave them, and fails where a row is past its limit (Tul), or
// where the results differ.
//
// Most of its runs take a few milliseconds, and on a busy machine such a
// run's best of 11 was still off by half, though both tools did the same
// instructions. So a row takes more runs the shorter it is (Kell): 31 of
// each under 20 ms, which measures a run of 5 ms to a few per cent, and a
// row past its limit is taken again at the end, as many runs more, before it
// counts.
// And a ratio is judged with a slack beside it: a time past 1.25x fails only
// when it is also 2 ms more than the baseline's, a peak only when it is 2 MB
// more. From 8 ms and 8 MB up the ratio alone decides.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "csaladok.h"
#include "meres.h"

namespace {

constexpr double kSzorasHatar = 1.25;
constexpr double kIdoRes = 0.002;  // seconds of slack beside the ratio
constexpr double kMbRes = 2.0;     // MB of slack beside the ratio

// Runs of each tool on a sweep row whose best so far is `legjobb` seconds.
int Kell(double legjobb) {
  return legjobb < 0.02 ? 31 : legjobb < 0.1 ? 15 : legjobb < 1.0 ? 5 : 3;
}

// Whether `uj` is past its limit beside `alap`: the ratio and the slack `res`.
bool Tul(double uj, double alap, double res) { return uj > kSzorasHatar * alap && uj - alap > res; }

struct tipSor {
  unsigned mag = 0;  // Alakzat's seed
  std::string alak;
  tipMeres uj, alap;
  std::string minta;  // the first result file
  bool elter = false;
};

bool Mert(const tipSor& s) { return s.uj.db > 0 && s.alap.db > 0; }

double Arany(const tipSor& s, double tipMeres::*mezo) {
  return Mert(s) ? s.uj.*mezo / s.alap.*mezo : 0.0;
}

// Both tools on row s in turns, each round starting with the one that went
// second in the last, until each has taken `volt` runs and as many more as
// the shorter of their best times asks for.
void Mer(const char* uj, const char* alap, tipSor& s, int volt) {
  const std::string be = Fajlba(Alakzat(s.mag, s.alak), "szoras");
  s.uj.be = s.alap.be = be;
  for (int k = 0, meg = 1; meg; ++k) {
    meg = 0;
    for (int j = 0; j < 2; ++j) {
      const bool elobb = (j == 0) == (k % 2 == 0);
      tipMeres& m = elobb ? s.uj : s.alap;
      double rovid = 1e9;
      for (const tipMeres* t : {&s.uj, &s.alap})
        if (t->db > 0) rovid = std::min(rovid, t->legjobb);
      if (m.kesz || m.db >= volt + Kell(rovid)) continue;
      Folyamat(elobb ? uj : alap, m, s.minta, s.elter);
      meg = 1;
    }
  }
  unlink(be.c_str());
}

}  // namespace

tipSzoras Szoras(const char* uj, const char* alap) {
  tipSzoras ki;
  const char* db_ = std::getenv("LOSSLESS_BENCH_SZORAS");
  const int db = db_ ? std::atoi(db_) : 300;
  if (db <= 0) return ki;
  ki.futott = true;
  const auto tul = [](const tipSor& s, double tipMeres::*mezo, double res) {
    return Mert(s) && Tul(s.uj.*mezo, s.alap.*mezo, res);
  };
  std::vector<tipSor> sorok(static_cast<size_t>(db));
  for (int i = 0; i < db; ++i) {
    sorok[i].mag = static_cast<unsigned>(i + 1);
    Mer(uj, alap, sorok[i], 0);
  }
  // A row past its limit is taken again once the others are done, as many
  // runs more: a busy minute of the machine that fell on its first runs
  // has passed by then.
  for (tipSor& s : sorok)
    if (tul(s, &tipMeres::legjobb, kIdoRes) || tul(s, &tipMeres::mb, kMbRes))
      Mer(uj, alap, s, std::max(s.uj.db, s.alap.db));
  std::printf(
      "\nsweep of %d inputs of random shapes, worst first; a row fails past %.2fx when it is\n"
      "also %.0f ms or %.0f MB more than the baseline's (best of 3 runs each, of 5 under 1 s,\n"
      "15 under 0.1 s, 31 under 20 ms, as many again at the end for a row past its limit)\n",
      db, kSzorasHatar, kIdoRes * 1000, kMbRes);
  for (auto [mezo, mi, res] : {std::tuple{&tipMeres::legjobb, "time", kIdoRes},
                               std::tuple{&tipMeres::mb, "peak", kMbRes}}) {
    std::vector<const tipSor*> rend;
    for (const tipSor& s : sorok) rend.push_back(&s);
    std::sort(rend.begin(), rend.end(),
              [&](const tipSor* a, const tipSor* b) { return Arany(*a, mezo) > Arany(*b, mezo); });
    for (size_t i = 0; i < rend.size() && i < 5; ++i) {
      const tipSor& s = *rend[i];
      std::printf("  %-5s %-30s %-26s %s%s\n", mi,
                  Ketto(s.uj, s.alap, &tipMeres::legjobb, "%.4f / %.4f s = %.2f").c_str(),
                  Ketto(s.uj, s.alap, &tipMeres::mb, "%.0f / %.0f MB = %.2f").c_str(),
                  s.alak.c_str(),
                  Arany(s, mezo) > kSzorasHatar && !Tul(s.uj.*mezo, s.alap.*mezo, res)
                      ? " (within the slack)"
                      : "");
    }
    const bool ido = mezo == &tipMeres::legjobb;
    const tipSor& elso = *rend[0];
    (ido ? ki.ido_arany : ki.csucs_arany) = Arany(elso, mezo);
    (ido ? ki.ido : ki.csucs) =
        Ketto(elso.uj, elso.alap, mezo, ido ? "%.4f / %.4f s" : "%.0f / %.0f MB") + ", " +
        elso.alak.substr(0, elso.alak.find(':'));
    // The worst ratio where the ratio alone decides.
    const double tol = res / (kSzorasHatar - 1);
    double legrosszabb = 0;
    for (const tipSor& s : sorok)
      if (s.alap.*mezo >= tol) legrosszabb = std::max(legrosszabb, Arany(s, mezo));
    std::printf("  worst %s ratio of the rows of %.0f %s or more in the baseline: %.2f\n", mi,
                mezo == &tipMeres::legjobb ? tol * 1000 : tol,
                mezo == &tipMeres::legjobb ? "ms" : "MB", legrosszabb);
  }
  for (const tipSor& s : sorok) {
    if (tul(s, &tipMeres::legjobb, kIdoRes)) ki.ido_jo = false;
    if (tul(s, &tipMeres::mb, kMbRes)) ki.csucs_jo = false;
    if (!s.elter && Mert(s)) continue;
    std::printf("  %s: %s\n", s.alak.c_str(),
                s.elter ? "RESULTS DIFFER"
                        : ("new: " + s.uj.eredmeny + "; baseline: " + s.alap.eredmeny).c_str());
    ki.jo = ki.jo && s.uj.db > 0 && !s.elter;
  }
  ki.jo = ki.jo && ki.ido_jo && ki.csucs_jo;
  std::printf(ki.jo ? "sweep: every row within its limit\n"
                    : "sweep: FAILED, a row past its limit or a result apart\n");
  std::fflush(stdout);
  return ki;
}

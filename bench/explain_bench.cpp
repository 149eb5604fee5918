// lossless-explain as a user runs it: each run the built program in a
// process of its own, its standard output read through a pipe and counted,
// so that the time is the whole run's and the peak memory the program's own.
// The explanation is written as the chase goes, so its time should follow
// the bytes it writes (ns/byte) and its memory a few tableaux (k x n cells),
// whatever the number of steps. A run past kIdokorlat seconds is stopped.
#include "explain_bench.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "csaladok.h"

namespace {

constexpr int kIdokorlat = 120;

// Schemes c_i,c_i+1 for i = 1..k and c_i->c_i+1, in file order: one pass
// carries the distinguished symbols down the whole chain.
std::string LancElore(int k) {
  std::string ki;
  std::vector<std::string> f;
  for (int i = 1; i <= k; ++i) {
    ki += Nev("c", i) + "," + Nev("c", i + 1) + "\n";
    f.push_back(Nev("c", i) + "->" + Nev("c", i + 1));
  }
  return ki + "\n" + Fuggosegek(f);
}

// k schemes of two attributes each, no two sharing one, and no dependencies:
// the chase does nothing, and the counterexample is the whole story.
std::string Kulon(int k) {
  std::string ki;
  for (int i = 0; i < k; ++i) ki += Nev("a", 2 * i) + "," + Nev("a", 2 * i + 1) + "\n";
  return ki + "\n";
}

// The relation of w attributes as one scheme, with 2w/3 dependencies of one
// to three attributes on the left and one or two on the right, drawn at
// random: what --design works on.
std::string Relacio(int w) {
  std::mt19937 g(static_cast<unsigned>(w));
  const auto nevek = [&](int legfeljebb) {
    std::string s;
    for (int i = 1 + static_cast<int>(g() % static_cast<unsigned>(legfeljebb)); i > 0; --i)
      s += (s.empty() ? "" : ",") + Nev("a", 1 + static_cast<int>(g() % static_cast<unsigned>(w)));
    return s;
  };
  std::string ki;
  for (int i = 1; i <= w; ++i) ki += (i == 1 ? "" : ",") + Nev("a", i);
  std::vector<std::string> f;
  for (int i = 0; i < 2 * w / 3; ++i) f.push_back(nevek(3) + "->" + nevek(2));
  return ki + "\n\n" + Fuggosegek(f);
}

}  // namespace

const std::vector<tipBemenet>& Bemenetek() {
  static const std::vector<tipBemenet> b = {
      {"explain: chain", {250, 500, 1000, 3000}, LancElore},
      // The dependencies last first: a pass per scheme, k^2/2 steps.
      {"explain: chain listed last first", {250, 500, 1000, 3000},
       [](int k) { return Lanc(k + 1, false); }},
      // Two tableaux of k by k+1 cells, shown in part.
      {"explain --brief: chain listed last first", {3000}, [](int k) { return Lanc(k + 1, false); },
       true},
      {"explain: random x 100 x 200", {200}, [](int k) { return Veletlen(k, 100, 200, 2); }},
      {"explain --brief: separate pairs", {500, 1000}, Kulon, true},
      // Lossy: a projection of up to k tuples for each of k schemes.
      {"explain --brief: random x 100 x 30", {5000}, [](int k) { return Veletlen(k, 100, 30, 2); },
       true},
      // k schemes of 1-5 of 510 names, 0.9k dependencies: preservation
      // tests, keys and the repair hint over thousands of schemes.
      {"explain --brief: many schemes x 510", {1000, 2000, 10000},
       [](int k) { return SokSema(k, 510, 1); }, true},
      {"explain --brief --design: width", {20, 40, 60, 120}, Relacio, true, true},
  };
  return b;
}

namespace {

// One run of lossless-explain on the file `be` with `opciok`.
tipMagyarazMeres Futtat(const std::string& be, const std::vector<std::string>& opciok) {
  tipMagyarazMeres m;
  int cso[2];
  if (pipe(cso) != 0) return m;
  std::vector<std::string> szavak{LOSSLESS_EXPLAIN, be};
  szavak.insert(szavak.end(), opciok.begin(), opciok.end());
  std::vector<char*> argv;
  for (std::string& s : szavak) argv.push_back(s.data());
  argv.push_back(nullptr);
  const auto kezdet = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    // Standard error is no terminal, so no progress is shown.
    const int semmi = open("/dev/null", O_WRONLY);
    dup2(cso[1], STDOUT_FILENO);
    dup2(semmi, STDERR_FILENO);
    close(cso[0]);
    close(cso[1]);
    alarm(kIdokorlat);  // kept across exec
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(cso[1]);
  static std::vector<char> puffer(1 << 20);
  for (ssize_t db; (db = read(cso[0], puffer.data(), puffer.size())) > 0;) m.bajt += db;
  close(cso[0]);
  int allapot = 0;
  rusage h{};
  wait4(pid, &allapot, 0, &h);
  m.mp = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet).count();
  m.cpu = h.ru_utime.tv_sec + h.ru_stime.tv_sec + (h.ru_utime.tv_usec + h.ru_stime.tv_usec) / 1e6;
  m.mb = h.ru_maxrss / 1024.0;
  m.allapot = WIFSIGNALED(allapot) && WTERMSIG(allapot) == SIGALRM
                  ? "stopped after " + std::to_string(kIdokorlat) + " s"
              : WIFSIGNALED(allapot) ? "killed by signal " + std::to_string(WTERMSIG(allapot))
                                     : "status " + std::to_string(WEXITSTATUS(allapot));
  return m;
}

// The runs made so far, by input, size, format and way.
std::map<std::string, tipMagyarazMeres>& Felvett() {
  static std::map<std::string, tipMagyarazMeres> felvett;
  return felvett;
}

std::string Kulcs(const tipBemenet& b, int k, const char* forma, const char* mod) {
  return std::string(b.nev) + "|" + std::to_string(k) + "|" + forma + "|" + mod;
}

}  // namespace

bool MagyarazValasztott(const tipBemenet& b) {
  const char* szuro = std::getenv("LOSSLESS_BENCH_CSALAD");
  return !szuro || std::string(b.nev).find(szuro) != std::string::npos;
}

void MagyarazFejlec() {
  std::printf("%-34s %7s %-8s %-8s %10s %9s %9s %8s %8s  %s\n", "input", "schemes", "format",
              "steps", "output", "time", "cpu", "peak", "ns/byte", "outcome");
}

const tipMagyarazMeres* MagyarazFelvett(const tipBemenet& b, int k, const char* forma,
                                        const char* mod) {
  const auto i = Felvett().find(Kulcs(b, k, forma, mod));
  return i == Felvett().end() ? nullptr : &i->second;
}

const tipMagyarazMeres& Magyaraz(const tipBemenet& b, int k, const std::string& ut,
                                 const char* forma, const char* mod, int db) {
  tipMagyarazMeres& m = Felvett()[Kulcs(b, k, forma, mod)];
  while (m.db < db) {
    std::vector<std::string> opciok{"--format", forma, "--lang", "en"};
    if (std::string(mod) == "pairwise") opciok.push_back("--pairwise");
    if (std::string(mod) == "brief") opciok.push_back("--brief");
    if (b.terv) opciok.push_back("--design");
    tipMagyarazMeres egy = Futtat(ut, opciok);
    if (m.db == 0 || egy.mp < m.mp) {
      egy.db = m.db;
      m = egy;
    }
    ++m.db;
    std::printf("%-34s %7d %-8s %-8s %7.2f MB %7.3f s %7.3f s %5.0f MB %8.1f  %s\n", b.nev, k,
                forma, mod, egy.bajt / 1e6, egy.mp, egy.cpu, egy.mb,
                egy.bajt ? egy.mp * 1e9 / static_cast<double>(egy.bajt) : 0.0, egy.allapot.c_str());
    std::fflush(stdout);
  }
  return m;
}

std::string MagyarazBemenet(const tipBemenet& b, int k) {
  const std::string ut =
      "/tmp/lossless-explain-bench-" + std::to_string(getpid()) + "-" + std::to_string(k);
  std::ofstream(ut, std::ios::binary) << b.bemenet(k);
  return ut;
}

// LOSSLESS_BENCH_CSALAD picks the inputs whose names contain it, as in the
// tool's own table.
void MagyarazTabla() {
  // The table is left out whole when the filter picks none of its inputs.
  bool fejlec = false;
  for (const tipBemenet& b : Bemenetek()) {
    if (!MagyarazValasztott(b)) continue;
    if (!fejlec) MagyarazFejlec();
    fejlec = true;
    for (int k : b.meretek) {
      const std::string ut = MagyarazBemenet(b, k);
      for (const char* forma : {"text", "json"})
        for (const char* mod : {"classes", "pairwise"})
          if (!b.rovid || std::string(mod) == "classes")
            Magyaraz(b, k, ut, forma, b.rovid ? "brief" : mod, 1);
      unlink(ut.c_str());
    }
  }
  if (fejlec) std::printf("\n");
}

#include "engine/tar.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#ifdef _WIN32
#include <windows.h>
#endif

#if defined(__GLIBC__) || defined(__EMSCRIPTEN__)
#include <malloc.h>
#endif

#ifdef __EMSCRIPTEN__
#include <emscripten/heap.h>
#include <unistd.h>
#endif

#ifdef __linux__
#include <sys/resource.h>

namespace {

constexpr uint64_t kNincs = std::numeric_limits<uint64_t>::max();

// The number a file begins with; kNincs when it holds none ("max" among them).
// Paths are built in fixed buffers: this runs where memory may have run out.
uint64_t Szam(const char* ut) {
  std::FILE* f = std::fopen(ut, "r");
  if (f == nullptr) return kNincs;
  unsigned long long ertek = 0;
  const bool van = std::fscanf(f, "%llu", &ertek) == 1;
  std::fclose(f);
  return van ? ertek : kNincs;
}

// A "key value" line of a file such as /proc/meminfo or memory.stat, times
// `szorzo`; kNincs when the file has no such line.
uint64_t Mezo(const char* ut, const char* kulcs, uint64_t szorzo) {
  std::FILE* f = std::fopen(ut, "r");
  if (f == nullptr) return kNincs;
  const size_t hossz = std::strlen(kulcs);
  char sor[256];
  uint64_t ertek = kNincs;
  while (ertek == kNincs && std::fgets(sor, sizeof sor, f) != nullptr) {
    unsigned long long szam = 0;
    if (std::strncmp(sor, kulcs, hossz) == 0 && std::sscanf(sor + hossz, " %llu", &szam) == 1)
      ertek = szam * szorzo;
  }
  std::fclose(f);
  return ertek;
}

uint64_t Kisebb(uint64_t a, uint64_t b) { return a < b ? a : b; }

// What a control group still lets its processes have: for each group from
// the process's own up to the root, its limit less what its processes use,
// the page cache not counted (the kernel takes that back before it kills).
// A container sees its own group as the root of the hierarchy, so the root's
// files count too where they exist.
uint64_t Csoportkeret(const char* gyoker, const char* ut, const char* korlat, const char* hasznalt,
                      const char* gyorsitotar) {
  char mappa[4096];
  if (std::snprintf(mappa, sizeof mappa, "%s%s", gyoker, ut) >= static_cast<int>(sizeof mappa))
    return kNincs;
  uint64_t keret = kNincs;
  for (;;) {
    char fajl[4200];
    std::snprintf(fajl, sizeof fajl, "%s/%s", mappa, korlat);
    const uint64_t max = Szam(fajl);
    if (max != kNincs) {
      std::snprintf(fajl, sizeof fajl, "%s/%s", mappa, hasznalt);
      uint64_t most = Szam(fajl);
      std::snprintf(fajl, sizeof fajl, "%s/memory.stat", mappa);
      const uint64_t cache = Mezo(fajl, gyorsitotar, 1);
      if (most == kNincs) most = 0;
      if (cache != kNincs) most -= Kisebb(cache, most);
      keret = Kisebb(keret, max > most ? max - most : 0);
    }
    char* per = std::strrchr(mappa, '/');
    if (per == nullptr || per < mappa + std::strlen(gyoker)) break;
    *per = '\0';
  }
  return keret;
}

// The memory control groups the process belongs to: cgroup v2's one
// hierarchy ("0::/path") and cgroup v1's memory controller ("N:memory:/path").
uint64_t Csoportok() {
  std::FILE* f = std::fopen("/proc/self/cgroup", "r");
  if (f == nullptr) return kNincs;
  uint64_t keret = kNincs;
  char sor[4096];
  while (std::fgets(sor, sizeof sor, f) != nullptr) {
    sor[std::strcspn(sor, "\n")] = '\0';
    char* kettospont = std::strchr(sor, ':');
    char* masodik = kettospont ? std::strchr(kettospont + 1, ':') : nullptr;
    if (masodik == nullptr) continue;
    *masodik = '\0';
    const char* vezerlok = kettospont + 1;
    const char* ut = std::strcmp(masodik + 1, "/") == 0 ? "" : masodik + 1;
    if (*vezerlok == '\0') {
      for (const char* gyoker : {"/sys/fs/cgroup", "/sys/fs/cgroup/unified"})
        keret = Kisebb(keret, Csoportkeret(gyoker, ut, "memory.max", "memory.current", "file"));
    } else if (std::strstr(vezerlok, "memory") != nullptr) {
      keret = Kisebb(keret, Csoportkeret("/sys/fs/cgroup/memory", ut, "memory.limit_in_bytes",
                                         "memory.usage_in_bytes", "total_cache"));
    }
  }
  std::fclose(f);
  return keret;
}

// What a resource limit leaves beyond what the process holds now.
uint64_t Rlimit(int mi, const char* mezo) {
  rlimit r;
  if (getrlimit(mi, &r) != 0 || r.rlim_cur == RLIM_INFINITY) return kNincs;
  const uint64_t most = Mezo("/proc/self/status", mezo, 1024);
  if (most == kNincs) return kNincs;
  return r.rlim_cur > most ? r.rlim_cur - most : 0;
}

}  // namespace

size_t Szabad() {
  uint64_t keret = Mezo("/proc/meminfo", "MemAvailable:", 1024);
  keret = Kisebb(keret, Csoportok());
  keret = Kisebb(keret, Rlimit(RLIMIT_AS, "VmSize:"));
  keret = Kisebb(keret, Rlimit(RLIMIT_DATA, "VmData:"));
  return static_cast<size_t>(Kisebb(keret, std::numeric_limits<size_t>::max()));
}

// The data limit counts every private writable mapping, which is where the
// heap and the tableaux live; the address-space limit would count the
// program's own code and the sanitizers' shadow as well.
void Keretez() {
  const size_t szabad = Szabad();
  const uint64_t most = Mezo("/proc/self/status", "VmData:", 1024);
  rlimit r;
  if (szabad == std::numeric_limits<size_t>::max() || most == kNincs ||
      getrlimit(RLIMIT_DATA, &r) != 0)
    return;
  const uint64_t uj = most + szabad;
  if (r.rlim_cur != RLIM_INFINITY && r.rlim_cur <= uj) return;
  r.rlim_cur = uj;
  setrlimit(RLIMIT_DATA, &r);
}

#elif defined(_WIN32)

size_t Szabad() {
  MEMORYSTATUSEX allapot;
  allapot.dwLength = sizeof allapot;
  if (!GlobalMemoryStatusEx(&allapot)) return static_cast<size_t>(-1);
  return static_cast<size_t>(allapot.ullAvailPageFile);
}

// Windows commits what it hands out: an allocation beyond what there is fails.
void Keretez() {}

#elif defined(__EMSCRIPTEN__)

// The page's heap grows up to its fixed maximum, whatever the machine has:
// what is left is that maximum less the heap's top, and the memory freed
// below the top, which malloc hands out again.
size_t Szabad() {
  const size_t teto = reinterpret_cast<size_t>(sbrk(0));
  const size_t max = emscripten_get_heap_max();
  const size_t szabad = static_cast<unsigned>(mallinfo().fordblks);
  return (max > teto ? max - teto : 0) + szabad;
}

void Keretez() {}

#else

size_t Szabad() { return static_cast<size_t>(-1); }

void Keretez() {}

#endif

bool Elfer(uint64_t bajt) { return bajt <= Szabad(); }

void Visszaad() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

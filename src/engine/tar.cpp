#include "engine/tar.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

bool Elfer(size_t bajt) {
#ifdef __linux__
  std::FILE* f = std::fopen("/proc/meminfo", "r");
  if (f == nullptr) return true;
  char sor[256];
  unsigned long long kb = 0;
  bool van = false;
  while (!van && std::fgets(sor, sizeof sor, f) != nullptr)
    van = std::sscanf(sor, "MemAvailable: %llu kB", &kb) == 1;
  std::fclose(f);
  return !van || bajt / 1024 <= kb;
#elif defined(_WIN32)
  MEMORYSTATUSEX allapot;
  allapot.dwLength = sizeof allapot;
  if (!GlobalMemoryStatusEx(&allapot)) return true;
  return bajt <= allapot.ullAvailPageFile;
#else
  (void)bajt;
  return true;
#endif
}

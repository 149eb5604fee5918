// The input's snapshot: the whole file read once, whatever it is.
#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "driver/platform.h"
#include "engine/tar.h"

bool Pillanatkep(const char* ut, std::string& tartalom) {
  std::FILE* f = std::fopen(ut, "rb");
  if (f == nullptr) return false;
  // An endless input (a device, a pipe that never closes) must end in the
  // memory message, not in the system's out-of-memory killer: the buffer
  // grows only into memory that is there. It starts small and doubles when
  // full: every byte of it is cleared, and a fresh page costs about as much
  // as reading it, so a 1 MB buffer cost a small input milliseconds.
  const size_t kezdo = size_t{1} << 16, nagy = size_t{1} << 20;
  size_t db = 0;
  for (;;) {
    if (db == tartalom.size()) {
      const size_t uj = std::max(2 * tartalom.size(), kezdo);
      if (uj > tartalom.max_size() || (uj >= nagy && !Elfer(uj))) {
        std::fclose(f);
        throw std::bad_alloc();
      }
      tartalom.resize(uj);
    }
    const size_t olvasott = std::fread(&tartalom[db], 1, tartalom.size() - db, f);
    db += olvasott;
    if (olvasott == 0) break;
  }
  const bool jo = !std::ferror(f);
  std::fclose(f);
  tartalom.resize(db);
  return jo;
}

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
  // grows only into memory that is there.
  const size_t blokk = size_t{1} << 20;
  size_t db = 0;
  for (;;) {
    if (db + blokk > tartalom.size()) {
      const size_t uj = std::max(2 * tartalom.size(), db + blokk);
      if (uj > tartalom.max_size() || !Elfer(uj)) {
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

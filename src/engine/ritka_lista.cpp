// The sparse chase's lists: the members of a class, and the dependencies
// that wait for a cell or have filed its row.
#include <algorithm>
#include <utility>

#include "engine/ritka.h"

namespace {

// Both tables probe linearly from a multiplied hash until they meet the key or a slot whose key is
// 0, so 0 cannot be a key. Removal keeps the key and sets its index to -1, so later keys of the
// run stay reachable. Insertions call Helyet first, which leaves free slots for a probe to stop
// at. tipTagok gives a key its own reusable vector; tipLancok threads all values through one
// array.
size_t Hely(uint64_t kulcs, size_t maszk) { return (kulcs * 0x9E3779B97F4A7C15ull >> 32) & maszk; }

// Makes room in an open-addressing table before one more key goes in: past
// half full it doubles, refiling the slots that still hold something, so the
// slots emptied since (`el` below 0) are dropped.
template <typename T, typename Lista, typename Elo>
void Helyet(Lista& tabla, size_t& foglalt, Elo el) {
  if (2 * (foglalt + 1) <= tabla.size()) return;
  // Starting at 64 and doubling keeps the size a power of two, as the mask needs. With 64 slots,
  // the 33rd key brings 128.
  Lista regi(std::max<size_t>(64, 2 * tabla.size()));
  regi.swap(tabla);
  foglalt = 0;
  const size_t maszk = tabla.size() - 1;
  for (const T& h : regi) {
    if (h.kulcs == 0 || el(h) < 0) continue;
    size_t i = Hely(h.kulcs, maszk);
    while (tabla[i].kulcs != 0) i = (i + 1) & maszk;
    tabla[i] = h;
    ++foglalt;
  }
}

}  // namespace

std::vector<int32_t>* tipTagok::keres(uint64_t kulcs) {
  if (helyek.empty()) return nullptr;
  const size_t maszk = helyek.size() - 1;
  for (size_t i = Hely(kulcs, maszk); helyek[i].kulcs != 0; i = (i + 1) & maszk)
    if (helyek[i].kulcs == kulcs) return helyek[i].lista < 0 ? nullptr : &listak[helyek[i].lista];
  return nullptr;
}

std::vector<int32_t>& tipTagok::felvesz(uint64_t kulcs, bool& uj) {
  Helyet<tipHely>(helyek, foglalt, [](const tipHely& h) { return h.lista; });
  const size_t maszk = helyek.size() - 1;
  size_t i = Hely(kulcs, maszk);
  while (helyek[i].kulcs != 0 && helyek[i].kulcs != kulcs) i = (i + 1) & maszk;
  // A key whose list was removed counts as new, but its slot is already in `foglalt`.
  uj = helyek[i].kulcs == 0 || helyek[i].lista < 0;
  if (!uj) return listak[helyek[i].lista];
  if (helyek[i].kulcs == 0) ++foglalt;
  helyek[i].kulcs = kulcs;
  if (szabad.empty()) {
    helyek[i].lista = static_cast<int32_t>(listak.size());
    listak.emplace_back();
  } else {
    helyek[i].lista = szabad.back();
    szabad.pop_back();
  }
  return listak[helyek[i].lista];
}

void tipTagok::torol(uint64_t kulcs) {
  if (helyek.empty()) return;
  const size_t maszk = helyek.size() - 1;
  for (size_t i = Hely(kulcs, maszk); helyek[i].kulcs != 0; i = (i + 1) & maszk) {
    if (helyek[i].kulcs != kulcs || helyek[i].lista < 0) continue;
    // The swap releases the vector's memory, so the index goes to `szabad` with an empty list.
    std::vector<int32_t>().swap(listak[helyek[i].lista]);
    szabad.push_back(helyek[i].lista);
    helyek[i].lista = -1;
    return;
  }
}

void tipLancok::hozzaad(uint64_t kulcs, int32_t ertek) {
  Helyet<tipFej>(fejek, foglalt, [](const tipFej& f) { return f.elso; });
  const size_t maszk = fejek.size() - 1;
  size_t i = Hely(kulcs, maszk);
  while (fejek[i].kulcs != 0 && fejek[i].kulcs != kulcs) i = (i + 1) & maszk;
  if (fejek[i].kulcs == 0) {
    fejek[i].kulcs = kulcs;
    ++foglalt;
  }
  // The new element links to the old head, so adding 5 and then 7 reads back as 7, 5.
  elemek.push_back({ertek, fejek[i].elso});
  fejek[i].elso = static_cast<int32_t>(elemek.size() - 1);
}

int32_t tipLancok::elso(uint64_t kulcs) const {
  if (fejek.empty()) return -1;
  const size_t maszk = fejek.size() - 1;
  for (size_t i = Hely(kulcs, maszk); fejek[i].kulcs != 0; i = (i + 1) & maszk)
    if (fejek[i].kulcs == kulcs) return fejek[i].elso;
  return -1;
}

// Detaches the whole chain and returns its head. The elements stay in `elemek`, so the caller can
// still walk them, while a later hozzaad starts a fresh chain.
int32_t tipLancok::kivesz(uint64_t kulcs) {
  if (fejek.empty()) return -1;
  const size_t maszk = fejek.size() - 1;
  for (size_t i = Hely(kulcs, maszk); fejek[i].kulcs != 0; i = (i + 1) & maszk)
    if (fejek[i].kulcs == kulcs) return std::exchange(fejek[i].elso, -1);
  return -1;
}

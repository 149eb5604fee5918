// Names to numbers by hash, in one flat array. A wide schema's run looks up
// every name of every scheme line and dependency side; a node per name and a
// general-purpose string hash cost more than the rest of the set-up.
#ifndef LOSSLESS_ENGINE_NEVTAR_H_
#define LOSSLESS_ENGINE_NEVTAR_H_

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/tar.h"

class tipNevtar {
 public:
  // Room for `db` names without growing.
  void foglal(size_t db) {
    if (2 * db > helyek_.size()) Atrak(db);
  }

  // The number of `nev`, or 0 when it has none.
  int32_t operator[](std::string_view nev) const {
    if (helyek_.empty()) return 0;
    const uint64_t h = Hash(nev);
    for (size_t i = h & maszk_;; i = (i + 1) & maszk_) {
      const tipHely& hely = helyek_[i];
      if (hely.hossz == kUres) return 0;
      if (Ugyanaz(hely, h, nev)) return hely.ertek;
    }
  }

  // Starts fetching the slot where a lookup of `nev` begins. A table of many
  // names lies mostly outside the cache: a scheme line's names, fetched
  // together before they are looked up one by one, wait for memory once
  // instead of once each.
  void Elore(std::string_view nev) const {
    if (!helyek_.empty()) __builtin_prefetch(&helyek_[Hash(nev) & maszk_]);
  }

  // Gives `nev` the number `ertek` unless it has one. The table keeps a view:
  // the bytes must outlive it. False when the name was there already.
  bool betesz(std::string_view nev, int32_t ertek) {
    if (2 * (db_ + 1) > helyek_.size()) Atrak(db_ + 1);
    const uint64_t h = Hash(nev);
    size_t i = h & maszk_;
    for (; helyek_[i].hossz != kUres; i = (i + 1) & maszk_)
      if (Ugyanaz(helyek_[i], h, nev)) return false;
    tipHely& hely = helyek_[i];
    hely.eleje = nev.data();
    hely.hossz = static_cast<uint32_t>(nev.size());
    hely.hash = static_cast<uint32_t>(h >> 32);
    hely.ertek = ertek;
    if (nev.size() <= kHelyben) std::memcpy(hely.helyben, nev.data(), nev.size());
    ++db_;
    return true;
  }

  size_t size() const { return db_; }

 private:
  static constexpr uint32_t kUres = UINT32_MAX;
  static constexpr size_t kHelyben = 12;
  // A name of up to kHelyben bytes is compared in its slot, without a visit
  // to wherever the name itself lies.
  struct tipHely {
    const char* eleje = nullptr;
    uint32_t hossz = kUres;
    uint32_t hash = 0;  // the upper half of the name's hash
    int32_t ertek = 0;
    char helyben[kHelyben] = {};
  };

  // Eight bytes at a time: names are short, and most differ early.
  static uint64_t Hash(std::string_view nev) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ nev.size();
    size_t i = 0;
    for (; i + 8 <= nev.size(); i += 8) {
      uint64_t w;
      std::memcpy(&w, nev.data() + i, 8);
      h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
      h ^= h >> 29;
    }
    uint64_t w = 0;
    if (i < nev.size()) std::memcpy(&w, nev.data() + i, nev.size() - i);
    h = (h ^ w) * 0x94D049BB133111EBull;
    return h ^ (h >> 31);
  }

  static bool Ugyanaz(const tipHely& hely, uint64_t h, std::string_view nev) {
    if (hely.hash != static_cast<uint32_t>(h >> 32) || hely.hossz != nev.size()) return false;
    const char* nala = nev.size() <= kHelyben ? hely.helyben : hely.eleje;
    for (size_t i = 0; i < nev.size(); ++i)
      if (nala[i] != nev[i]) return false;
    return true;
  }

  void Atrak(size_t db) {
    size_t meret = 16;
    while (meret < 2 * db) meret *= 2;
    std::vector<tipHely, tipFoglalo<tipHely>> regi(meret);
    regi.swap(helyek_);
    maszk_ = meret - 1;
    for (const tipHely& hely : regi) {
      if (hely.hossz == kUres) continue;
      size_t i = Hash({hely.eleje, hely.hossz}) & maszk_;
      while (helyek_[i].hossz != kUres) i = (i + 1) & maszk_;
      helyek_[i] = hely;
    }
  }

  std::vector<tipHely, tipFoglalo<tipHely>> helyek_;
  size_t maszk_ = 0;
  size_t db_ = 0;
};

#endif  // LOSSLESS_ENGINE_NEVTAR_H_

// Names in the order of the Hungarian alphabet: a á b c cs d dz dzs e é f g
// gy h i í j k l ly m n ny o ó ö ő p q r s sz t ty u ú ü ű v w x y z zs. A
// letter and its long form (a, á) sort together, the short first where the
// rest is the same; digraphs are letters of their own (cukor before csak);
// case decides only between names otherwise equal, then the bytes.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

#include "szavak/szotar.h"
#include "szavak/utf8.h"

namespace {

// The letters in order, each with its place; long vowels take their short
// one's place.
const char* const kBetuk[] = {"a",  "b", "c", "cs", "d", "dz", "dzs", "e", "f",  "g",
                              "gy", "h", "i", "j",  "k", "l",  "ly",  "m", "n",  "ny",
                              "o",  "ö", "p", "q",  "r", "s",  "sz",  "t", "ty", "u",
                              "ü",  "v", "w", "x",  "y", "z",  "zs"};

// A character folded to lower case and to its short vowel: whether it was
// long, and whether it was upper case.
uint32_t Alap(uint32_t kod, bool& hosszu, bool& nagy) {
  static const uint32_t kisek[] = {0xE1, 0xE9, 0xED, 0xF3, 0x151, 0xFA, 0x171};
  static const uint32_t rovidek[] = {'a', 'e', 'i', 'o', 0xF6, 'u', 0xFC};
  nagy = (kod >= 'A' && kod <= 'Z') || (kod >= 0xC0 && kod <= 0xDE && kod != 0xD7) ||
         kod == 0x150 || kod == 0x170;
  if (kod >= 'A' && kod <= 'Z') kod += 'a' - 'A';
  if (kod >= 0xC0 && kod <= 0xDE && kod != 0xD7) kod += 0x20;
  if (kod == 0x150 || kod == 0x170) kod += 1;
  hosszu = false;
  for (size_t i = 0; i < 7; ++i)
    if (kod == kisek[i]) {
      hosszu = true;
      return rovidek[i];
    }
  return kod;
}

struct tipKulcs {
  std::vector<int64_t> elso;  // letters by their place, other characters after them
  std::vector<char> hosszu;   // long vowels
  std::vector<char> nagy;     // capitals
};

tipKulcs Kulcs(const std::string& nev) {
  std::vector<uint32_t> kodok;
  std::vector<char> hosszuk, nagyok;
  Karakterenkent(nev, [&](uint32_t kod, const std::string&) {
    bool h = false, n = false;
    kodok.push_back(Alap(kod, h, n));
    hosszuk.push_back(h);
    nagyok.push_back(n);
  });
  // The letters' characters, decoded once rather than at every place.
  static const std::vector<std::vector<uint32_t>> betuk = [] {
    std::vector<std::vector<uint32_t>> v;
    for (const char* b : kBetuk) {
      v.emplace_back();
      Karakterenkent(b, [&](uint32_t kod, const std::string&) { v.back().push_back(kod); });
    }
    return v;
  }();
  tipKulcs k;
  for (size_t i = 0; i < kodok.size();) {
    // The longest letter that starts here.
    int64_t hely = -1;
    size_t hossz = 1;
    for (size_t b = 0; b < betuk.size(); ++b) {
      const std::vector<uint32_t>& betu = betuk[b];
      if (betu.size() < hossz && hely >= 0) continue;
      if (i + betu.size() <= kodok.size() &&
          std::equal(betu.begin(), betu.end(), kodok.begin() + static_cast<std::ptrdiff_t>(i))) {
        hely = static_cast<int64_t>(b);
        hossz = betu.size();
      }
    }
    const bool szamjegy = kodok[i] >= '0' && kodok[i] <= '9';
    k.elso.push_back(hely >= 0 ? 1000 + hely : szamjegy ? kodok[i] : 2000 + kodok[i]);
    k.hosszu.push_back(hosszuk[i]);
    k.nagy.push_back(nagyok[i]);
    i += hely >= 0 ? hossz : 1;
  }
  return k;
}

}  // namespace

bool MagyarElobb(const std::string& a, const std::string& b) {
  const tipKulcs x = Kulcs(a), y = Kulcs(b);
  return std::tie(x.elso, x.hosszu, x.nagy, a) < std::tie(y.elso, y.hosszu, y.nagy, b);
}

std::vector<size_t> MagyarSorrend(const std::vector<std::string>& nevek) {
  std::vector<tipKulcs> kulcsok;
  kulcsok.reserve(nevek.size());
  for (const std::string& nev : nevek) kulcsok.push_back(Kulcs(nev));
  std::vector<size_t> sorrend(nevek.size());
  for (size_t i = 0; i < sorrend.size(); ++i) sorrend[i] = i;
  std::stable_sort(sorrend.begin(), sorrend.end(), [&](size_t a, size_t b) {
    const tipKulcs &x = kulcsok[a], &y = kulcsok[b];
    return std::tie(x.elso, x.hosszu, x.nagy, nevek[a]) <
           std::tie(y.elso, y.hosszu, y.nagy, nevek[b]);
  });
  return sorrend;
}

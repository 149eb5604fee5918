#include "szavak/szotar.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "szavak/utf8.h"

tipNyelv nyelv = tipNyelv::kAngol;

const char* Minta(tipSzo szo) { return nyelv == tipNyelv::kMagyar ? Magyar(szo) : Angol(szo); }

std::string Szo(tipSzo szo, std::initializer_list<std::string> mivel) {
  return Kitolt(Minta(szo), mivel, [](const std::string& s) { return s; });
}

namespace {

bool Betu(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Szamjegy(char c) { return c >= '0' && c <= '9'; }
bool Maganhangzo(char c) { return std::strchr("aeiouAEIOU", c) != nullptr; }

// The accented Hungarian vowels, in both cases: á é í ó ö ő ú ü ű.
bool EkezetesMaganhangzo(uint32_t kod) {
  static const uint32_t kodok[] = {0xE1, 0xE9, 0xED, 0xF3, 0xF6, 0x151, 0xFA, 0xFC, 0x171,
                                   0xC1, 0xC9, 0xCD, 0xD3, 0xD6, 0x150, 0xDA, 0xDC, 0x170};
  return std::find(std::begin(kodok), std::end(kodok), kod) != std::end(kodok);
}

}  // namespace

const char* Nevelo(const std::string& ertek) {
  size_t i = 0;
  // Markup the formats put before a name or number.
  while (i < ertek.size()) {
    const char c = ertek[i];
    if (c == '\\') {
      for (++i; i < ertek.size() && Betu(ertek[i]);) ++i;
    } else if (c == '<' || c == '&') {
      const size_t vege = ertek.find(c == '<' ? '>' : ';', i);
      if (vege == std::string::npos) return "";
      i = vege + 1;
    } else if (std::strchr(" `'\"${(*_", c) != nullptr) {
      ++i;
    } else {
      break;
    }
  }
  if (i == ertek.size()) return "";
  const char c = ertek[i];
  if (Szamjegy(c)) {
    // Read in groups of three: 1, 1xxx, 1xxxxxx are egy, ezer, egymillió.
    size_t jegyek = 0;
    while (i + jegyek < ertek.size() && Szamjegy(ertek[i + jegyek])) ++jegyek;
    return c == '5' || (c == '1' && jegyek % 3 == 1) ? "az" : "a";
  }
  if (Betu(c)) {
    size_t szo = 0;
    bool kisbetu = false;
    for (; i + szo < ertek.size() && Betu(ertek[i + szo]); ++szo)
      kisbetu = kisbetu || (ertek[i + szo] >= 'a' && ertek[i + szo] <= 'z');
    // A word is read as a word; a lone letter, capitals, or a name that
    // begins with two capitals (SNo), letter by letter.
    const auto nagy = [](char b) { return b >= 'A' && b <= 'Z'; };
    const bool betunkent = szo == 1 || !kisbetu || (nagy(c) && nagy(ertek[i + 1]));
    if (Maganhangzo(c)) return "az";
    return betunkent && std::strchr("FLMNRSXYflmnrsxy", c) != nullptr ? "az" : "a";
  }
  uint32_t kod = 0;
  if (Kodpont(ertek, i, kod) == 0) return "";
  if (EkezetesMaganhangzo(kod)) return "az";
  // Other Latin letters with accents are consonants here (č, ş, ñ, ...);
  // letters of other scripts are left undecided.
  return kod >= 0xC0 && kod < 0x250 && kod != 0xD7 && kod != 0xF7 ? "a" : "";
}

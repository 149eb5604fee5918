#include "szavak/utf8.h"

#include <cstdio>

size_t Kodpont(const std::string& s, size_t i, uint32_t& kod) {
  const auto b = [&](size_t j) { return static_cast<unsigned char>(s[j]); };
  const unsigned char c = b(i);
  size_t db;
  uint32_t min;
  if (c < 0x80) {
    kod = c;
    return 1;
  } else if (c >= 0xC2 && c <= 0xDF) {
    db = 2, kod = c & 0x1F, min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    db = 3, kod = c & 0x0F, min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    db = 4, kod = c & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + db > s.size()) return 0;
  for (size_t j = 1; j < db; ++j) {
    if ((b(i + j) & 0xC0) != 0x80) return 0;
    kod = kod << 6 | (b(i + j) & 0x3F);
  }
  if (kod < min || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return 0;
  return db;
}

bool Ervenyes(const std::string& s) {
  bool jo = true;
  Karakterenkent(s, [&](uint32_t, const std::string& bajtok) { jo = jo && !bajtok.empty(); });
  return jo;
}

std::string Utf8(uint32_t kod) {
  std::string s;
  if (kod < 0x80) {
    s += static_cast<char>(kod);
  } else if (kod < 0x800) {
    s += static_cast<char>(0xC0 | kod >> 6);
    s += static_cast<char>(0x80 | (kod & 0x3F));
  } else if (kod < 0x10000) {
    s += static_cast<char>(0xE0 | kod >> 12);
    s += static_cast<char>(0x80 | (kod >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (kod & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | kod >> 18);
    s += static_cast<char>(0x80 | (kod >> 12 & 0x3F));
    s += static_cast<char>(0x80 | (kod >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (kod & 0x3F));
  }
  return s;
}

std::string HexJel(uint32_t bajt) {
  char s[8];
  std::snprintf(s, sizeof s, "<%02X>", static_cast<unsigned>(bajt));
  return s;
}

std::string Kep(uint32_t kod) { return Utf8(kod == 0x7F ? 0x2421 : 0x2400 + kod); }

std::string Lathato(const std::string& bajtok) {
  std::string s;
  Karakterenkent(bajtok, [&](uint32_t kod, const std::string& b) {
    s += b.empty() ? HexJel(kod) : Vezerlo(kod) ? Kep(kod) : b;
  });
  return s;
}

std::string Vedett(const std::string& s) {
  std::string ki;
  for (char c : s) {
    switch (c) {
      case '&': ki += "&amp;"; break;
      case '<': ki += "&lt;"; break;
      case '>': ki += "&gt;"; break;
      case '"': ki += "&quot;"; break;
      case '\'': ki += "&#39;"; break;
      default: ki += c;
    }
  }
  return ki;
}

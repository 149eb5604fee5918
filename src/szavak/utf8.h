// Reading names as UTF-8 where they are, for the formats that need text.
#ifndef LOSSLESS_SZAVAK_UTF8_H_
#define LOSSLESS_SZAVAK_UTF8_H_

#include <cstddef>
#include <cstdint>
#include <string>

// The length of the well-formed UTF-8 sequence at s[i] and its code point,
// or 0 when the byte there starts none.
size_t Kodpont(const std::string& s, size_t i, uint32_t& kod);

// Calls f(code point, its bytes) for each character of s, and f(byte, "")
// for each byte that is not part of well-formed UTF-8.
template <typename Fn>
void Karakterenkent(const std::string& s, Fn f) {
  for (size_t i = 0; i < s.size();) {
    uint32_t kod = 0;
    const size_t db = Kodpont(s, i, kod);
    if (db == 0) {
      f(static_cast<uint32_t>(static_cast<unsigned char>(s[i])), std::string());
      ++i;
    } else {
      f(kod, s.substr(i, db));
      i += db;
    }
  }
}

// Whether every byte of s is part of well-formed UTF-8.
bool Ervenyes(const std::string& s);

// The code point as UTF-8.
std::string Utf8(uint32_t kod);

// A byte that is not part of well-formed UTF-8, as text shows it: <0D>.
std::string HexJel(uint32_t bajt);

// A control character shows as its picture (U+2400 onwards), so that a
// carriage return in a name can be seen.
inline bool Vezerlo(uint32_t kod) { return kod < 0x20 || kod == 0x7F; }
std::string Kep(uint32_t kod);

// The bytes as text shows them on a terminal: control characters as their
// pictures, bytes outside UTF-8 as HexJel.
std::string Lathato(const std::string& bajtok);

// Text made safe inside HTML and XML, in elements and in quoted attributes.
std::string Vedett(const std::string& s);

#endif  // LOSSLESS_SZAVAK_UTF8_H_

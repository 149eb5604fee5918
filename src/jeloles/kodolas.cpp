// The file as lines of text, whichever way an editor saved it: UTF-8 with
// or without its byte order mark, UTF-16 after its mark (Notepad's
// "Unicode"), lines ended by CRLF, LF or a carriage return alone (old Mac
// editors), accents composed, a tab or a no-break space pasted from a word
// processor a blank. Bytes in a code page (Windows-1250, Latin-1) are not
// guessed at: a wrong guess would merge names.
#include "jeloles/kodolas.h"

#include "szavak/utf8.h"

std::string Osszevont(const std::string& s);

namespace {

// UTF-16 after its byte order mark as UTF-8; false for an odd byte or a
// surrogate without its pair, with the line it stands on.
bool Utf16(const std::string& b, std::string& ki, int32_t& hibasor) {
  const bool kicsi = static_cast<unsigned char>(b[0]) == 0xFF;
  const auto egyseg = [&](size_t i) {
    const uint32_t x = static_cast<unsigned char>(b[i]), y = static_cast<unsigned char>(b[i + 1]);
    return kicsi ? x | y << 8 : x << 8 | y;
  };
  hibasor = 1;
  for (size_t i = 2; i < b.size(); i += 2) {
    if (i + 1 >= b.size()) return false;
    uint32_t kod = egyseg(i);
    if (kod >= 0xDC00 && kod <= 0xDFFF) return false;
    if (kod >= 0xD800 && kod <= 0xDBFF) {
      if (i + 3 >= b.size()) return false;
      const uint32_t masik = egyseg(i + 2);
      if (masik < 0xDC00 || masik > 0xDFFF) return false;
      kod = 0x10000 + ((kod - 0xD800) << 10) + (masik - 0xDC00);
      i += 2;
    }
    if (kod == 0) return false;
    if (kod == '\n') ++hibasor;
    ki += Utf8(kod);
  }
  return true;
}

bool Ures(uint32_t kod) { return kod == '\t' || kod == 0xA0 || kod == 0x2007 || kod == 0x202F; }

}  // namespace

bool Szovegge(const std::string& bajtok, std::vector<tipSzovegSor>& sorok, bool& utf16,
              int32_t& hibasor) {
  std::string szoveg;
  utf16 = bajtok.size() >= 2 && ((static_cast<unsigned char>(bajtok[0]) == 0xFF &&
                                  static_cast<unsigned char>(bajtok[1]) == 0xFE) ||
                                 (static_cast<unsigned char>(bajtok[0]) == 0xFE &&
                                  static_cast<unsigned char>(bajtok[1]) == 0xFF));
  if (utf16) {
    if (!Utf16(bajtok, szoveg, hibasor)) return false;
  } else {
    szoveg = bajtok.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bajtok.substr(3) : bajtok;
    hibasor = 1;
    for (size_t i = 0; i < szoveg.size();) {
      uint32_t kod = 0;
      const size_t db = Kodpont(szoveg, i, kod);
      if (db == 0 || kod == 0) return false;
      if (kod == '\n') ++hibasor;
      i += db;
    }
  }
  for (size_t p = 0; p < szoveg.size();) {
    size_t vege = szoveg.find_first_of("\r\n", p);
    if (vege == std::string::npos) vege = szoveg.size();
    tipSzovegSor sor;
    sor.irva = szoveg.substr(p, vege - p);
    p = vege;
    if (p < szoveg.size() && szoveg[p] == '\r') {
      ++p;
      sor.crvege = p >= szoveg.size() || szoveg[p] != '\n';
    }
    if (p < szoveg.size() && szoveg[p] == '\n' && !sor.crvege) ++p;
    const std::string osszevont = Osszevont(sor.irva);
    sor.osszevonva = osszevont != sor.irva;
    Karakterenkent(osszevont, [&](uint32_t kod, const std::string& b) {
      sor.szoveg += Ures(kod) ? std::string(" ") : b;
    });
    sorok.push_back(std::move(sor));
  }
  return true;
}

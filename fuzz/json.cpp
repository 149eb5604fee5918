// A recursive-descent reader kept apart from the programs' own JSON writer,
// so that a fault in one is not repeated in the other.
#include "json.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <regex>

#include "szavak/utf8.h"

using F = tipJson::tipFajta;

const tipJson* tipJson::Tag(const std::string& nev) const {
  for (const auto& [k, v] : tagok)
    if (k == nev) return &v;
  return nullptr;
}

namespace {

// Deeper nesting than this is refused rather than risk the stack.
constexpr int kMelyseg = 200;

struct tipOlvaso {
  const std::string& s;
  size_t i = 0;
  std::string hiba;

  bool Hiba(const std::string& miert) {
    if (hiba.empty()) hiba = "byte " + std::to_string(i) + ": " + miert;
    return false;
  }
  void Ures() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  }
  bool Szo(const char* szo) {
    const std::string w = szo;
    if (s.compare(i, w.size(), w) != 0) return Hiba("expected " + w);
    i += w.size();
    return true;
  }
  bool Hex4(uint32_t& kod) {
    if (i + 4 > s.size()) return Hiba("short \\u escape");
    kod = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = s[i++];
      const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (d < 0) return Hiba("bad \\u escape");
      kod = kod * 16 + static_cast<uint32_t>(d);
    }
    return true;
  }
  bool Szoveg(std::string& ki) {
    ++i;  // the opening quote
    for (;;) {
      if (i >= s.size()) return Hiba("unterminated string");
      const unsigned char c = static_cast<unsigned char>(s[i]);
      if (c == '"') {
        ++i;
        return true;
      }
      if (c < 0x20) return Hiba("control character in a string");
      if (c == '\\') {
        if (++i >= s.size()) return Hiba("unterminated escape");
        const char e = s[i++];
        switch (e) {
          case '"': ki += '"'; break;
          case '\\': ki += '\\'; break;
          case '/': ki += '/'; break;
          case 'b': ki += '\b'; break;
          case 'f': ki += '\f'; break;
          case 'n': ki += '\n'; break;
          case 'r': ki += '\r'; break;
          case 't': ki += '\t'; break;
          case 'u': {
            uint32_t kod = 0;
            if (!Hex4(kod)) return false;
            if (kod >= 0xDC00 && kod <= 0xDFFF) return Hiba("lone low surrogate");
            if (kod >= 0xD800 && kod <= 0xDBFF) {
              uint32_t also = 0;
              if (s.compare(i, 2, "\\u") != 0) return Hiba("lone high surrogate");
              i += 2;
              if (!Hex4(also)) return false;
              if (also < 0xDC00 || also > 0xDFFF) return Hiba("lone high surrogate");
              kod = 0x10000 + ((kod - 0xD800) << 10) + (also - 0xDC00);
            }
            ki += Utf8(kod);
            break;
          }
          default: return Hiba("bad escape");
        }
        continue;
      }
      uint32_t kod = 0;
      const size_t db = Kodpont(s, i, kod);
      if (db == 0) return Hiba("not UTF-8");
      ki.append(s, i, db);
      i += db;
    }
  }
  bool Szam(tipJson& ki) {
    const size_t eleje = i;
    const auto jegyek = [&] {
      const size_t e = i;
      while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
      return i > e;
    };
    if (i < s.size() && s[i] == '-') ++i;
    if (i < s.size() && s[i] == '0') {
      ++i;
    } else if (!jegyek()) {
      return Hiba("bad number");
    }
    ki.egesz = true;
    if (i < s.size() && s[i] == '.') {
      ++i;
      ki.egesz = false;
      if (!jegyek()) return Hiba("bad fraction");
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
      ++i;
      ki.egesz = false;
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
      if (!jegyek()) return Hiba("bad exponent");
    }
    ki.fajta = F::kSzam;
    ki.szam = std::strtod(s.substr(eleje, i - eleje).c_str(), nullptr);
    return true;
  }
  bool Ertek(tipJson& ki, int mely) {
    if (mely > kMelyseg) return Hiba("nested too deep");
    Ures();
    if (i >= s.size()) return Hiba("expected a value");
    switch (s[i]) {
      case 'n': ki.fajta = F::kNull; return Szo("null");
      case 't': ki.fajta = F::kLogikai; ki.logikai = true; return Szo("true");
      case 'f': ki.fajta = F::kLogikai; return Szo("false");
      case '"': ki.fajta = F::kSzoveg; return Szoveg(ki.szoveg);
      case '[': {
        ki.fajta = F::kTomb;
        ++i;
        Ures();
        if (i < s.size() && s[i] == ']') return ++i, true;
        for (;;) {
          ki.elemek.emplace_back();
          if (!Ertek(ki.elemek.back(), mely + 1)) return false;
          Ures();
          if (i < s.size() && s[i] == ']') return ++i, true;
          if (i >= s.size() || s[i] != ',') return Hiba("expected , or ]");
          ++i;
        }
      }
      case '{': {
        ki.fajta = F::kObjektum;
        ++i;
        Ures();
        if (i < s.size() && s[i] == '}') return ++i, true;
        for (;;) {
          Ures();
          if (i >= s.size() || s[i] != '"') return Hiba("expected a key");
          std::string kulcs;
          if (!Szoveg(kulcs)) return false;
          if (ki.Tag(kulcs) != nullptr) return Hiba("key given twice: " + kulcs);
          Ures();
          if (i >= s.size() || s[i] != ':') return Hiba("expected :");
          ++i;
          ki.tagok.emplace_back(kulcs, tipJson{});
          if (!Ertek(ki.tagok.back().second, mely + 1)) return false;
          Ures();
          if (i < s.size() && s[i] == '}') return ++i, true;
          if (i >= s.size() || s[i] != ',') return Hiba("expected , or }");
          ++i;
        }
      }
      default:
        if (s[i] == '-' || (s[i] >= '0' && s[i] <= '9')) return Szam(ki);
        return Hiba("expected a value");
    }
  }
};

bool Egyenlo(const tipJson& a, const tipJson& b) {
  if (a.fajta != b.fajta) return false;
  switch (a.fajta) {
    case F::kNull: return true;
    case F::kLogikai: return a.logikai == b.logikai;
    case F::kSzam: return a.szam == b.szam;
    case F::kSzoveg: return a.szoveg == b.szoveg;
    case F::kTomb:
      if (a.elemek.size() != b.elemek.size()) return false;
      for (size_t k = 0; k < a.elemek.size(); ++k)
        if (!Egyenlo(a.elemek[k], b.elemek[k])) return false;
      return true;
    case F::kObjektum:
      if (a.tagok.size() != b.tagok.size()) return false;
      for (const auto& [k, v] : a.tagok) {
        const tipJson* w = b.Tag(k);
        if (w == nullptr || !Egyenlo(v, *w)) return false;
      }
      return true;
  }
  return false;
}

bool Tipusu(const std::string& tipus, const tipJson& v) {
  if (tipus == "null") return v.fajta == F::kNull;
  if (tipus == "boolean") return v.fajta == F::kLogikai;
  if (tipus == "number") return v.fajta == F::kSzam;
  if (tipus == "integer") return v.fajta == F::kSzam && v.szam == std::floor(v.szam);
  if (tipus == "string") return v.fajta == F::kSzoveg;
  if (tipus == "array") return v.fajta == F::kTomb;
  if (tipus == "object") return v.fajta == F::kObjektum;
  return false;
}

const std::regex& Minta(const std::string& minta) {
  static std::map<std::string, std::regex> mintak;
  auto it = mintak.find(minta);
  if (it == mintak.end()) it = mintak.emplace(minta, std::regex(minta, std::regex::ECMAScript)).first;
  return it->second;
}

}  // namespace

bool JsonOlvas(const std::string& s, tipJson& ki, std::string& hiba) {
  tipOlvaso o{s, 0, ""};
  ki = tipJson{};
  bool jo = o.Ertek(ki, 0);
  o.Ures();
  if (jo && o.i != s.size()) jo = o.Hiba("more after the value");
  hiba = o.hiba;
  return jo;
}

bool SemaSzerint(const tipJson& gyoker, const tipJson& sema, const tipJson& ertek, std::string& hiba) {
  const auto nem = [&](const std::string& miert) {
    hiba = miert;
    return false;
  };
  if (sema.fajta == F::kLogikai) return sema.logikai || nem("false schema");
  if (sema.fajta != F::kObjektum) return nem("a schema that is not an object");
  for (const auto& [kulcs, sv] : sema.tagok) {
    if (kulcs == "$schema" || kulcs == "$defs" || kulcs == "title" || kulcs == "description" ||
        kulcs == "then" || kulcs == "else")
      continue;
    if (kulcs == "$ref") {
      const std::string elo = "#/$defs/";
      const tipJson* defs = gyoker.Tag("$defs");
      const tipJson* cel = sv.szoveg.rfind(elo, 0) == 0 && defs != nullptr
                               ? defs->Tag(sv.szoveg.substr(elo.size())) : nullptr;
      if (cel == nullptr) return nem("unknown reference " + sv.szoveg);
      if (!SemaSzerint(gyoker, *cel, ertek, hiba)) return false;
    } else if (kulcs == "type") {
      bool van = false;
      if (sv.fajta == F::kSzoveg) van = Tipusu(sv.szoveg, ertek);
      for (const tipJson& t : sv.elemek) van = van || Tipusu(t.szoveg, ertek);
      if (!van) return nem("not of the type");
    } else if (kulcs == "enum") {
      bool van = false;
      for (const tipJson& e : sv.elemek) van = van || Egyenlo(e, ertek);
      if (!van) return nem("not one of the enum");
    } else if (kulcs == "const") {
      if (!Egyenlo(sv, ertek)) return nem("not the const");
    } else if (kulcs == "minimum") {
      if (ertek.fajta == F::kSzam && ertek.szam < sv.szam) return nem("below the minimum");
    } else if (kulcs == "minItems" || kulcs == "maxItems") {
      const double db = static_cast<double>(ertek.elemek.size());
      if (ertek.fajta == F::kTomb && (kulcs == "minItems" ? db < sv.szam : db > sv.szam))
        return nem(kulcs + " broken");
    } else if (kulcs == "pattern") {
      if (ertek.fajta == F::kSzoveg && !std::regex_search(ertek.szoveg, Minta(sv.szoveg)))
        return nem("does not match " + sv.szoveg);
    } else if (kulcs == "required") {
      for (const tipJson& r : sv.elemek)
        if (ertek.fajta == F::kObjektum && ertek.Tag(r.szoveg) == nullptr)
          return nem("lacks " + r.szoveg);
    } else if (kulcs == "properties" || kulcs == "additionalProperties") {
      if (ertek.fajta != F::kObjektum) continue;
      const tipJson* tul = sema.Tag("properties");
      const tipJson* tobbi = sema.Tag("additionalProperties");
      for (const auto& [k, v] : ertek.tagok) {
        const tipJson* al = tul != nullptr ? tul->Tag(k) : nullptr;
        if (kulcs == "properties" && al != nullptr && !SemaSzerint(gyoker, *al, v, hiba))
          return nem(k + ": " + hiba);
        if (kulcs == "additionalProperties" && al == nullptr && tobbi != nullptr &&
            !SemaSzerint(gyoker, *tobbi, v, hiba))
          return nem(k + ": not allowed here");
      }
    } else if (kulcs == "items") {
      for (size_t k = 0; k < ertek.elemek.size(); ++k)
        if (!SemaSzerint(gyoker, sv, ertek.elemek[k], hiba))
          return nem("[" + std::to_string(k) + "]: " + hiba);
    } else if (kulcs == "not") {
      std::string miert;
      if (SemaSzerint(gyoker, sv, ertek, miert)) return nem("matches what it must not");
    } else if (kulcs == "if") {
      std::string miert;
      const tipJson* ag = sema.Tag(SemaSzerint(gyoker, sv, ertek, miert) ? "then" : "else");
      if (ag != nullptr && !SemaSzerint(gyoker, *ag, ertek, hiba)) return false;
    } else if (kulcs == "allOf" || kulcs == "oneOf" || kulcs == "anyOf") {
      size_t jo = 0;
      std::string miert;
      for (const tipJson& al : sv.elemek) {
        if (SemaSzerint(gyoker, al, ertek, miert)) {
          ++jo;
        } else if (kulcs == "allOf") {
          return nem(miert);
        }
      }
      if (kulcs == "oneOf" && jo != 1) return nem("oneOf matched " + std::to_string(jo));
      if (kulcs == "anyOf" && jo == 0) return nem("anyOf matched none: " + miert);
    } else {
      return nem("unknown keyword " + kulcs);
    }
  }
  return true;
}

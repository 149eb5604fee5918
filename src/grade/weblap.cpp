#include "grade/weblap.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::string Kisbetus(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

void Utf8(uint32_t u, std::string& ki) {
  if (u < 0x80) {
    ki += static_cast<char>(u);
  } else if (u < 0x800) {
    ki += static_cast<char>(0xC0 | (u >> 6));
    ki += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    ki += static_cast<char>(0xE0 | (u >> 12));
    ki += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    ki += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    ki += static_cast<char>(0xF0 | (u >> 18));
    ki += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    ki += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    ki += static_cast<char>(0x80 | (u & 0x3F));
  }
}

// The character reference at t[i], '&', decoded into `ki`; the place after
// it, or i + 1 with the '&' kept where it is none this reader knows.
size_t Hivatkozas(const std::string& t, size_t i, std::string& ki) {
  const size_t vege = t.find(';', i);
  if (vege == std::string::npos || vege - i > 20) {
    ki += '&';
    return i + 1;
  }
  const std::string nev = t.substr(i + 1, vege - i - 1);
  static const std::vector<std::pair<std::string, uint32_t>> nevek = {
      {"amp", '&'},     {"lt", '<'},       {"gt", '>'},       {"quot", '"'},      {"apos", '\''},
      {"nbsp", ' '},    {"rarr", 0x2192},  {"rArr", 0x21D2},  {"twoheadrightarrow", 0x21A0}};
  uint32_t u = 0;
  if (nev.size() > 1 && nev[0] == '#') {
    const bool hex = nev[1] == 'x' || nev[1] == 'X';
    const std::string szam = nev.substr(hex ? 2 : 1);
    char* hol = nullptr;
    const unsigned long v = szam.empty() ? 0 : std::strtoul(szam.c_str(), &hol, hex ? 16 : 10);
    if (szam.empty() || *hol != '\0' || v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
      ki += '&';
      return i + 1;
    }
    u = static_cast<uint32_t>(v == 0xA0 ? ' ' : v);
  } else {
    for (const auto& [n, kod] : nevek)
      if (n == nev) u = kod;
    if (u == 0) {
      ki += '&';
      return i + 1;
    }
  }
  Utf8(u, ki);
  return vege + 1;
}

// A line ended, once: the page's empty paragraphs and the line ends of its
// source between them make no empty lines, which would read as the end of
// the schemes.
void Sorveg(std::string& ki) {
  while (!ki.empty() && (ki.back() == ' ' || ki.back() == '\t' || ki.back() == '\r')) ki.pop_back();
  if (!ki.empty() && ki.back() != '\n') ki += '\n';
}

bool Sortoro(const std::string& nev) {
  static const std::vector<std::string> nevek = {"p",  "div", "li", "tr", "br", "h1", "h2", "h3", "h4",
                                                 "h5", "h6",  "ul", "ol", "table", "pre", "blockquote"};
  for (const std::string& n : nevek)
    if (n == nev) return true;
  return false;
}

}  // namespace

bool Weblap(const std::string& tartalom) {
  size_t i = tartalom.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (i < tartalom.size() && (tartalom[i] == ' ' || tartalom[i] == '\t' || tartalom[i] == '\r' ||
                                 tartalom[i] == '\n' || tartalom[i] == '\f'))
    ++i;
  const std::string eleje = Kisbetus(tartalom.substr(i, 14));
  return eleje == "<!doctype html" ||
         (eleje.rfind("<html", 0) == 0 && (eleje.size() == 5 || eleje[5] == '>' || eleje[5] == ' '));
}

std::string WeblapSzoveg(const std::string& t) {
  const std::string kis = Kisbetus(t);
  std::string ki;
  for (size_t i = t.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0; i < t.size();) {
    if (t.compare(i, 4, "<!--") == 0) {
      const size_t vege = t.find("-->", i + 4);
      i = vege == std::string::npos ? t.size() : vege + 3;
    } else if (t[i] == '<') {
      const size_t vege = t.find('>', i);
      if (vege == std::string::npos) break;
      const std::string cimke = kis.substr(i + 1, vege - i - 1);
      const bool zaro = !cimke.empty() && cimke[0] == '/';
      const size_t hossz = cimke.find_first_of(" \t\r\n/", zaro ? 1 : 0);
      const std::string nev = cimke.substr(zaro ? 1 : 0, hossz == std::string::npos ? std::string::npos
                                                                                    : hossz - (zaro ? 1 : 0));
      i = vege + 1;
      if (!zaro && (nev == "head" || nev == "title" || nev == "script" || nev == "style")) {
        // Up to its end tag, whatever it holds.
        const size_t zar = kis.find("</" + nev, i);
        const size_t utana = zar == std::string::npos ? std::string::npos : t.find('>', zar);
        i = utana == std::string::npos ? t.size() : utana + 1;
      } else if (Sortoro(nev)) {
        Sorveg(ki);
      }
    } else if (t[i] == '&') {
      i = Hivatkozas(t, i, ki);
    } else if (t[i] == '\n') {
      Sorveg(ki);
      ++i;
    } else if (t.compare(i, 2, "\xC2\xA0") == 0) {
      ki += ' ';
      i += 2;
    } else {
      ki += t[i++];
    }
  }
  Sorveg(ki);
  return ki;
}

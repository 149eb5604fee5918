// Text for a terminal and Markdown.
#include <algorithm>

#include "explain/forma.h"
#include "szavak/szotar.h"
#include "szavak/utf8.h"

namespace {

// Width on a terminal: UTF-8 continuation bytes take no column.
size_t Szelesseg(const std::string& s) {
  return static_cast<size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

class tipSzoveg : public tipIro {
 public:
  explicit tipSzoveg(std::ostream& ki) : ki_(ki) {}
  void Cim(const std::string& szoveg) override {
    ki_ << (elso_ ? "" : "\n") << szoveg << '\n' << std::string(Szelesseg(szoveg), '-') << '\n';
    elso_ = false;
  }
  void Bekezdes(const std::string& szoveg) override { ki_ << szoveg << '\n'; }
  void Pontok(const std::vector<std::string>& pontok) override {
    for (const std::string& p : pontok) ki_ << "  - " << p << '\n';
  }
  void Fa(const std::vector<std::pair<int32_t, std::string>>& pontok) override {
    for (const auto& [mely, p] : pontok)
      ki_ << std::string(2 + 2 * static_cast<size_t>(mely), ' ') << "- " << p << '\n';
  }
  void Fajl(const std::vector<std::string>& sorok) override {
    for (const std::string& s : sorok) ki_ << (s.empty() ? "" : "    " + Lathato(s)) << '\n';
  }
  // Each column as wide as its widest cell: the rows are made twice, once
  // to measure them and once to write them.
  void Tabla(const tipTablazat& t) override {
    std::vector<size_t> szeles(t.fejlec.size(), 0);
    for (size_t c = 0; c < t.fejlec.size(); ++c) szeles[c] = Szelesseg(t.fejlec[c]);
    std::vector<tipCella> cellak;
    for (size_t i = 0; i < t.db; ++i) {
      t.sor(i, cellak);
      for (size_t c = 0; c < cellak.size(); ++c)
        szeles[c] = std::max(szeles[c], Szelesseg(cellak[c].szoveg) + (cellak[c].jelolt ? 1 : 0));
    }
    std::string s;
    const auto ir = [&](size_t c, const std::string& szoveg, bool jelolt) {
      s += szoveg;
      if (jelolt) s += '*';
      s.append(szeles[c] - Szelesseg(szoveg) - (jelolt ? 1 : 0) + 2, ' ');
    };
    const auto zar = [&] {
      s.erase(s.find_last_not_of(' ') + 1);
      ki_ << s << '\n';
    };
    s = "  ";
    for (size_t c = 0; c < t.fejlec.size(); ++c) ir(c, t.fejlec[c], false);
    zar();
    for (size_t i = 0; i < t.db; ++i) {
      t.sor(i, cellak);
      s = "  ";
      for (size_t c = 0; c < cellak.size(); ++c) ir(c, cellak[c].szoveg, cellak[c].jelolt);
      zar();
    }
  }
  std::string Nev(const std::string& bajtok) override {
    return bajtok.empty() ? Szo(tipSzo::kUresNev) : Lathato(bajtok);
  }
  std::string Szimb(int32_t ertek, int32_t oszlop) override { return Jel(ertek, oszlop); }
  std::string Jeloles(bool valtozott) override {
    return Szo(valtozott ? tipSzo::kJelSzoveg : tipSzo::kHianySzoveg);
  }

 private:
  std::ostream& ki_;
  bool elso_ = true;
};

// Markdown that GitHub-flavoured renderers cannot break: a name has every
// character that could open an inline construct escaped, and the pipe, which a table row would
// split at before any escape is read, written as a character reference;
// blanks at a name's ends, which a table cell would trim, likewise.
class tipMarkdown : public tipIro {
 public:
  explicit tipMarkdown(std::ostream& ki) : ki_(ki) {}
  void Kezd() override { ki_ << "# " << Szo(tipSzo::kCim) << "\n\n"; }
  void Cim(const std::string& szoveg) override { ki_ << "## " << szoveg << "\n\n"; }
  void Bekezdes(const std::string& szoveg) override { ki_ << Kezdet(szoveg) << "\n\n"; }
  void Pontok(const std::vector<std::string>& pontok) override {
    for (const std::string& p : pontok) ki_ << "- " << Kezdet(p) << '\n';
    ki_ << '\n';
  }
  void Fa(const std::vector<std::pair<int32_t, std::string>>& pontok) override {
    for (const auto& [mely, p] : pontok)
      ki_ << std::string(2 * static_cast<size_t>(mely), ' ') << "- " << Kezdet(p) << '\n';
    ki_ << '\n';
  }
  // A fence of tildes longer than any run of them a line begins with.
  void Fajl(const std::vector<std::string>& sorok) override {
    size_t hossz = 3;
    for (const std::string& s : sorok)
      hossz = std::max(hossz, std::min(s.find_first_not_of('~'), s.size()) + 1);
    const std::string kerites(hossz, '~');
    ki_ << kerites << '\n';
    for (const std::string& s : sorok) ki_ << Lathato(s) << '\n';
    ki_ << kerites << "\n\n";
  }
  void Tabla(const tipTablazat& t) override {
    ki_ << '|';
    for (const std::string& f : t.fejlec) ki_ << ' ' << f << " |";
    ki_ << "\n|";
    for (size_t c = 0; c < t.fejlec.size(); ++c) ki_ << (c == 0 && t.cimkes ? " ---: |" : " --- |");
    ki_ << '\n';
    std::vector<tipCella> cellak;
    for (size_t i = 0; i < t.db; ++i) {
      t.sor(i, cellak);
      ki_ << '|';
      for (const tipCella& c : cellak) ki_ << ' ' << (c.jelolt ? "**" + c.szoveg + "**" : c.szoveg) << " |";
      ki_ << '\n';
    }
    ki_ << '\n';
  }
  std::string Nev(const std::string& bajtok) override {
    const std::string& nev = bajtok.empty() ? Szo(tipSzo::kUresNev) : bajtok;
    std::string s;
    size_t i = 0;
    Karakterenkent(nev, [&](uint32_t kod, const std::string& b) {
      const bool szel = i == 0 || i + b.size() == nev.size();
      i += b.empty() ? 1 : b.size();
      if (b.empty()) {
        s += "\\<" + HexJel(kod).substr(1, 2) + "\\>";
      } else if (kod == '|') {
        s += "&#124;";
      } else if (kod == ' ' && szel) {
        s += "&#32;";
      } else if (Vezerlo(kod)) {
        s += Kep(kod);
      } else if (kod < 0x80 && std::string("\\`*_[]<>!&~").find(static_cast<char>(kod)) !=
                                   std::string::npos) {
        s += '\\' + b;
      } else {
        s += b;
      }
    });
    return s;
  }
  // Escaped backticks show as backticks without opening a code span, where
  // the name's escapes would show.
  std::string Idez(const std::string& bajtok) override {
    return bajtok.empty() ? Nev(bajtok) : "\\`" + Nev(bajtok) + "\\`";
  }
  std::string Szimb(int32_t ertek, int32_t oszlop) override { return Jel(ertek, oszlop); }
  std::string Jeloles(bool valtozott) override {
    return Szo(valtozott ? tipSzo::kJelMarkdown : tipSzo::kHianyMarkdown);
  }

 private:
  // A paragraph or list item that begins with an ordinal ("3. sor") would
  // open an ordered list: its dot is escaped.
  static std::string Kezdet(const std::string& s) {
    const size_t jegyek = std::min(s.find_first_not_of("0123456789"), s.size());
    if (jegyek == 0 || jegyek > 9 || jegyek == s.size() || (s[jegyek] != '.' && s[jegyek] != ')') ||
        (jegyek + 1 < s.size() && s[jegyek + 1] != ' '))
      return s;
    return s.substr(0, jegyek) + '\\' + s.substr(jegyek);
  }

  std::ostream& ki_;
};

}  // namespace

std::unique_ptr<tipIro> SzovegIro(std::ostream& ki) { return std::make_unique<tipSzoveg>(ki); }
std::unique_ptr<tipIro> MarkdownIro(std::ostream& ki) { return std::make_unique<tipMarkdown>(ki); }

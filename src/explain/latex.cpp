// A LaTeX document for a projector: Latin Modern vector fonts, tables centred
// and set apart, wide tableaux in smaller type and split across the page. It
// compiles with pdflatex for Latin and Cyrillic names and with lualatex for
// any script.
#include <algorithm>
#include <cstdio>

#include "explain/forma.h"
#include "szavak/szotar.h"
#include "szavak/utf8.h"

namespace {

// The Cyrillic letters that T2A holds: pdflatex's utf8 input reads no other.
bool Cirill(uint32_t kod) {
  static constexpr uint32_t kSavok[][2] = {
      {0x400, 0x45F}, {0x490, 0x493}, {0x496, 0x49D}, {0x4A0, 0x4A5}, {0x4AA, 0x4AB},
      {0x4AE, 0x4B3}, {0x4B6, 0x4BB}, {0x4C0, 0x4C2}, {0x4D0, 0x4DF}, {0x4E2, 0x4E9},
      {0x4EC, 0x4F5}, {0x4F8, 0x4F9}};
  for (const auto& s : kSavok)
    if (kod >= s[0] && kod <= s[1]) return true;
  return false;
}
// Unicode's default-ignorable code points: a font draws them as nothing, so
// a name holding one would look like the name without it.
bool Lathatatlan(uint32_t kod) {
  static constexpr uint32_t kSavok[][2] = {
      {0xAD, 0xAD},       {0x34F, 0x34F},     {0x61C, 0x61C},     {0x115F, 0x1160},
      {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},
      {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
      {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8},   {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
      {0xE0000, 0xE0FFF}};
  for (const auto& s : kSavok)
    if (kod >= s[0] && kod <= s[1]) return true;
  return false;
}
// What the T1 encoding holds beyond ASCII.
bool Latin(uint32_t kod) { return kod >= 0xA0 && kod <= 0x17F && kod != 0xD7 && kod != 0xF7; }

// `jegy` is the least number of digits, filled up with zeros: with 4, code 0x9 gives 0009, while
// 0x1F600 keeps all five of its digits.
std::string Hex(uint32_t kod, int jegy) {
  char s[16];
  std::snprintf(s, sizeof s, "%0*X", jegy, static_cast<unsigned>(kod));
  return s;
}

// Plain words: the characters TeX gives a meaning escaped.
std::string Vedett(const std::string& szavak) {
  std::string s;
  for (char c : szavak) {
    switch (c) {
      // The empty braces end the command name; without them a following letter would join it and a
      // following space would be lost.
      case '\\': s += "\\textbackslash{}"; break;
      case '^': s += "\\textasciicircum{}"; break;
      case '~': s += "\\textasciitilde{}"; break;
      case '"': s += "\\textquotedbl{}"; break;
      case '{': case '}': case '$': case '&': case '#': case '_': case '%':
        s += '\\';
        s += c;
        break;
      // Braces around each one keep TeX from joining neighbours into another character, as it does
      // with two hyphens or two apostrophes.
      case '-': case '<': case '>': case '`': case '\'':
        s += std::string("{") + c + "}";
        break;
      default: s += c;
    }
  }
  return s;
}

// Under lualatex the names are set in Latin Modern Mono, and a character it
// lacks in the first of these fonts that has it, among those installed (a
// font missing from the list would stop the run). A character none of them
// has is drawn as its code point, as pdflatex draws every character outside
// its encodings: a name never loses a character without a sign.
constexpr const char* kLua = R"(  \usepackage{fontspec}
  \def\nevfontok{}
  \newcommand{\nevfont}[1]{\IfFontExistsTF{#1}{\edef\nevfontok{\nevfontok"#1:mode=node;",}}{}}
  \nevfont{DejaVu Sans Mono}\nevfont{FreeMono}\nevfont{DejaVu Sans}\nevfont{FreeSerif}%
  \nevfont{Noto Sans Mono CJK SC}\nevfont{Droid Sans Fallback}
  \directlua{luaotfload.add_fallback("nevek", {\nevfontok})}
  \setmonofont{Latin Modern Mono}[RawFeature={fallback=nevek}]
  \directlua{
    local fontok = {}
    function losslesskar(kod)
      local id = font.current()
      if not fontok[id] then
        local f = font.getfont(id) or {}
        fontok[id] = {f.characters or {}, f.fallback_lookup or {}}
      end
      return (fontok[id][1][kod] or fontok[id][2][kod]) and 1 or 0
    end}
  \newcommand{\kar}[2]{\ifnum\directlua{tex.write(losslesskar(0x#2))}=1 #1\else\fbox{\scriptsize U+#2}\fi}
  \newcommand{\cyr}{\kar}
)";

// At most this many columns of a tableau side by side; wider ones go on in
// a further block below, their rows numbered again.
constexpr size_t kBlokk = 14;

class tipLatex : public tipIro {
 public:
  tipLatex(std::ostream& ki, bool cirill) : ki_(ki), cirill_(cirill) {}
  void Kezd() override {
    ki_ << "% " << Szo(tipSzo::kTexMegjegyzes) << "\n"
        << "\\documentclass[a4paper]{article}\n"
           "\\usepackage[margin=2cm]{geometry}\n"
           "\\ifdefined\\directlua\n"
        << kLua <<
           "\\else\n"
        << (cirill_ ? "  \\usepackage[T2A,T1]{fontenc}\n" : "  \\usepackage[T1]{fontenc}\n")
        << "  \\usepackage[utf8]{inputenc}\n"
           "  \\usepackage{lmodern}\n"
           "  \\newcommand{\\kar}[2]{\\fbox{\\scriptsize U+#2}}\n"
        << (cirill_ ? "  \\newcommand{\\cyr}[2]{{\\fontencoding{T2A}\\fontfamily{cmtt}\\selectfont #1}}\n"
                    : "")
        << "\\fi\n"
        // Hungarian typesetting puts no wider space after a sentence's full
        // stop, which would also follow every ordinal ("2. menet").
        << (nyelv == tipNyelv::kMagyar ? "\\frenchspacing\n" : "")
        << "\\setlength{\\parindent}{0pt}\n"
           "\\setlength{\\parskip}{0.6ex}\n"
           "\\begin{document}\n\\section*{"
        << Vedett(Szo(tipSzo::kCim)) << "}\n";
  }
  void Zar() override { ki_ << "\\end{document}\n"; }
  void Cim(const std::string& szoveg) override { ki_ << "\n\\subsection*{" << szoveg << "}\n"; }
  void Bekezdes(const std::string& szoveg) override { ki_ << "\n" << szoveg << "\n"; }
  // A list without items does not compile.
  void Pontok(const std::vector<std::string>& pontok) override {
    if (pontok.empty()) return;
    ki_ << "\\begin{itemize}\n";
    for (const std::string& p : pontok) ki_ << "\\item " << p << '\n';
    ki_ << "\\end{itemize}\n";
  }
  // Nested by margins rather than by itemize, which LaTeX nests four deep
  // at most.
  void Fa(const std::vector<std::pair<int32_t, std::string>>& pontok) override {
    ki_ << "\n";
    for (const auto& [mely, p] : pontok)
      ki_ << "{\\leftskip=" << 1.5 * (mely + 1) << "em\\noindent\\llap{\\textbullet\\ }" << p
          << "\\par}\n";
  }
  void Fajl(const std::vector<std::string>& sorok) override {
    ki_ << "\\begin{quote}\n";
    for (size_t i = 0; i < sorok.size(); ++i)
      ki_ << (sorok[i].empty() ? "\\mbox{}" : Nev(sorok[i])) << (i + 1 < sorok.size() ? "\\\\\n" : "\n");
    ki_ << "\\end{quote}\n";
  }
  void Tabla(const tipTablazat& t) override {
    const size_t cimke = t.cimkes ? 1 : 0, oszlopok = t.fejlec.size() - cimke;
    const size_t blokkok = std::max<size_t>(1, (oszlopok + kBlokk - 1) / kBlokk);
    const size_t blokk = std::max<size_t>(1, (oszlopok + blokkok - 1) / blokkok);
    const char* meret = oszlopok > 10 ? "\\scriptsize" : oszlopok > 6 ? "\\small" : "";
    // Each block of columns goes over every row, so the rows are made once.
    std::vector<std::vector<tipCella>> sorok(t.db);
    for (size_t i = 0; i < t.db; ++i) t.sor(i, sorok[i]);
    ki_ << "\n\\begin{center}" << meret << "\n";
    for (size_t eleje = cimke; eleje < t.fejlec.size(); eleje += blokk) {
      const size_t vege = std::min(t.fejlec.size(), eleje + blokk);
      if (eleje > cimke) ki_ << "\\par\\medskip\n";
      ki_ << "\\begin{tabular}{" << (t.cimkes ? "r|" : "") << std::string(vege - eleje, 'c')
          << "}\n";
      const auto sor = [&](const auto& cellak, const auto& mutat) {
        for (size_t c = 0; c < cimke; ++c) ki_ << mutat(cellak[c]) << " & ";
        for (size_t c = eleje; c < vege; ++c) ki_ << (c > eleje ? " & " : "") << mutat(cellak[c]);
        ki_ << " \\\\\n";
      };
      sor(t.fejlec, [](const std::string& s) { return s; });
      ki_ << "\\hline\n";
      for (const auto& cellak : sorok) sor(cellak, Cella);
      ki_ << "\\end{tabular}\n";
    }
    ki_ << "\\end{center}\n";
  }
  std::string Idez(const std::string& bajtok) override {
    return bajtok.empty() ? Nev(bajtok) : "`" + Nev(bajtok) + "'";
  }
  std::string Nev(const std::string& bajtok) override {
    if (bajtok.empty()) return Vedett(Szo(tipSzo::kUresNev));
    std::string s = "\\texttt{";
    Karakterenkent(bajtok, [&](uint32_t kod, const std::string& b) {
      if (b.empty()) {
        s += "\\fbox{\\scriptsize\\textbackslash x" + Hex(kod, 2) + "}";
      } else if (kod < 0x20 || kod == 0x7F) {
        s += "\\fbox{\\scriptsize\\textasciicircum " + Vedett(std::string(1, static_cast<char>(kod ^ 0x40))) +
             "}";
      } else if (kod == ' ') {
        s += "\\ ";
      } else if (kod < 0x80) {
        s += Vedett(b);
      } else if (Lathatatlan(kod)) {
        s += "\\fbox{\\scriptsize U+" + Hex(kod, 4) + "}";
      } else if (Latin(kod)) {
        s += b;
      } else if (Cirill(kod)) {
        s += "\\cyr{" + b + "}{" + Hex(kod, 4) + "}";
      } else {
        s += "\\kar{" + b + "}{" + Hex(kod, 4) + "}";
      }
    });
    return s + "}";
  }
  std::string Szoveg(const std::string& szavak) override { return Vedett(szavak); }
  std::string Szimb(int32_t ertek, int32_t oszlop) override {
    return ertek == 0 ? "$a_{" + std::to_string(oszlop) + "}$"
                      : "$b_{" + std::to_string(ertek) + "." + std::to_string(oszlop) + "}$";
  }
  std::string Jeloles(bool valtozott) override {
    return Vedett(Szo(valtozott ? tipSzo::kJelLatex : tipSzo::kHianyLatex));
  }
  std::string Kotojel() override { return "--"; }
  std::string Halmaz(const std::vector<std::string>& elemek) override {
    std::string s = "\\{";
    for (size_t i = 0; i < elemek.size(); ++i) s += (i == 0 ? "" : ", ") + elemek[i];
    return s + "\\}";
  }
  std::string Metszet() override { return "$\\cap$"; }
  std::string Minusz() override { return "$-$"; }
  std::string Nyil() override { return "$\\rightarrow$"; }
  // \twoheadrightarrow without amssymb, which the document does not load.
  std::string TobbNyil() override { return "$\\rightarrow\\mathrel{\\mkern-14mu}\\rightarrow$"; }
  std::string LezartJel() override { return "$^{+}$"; }
  std::string Kozte(const std::string& jel) override { return "~" + jel + "~"; }

 private:
  static std::string Cella(const tipCella& c) {
    return c.jelolt ? "\\underline{" + c.szoveg + "}" : c.szoveg;
  }
  std::ostream& ki_;
  bool cirill_;
};

}  // namespace

std::unique_ptr<tipIro> LatexIro(std::ostream& ki, const tipFeladat& f) {
  bool cirill = false;
  const auto nez = [&](const std::string& s) {
    Karakterenkent(s, [&](uint32_t kod, const std::string& b) {
      cirill = cirill || (!b.empty() && Cirill(kod));
    });
  };
  for (const std::string& nev : f.nevek) nez(nev);
  for (const tipSema& s : f.semak) nez(s.szoveg);
  for (const tipFugg& d : f.fuggosegek) nez(d.szoveg);
  for (const tipFugg& d : f.tobbertekuek) nez(d.szoveg);
  return std::make_unique<tipLatex>(ki, cirill);
}

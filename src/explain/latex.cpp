// A LaTeX document that pdflatex compiles as it stands.
#include <algorithm>

#include "explain/forma.h"
#include "explain/utf8.h"

namespace {

class tipLatex : public tipIro {
 public:
  explicit tipLatex(std::ostream& ki) : ki_(ki) {}
  void Kezd() override {
    ki_ << "\\documentclass{article}\n\\usepackage[T1]{fontenc}\n\\usepackage[utf8]{inputenc}\n"
           "\\begin{document}\n\\section*{The lossless-join test, step by step}\n";
  }
  void Zar() override { ki_ << "\\end{document}\n"; }
  void Cim(const std::string& szoveg) override { ki_ << "\n\\subsection*{" << szoveg << "}\n"; }
  void Bekezdes(const std::string& szoveg) override { ki_ << "\n" << szoveg << "\n"; }
  void Pontok(const std::vector<std::string>& pontok) override {
    ki_ << "\\begin{itemize}\n";
    for (const std::string& p : pontok) ki_ << "\\item " << p << '\n';
    ki_ << "\\end{itemize}\n";
  }
  void Tabla(const tipSorok& t, const std::vector<std::pair<int32_t, int32_t>>& valt) override {
    const std::vector<std::string> nevek = Oszlopnevek();
    ki_ << "\n\\begin{tabular}{r|" << std::string(nevek.size(), 'c') << "}\n";
    for (const std::string& nev : nevek) ki_ << " & " << Nev(nev);
    ki_ << " \\\\\n\\hline\n";
    for (size_t r = 0; r < t.size(); ++r) {
      ki_ << r + 1;
      for (size_t c = 0; c < t[r].size(); ++c) {
        const auto cella = std::make_pair(static_cast<int32_t>(r + 1), static_cast<int32_t>(c + 1));
        const std::string jel = Szimb(t[r][c], cella.second);
        ki_ << " & "
            << (std::binary_search(valt.begin(), valt.end(), cella) ? "\\underline{" + jel + "}"
                                                                    : jel);
      }
      ki_ << " \\\\\n";
    }
    ki_ << "\\end{tabular}\n";
  }
  // Latin letters with their accents come through; any other byte, or a
  // character the T1 fonts lack, shows as a boxed question mark.
  std::string Nev(const std::string& bajtok) override {
    if (bajtok.empty()) return "(empty)";
    std::string s = "\\texttt{";
    for (size_t i = 0; i < bajtok.size();) {
      uint32_t kod = 0;
      const size_t db = Kodpont(bajtok, i, kod);
      const char c = bajtok[i];
      if (db == 1 && kod >= 0x20 && kod < 0x7F) {
        if (std::string("\\{}$&#^_%~").find(c) != std::string::npos) {
          s += c == '\\'  ? "\\textbackslash{}"
               : c == '^' ? "\\textasciicircum{}"
               : c == '~' ? "\\textasciitilde{}"
                          : std::string("\\") + c;
        } else if (c == '-' || c == '<' || c == '>' || c == '`' || c == '\'' || c == ' ') {
          s += c == ' ' ? std::string("\\ ") : std::string("{") + c + "}";
        } else {
          s += c;
        }
      } else if (db > 1 && kod >= 0xC0 && kod <= 0x17F && kod != 0xD7 && kod != 0xF7) {
        s += bajtok.substr(i, db);
      } else {
        s += "\\fbox{?}";
      }
      i += db == 0 ? 1 : db;
    }
    return s + "}";
  }
  std::string Szimb(int32_t ertek, int32_t oszlop) override {
    return ertek == 0 ? "$a_{" + std::to_string(oszlop) + "}$"
                      : "$b_{" + std::to_string(ertek) + "." + std::to_string(oszlop) + "}$";
  }
  std::string Jeloles() override { return "a changed cell is underlined"; }
  std::string Halmaz(const std::vector<std::string>& elemek) override {
    std::string s = "\\{";
    for (size_t i = 0; i < elemek.size(); ++i) s += (i == 0 ? "" : ", ") + elemek[i];
    return s + "\\}";
  }
  std::string Metszet() override { return "$\\cap$"; }
  std::string Nyil() override { return "$\\rightarrow$"; }

 private:
  std::ostream& ki_;
};

}  // namespace

void Latex(std::ostream& ki, const tipMagyarazat& m) {
  tipLatex iro(ki);
  Elmond(iro, m);
}

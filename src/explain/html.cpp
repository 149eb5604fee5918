// An HTML fragment, for the page: the same sentences as every other format,
// each character that HTML gives a meaning written as a reference, so that
// no name can become markup.
#include <sstream>

#include "explain/forma.h"
#include "szavak/szotar.h"
#include "szavak/utf8.h"

namespace {

class tipHtml : public tipIro {
 public:
  explicit tipHtml(std::ostream& ki) : ki_(ki) {}
  void Cim(const std::string& szoveg) override { ki_ << "<h3>" << szoveg << "</h3>\n"; }
  // No-break spaces, U+00A0, keep an operator on its operands' line.
  std::string Kozte(const std::string& jel) override { return "\xC2\xA0" + jel + "\xC2\xA0"; }
  void Bekezdes(const std::string& szoveg) override { ki_ << "<p>" << szoveg << "</p>\n"; }
  void Pontok(const std::vector<std::string>& pontok) override {
    ki_ << "<ul>\n";
    for (const std::string& p : pontok) ki_ << "<li>" << p << "</li>\n";
    ki_ << "</ul>\n";
  }
  // A deeper item opens a list inside the item before it; a shallower one
  // closes the lists and items it leaves.
  void Fa(const std::vector<std::pair<int32_t, std::string>>& pontok) override {
    int32_t mely = -1;
    for (const auto& [m, p] : pontok) {
      if (m > mely) {
        for (; mely < m; ++mely) ki_ << "<ul>\n";
      } else {
        ki_ << "</li>\n";
        for (; mely > m; --mely) ki_ << "</ul></li>\n";
      }
      ki_ << "<li>" << p;
    }
    if (mely < 0) return;
    ki_ << "</li>\n";
    for (; mely > 0; --mely) ki_ << "</ul></li>\n";
    ki_ << "</ul>\n";
  }
  void Fajl(const std::vector<std::string>& sorok) override {
    ki_ << "<pre>";
    for (const std::string& s : sorok) ki_ << Vedett(Lathato(s)) << '\n';
    ki_ << "</pre>\n";
  }
  void Tabla(const tipTablazat& t) override {
    ki_ << "<table>\n<tr>";
    for (const std::string& f : t.fejlec) ki_ << "<th>" << f << "</th>";
    ki_ << "</tr>\n";
    std::vector<tipCella> cellak;
    for (size_t i = 0; i < t.db; ++i) {
      t.sor(i, cellak);
      ki_ << "<tr>";
      for (const tipCella& c : cellak)
        ki_ << (c.jelolt ? "<td class=\"jelolt\">" : "<td>") << c.szoveg << "</td>";
      ki_ << "</tr>\n";
    }
    ki_ << "</table>\n";
  }
  std::string Nev(const std::string& bajtok) override {
    return Vedett(bajtok.empty() ? Szo(tipSzo::kUresNev) : Lathato(bajtok));
  }
  std::string Szoveg(const std::string& szavak) override { return Vedett(szavak); }
  std::string Szimb(int32_t ertek, int32_t oszlop) override { return Jel(ertek, oszlop); }
  std::string Jeloles(bool valtozott) override {
    return Vedett(Szo(valtozott ? tipSzo::kJelSzoveg : tipSzo::kHianySzoveg));
  }
  std::string Nyil() override { return "-&gt;"; }
  std::string TobbNyil() override { return "-&gt;&gt;"; }
  std::string LezartJel() override { return "<sup>+</sup>"; }

 private:
  std::ostream& ki_;
};

}  // namespace

std::vector<std::string> TervOldal(const std::string& tartalom, std::ostream& ki) {
  return TervOldal(Feladat(tartalom), ki);
}

std::vector<std::string> TervOldal(const tipFeladat& f, std::ostream& ki) {
  const tipMinosegFeladat q = MinosegFeladat(f, false);
  const tipTerv t = Tervez(q);
  tipHtml iro(ki);
  TervElmond(iro, q, t);
  return {t.harmadik.olvashato ? t.harmadik.bemenet : std::string(),
          t.bcnf.olvashato ? t.bcnf.bemenet : std::string()};
}

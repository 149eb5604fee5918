// Text for a terminal and Markdown.
#include <algorithm>

#include "explain/forma.h"

namespace {

// Width on a terminal: UTF-8 continuation bytes take no column.
size_t Szelesseg(const std::string& s) {
  return static_cast<size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool Valtozott(const std::vector<std::pair<int32_t, int32_t>>& valt, int32_t r, int32_t c) {
  return std::binary_search(valt.begin(), valt.end(), std::make_pair(r, c));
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
  void Tabla(const tipSorok& t, const std::vector<std::pair<int32_t, int32_t>>& valt) override {
    std::vector<std::vector<std::string>> cellak(1, {""});
    for (const std::string& nev : Oszlopnevek()) cellak[0].push_back(nev);
    for (size_t r = 0; r < t.size(); ++r) {
      cellak.push_back({std::to_string(r + 1)});
      for (size_t c = 0; c < t[r].size(); ++c) {
        const int32_t sor = static_cast<int32_t>(r + 1), oszlop = static_cast<int32_t>(c + 1);
        cellak.back().push_back(Jel(t[r][c], oszlop) + (Valtozott(valt, sor, oszlop) ? "*" : ""));
      }
    }
    std::vector<size_t> szeles(cellak[0].size(), 0);
    for (const auto& sor : cellak)
      for (size_t c = 0; c < sor.size(); ++c) szeles[c] = std::max(szeles[c], Szelesseg(sor[c]));
    for (const auto& sor : cellak) {
      std::string s = "  ";
      for (size_t c = 0; c < sor.size(); ++c)
        s += sor[c] + std::string(szeles[c] - Szelesseg(sor[c]) + 2, ' ');
      s.erase(s.find_last_not_of(' ') + 1);
      ki_ << s << '\n';
    }
  }
  std::string Nev(const std::string& bajtok) override {
    return bajtok.empty() ? "(empty)" : bajtok;
  }
  std::string Szimb(int32_t ertek, int32_t oszlop) override { return Jel(ertek, oszlop); }
  std::string Jeloles() override { return "* marks a changed cell"; }

 private:
  std::ostream& ki_;
  bool elso_ = true;
};

class tipMarkdown : public tipIro {
 public:
  explicit tipMarkdown(std::ostream& ki) : ki_(ki) {}
  void Kezd() override { ki_ << "# The lossless-join test, step by step\n\n"; }
  void Cim(const std::string& szoveg) override { ki_ << "## " << szoveg << "\n\n"; }
  void Bekezdes(const std::string& szoveg) override { ki_ << szoveg << "\n\n"; }
  void Pontok(const std::vector<std::string>& pontok) override {
    for (const std::string& p : pontok) ki_ << "- " << p << '\n';
    ki_ << '\n';
  }
  void Tabla(const tipSorok& t, const std::vector<std::pair<int32_t, int32_t>>& valt) override {
    ki_ << "| row |";
    for (const std::string& nev : Oszlopnevek()) ki_ << ' ' << Nev(nev) << " |";
    ki_ << "\n| ---: |";
    for (int32_t c = 0; c < static_cast<int32_t>(Oszlopnevek().size()); ++c) ki_ << " --- |";
    ki_ << '\n';
    for (size_t r = 0; r < t.size(); ++r) {
      ki_ << "| " << r + 1 << " |";
      for (size_t c = 0; c < t[r].size(); ++c) {
        const int32_t sor = static_cast<int32_t>(r + 1), oszlop = static_cast<int32_t>(c + 1);
        const std::string jel = Jel(t[r][c], oszlop);
        ki_ << ' ' << (Valtozott(valt, sor, oszlop) ? "**" + jel + "**" : jel) << " |";
      }
      ki_ << '\n';
    }
    ki_ << '\n';
  }
  // Names are code spans, long enough a fence for any backticks inside.
  std::string Nev(const std::string& bajtok) override {
    if (bajtok.empty()) return "(empty)";
    size_t leghosszabb = 0, most = 0;
    for (char c : bajtok) {
      most = c == '`' ? most + 1 : 0;
      leghosszabb = std::max(leghosszabb, most);
    }
    std::string s;
    for (char c : bajtok)
      s += c == '|' ? std::string("\\|") : c == '\n' || c == '\r' ? " " : std::string(1, c);
    const std::string kerites(leghosszabb + 1, '`');
    const bool szel = s.front() == '`' || s.back() == '`' || s.front() == ' ' || s.back() == ' ';
    return kerites + (szel ? " " : "") + s + (szel ? " " : "") + kerites;
  }
  std::string Szimb(int32_t ertek, int32_t oszlop) override { return Jel(ertek, oszlop); }
  std::string Jeloles() override { return "a changed cell is bold"; }

 private:
  std::ostream& ki_;
};

}  // namespace

void Szoveg(std::ostream& ki, const tipMagyarazat& m) {
  tipSzoveg iro(ki);
  Elmond(iro, m);
}

void Markdown(std::ostream& ki, const tipMagyarazat& m) {
  tipMarkdown iro(ki);
  Elmond(iro, m);
}

// Under --brief a name or line of more than kHosszu bytes is shown as its
// first bytes and its length: an input's longest line can be megabytes. A
// list, a tree or a file's lines of more than kOlvashato items not cut
// before (the sections cut theirs to kOlvashato and one that counts the
// rest) keeps its first kOlvashato and counts the rest: the design of a
// thousand dependencies lists a thousand.
#include "explain/forma.h"

std::string Rovidit(const std::string& bajtok) {
  if (bajtok.size() <= static_cast<size_t>(kHosszu)) return bajtok;
  size_t i = static_cast<size_t>(kHosszu);
  while (i > 0 && (static_cast<unsigned char>(bajtok[i]) & 0xC0) == 0x80) --i;
  return bajtok.substr(0, i);
}

namespace {

class tipRovidIro : public tipIro {
 public:
  explicit tipRovidIro(std::unique_ptr<tipIro> belso) : b_(std::move(belso)) {}
  void Kezd() override { b_->Kezd(); }
  void Zar() override { b_->Zar(); }
  void Cim(const std::string& szoveg) override { b_->Cim(szoveg); }
  void Bekezdes(const std::string& szoveg) override { b_->Bekezdes(szoveg); }
  void Pontok(const std::vector<std::string>& pontok) override {
    if (!Sok(pontok.size())) return b_->Pontok(pontok);
    std::vector<std::string> elso(pontok.begin(), pontok.begin() + kOlvashato);
    elso.push_back(Tobb(pontok.size()));
    b_->Pontok(elso);
  }
  void Fa(const std::vector<std::pair<int32_t, std::string>>& pontok) override {
    if (!Sok(pontok.size())) return b_->Fa(pontok);
    std::vector<std::pair<int32_t, std::string>> elso(pontok.begin(), pontok.begin() + kOlvashato);
    elso.emplace_back(0, Tobb(pontok.size()));
    b_->Fa(elso);
  }
  void Fajl(const std::vector<std::string>& sorok) override {
    if (!Sok(sorok.size())) return b_->Fajl(sorok);
    b_->Fajl(std::vector<std::string>(sorok.begin(), sorok.begin() + kOlvashato));
    b_->Bekezdes(Szo(*b_, tipSzo::kSorokResz, {std::to_string(sorok.size() - kOlvashato)}));
  }
  void Tabla(const tipTablazat& t) override { b_->Tabla(t); }
  std::string Nev(const std::string& bajtok) override {
    if (bajtok.size() <= static_cast<size_t>(kHosszu)) return b_->Nev(bajtok);
    return b_->Nev(Rovidit(bajtok)) + Hossz(bajtok);
  }
  std::string Idez(const std::string& bajtok) override {
    if (bajtok.size() <= static_cast<size_t>(kHosszu)) return b_->Idez(bajtok);
    return b_->Idez(Rovidit(bajtok)) + Hossz(bajtok);
  }
  std::string Szoveg(const std::string& szavak) override { return b_->Szoveg(szavak); }
  std::string Szimb(int32_t ertek, int32_t oszlop) override { return b_->Szimb(ertek, oszlop); }
  std::string Jeloles(bool valtozott) override { return b_->Jeloles(valtozott); }
  std::string Kotojel() override { return b_->Kotojel(); }
  std::string Halmaz(const std::vector<std::string>& elemek) override { return b_->Halmaz(elemek); }
  std::string Metszet() override { return b_->Metszet(); }
  std::string Minusz() override { return b_->Minusz(); }
  std::string Nyil() override { return b_->Nyil(); }
  std::string TobbNyil() override { return b_->TobbNyil(); }
  std::string LezartJel() override { return b_->LezartJel(); }
  std::string Kozte(const std::string& jel) override { return b_->Kozte(jel); }

 private:
  static bool Sok(size_t db) { return db > static_cast<size_t>(kOlvashato) + 1; }
  std::string Tobb(size_t db) {
    return Szo(*b_, tipSzo::kPontokResz, {std::to_string(db - kOlvashato)});
  }
  std::string Hossz(const std::string& bajtok) {
    return Szo(*b_, tipSzo::kHosszuNev, {std::to_string(bajtok.size())});
  }
  std::unique_ptr<tipIro> b_;
};

}  // namespace

std::unique_ptr<tipIro> RovidIro(std::unique_ptr<tipIro> belso) {
  return std::make_unique<tipRovidIro>(std::move(belso));
}

// Under --brief a name or line of more than kHosszu bytes is shown as its
// first bytes and its length: an input's longest line can be megabytes.
#include "explain/forma.h"

namespace {

// Where a cut at kHosszu bytes leaves whole UTF-8 characters.
size_t Vag(const std::string& bajtok) {
  size_t i = static_cast<size_t>(kHosszu);
  while (i > 0 && (static_cast<unsigned char>(bajtok[i]) & 0xC0) == 0x80) --i;
  return i;
}

class tipRovidIro : public tipIro {
 public:
  explicit tipRovidIro(std::unique_ptr<tipIro> belso) : b_(std::move(belso)) {}
  void Kezd() override { b_->Kezd(); }
  void Zar() override { b_->Zar(); }
  void Cim(const std::string& szoveg) override { b_->Cim(szoveg); }
  void Bekezdes(const std::string& szoveg) override { b_->Bekezdes(szoveg); }
  void Pontok(const std::vector<std::string>& pontok) override { b_->Pontok(pontok); }
  void Fa(const std::vector<std::pair<int32_t, std::string>>& pontok) override { b_->Fa(pontok); }
  void Fajl(const std::vector<std::string>& sorok) override { b_->Fajl(sorok); }
  void Tabla(const tipTablazat& t) override { b_->Tabla(t); }
  std::string Nev(const std::string& bajtok) override {
    if (bajtok.size() <= static_cast<size_t>(kHosszu)) return b_->Nev(bajtok);
    return b_->Nev(bajtok.substr(0, Vag(bajtok))) + Hossz(bajtok);
  }
  std::string Idez(const std::string& bajtok) override {
    if (bajtok.size() <= static_cast<size_t>(kHosszu)) return b_->Idez(bajtok);
    return b_->Idez(bajtok.substr(0, Vag(bajtok))) + Hossz(bajtok);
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
  std::string Hossz(const std::string& bajtok) {
    return Szo(*b_, tipSzo::kHosszuNev, {std::to_string(bajtok.size())});
  }
  std::unique_ptr<tipIro> b_;
};

}  // namespace

std::unique_ptr<tipIro> RovidIro(std::unique_ptr<tipIro> belso) {
  return std::make_unique<tipRovidIro>(std::move(belso));
}

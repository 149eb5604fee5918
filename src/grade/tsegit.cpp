// What the tasks besides the decomposition share: names, sets, points, the
// lines a task cannot take.
#include <algorithm>

#include "explain/forma.h"
#include "grade/tfeladat.h"

tipHalmaz Minden(const tipGyakorlat& g) {
  tipHalmaz m(g.feladat.n());
  for (int32_t c = 1; c <= g.feladat.n(); ++c) m.tesz(c);
  return m;
}

std::string TSzam(int64_t v) { return std::to_string(v); }

std::string TNev(const tipGyakorlat& g, int32_t c) { return g.feladat.nevek[static_cast<size_t>(c - 1)]; }

std::string THalmaz(const tipGyakorlat& g, const tipOszlopok& o) { return "{" + Nevsor(g, o, ", ") + "}"; }

std::string THalmazNevek(const tipGyakorlat& g, const tipOszlopok& o) { return Nevsor(g, o, ", "); }

std::string TJsonNevek(const tipGyakorlat& g, const tipOszlopok& o) {
  std::string s = "[";
  for (size_t i = 0; i < o.size(); ++i) s += (i == 0 ? "" : ", ") + JsonSzoveg(TNev(g, o[i]));
  return s + "]";
}

int64_t Pontja(const tipPontok& p, const std::string& nev) {
  const auto hol = p.reszpont.find(nev);
  return hol == p.reszpont.end() ? 1 : hol->second;
}

void Szempont(tipJegy& j, const tipPontok& p, const std::string& nev, bool ok, bool szamit) {
  const int64_t pont = ok && szamit ? Pontja(p, nev) : 0;
  j.szempontok.push_back({nev, ok, pont});
  j.pont += pont;
}

void Olvashatatlan(const tipTSor& s, tipSorItelet& it, tipJegy& j) {
  const std::string sor = TSzam(s.sor);
  if (j.feladat == "normal-form" && !s.nyil) {
    it.itelet.push_back("not_read");
    j.mondatok.push_back(Szo(tipSzo::kTNemOlvas, {sor, s.irva}));
  } else if (!s.ismeretlen.empty()) {
    it.itelet.push_back("unknown");
    for (const std::string& nev : s.ismeretlen) j.mondatok.push_back(Szo(tipSzo::kTIsmeretlen, {sor, nev}));
  } else if (j.feladat == "cover") {
    it.itelet.push_back("not_dependency");
    j.mondatok.push_back(Szo(tipSzo::kTNemFugg, {sor, s.irva}));
  } else {
    it.itelet.push_back(s.nyil ? "not_set" : "empty");
    j.mondatok.push_back(Szo(s.nyil ? tipSzo::kTNemHalmaz : tipSzo::kTUresHalmaz, {sor, s.irva}));
  }
}

std::string SzempontNev(const std::string& szempont, bool kanonikus) {
  static const std::vector<std::pair<std::string, tipSzo>> nevek = {
      {"keys", tipSzo::kTSzKulcsok},          {"complete", tipSzo::kTSzTeljes},
      {"equivalent", tipSzo::kTSzEkvivalens}, {"no_extraneous", tipSzo::kTSzFelesleges},
      {"no_redundant", tipSzo::kTSzRedundans}, {"closure", tipSzo::kTSzLezart},
      {"form", tipSzo::kTSzForma},            {"violation", tipSzo::kTSzSertes}};
  if (szempont == "right_sides") return Szo(kanonikus ? tipSzo::kTSzBal : tipSzo::kTSzJobb);
  for (const auto& [nev, szo] : nevek)
    if (nev == szempont) return Szo(szo);
  return szempont;
}

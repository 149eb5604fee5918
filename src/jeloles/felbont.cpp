// A decomposition as textbooks write it beside its relation: several schemes
// of concatenated letters on one line, ABC, CDE; the relation before its
// schemes, R(A,B,C) then R1(A,B), R2(B,C).
#include <algorithm>
#include <unordered_set>

#include "jeloles/jeloles.h"
#include "jeloles/kodolas.h"
#include "szavak/utf8.h"

bool Nagybetus(const std::string& s) {
  bool mind = true;
  Karakterenkent(s, [&](uint32_t kod, const std::string&) { mind = mind && Nagybetu(kod); });
  return mind;
}

namespace {

// R1 is a name of a scheme written R1(A,B), R1 = A,B or R1: A,B: a name the
// relation's own extends, R to R1, R_2, R₃.
bool Tove(const std::string& relacio, const std::string& sema) {
  if (sema.size() <= relacio.size() || sema.compare(0, relacio.size(), relacio) != 0) return false;
  std::string vege = sema.substr(relacio.size() + (sema[relacio.size()] == '_' ? 1 : 0));
  bool szam = !vege.empty();
  Karakterenkent(vege, [&](uint32_t kod, const std::string&) {
    szam = szam && ((kod >= '0' && kod <= '9') || (kod >= 0x2080 && kod <= 0x2089));
  });
  return szam;
}

// The names of `a` that `b` lacks, once each, in their order.
std::vector<std::string> Kulonbseg(const std::vector<std::string>& a, const std::unordered_set<std::string>& b) {
  std::vector<std::string> ki;
  std::unordered_set<std::string> volt;
  for (const std::string& nev : a)
    if (b.count(nev) == 0 && volt.insert(nev).second) ki.push_back(nev);
  return ki;
}

}  // namespace

// Several words of concatenated letters on one line, ABC, CDE or {ABC, CDE},
// are as many schemes of letters, as textbooks write a decomposition: in an
// answer where no word is a name of the exercise and every letter is; in a
// problem where the words are in capitals, no dependency names one of them
// and one names a letter of them. Brackets right after a scheme's name,
// R(AB, CD), keep the words as names.
void Osszefuzottek(std::vector<tipDarabolt>& reszek, const tipNevtar2* tar) {
  std::unordered_set<std::string> fuggnevek, fuggbetuk, semanevek;
  for (const tipDarabolt& d : reszek)
    for (const tipNevsor& l : d.semak)
      for (const tipNevIrva& n : l.nevek) semanevek.insert(n.szoveg);
  for (const tipDarabolt& d : reszek)
    for (const tipDarabFugg& f : d.fuggek)
      for (const tipNevsor* oldal : {&f.bal, &f.jobb})
        for (const tipNevIrva& n : oldal->nevek) {
          fuggnevek.insert(n.szoveg);
          const std::vector<std::string> betuk = Betuk(n.szoveg);
          if (betuk.size() == 1 || (semanevek.count(n.szoveg) == 0 && Nagybetus(n.szoveg)))
            fuggbetuk.insert(betuk.begin(), betuk.end());
        }
  for (tipDarabolt& d : reszek) {
    std::vector<tipNevsor> semak;
    for (tipNevsor& l : d.semak) {
      bool szavak = l.nevek.size() >= 2 && !l.sajat, betu = false;
      for (const tipNevIrva& n : l.nevek) {
        const std::vector<std::string> betuk = Betuk(n.szoveg);
        std::string nev;
        szavak = szavak && n.listas && betuk.size() >= 2 &&
                 (tar != nullptr ? !tar->Keres(n.szoveg, nev) : Nagybetus(n.szoveg) && fuggnevek.count(n.szoveg) == 0);
        for (const std::string& b : betuk) {
          betu = betu || fuggbetuk.count(b) != 0;
          szavak = szavak && (tar == nullptr || tar->Keres(b, nev));
        }
      }
      if (!szavak || (tar == nullptr && !betu)) {
        semak.push_back(std::move(l));
        continue;
      }
      for (const tipNevIrva& n : l.nevek) {
        tipNevsor uj;
        for (const std::string& b : Betuk(n.szoveg)) uj.nevek.push_back({b, true});
        semak.push_back(std::move(uj));
      }
    }
    d.semak = std::move(semak);
  }
}

// The relation written before its decomposition, R(A,B,C) then R1(A,B),
// R2(B,C): the first scheme, named R or by the stem of every other's name,
// holding their names. It is taken out of the schemes and said to be the
// relation. Where it holds more or fewer names in a problem, named by the
// stem, which of the two is wrong cannot be told, and it is refused; named R
// with fewer, it is a scheme. In a problem, a scheme among others that holds
// every attribute makes any decomposition lossless, and is said to.
void Relacio(tipOlvasat& o, bool valasz) {
  if (o.semak.size() < 2) return;
  const tipOlvasottSema& r = o.semak[0];
  bool to = true;
  std::vector<std::string> tobbi;
  for (size_t i = 1; i < o.semak.size(); ++i) {
    to = to && Tove(r.cimke, o.semak[i].cimke);
    tobbi.insert(tobbi.end(), o.semak[i].nevek.begin(), o.semak[i].nevek.end());
  }
  const std::string kis = Kisbetuvel(r.cimke);
  const bool r_nevu = kis == "r" || kis == "relation" || kis == "reláció" || kis == "relacio";
  std::unordered_set<std::string> mind(tobbi.begin(), tobbi.end());
  const std::vector<std::string> bovebb = Kulonbseg(r.nevek, mind);
  const std::vector<std::string> szukebb =
      Kulonbseg(tobbi, std::unordered_set<std::string>(r.nevek.begin(), r.nevek.end()));
  if ((to || r_nevu) && szukebb.empty() && (bovebb.empty() || valasz)) {
    tipJelzes j{tipJelzesFajta::kRelacio, r.sor, r.irva, tipSzerep::kRelacio, {Sema(r.nevek)}};
    auto hol = std::find_if(o.jelzesek.begin(), o.jelzesek.end(), [&](const tipJelzes& x) {
      return x.sor == r.sor && x.fajta == tipJelzesFajta::kOlvasva;
    });
    if (hol != o.jelzesek.end() && hol->olvasva.size() == 1) {
      *hol = j;
    } else if (hol != o.jelzesek.end()) {
      hol->olvasva.erase(hol->olvasva.begin());
      o.jelzesek.insert(hol, j);
    } else {
      o.jelzesek.insert(std::find_if(o.jelzesek.begin(), o.jelzesek.end(), [&](const tipJelzes& x) { return x.sor > r.sor; }), j);
    }
    o.relacio.push_back(r);
    o.semak.erase(o.semak.begin());
    return;
  }
  if (valasz) return;
  if ((to || (r_nevu && szukebb.empty())) && !bovebb.empty()) {
    o.hiba = {tipOlvasHiba::kRelacioBovebb, r.sor, r.irva, r.cimke, bovebb};
    return;
  }
  if (to && !szukebb.empty()) {
    o.hiba = {tipOlvasHiba::kRelacioSzukebb, r.sor, r.irva, r.cimke, szukebb};
    return;
  }
  mind.insert(r.nevek.begin(), r.nevek.end());
  for (const tipOlvasottSema& s : o.semak) {
    // A scheme's names are once each.
    if (s.nevek.size() != mind.size()) continue;
    const auto utana = std::find_if(o.jelzesek.begin(), o.jelzesek.end(), [&](const tipJelzes& x) { return x.sor > s.sor; });
    o.jelzesek.insert(utana, {tipJelzesFajta::kMinden, s.sor, s.irva, tipSzerep::kSema, {Sema(s.nevek)}});
    return;
  }
}

// The lines cut up, their names looked up, and what lossless would have
// read beside what is read: a problem's names are those its schemes have,
// an answer's those of its exercise.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "driver/driver.h"
#include "engine/lossless.h"
#include "jeloles/jeloles.h"
#include "jeloles/kodolas.h"
#include "szavak/utf8.h"

namespace {

// One line's names looked up: the names, the notes on names taken up to
// case, or why they cannot be read.
class tipFelold {
 public:
  tipFelold(const tipNevtar2& tar, int32_t sor, std::vector<tipJelzes>& jelzesek, tipOlvasHibaja& hiba)
      : tar_(tar), sor_(sor), jelzesek_(jelzesek), hiba_(hiba) {}

  // The names of a list; false when it can be read two ways.
  bool Lista(const tipNevsor& l, std::vector<std::string>& ki) {
    std::string nev;
    if (!l.egesz.empty() && tar_.Keres(l.egesz, nev)) {
      std::vector<std::string> reszek;
      for (const tipNevIrva& n : l.nevek) {
        std::string resz;
        if (!tar_.Keres(n.szoveg, resz)) break;
        reszek.push_back(n.szoveg);
      }
      if (reszek.size() == l.nevek.size()) return Ketes(l.egesz, reszek);
      Vesz(l.egesz, nev, ki);
      return true;
    }
    for (const tipNevIrva& n : l.nevek)
      if (!Nev(n, ki)) return false;
    return true;
  }

 private:
  bool Nev(const tipNevIrva& n, std::vector<std::string>& ki) {
    std::string nev;
    const bool egy = tar_.Keres(n.szoveg, nev);
    const std::vector<std::string> betuk = Betuk(n.szoveg);
    bool bonthato = betuk.size() >= 2;
    for (const std::string& b : betuk) {
      std::string x;
      bonthato = bonthato && tar_.Keres(b, x);
    }
    if (egy && bonthato && !n.listas) return Ketes(n.szoveg, betuk);
    if (egy) {
      Vesz(n.szoveg, nev, ki);
    } else if (bonthato) {
      for (const std::string& b : betuk) {
        tar_.Keres(b, nev);
        Vesz(b, nev, ki);
      }
    } else {
      ki.push_back(n.szoveg);
    }
    return true;
  }

  void Vesz(const std::string& irva, const std::string& nev, std::vector<std::string>& ki) {
    if (irva != nev) {
      // Once a line: only the line's own notes, at the end, are looked at.
      bool mar = false;
      for (auto j = jelzesek_.rbegin(); j != jelzesek_.rend() && j->sor == sor_ && !mar; ++j)
        mar = j->fajta == tipJelzesFajta::kKisbetu && j->irva == irva;
      if (!mar) jelzesek_.push_back({tipJelzesFajta::kKisbetu, sor_, irva, tipSzerep::kSemmi, {nev}});
    }
    ki.push_back(nev);
  }

  bool Ketes(const std::string& nev, const std::vector<std::string>& betuk) {
    hiba_.hiba = tipOlvasHiba::kKetertelmu;
    hiba_.sor = sor_;
    hiba_.nev = nev;
    hiba_.betuk = betuk;
    return false;
  }

  const tipNevtar2& tar_;
  int32_t sor_;
  std::vector<tipJelzes>& jelzesek_;
  tipOlvasHibaja& hiba_;
};

std::string Osszefuz(const std::vector<std::string>& nevek) {
  std::string s;
  for (size_t i = 0; i < nevek.size(); ++i) s += (i == 0 ? "" : ",") + nevek[i];
  return s;
}

// A problem's names: those its schemes list, or, where every scheme written
// as one word is in capitals and no longer name shares a scheme, the
// letters of them, as textbooks write R(ABCDE).
std::vector<std::string> SemaNevek(const std::vector<tipDarabolt>& reszek) {
  std::vector<std::string> nevek, hosszu;
  bool betunkent = true;
  for (const tipDarabolt& d : reszek)
    for (const tipNevsor& l : d.semak)
      for (const tipNevIrva& n : l.nevek) {
        nevek.push_back(n.szoveg);
        if (Betuk(n.szoveg).size() < 2) continue;
        hosszu.push_back(n.szoveg);
        betunkent = betunkent && l.nevek.size() == 1 && Nagybetus(n.szoveg);
      }
  if (!betunkent || hosszu.empty()) return nevek;
  std::vector<std::string> betuk;
  for (const std::string& nev : nevek)
    for (const std::string& b : Betuk(nev)) betuk.push_back(b);
  return betuk;
}

tipOlvasat Olvasas(const std::string& bajtok, const std::vector<std::string>* valasz, bool tobberteku,
                   tipValaszFajta mit) {
  const bool feladat = valasz != nullptr && mit != tipValaszFajta::kSemak;  // a task's answer
  tipOlvasat o;
  std::vector<tipSzovegSor> sorok;
  bool utf16 = false;
  int32_t hibasor = 0;
  if (!Szovegge(bajtok, sorok, utf16, hibasor)) {
    o.hiba.hiba = tipOlvasHiba::kNemSzoveg;
    o.hiba.sor = hibasor;
    return o;
  }
  if (utf16) o.jelzesek.push_back({tipJelzesFajta::kUtf16, 1, "", tipSzerep::kSemmi, {}});
  std::vector<tipDarabolt> reszek;
  bool fuggott = false;
  tipOlvasHibaja kesoi;  // the first scheme line after a dependency
  for (size_t i = 0; i < sorok.size(); ++i) {
    tipDarabolt d = Darabol(sorok[i].szoveg, mit == tipValaszFajta::kHalmazok);
    if (mit == tipValaszFajta::kFuggosegek && d.szerep == tipSzerep::kSema) d.hiba = tipOlvasHiba::kNincs;
    // Schemes after the dependencies are a decomposition only of a relation
    // written before them (R, F, then ρ), which is known once all is read.
    if (d.hiba == tipOlvasHiba::kNincs && valasz == nullptr && fuggott && d.szerep == tipSzerep::kSema &&
        kesoi.hiba == tipOlvasHiba::kNincs)
      kesoi = {tipOlvasHiba::kNyilnelkul, static_cast<int32_t>(i + 1), sorok[i].irva, "", {}};
    // A multivalued dependency is refused as such, whatever else the line
    // holds, where it is not read.
    if (d.fajta == tipFuggFajta::kMvd && (!tobberteku || valasz != nullptr))
      d.hiba = tipOlvasHiba::kTobberteku;
    if (d.hiba != tipOlvasHiba::kNincs) {
      o.hiba.hiba = d.hiba;
      o.hiba.sor = static_cast<int32_t>(i + 1);
      o.hiba.irva = sorok[i].irva;
      o.hiba.nev = d.hibanev;
      return o;
    }
    fuggott = fuggott || d.szerep == tipSzerep::kFugg;
    reszek.push_back(std::move(d));
  }
  // R1 ∪ R2 names schemes of other lines, and states nothing of its own.
  std::unordered_set<std::string> cimkek;
  for (const tipDarabolt& d : reszek)
    for (const tipNevsor& l : d.semak)
      if (!l.cimke.empty()) cimkek.insert(l.cimke);
  for (size_t i = 0; i < reszek.size(); ++i) {
    tipDarabolt& d = reszek[i];
    // ρ = (R1, R2): a list of other lines' schemes, by their names.
    if (d.semak.size() == 1 && !d.semak[0].nevek.empty() && mit == tipValaszFajta::kSemak) {
      bool mind = true;
      for (const tipNevIrva& n : d.semak[0].nevek) mind = mind && n.szoveg != d.semak[0].cimke && cimkek.count(n.szoveg) != 0;
      if (mind) {
        d.szerep = tipSzerep::kSemmi;
        d.semak.clear();
      }
    }
    if (d.hivatkozasok.empty()) continue;
    for (const std::string& nev : d.hivatkozasok)
      if (cimkek.count(nev) == 0) {
        o.hiba = {tipOlvasHiba::kZarojel, static_cast<int32_t>(i + 1), sorok[i].irva, "", {}};
        return o;
      }
    d.szerep = tipSzerep::kSemmi;
  }
  if (mit != tipValaszFajta::kFuggosegek) {
    const tipNevtar2 valasztar(valasz != nullptr ? *valasz : std::vector<std::string>{});
    Osszefuzottek(reszek, valasz != nullptr ? &valasztar : nullptr);
  }
  const tipNevtar2 tar(valasz != nullptr ? *valasz : SemaNevek(reszek));

  bool cr = false, ureskeres = true;
  for (size_t i = 0; i < sorok.size(); ++i) {
    const int32_t sor = static_cast<int32_t>(i + 1);
    const tipSzovegSor& s = sorok[i];
    const tipDarabolt& d = reszek[i];
    // What lossless takes the line for: a scheme before the first empty
    // line, a dependency after it.
    const tipSzerep losslesse = s.irva.empty() ? tipSzerep::kSemmi
                                : ureskeres    ? tipSzerep::kSema
                                               : tipSzerep::kFugg;
    if (s.irva.empty()) ureskeres = false;
    if (s.crvege && !cr) o.jelzesek.push_back({tipJelzesFajta::kCrVeg, sor, "", tipSzerep::kSemmi, {}});
    cr = cr || s.crvege;
    if (s.osszevonva)
      o.jelzesek.push_back({tipJelzesFajta::kOsszevonva, sor, s.irva, tipSzerep::kSemmi, {}});
    tipFelold felold(tar, sor, o.jelzesek, o.hiba);
    tipJelzes j{tipJelzesFajta::kOlvasva, sor, s.irva, d.szerep, {}};
    // lossless cuts a dependency's left side at the line's first '-' and its
    // right side after the first '>': a left side whose name holds either is
    // read otherwise there, though it reads back as written.
    bool vagja = false;
    if (d.szerep == tipSzerep::kSema && mit == tipValaszFajta::kFuggosegek) {
      o.szovegek.push_back({sor, s.irva});
      continue;
    }
    if (d.szerep == tipSzerep::kSema) {
      for (const tipNevsor& l : d.semak) {
        tipOlvasottSema sema{sor, s.irva, {}, {}, l.cimke};
        std::vector<std::string> nevek;
        if (!felold.Lista(l, nevek)) break;
        for (const std::string& nev : nevek)
          if (std::find(sema.nevek.begin(), sema.nevek.end(), nev) == sema.nevek.end())
            sema.nevek.push_back(nev);
        for (const std::string& nev : sema.nevek)
          if (valasz != nullptr && !tar.Van(nev)) sema.ismeretlen.push_back(nev);
        j.olvasva.push_back(Sema(sema.nevek));
        o.semak.push_back(std::move(sema));
      }
      // A task's empty set, `{}` or `∅`, is read as written.
      if (feladat && d.semak.size() == 1 && d.semak[0].nevek.empty()) continue;
    } else if (d.szerep == tipSzerep::kFugg && (valasz == nullptr || feladat)) {
      for (const tipDarabFugg& df : d.fuggek) {
        tipOlvasottFugg f{sor, s.irva, df.fajta, {}, {}};
        if (felold.Lista(df.bal, f.bal)) felold.Lista(df.jobb, f.jobb);
        for (const std::string& nev : f.bal)
          vagja = vagja || (!feladat && nev.find_first_of("->") != std::string::npos);
        j.olvasva.push_back(Fugg(f));
        o.fuggosegek.push_back(std::move(f));
        if (!o.jo()) break;
      }
    } else if (d.szerep == tipSzerep::kFugg) {
      j.fajta = tipJelzesFajta::kKihagyva;
    }
    if (!o.jo()) {
      o.hiba.irva = s.irva;
      return o;
    }
    if (d.szerep == tipSzerep::kSemmi || (d.szerep == tipSzerep::kSema && j.olvasva.empty())) {
      if (!s.irva.empty()) o.jelzesek.push_back({tipJelzesFajta::kKihagyva, sor, s.irva, tipSzerep::kSemmi, {}});
    } else if (j.fajta == tipJelzesFajta::kKihagyva || (!feladat && losslesse != d.szerep) || vagja ||
               j.olvasva.size() != 1 || j.olvasva[0] != s.irva) {
      o.jelzesek.push_back(std::move(j));
    }
  }
  if (mit == tipValaszFajta::kSemak) Relacio(o, valasz != nullptr);
  if (kesoi.hiba != tipOlvasHiba::kNincs && o.relacio.empty()) {
    o = tipOlvasat{};
    o.hiba = kesoi;
  }
  return o;
}

}  // namespace

std::string Sema(const std::vector<std::string>& nevek) { return Osszefuz(nevek); }

std::string Fugg(const tipOlvasottFugg& d) {
  return Osszefuz(d.bal) + (d.fajta == tipFuggFajta::kMvd ? "->>" : "->") + Osszefuz(d.jobb);
}

tipOlvasat Olvasat(const std::string& bajtok, bool tobberteku) {
  return Olvasas(bajtok, nullptr, tobberteku, tipValaszFajta::kSemak);
}

tipOlvasat ValaszOlvasat(const std::string& bajtok, const std::vector<std::string>& nevek, tipValaszFajta mit) {
  return Olvasas(bajtok, &nevek, false, mit);
}

tipFeladat FeladatOlvasva(const tipOlvasat& o) {
  tipFeladat f;
  std::vector<std::string> nevek;
  for (const tipOlvasottSema& s : o.semak) nevek.insert(nevek.end(), s.nevek.begin(), s.nevek.end());
  std::sort(nevek.begin(), nevek.end());
  nevek.erase(std::unique(nevek.begin(), nevek.end()), nevek.end());
  std::stable_sort(nevek.begin(), nevek.end(), Termeszetes);
  f.nevek = nevek;
  std::unordered_map<std::string, int32_t> oszlop;
  for (size_t c = 0; c < nevek.size(); ++c) oszlop[nevek[c]] = static_cast<int32_t>(c + 1);
  const auto Oszlop = [&](const std::string& nev) {
    const auto it = oszlop.find(nev);
    return it == oszlop.end() ? 0 : it->second;
  };
  std::unordered_set<std::string> latott;
  for (const tipOlvasottSema& s : o.semak) {
    tipSema sema{Sema(s.nevek), s.sor, {}};
    for (const std::string& nev : s.nevek) sema.oszlopok.push_back(Oszlop(nev));
    std::sort(sema.oszlopok.begin(), sema.oszlopok.end());
    if (!latott.insert(sema.szoveg).second)
      f.figyelmeztetesek.push_back({tipFajta::kIsmetelt, s.sor, sema.szoveg});
    f.semak.push_back(std::move(sema));
  }
  for (const tipOlvasottFugg& d : o.fuggosegek) {
    tipFugg fugg{Fugg(d), d.sor, Osszefuz(d.bal), Osszefuz(d.jobb), {}, {}};
    std::vector<std::string> ismeretlen;
    for (const auto& [oldal, oszlopok] : {std::make_pair(&d.bal, &fugg.balo), std::make_pair(&d.jobb, &fugg.jobbo)})
      for (const std::string& nev : *oldal) {
        oszlopok->push_back(Oszlop(nev));
        if (oszlopok->back() == 0 && std::find(ismeretlen.begin(), ismeretlen.end(), nev) == ismeretlen.end())
          ismeretlen.push_back(nev);
      }
    for (const std::string& nev : ismeretlen) f.figyelmeztetesek.push_back({tipFajta::kIsmeretlen, d.sor, nev});
    (d.fajta == tipFuggFajta::kMvd ? f.tobbertekuek : f.fuggosegek).push_back(std::move(fugg));
  }
  f.jelzesek = o.jelzesek;
  return f;
}

bool Beolvasott(const std::string& tartalom, bool pontos, tipFeladat& f, tipOlvasHibaja& hiba,
                bool tobberteku) {
  tipOlvasat o;
  if (!pontos) o = Olvasat(tartalom, tobberteku);
  if (!pontos && o.jo()) {
    f = FeladatOlvasva(o);
    return true;
  }
  if (!pontos && o.hiba.hiba != tipOlvasHiba::kNemSzoveg) {
    hiba = o.hiba;
    return false;
  }
  run = tipRun{};
  BeolvasCsendben(tartalom);
  f = Feladat(tartalom);
  if (!pontos) f.jelzesek.push_back({tipJelzesFajta::kBajtonkent, o.hiba.sor, "", tipSzerep::kSemmi, {}});
  return true;
}

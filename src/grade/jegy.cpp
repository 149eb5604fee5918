#include "grade/jegy.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <new>

#include "driver/driver.h"
#include "engine/lossless.h"
#include "explain/forma.h"
#include "grade/feladatok.h"
#include "grade/tenyek.h"
#include "grade/weblap.h"
#include "szavak/utf8.h"

namespace {

// The chase of the answer's schemes by the exercise's dependencies, as the
// reader read them, each column a name of its own (c1, c2, ...), so that
// the engine's reading of lines cannot take another set of dependencies
// than the one every criterion uses.
bool Uldoz(const tipGyakorlat& g, const std::vector<tipValaszSema>& semak, tipJegy& j) {
  const auto lista = [](const std::vector<int32_t>& oszlopok) {
    std::string s;
    for (size_t i = 0; i < oszlopok.size(); ++i) s += (i == 0 ? "c" : ",c") + std::to_string(oszlopok[i]);
    return s;
  };
  std::map<std::string, std::string> sema;  // a row as the engine has it -> as the student wrote it
  std::string bemenet;
  for (const tipValaszSema& s : semak) {
    bemenet += lista(s.oszlopok) + "\n";
    sema[lista(s.oszlopok)] = Nevsor(g, s.oszlopok);
  }
  bemenet += "\n";
  for (size_t l = 0; l < g.feladat.fuggosegek.size(); ++l) {
    const tipFugg& d = g.feladat.fuggosegek[l];
    bemenet += (l == 0 ? "" : "\n") + lista(d.balo) + "->" + lista(d.jobbo);
  }
  run = tipRun{};
  BeolvasCsendben(bemenet);
  Felepit();
  Chase();
  if (Verdikt() == "vesztesegmentes") return true;
  // The engine numbers columns in byte order; the student reads them in the
  // exercise's natural order.
  int32_t r = 0;
  for (const std::string& sor : run.R_set) {
    ++r;
    std::string jelek;
    for (int32_t c = 1; c <= g.feladat.n(); ++c)
      jelek += (c == 1 ? "" : " ") + Jel(run.S.Olvas(r, run.A_set.at("c" + std::to_string(c))), c);
    j.ellenpelda.emplace_back("`" + Lathato(sema.at(sor)) + "`", jelek);
  }
  return false;
}

void Megjegyzesek(const std::vector<tipValaszSema>& semak, tipJegy& j) {
  for (size_t i = 0; i < semak.size(); ++i) {
    const tipOszlopok& s = semak[i].oszlopok;
    // A scheme with names the exercise lacks repeats only the same names,
    // and lies within none.
    const auto elso = std::find_if(semak.begin(), semak.begin() + static_cast<long>(i), [&](const tipValaszSema& t) {
      return t.oszlopok == s && t.ismeretlen == semak[i].ismeretlen;
    });
    if (elso != semak.begin() + static_cast<long>(i)) {
      j.ismetelt.emplace_back(semak[i].sor, elso->sor);
      continue;
    }
    if (!semak[i].ismeretlen.empty() || s.empty()) continue;
    for (const tipValaszSema& t : semak)
      if (t.oszlopok != s &&
          std::includes(t.oszlopok.begin(), t.oszlopok.end(), s.begin(), s.end())) {
        j.benne.emplace_back(semak[i].sor, t.sor);
        break;
      }
  }
}

}  // namespace

tipGyakorlat Gyakorlat(const std::string& tartalom, bool tobberteku) {
  tipGyakorlat g;
  const tipOlvasat o = Olvasat(tartalom, tobberteku);
  g.hiba = o.hiba;
  if (!o.jo()) return g;
  g.feladat = FeladatOlvasva(o);
  for (int32_t c = 1; c <= g.feladat.n(); ++c) g.oszlop[g.feladat.nevek[static_cast<size_t>(c - 1)]] = c;
  for (const tipOlvasottFugg& d : o.fuggosegek)
    for (const std::vector<std::string>* oldal : {&d.bal, &d.jobb})
      for (const std::string& nev : *oldal)
        if (g.hiba.hiba == tipOlvasHiba::kNincs && g.oszlop.count(nev) == 0)
          g.hiba = {tipOlvasHiba::kIsmeretlen, d.sor, d.irva, nev, {}};
  g.be = MinosegBe(g.feladat);
  for (size_t i = 0; i < g.feladat.tobbertekuek.size(); ++i) {
    const tipFugg& d = g.feladat.tobbertekuek[i];
    tipTobbes t{static_cast<int32_t>(i + 1), {}, {}};
    for (const auto& [oszlopok, ki] : {std::make_pair(&d.balo, &t.bal), std::make_pair(&d.jobbo, &t.jobb)}) {
      *ki = *oszlopok;
      std::sort(ki->begin(), ki->end());
      ki->erase(std::unique(ki->begin(), ki->end()), ki->end());
    }
    g.tobbes.push_back(std::move(t));
  }
  return g;
}

tipValasz ValaszOlvas(const tipGyakorlat& g, const std::string& tartalom) {
  tipValasz v;
  const tipOlvasat o = ValaszOlvasat(tartalom, g.feladat.nevek);
  v.jelzesek = o.jelzesek;
  v.hiba = o.hiba;
  for (const tipOlvasottSema& s : o.semak) {
    tipValaszSema vs;
    vs.sor = s.sor;
    vs.ismeretlen = s.ismeretlen;
    for (const std::string& nev : s.nevek) {
      const auto hol = g.oszlop.find(nev);
      if (hol != g.oszlop.end()) vs.oszlopok.push_back(hol->second);
    }
    std::sort(vs.oszlopok.begin(), vs.oszlopok.end());
    v.semak.push_back(std::move(vs));
  }
  return v;
}

std::string Nevsor(const tipGyakorlat& g, const tipOszlopok& oszlopok, const char* koz) {
  std::string s;
  for (size_t i = 0; i < oszlopok.size(); ++i)
    s += (i == 0 ? "" : koz) + g.feladat.nevek[static_cast<size_t>(oszlopok[i] - 1)];
  return s;
}

std::string CelNev(const tipJegy& j) { return j.negyedik ? "4NF" : FormaNev(j.cel); }

tipJegy Hibas(tipHiba hiba, const std::string& ok, tipForma cel, const tipPontok& p) {
  tipJegy j;
  j.negyedik = p.negyedik;
  j.hiba = hiba;
  j.hiba_ok = ok;
  j.cel = cel;
  j.max = Maximum(p);
  j.feladat = p.feladat;
  return j;
}

tipJegy Jegyez(const tipGyakorlat& g, const std::string& tartalom, tipForma cel, const tipPontok& p) {
  tipTenyek t(g);
  return Jegyez(g, tartalom, cel, p, t);
}

tipJegy Jegyez(const tipGyakorlat& g, const std::string& tartalom, tipForma cel, const tipPontok& p, tipTenyek& t) {
  const tipValasz v = ValaszOlvas(g, tartalom);
  if (v.hiba.hiba != tipOlvasHiba::kNincs) return Hibas(tipHiba::kJeloles, HibaMondat(v.hiba), cel, p);
  const std::vector<tipValaszSema>& semak = v.semak;
  if (semak.empty()) return Hibas(tipHiba::kUres, "", cel, p);
  tipJegy j;
  j.jelzesek = v.jelzesek;
  j.cel = cel;
  j.max = p.attributes + p.lossless + p.preserving + p.normal_form;
  std::vector<char> van(static_cast<size_t>(g.feladat.n()) + 1);
  for (const tipValaszSema& s : semak) {
    for (int32_t c : s.oszlopok) van[static_cast<size_t>(c)] = 1;
    for (const std::string& nev : s.ismeretlen)
      if (std::find(j.tobblet.begin(), j.tobblet.end(), nev) == j.tobblet.end())
        j.tobblet.push_back(nev);
  }
  for (int32_t c = 1; c <= g.feladat.n(); ++c)
    if (!van[static_cast<size_t>(c)]) j.hianyzo.push_back(g.feladat.nevek[static_cast<size_t>(c - 1)]);
  Megjegyzesek(semak, j);
  j.attributes = j.hianyzo.empty() && j.tobblet.empty();
  j.negyedik = p.negyedik;
  if (!j.attributes) return j;
  if (p.negyedik) {
    NegyJegy(g, semak, p, t, j);
    return j;
  }

  j.lossless = Uldoz(g, semak, j);
  std::vector<tipHalmaz> halmazok;
  for (const tipValaszSema& s : semak) halmazok.emplace_back(g.feladat.n(), s.oszlopok);
  tipMegorzoTeszt megorzo(t.lezaro, halmazok);
  for (const tipFuggo& f : g.be.fuggosegek) {
    if (megorzo.Megoriz(f).megmarad) continue;
    const tipFugg& d = g.feladat.fuggosegek[static_cast<size_t>(f.index - 1)];
    j.elveszett.push_back(d.sor);
    j.elveszett_fd.push_back(d.szoveg);
  }
  j.preserving = j.elveszett.empty();
  j.normal_form = true;
  for (size_t r = 0; r < semak.size(); ++r) {
    const tipSemaMinoseg m = SemaForma(g, t, semak[r].oszlopok);
    tipSemaJegy s;
    s.sor = semak[r].sor;
    s.oszlopok = semak[r].oszlopok;
    s.forma = m.forma;
    s.eldontott = m.eldontott;
    if (m.forma < cel) {
      s.alatta = m.eldontott || (m.miert != tipMiert::kNincs && m.sertett <= cel);
      j.normal_form = false;
      j.nf_nyitott = j.nf_nyitott || !s.alatta;
      s.miert = m.miert;
      s.bal = m.bal;
      s.jobb = m.jobb;
      s.kulcs = m.kulcs;
    }
    j.semak.push_back(std::move(s));
  }
  const bool alatta =
      std::any_of(j.semak.begin(), j.semak.end(), [](const tipSemaJegy& s) { return s.alatta; });
  j.nf_nyitott = j.nf_nyitott && !alatta;
  j.nf_pont = p.normal_form;
  if (j.nf_nyitott) j.max -= p.normal_form;
  j.pont = (j.attributes ? p.attributes : 0) + (j.lossless ? p.lossless : 0) +
           (j.preserving ? p.preserving : 0) + (j.normal_form ? p.normal_form : 0);
  return j;
}

tipJegy JegyezFajl(const tipGyakorlat& g, const std::string& ut, tipForma cel, const tipPontok& p) {
  tipTenyek t(g);
  return JegyezFajl(g, ut, cel, p, t);
}

tipJegy JegyezFajl(const tipGyakorlat& g, const std::string& ut, tipForma cel, const tipPontok& p, tipTenyek& t) {
  std::string nev = ut.substr(ut.find_last_of("/\\") == std::string::npos ? 0 : ut.find_last_of("/\\") + 1);
  const size_t pont = nev.rfind('.');
  if (pont != std::string::npos && pont > 0) nev.erase(pont);
  tipJegy j;
  // A FIFO or a device could keep a read waiting for ever, and a folder
  // holds no answer: each is refused before it is opened.
  std::error_code nincs;
  const std::filesystem::file_status allapot = std::filesystem::status(std::filesystem::u8path(ut), nincs);
  if (!nincs && !std::filesystem::is_regular_file(allapot)) {
    j = Hibas(tipHiba::kNemFajl, "", cel, p);
    j.nev = nev;
    return j;
  }
  try {
    std::string tartalom;
    std::FILE* f = std::fopen(ut.c_str(), "rb");
    if (f == nullptr) {
      j = Hibas(tipHiba::kOlvashatatlan, std::strerror(errno), cel, p);
    } else {
      // At most one byte past the limit is read: an endless device ends
      // there too.
      tartalom.resize(kValaszHatar + 1);
      const size_t db = std::fread(&tartalom[0], 1, tartalom.size(), f);
      const int hiba = std::ferror(f) ? errno : 0;
      std::fclose(f);
      tartalom.resize(db);
      if (hiba != 0) {
        j = Hibas(tipHiba::kOlvashatatlan, std::strerror(hiba), cel, p);
      } else if (db > kValaszHatar) {
        j = Hibas(tipHiba::kOrias, "", cel, p);
      } else {
        // A platform's online text comes as an HTML page: its text is the answer.
        if (Weblap(tartalom)) tartalom = WeblapSzoveg(tartalom);
        j = p.feladat.empty() ? Jegyez(g, tartalom, cel, p, t) : FeladatJegyez(g, tartalom, p, t);
      }
    }
  } catch (const std::bad_alloc&) {
    run = tipRun{};
    j = Hibas(tipHiba::kMemoria, "", cel, p);
  } catch (const std::exception& e) {
    // A fault in one answer's marking is that answer's row, not the class's end.
    run = tipRun{};
    j = Hibas(tipHiba::kBelso, e.what(), cel, p);
  }
  j.nev = nev;
  return j;
}

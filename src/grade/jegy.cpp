#include "grade/jegy.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "driver/driver.h"
#include "engine/lossless.h"
#include "explain/forma.h"

namespace {

std::string Vagott(const std::string& s) {
  const size_t eleje = s.find_first_not_of(" \t");
  if (eleje == std::string::npos) return "";
  return s.substr(eleje, s.find_last_not_of(" \t") - eleje + 1);
}

// The chase of the answer's schemes by the exercise's dependency lines, as
// they stand, so that the engine reads them exactly as lossless would.
bool Uldoz(const tipGyakorlat& g, const std::vector<tipValaszSema>& semak, tipJegy& j) {
  std::string bemenet;
  // A scheme of the empty name alone is a line of one comma, as lossless
  // reads it; an empty line would end the schemes.
  for (const tipValaszSema& s : semak) {
    const std::string sor = Nevsor(g, s.oszlopok);
    bemenet += (sor.empty() ? "," : sor) + "\n";
  }
  bemenet += "\n";
  for (size_t l = 0; l < g.feladat.fuggosegek.size(); ++l)
    bemenet += (l == 0 ? "" : "\n") + g.feladat.fuggosegek[l].szoveg;
  run = tipRun{};
  BeolvasCsendben(bemenet);
  Felepit();
  Chase();
  if (Verdikt() == "vesztesegmentes") return true;
  // The engine numbers columns in byte order; the student reads them in the
  // exercise's natural order.
  int32_t r = 0;
  for (const std::string& sema : run.R_set) {
    ++r;
    std::string sor;
    for (int32_t c = 1; c <= g.feladat.n(); ++c) {
      const int32_t oszlop = run.A_set.at(g.feladat.nevek[static_cast<size_t>(c - 1)]);
      sor += (c == 1 ? "" : " ") + Jel(run.S.Olvas(r, oszlop), c);
    }
    j.ellenpelda.emplace_back(sema, sor);
  }
  return false;
}

void Megjegyzesek(const std::vector<tipValaszSema>& semak, tipJegy& j) {
  for (size_t i = 0; i < semak.size(); ++i) {
    const tipOszlopok& s = semak[i].oszlopok;
    const auto elso = std::find_if(semak.begin(), semak.begin() + static_cast<long>(i),
                                   [&](const tipValaszSema& t) { return t.oszlopok == s; });
    if (elso != semak.begin() + static_cast<long>(i)) {
      j.ismetelt.emplace_back(semak[i].sor, elso->sor);
      continue;
    }
    for (const tipValaszSema& t : semak)
      if (t.oszlopok != s &&
          std::includes(t.oszlopok.begin(), t.oszlopok.end(), s.begin(), s.end())) {
        j.benne.emplace_back(semak[i].sor, t.sor);
        break;
      }
  }
}

}  // namespace

tipGyakorlat Gyakorlat(const std::string& tartalom) {
  tipGyakorlat g;
  run = tipRun{};
  BeolvasCsendben(tartalom);
  g.feladat = Feladat(tartalom);
  g.be = MinosegBe(g.feladat);
  for (int32_t c = 1; c <= g.feladat.n(); ++c) g.oszlop[g.feladat.nevek[static_cast<size_t>(c - 1)]] = c;
  return g;
}

std::vector<tipValaszSema> ValaszOlvas(const tipGyakorlat& g, const std::string& tartalom) {
  std::vector<tipValaszSema> semak;
  int32_t sorszam = 0;
  for (size_t p = 0; p < tartalom.size();) {
    const size_t vege = std::min(tartalom.find('\n', p), tartalom.size());
    std::string sor = tartalom.substr(p, vege - p);
    p = vege + 1;
    ++sorszam;
    if (sorszam == 1 && sor.rfind("\xEF\xBB\xBF", 0) == 0) sor.erase(0, 3);
    if (!sor.empty() && sor.back() == '\r') sor.pop_back();
    sor = Vagott(sor);
    if (sor.empty() || sor[0] == '#') continue;
    // A named scheme, R1(A, B, C): its name is no attribute.
    const size_t nyit = sor.find('(');
    if (nyit != std::string::npos && sor.back() == ')' && g.oszlop.count(sor) == 0)
      sor = sor.substr(nyit + 1, sor.size() - nyit - 2);
    tipValaszSema s;
    s.sor = sorszam;
    Nevenkent(sor, true, [&](std::string_view nezet) {
      const std::string nev(nezet);
      auto hol = g.oszlop.find(nev);
      if (hol == g.oszlop.end()) hol = g.oszlop.find(Vagott(nev));
      if (hol != g.oszlop.end()) {
        s.oszlopok.push_back(hol->second);
      } else if (!Vagott(nev).empty()) {
        s.ismeretlen.push_back(Vagott(nev));
      }
    });
    std::sort(s.oszlopok.begin(), s.oszlopok.end());
    s.oszlopok.erase(std::unique(s.oszlopok.begin(), s.oszlopok.end()), s.oszlopok.end());
    if (!s.oszlopok.empty() || !s.ismeretlen.empty()) semak.push_back(std::move(s));
  }
  return semak;
}

std::string Nevsor(const tipGyakorlat& g, const tipOszlopok& oszlopok, const char* koz) {
  std::string s;
  for (size_t i = 0; i < oszlopok.size(); ++i)
    s += (i == 0 ? "" : koz) + g.feladat.nevek[static_cast<size_t>(oszlopok[i] - 1)];
  return s;
}

tipJegy Hibas(tipHiba hiba, const std::string& ok, tipForma cel, const tipPontok& p) {
  tipJegy j;
  j.hiba = hiba;
  j.hiba_ok = ok;
  j.cel = cel;
  j.max = p.attributes + p.lossless + p.preserving + p.normal_form;
  return j;
}

tipJegy Jegyez(const tipGyakorlat& g, const std::string& tartalom, tipForma cel, const tipPontok& p) {
  const std::vector<tipValaszSema> semak = ValaszOlvas(g, tartalom);
  if (semak.empty()) return Hibas(tipHiba::kUres, "", cel, p);
  tipJegy j;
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
  if (!j.attributes) return j;

  j.lossless = Uldoz(g, semak, j);
  tipMinosegBe be;
  be.n = g.feladat.n();
  for (const tipValaszSema& s : semak) be.semak.push_back(s.oszlopok);
  be.fuggosegek = g.be.fuggosegek;
  be.kihagyott = g.be.kihagyott;
  const tipMinoseg q = Minoseg(be);
  for (int32_t l : q.elveszett)
    j.elveszett.push_back(g.feladat.fuggosegek[static_cast<size_t>(l - 1)].sor);
  j.preserving = j.elveszett.empty();
  j.normal_form = true;
  for (size_t r = 0; r < semak.size(); ++r) {
    const tipSemaMinoseg& m = q.semak[r];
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
  std::string nev = ut.substr(ut.find_last_of("/\\") == std::string::npos ? 0 : ut.find_last_of("/\\") + 1);
  const size_t pont = nev.rfind('.');
  if (pont != std::string::npos && pont > 0) nev.erase(pont);
  tipJegy j;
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
      } else if (tartalom.find('\0') != std::string::npos) {
        j = Hibas(tipHiba::kBinaris, "", cel, p);
      } else {
        j = Jegyez(g, tartalom, cel, p);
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

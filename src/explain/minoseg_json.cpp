// The quality sections as fields of the JSON object: columns and rows as
// numbered in `attributes` and `schemes`.
#include <string>

#include "explain/forma.h"

namespace {

std::string Lista(const std::vector<int32_t>& l) {
  std::string s = "[";
  for (size_t i = 0; i < l.size(); ++i) s += (i == 0 ? "" : ", ") + std::to_string(l[i]);
  return s + "]";
}

template <typename Fn>
std::string Tomb(size_t db, const char* behuz, Fn elem) {
  std::string s = "[";
  for (size_t i = 0; i < db; ++i) s += std::string(i == 0 ? "\n" : ",\n") + behuz + elem(i);
  return s + (db == 0 ? "]" : std::string("\n") + (behuz + 2) + "]");
}

const char* Miert(tipMiert m) {
  switch (m) {
    case tipMiert::kKulcsResze:
      return "part_of_key_not_prime";
    case tipMiert::kNemSzuperkulcs:
      return "not_superkey_not_prime";
    case tipMiert::kElsodleges:
      return "not_superkey_prime";
    default:
      return "not_superkey";
  }
}

// With multivalued dependencies, a scheme's 4NF test as a field of its own.
std::string Negyedike(const std::vector<tipNegyedik>& negy, size_t i) {
  if (negy.empty()) return "";
  const tipNegyedik& e = negy[i];
  return std::string(", \"fourth\": {\"in_4nf\": ") + (!e.eldontott ? "null" : e.negyedik ? "true" : "false") +
         ", \"violation\": " +
         (e.negyedik ? std::string("null")
                     : "{\"left_columns\": " + Lista(e.bal) + ", \"right_columns\": " + Lista(e.jobb) + "}") +
         "}";
}

// Keys, as Listak, each cut as Halmaz cuts a set, and past kOlvashato keys
// only the first kReszSor, "nev_total" their number.
std::string Kulcsok(const char* nev, const std::vector<tipOszlopok>& kulcsok, bool rovid) {
  const bool resz = rovid && kulcsok.size() > static_cast<size_t>(kOlvashato);
  std::string s = std::string("\"") + nev + "\": [";
  for (size_t i = 0; i < kulcsok.size() && (!resz || i < static_cast<size_t>(kReszSor)); ++i) {
    const tipOszlopok& h = kulcsok[i];
    s += (i == 0 ? "" : ", ") +
         Lista(rovid && h.size() > static_cast<size_t>(kOlvashato) ? tipOszlopok(h.begin(), h.begin() + kReszSor) : h);
  }
  s += "]";
  if (resz) s += std::string(", \"") + nev + "_total\": " + std::to_string(kulcsok.size());
  return s;
}

// With --brief (`rovid`) past kOlvashato items, the first kReszSor of those
// `jo` says are fine and the first kReszSor of the others; else all.
template <typename T, typename Fn>
std::vector<size_t> Valogat(const std::vector<T>& elemek, bool rovid, Fn jo) {
  std::vector<size_t> v;
  const bool resz = rovid && elemek.size() > static_cast<size_t>(kOlvashato);
  size_t igen = 0, nem = 0;
  for (size_t i = 0; i < elemek.size(); ++i)
    if (!resz || (jo(elemek[i]) ? igen++ : nem++) < static_cast<size_t>(kReszSor)) v.push_back(i);
  return v;
}

}  // namespace

std::string JsonHalmaz(const char* nev, const tipOszlopok& h, bool rovid) {
  const std::string kulcs = std::string("\"") + nev;
  if (!rovid || h.size() <= static_cast<size_t>(kOlvashato)) return kulcs + "\": " + Lista(h);
  return kulcs + "\": " + Lista(tipOszlopok(h.begin(), h.begin() + kReszSor)) + ", " + kulcs +
         "_total\": " + std::to_string(h.size());
}

std::string JsonHalmazok(const char* nev, const std::vector<tipOszlopok>& h, bool rovid) {
  const bool sok = rovid && h.size() > static_cast<size_t>(kOlvashato);
  const size_t db = sok ? static_cast<size_t>(kOlvashato) : h.size();
  std::string s = std::string("\"") + nev + "\": [", meretek;
  bool vagott = false;
  for (size_t i = 0; i < db; ++i) {
    const bool nagy = rovid && h[i].size() > static_cast<size_t>(kOlvashato);
    vagott = vagott || nagy;
    s += (i == 0 ? "" : ", ") +
         Lista(nagy ? tipOszlopok(h[i].begin(), h[i].begin() + kReszSor) : h[i]);
    meretek += (i == 0 ? "" : ", ") + std::to_string(h[i].size());
  }
  s += "]";
  if (sok) s += std::string(", \"") + nev + "_total\": " + std::to_string(h.size());
  if (vagott) s += std::string(", \"") + nev + "_sizes\": [" + meretek + "]";
  return s;
}

std::string MinosegJson(const tipMinosegFeladat& feladat) {
  const tipMinosegBe& be = feladat.be;
  const bool rovid = feladat.rovid;
  tipMinoseg q = Minoseg(be);
  KetTobb(q, be);
  const tipBetuk b = Betuk(feladat.nevek);
  const std::vector<tipNegyedik> negy = Negyedikek(be);
  std::string s = ",\n  \"left_out\": ";
  {
    // A list of dependency numbers: under --brief past kOlvashato the first
    // kOlvashato, and its length in all.
    const auto szamok = [&](const char* nev, const std::vector<int32_t>& l) {
      if (!rovid || l.size() <= static_cast<size_t>(kOlvashato)) return Lista(l);
      return Lista(std::vector<int32_t>(l.begin(), l.begin() + kOlvashato)) + ", \"" + nev +
             "_total\": " + std::to_string(l.size());
    };
    s += szamok("left_out", be.kihagyott);
    const std::vector<size_t> megorzes =
        Valogat(q.megorzes, rovid, [](const tipMegorzes& d) { return d.megmarad; });
    std::vector<const tipNoves*> lepesek;
    std::vector<int32_t> fuggosegek;
    size_t osszes = 0;
    for (const tipMegorzes& d : q.megorzes) osszes += d.lepesek.size();
    for (size_t i : megorzes) {
      const tipMegorzes& d = q.megorzes[i];
      // Under --brief a dependency's first kReszSor growths past kOlvashato.
      const size_t db = rovid && d.lepesek.size() > static_cast<size_t>(kOlvashato) ? kReszSor : d.lepesek.size();
      for (size_t j = 0; j < db; ++j) {
        lepesek.push_back(&d.lepesek[j]);
        fuggosegek.push_back(d.index);
      }
    }
    s += ",\n  \"preservation\": {\"preserved\": " + std::string(q.elveszett.empty() ? "true" : "false") +
         ", \"lost\": " + szamok("lost", q.elveszett) + ",\n    \"dependencies\": " +
         Tomb(megorzes.size(), "      ",
              [&](size_t i) {
                const tipMegorzes& d = q.megorzes[megorzes[i]];
                return "{\"dependency\": " + std::to_string(d.index) +
                       ", \"preserved\": " + (d.megmarad ? "true" : "false") + ", " +
                       JsonHalmaz("closure", d.z, rovid) + ", \"scheme\": " +
                       (d.sema > 0 ? std::to_string(d.sema) : std::string("null")) + "}";
              });
    if (megorzes.size() != q.megorzes.size())
      s += ", \"dependencies_total\": " + std::to_string(q.megorzes.size());
    s += ",\n    \"steps\": " + Tomb(lepesek.size(), "      ", [&](size_t i) {
           return "{\"dependency\": " + std::to_string(fuggosegek[i]) +
                  ", \"row\": " + std::to_string(lepesek[i]->sor) + ", " +
                  JsonHalmaz("from", lepesek[i]->metszet, rovid) + ", " +
                  JsonHalmaz("added", lepesek[i]->uj, rovid) + "}";
         });
    if (lepesek.size() != osszes) s += ", \"steps_total\": " + std::to_string(osszes);
    s += ",\n    \"letters\": {\"x\": \"" + b.x + "\", \"y\": \"" + b.y + "\", \"z\": \"" + b.z +
         "\", \"r\": \"" + b.r + "\"}}";
  }
  const std::vector<size_t> semak = Valogat(q.semak, rovid, [&](const tipSemaMinoseg& f) {
    const tipNegyedik* e = negy.empty() ? nullptr : &negy[static_cast<size_t>(f.sor - 1)];
    return f.eldontott && f.forma == tipForma::kBCNF && (e == nullptr || (e->negyedik && e->eldontott));
  });
  s += ",\n  \"normal_forms\": " + Tomb(semak.size(), "    ", [&](size_t j) {
         const size_t i = semak[j];
         const tipSemaMinoseg& f = q.semak[i];
         std::string v = "null";
         if (f.miert != tipMiert::kNincs)
           v = "{" + JsonHalmaz("left_columns", f.bal, rovid) + ", \"right_columns\": [" +
               std::to_string(f.jobb) + "], \"violates\": \"" + FormaNev(f.sertett) +
               "\", \"reason\": \"" + Miert(f.miert) + "\"" +
               (f.miert == tipMiert::kKulcsResze ? ", " + JsonHalmaz("key", f.kulcs, rovid)
                                                 : std::string()) +
               "}";
         return "{\"row\": " + std::to_string(f.sor) + ", \"form\": \"" + FormaNev(f.forma) +
                "\", \"violation\": " + v + ", \"decided\": " + (f.eldontott ? "true" : "false") +
                ", " + Kulcsok("keys", f.kulcsok, rovid) +
                ", \"keys_complete\": " + (f.kulcsok_teljes ? "true" : "false") + ", " +
                JsonHalmaz("closure", f.lezart, rovid) + Negyedike(negy, i) + "}";
       });
  if (semak.size() != q.semak.size()) s += ",\n  \"normal_forms_total\": " + std::to_string(q.semak.size());
  s += ",\n  " + Kulcsok("keys", q.kulcsok, rovid);
  s += ",\n  \"keys_complete\": " + std::string(q.kulcsok_teljes ? "true" : "false");
  s += ",\n  \"two_schemes\": ";
  if (q.ket.empty()) {
    s += "null";
  } else {
    const tipKetSema& k = q.ket[0];
    s += "{" + JsonHalmaz("intersection", k.metszet, rovid) + ", " +
         JsonHalmaz("closure", k.lezart, rovid) +
         ", \"first_minus_second_determined\": " + (k.elso ? "true" : "false") +
         ", \"second_minus_first_determined\": " + (k.masodik ? "true" : "false") +
         ", \"lossless\": " + ((k.tobb ? k.tobbkovet : k.elso || k.masodik) ? "true" : "false") +
         (k.tobb ? ", " + Kulcsok("basis", k.bazis, rovid) : std::string()) + "}";
  }
  return s;
}

namespace {

const char* Igaz(bool b) { return b ? "true" : "false"; }

// What the proof of a proposal found, and the proposal as an input file;
// null where the file would not read back as the proposal. With --brief
// (`rovid`) past kOlvashato schemes the first kOlvashato forms, and of a
// file of more than kOlvashato lines its first kOlvashato, each with the
// length in all beside it.
std::string Bizonyitek(const tipJavaslat& j, bool rovid) {
  const size_t db = j.minoseg.semak.size();
  const bool sok = rovid && db > static_cast<size_t>(kOlvashato);
  std::string formak = "[";
  for (size_t i = 0; i < db && (!sok || i < static_cast<size_t>(kOlvashato)); ++i)
    formak += std::string(i == 0 ? "\"" : ", \"") + FormaNev(j.minoseg.semak[i].forma) + "\"";
  formak += "]";
  if (sok) formak += ", \"forms_total\": " + std::to_string(db);
  if (!j.olvashato) return "\"lossless\": null, \"forms\": null, \"input\": null";
  std::string bemenet = j.bemenet;
  size_t sorok = 0, vag = std::string::npos;
  for (size_t i = 0; (i = bemenet.find('\n', i)) != std::string::npos; ++i)
    if (++sorok == static_cast<size_t>(kOlvashato)) vag = i + 1;
  ++sorok;  // the last line has no line end
  std::string tobb;
  if (rovid && sorok > static_cast<size_t>(kOlvashato)) {
    bemenet.resize(vag);
    tobb = ", \"input_lines_total\": " + std::to_string(sorok);
  }
  return std::string("\"lossless\": ") + Igaz(j.vesztesegmentes) + ", \"forms\": " + formak + ", " +
         JsonMezo("input", bemenet) + tobb;
}

// The items of a list as Tomb writes them; with --brief past kOlvashato
// only the first kOlvashato, and "nev_total" their number.
template <typename Fn>
std::string Tetelek(const char* nev, size_t db, const char* behuz, bool rovid, Fn elem) {
  const bool sok = rovid && db > static_cast<size_t>(kOlvashato);
  return std::string("\"") + nev +
         "\": " + Tomb(sok ? static_cast<size_t>(kOlvashato) : db, behuz, elem) +
         (sok ? std::string(", \"") + nev + "_total\": " + std::to_string(db) : std::string());
}

// Dependency numbers, as Tetelek cuts them.
std::string Szamai(const char* nev, const std::vector<int32_t>& l, bool rovid) {
  if (!rovid || l.size() <= static_cast<size_t>(kOlvashato))
    return std::string("\"") + nev + "\": " + Lista(l);
  return std::string("\"") + nev +
         "\": " + Lista(std::vector<int32_t>(l.begin(), l.begin() + kOlvashato)) + ", \"" + nev +
         "_total\": " + std::to_string(l.size());
}

const char* Fajta(tipFedoLepes::tipFajta f) {
  switch (f) {
    case tipFedoLepes::kTrivialis:
      return "trivial";
    case tipFedoLepes::kFelesleges:
      return "extraneous";
    case tipFedoLepes::kRedundans:
      return "redundant";
    case tipFedoLepes::kDuplikat:
      return "duplicate";
  }
  return "";
}

const char* Honnan(tipMegorzo::tipHonnan h) {
  switch (h) {
    case tipMegorzo::kRelacio:
      return "relation";
    case tipMegorzo::kSzintezis:
      return "synthesis";
    case tipMegorzo::kHasitas:
      return "splits";
    case tipMegorzo::kKereses:
      return "search";
    case tipMegorzo::kNincs:
    case tipMegorzo::kNemTudni:
      return "splits";
  }
  return "";
}

}  // namespace

std::string TervJson(const tipTerv& t, bool rovid) {
  const tipFedes& c = t.fedes;
  std::string s = "{\n    " + Tetelek("cover", c.fuggosegek.size(), "      ", rovid, [&](size_t i) {
                    return "{" + JsonHalmaz("left", c.fuggosegek[i].bal, rovid) + ", \"right\": [" +
                           std::to_string(c.fuggosegek[i].jobb) +
                           "], \"dependency\": " + std::to_string(c.forras[i]) + "}";
                  });
  s += ",\n    \"cover_complete\": " + std::string(Igaz(c.teljes));
  s += ",\n    " + Tetelek("cover_steps", c.lepesek.size(), "      ", rovid, [&](size_t i) {
         const tipFedoLepes& l = c.lepesek[i];
         return std::string("{\"kind\": \"") + Fajta(l.fajta) +
                "\", \"dependency\": " + std::to_string(l.forras) + ", " +
                JsonHalmaz("left", l.fuggo.bal, rovid) + ", \"right\": [" +
                std::to_string(l.fuggo.jobb) + "], \"attribute\": " +
                (l.fajta == tipFedoLepes::kFelesleges ? std::to_string(l.oszlop) : "null") + ", " +
                JsonHalmaz("closure", l.lezart, rovid) + ", \"kept\": " +
                (l.fajta == tipFedoLepes::kDuplikat ? std::to_string(l.masa) : "null") + "}";
       });
  s += ",\n    " + Tetelek("canonical", t.kanonikus.size(), "      ", rovid, [&](size_t i) {
         return "{" + JsonHalmaz("left", t.kanonikus[i].bal, rovid) + ", " +
                JsonHalmaz("right", t.kanonikus[i].jobb, rovid) + "}";
       });
  const tipSzintezis& sz = t.szintezis;
  std::vector<tipOszlopok> kimaradt;
  for (const auto& benne : sz.benne) {
    const size_t i = static_cast<size_t>(benne.first);
    kimaradt.push_back(i < sz.csoportok.size() ? sz.csoportok[i] : sz.kulcs);
  }
  s += ",\n    \"synthesis\": {" + JsonHalmazok("schemes", sz.semak, rovid) + ", " +
       (sz.kulcs.empty() ? std::string("\"key_added\": null")
                         : JsonHalmaz("key_added", sz.kulcs, rovid)) +
       ", " + JsonHalmazok("removed", kimaradt, rovid) + ",\n      \"preserved\": " +
       (t.harmadik.olvashato ? Igaz(t.harmadik.minoseg.elveszett.empty()) : "null") +
       ", \"decided\": " + Igaz(t.harmadik.eldontott) + ", " + Bizonyitek(t.harmadik, rovid) + "}";
  const tipBontas& b = t.bontas;
  const tipMegorzo& m = t.megorzo;
  const bool nem_tudni = m.honnan == tipMegorzo::kNemTudni;
  const bool megoriz = m.honnan == tipMegorzo::kSzintezis || m.honnan == tipMegorzo::kKereses;
  s += ",\n    \"bcnf\": {" + JsonHalmazok("schemes", m.semak, rovid) + ", \"source\": \"" +
       Honnan(m.honnan) +
       "\", \"preserving_exists\": " + (nem_tudni ? "null" : Igaz(m.honnan != tipMegorzo::kNincs)) +
       ", \"lost_by_every\": " +
       (m.honnan == tipMegorzo::kNincs ? std::to_string(m.vesztett) : "null") +
       ", \"search_closures\": " + std::to_string(m.lezarasok) + ",\n      " +
       JsonHalmazok("split_schemes", b.semak, rovid) + ", \"other_rule\": {" +
       JsonHalmazok("schemes", t.masik.semak, rovid) + ", " +
       Szamai("lost", t.masik.elveszett, rovid) + "}" + ",\n      " +
       Tetelek("splits", b.hasitasok.size(), "        ", rovid,
               [&](size_t i) {
                 const tipHasitas& h = b.hasitasok[i];
                 return "{" + JsonHalmaz("scheme", h.sema, rovid) + ", \"violation\": {" +
                        JsonHalmaz("left", h.bal, rovid) + ", " +
                        JsonHalmaz("right", h.jobb, rovid) + "}, " +
                        JsonHalmazok("into", {h.elso, h.masodik}, rovid) + "}";
               }) +
       ",\n      " + Szamai("split_lost", b.elveszett, rovid) + ", " +
       (megoriz ? std::string("\"lost\": []") : Szamai("lost", b.elveszett, rovid)) +
       ", \"decided\": " + Igaz(t.bcnf.eldontott && (b.teljes || megoriz)) + ", " +
       Bizonyitek(t.bcnf, rovid) + "}";
  if (t.negyedik.van) s += ",\n    \"fourth\": " + NegyTervJson(t.negyedik, rovid);
  return s + "\n  }";
}

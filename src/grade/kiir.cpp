// A class's marks in each format: text and Markdown for reading, CSV for a
// learning platform's grade import, JSON for programs.
#include <algorithm>
#include <cstdio>

#include "explain/forma.h"
#include "grade/csv.h"
#include "szavak/utf8.h"
#include "grade/jegy.h"
#include "grade/feladatok.h"

namespace {

std::string Szam(int64_t v) { return std::to_string(v); }

// A name as the student reads it: the empty name in words.
std::string Olvashato(const std::string& nev) { return nev.empty() ? Szo(tipSzo::kJUresNev) : nev; }

// The lost dependencies, each quoted with its exercise line:
// `C,D->E` (line 4), `B->A` (line 6) and ...
std::string Elveszettek(const tipJegy& j) {
  std::string s;
  for (size_t i = 0; i < j.elveszett.size(); ++i)
    s += (i == 0 ? "" : i + 1 == j.elveszett.size() ? Szo(tipSzo::kEs) : ", ") +
         Szo(tipSzo::kJElveszettFd, {"`" + Lathato(j.elveszett_fd[i]) + "`", Szam(j.elveszett[i])});
  return s;
}

// Names listed for reading, each quoted, so that `{A` and `C}` show as
// what they are (the empty name in words); in Hungarian text, in the
// Hungarian alphabet.
std::string Lista(std::vector<std::string> elemek) {
  if (nyelv == tipNyelv::kMagyar) std::stable_sort(elemek.begin(), elemek.end(), MagyarElobb);
  std::string s;
  for (size_t i = 0; i < elemek.size(); ++i)
    s += (i == 0 ? "" : ", ") + (elemek[i].empty() ? Olvashato(elemek[i]) : "`" + Lathato(elemek[i]) + "`");
  return s;
}

std::string Nev(const tipGyakorlat& g, int32_t c) {
  return Olvashato(g.feladat.nevek[static_cast<size_t>(c - 1)]);
}

std::string Nevei(const tipGyakorlat& g, const tipOszlopok& o) {
  std::string s;
  for (size_t i = 0; i < o.size(); ++i) s += (i == 0 ? "" : ", ") + Nev(g, o[i]);
  return s;
}

std::string Sema(const tipGyakorlat& g, const tipOszlopok& o) { return "(" + Nevei(g, o) + ")"; }

std::string Sertes(const tipGyakorlat& g, const tipJegy& j, const tipSemaJegy& s) {
  if (j.negyedik) return s.alatta ? Nevsor(g, s.bal) + "->>" + Nevsor(g, s.tobb_jobb) : "";
  if (s.miert == tipMiert::kNincs) return "";
  return Nevsor(g, s.bal) + "->" + g.feladat.nevek[static_cast<size_t>(s.jobb - 1)];
}

std::string Miert(const tipGyakorlat& g, const tipSemaJegy& s) {
  return Sertese(s.miert, "{" + Nevei(g, s.bal) + "}", Nev(g, s.jobb), "{" + Nevei(g, s.kulcs) + "}",
                 "->", [](tipSzo szo, std::initializer_list<std::string> mivel) { return Szo(szo, mivel); });
}

// The error column: why the answer was not marked, or its feedback not
// written.
std::string Hiba(const tipJegy& j) {
  if (j.hiba != tipHiba::kNincs) return HibaSzoveg(j);
  return j.visszahiba;
}

bool Teljes(const tipJegy& j) {
  return j.hiba == tipHiba::kNincs && !j.nf_nyitott && j.pont == j.max;
}

std::string IgenNem(bool b) { return Szo(b ? tipSzo::kJIgen : tipSzo::kJNem); }

std::string Normal(const tipJegy& j) {
  return j.nf_nyitott ? Szo(tipSzo::kJNyitott) : IgenNem(j.normal_form);
}


std::string JsonLista(const std::vector<std::string>& elemek) {
  std::string s = "[";
  for (size_t i = 0; i < elemek.size(); ++i) s += (i == 0 ? "" : ", ") + JsonSzoveg(elemek[i]);
  return s + "]";
}

// Every cell valid UTF-8 with no control character, and text to a
// spreadsheet.
std::string Csv(const std::string& s) { return CsvMezo(Lathato(s)); }

std::string Markdown(const std::string& s) {
  std::string ki;
  for (char c : s) {
    if (std::string("\\`*_[]<>|#").find(c) != std::string::npos) ki += '\\';
    ki += c;
  }
  return ki;
}

std::string Egyben(const std::vector<std::string>& mondatok) {
  std::string s;
  for (size_t i = 0; i < mondatok.size(); ++i) s += (i == 0 ? "" : " ") + mondatok[i];
  return s;
}

void JsonKiir(std::ostream& ki, const tipGyakorlat& g, const std::vector<tipJegy>& jegyek) {
  ki << "[";
  for (size_t i = 0; i < jegyek.size(); ++i) {
    const tipJegy& j = jegyek[i];
    ki << (i == 0 ? "\n" : ",\n") << "  {\"answer\": " << JsonSzoveg(j.nev) << ", \"score\": "
       << (j.hiba == tipHiba::kNincs ? Szam(j.pont) : "null")
       << ", \"max_score\": " << j.max << ",\n   \"criteria\": {\n"
       << "    \"attributes\": {\"ok\": " << (j.attributes ? "true" : "false")
       << ", \"missing\": " << JsonLista(j.hianyzo) << ", \"extra\": " << JsonLista(j.tobblet)
       << "},\n    \"lossless\": {\"ok\": " << (j.lossless ? "true" : "false")
       << "},\n    \"preserving\": {\"ok\": " << (j.preserving ? "true" : "false") << ", \"lost\": [";
    for (size_t l = 0; l < j.elveszett.size(); ++l) ki << (l == 0 ? "" : ", ") << j.elveszett[l];
    ki << "], \"lost_dependencies\": " << JsonLista(j.elveszett_fd) << "},\n    \"normal_form\": {\"target\": \"" << CelNev(j)
       << "\", \"ok\": " << (j.nf_nyitott ? "null" : j.normal_form ? "true" : "false")
       << ", \"schemes\": [";
    for (size_t r = 0; r < j.semak.size(); ++r) {
      const tipSemaJegy& s = j.semak[r];
      const std::string sertes = Sertes(g, j, s);
      // For 4NF, a scheme is in it, below it, or undecided (null).
      const std::string forma = !j.negyedik   ? "\"" + std::string(FormaNev(s.forma)) + "\""
                                : s.negyedik ? "\"4NF\""
                                : s.alatta   ? "\"below_4NF\""
                                             : "null";
      ki << (r == 0 ? "\n" : ",\n") << "      {\"line\": " << s.sor
         << ", \"scheme\": " << JsonSzoveg(Nevsor(g, s.oszlopok)) << ", \"form\": " << forma
         << ", \"violation\": " << (sertes.empty() ? "null" : JsonSzoveg(sertes)) << "}";
    }
    ki << (j.semak.empty() ? "" : "\n    ") << "]}},\n   \"feedback\": "
       << JsonSzoveg(Egyben(Visszajelzes(g, j))) << ", \"error\": "
       << (Hiba(j).empty() ? "null" : JsonSzoveg(Hiba(j))) << "}";
  }
  ki << (jegyek.empty() ? "]\n" : "\n]\n");
}

// An error row leaves its score and criteria empty, so that an import
// does not take it for 0 points.
void CsvKiir(std::ostream& ki, const tipGyakorlat& g, const std::vector<tipJegy>& jegyek) {
  ki << "answer,score,max_score,attributes,lossless,preserving,normal_form,feedback,error\r\n";
  for (const tipJegy& j : jegyek) {
    const bool jo = j.hiba == tipHiba::kNincs;
    const auto igen = [&](bool b) { return jo ? (b ? "yes" : "no") : ""; };
    ki << Csv(j.nev) << "," << (jo ? Szam(j.pont) : "") << "," << j.max << "," << igen(j.attributes) << ","
       << igen(j.lossless) << "," << igen(j.preserving) << ","
       << (jo && j.nf_nyitott ? "undecided" : igen(j.normal_form)) << ","
       << Csv(Egyben(Visszajelzes(g, j))) << "," << Csv(Hiba(j)) << "\r\n";
  }
}

std::string Osszesen(const std::vector<tipJegy>& jegyek) {
  const auto teljes = std::count_if(jegyek.begin(), jegyek.end(), Teljes);
  const auto hibas = std::count_if(jegyek.begin(), jegyek.end(),
                                   [](const tipJegy& j) { return j.hiba != tipHiba::kNincs; });
  return Szo(jegyek.size() == 1 ? tipSzo::kJOsszesen1 : tipSzo::kJOsszesen,
             {Szam(static_cast<int64_t>(jegyek.size())), Szam(teljes), Szam(hibas)});
}

void SzovegKiir(std::ostream& ki, const tipGyakorlat& g, const std::vector<tipJegy>& jegyek) {
  for (const tipJegy& j : jegyek) {
    ki << (j.hiba == tipHiba::kNincs ? Szo(tipSzo::kJFej, {j.nev, Szam(j.pont), Szam(j.max)})
                                     : Szo(tipSzo::kJFejHiba, {j.nev}))
       << "\n";
    if (j.hiba == tipHiba::kNincs) {
      ki << "  " << Szo(tipSzo::kJAttr) << ": " << IgenNem(j.attributes) << "\n"
         << "  " << Szo(tipSzo::kJVeszt) << ": " << IgenNem(j.lossless) << "\n"
         << "  " << Szo(tipSzo::kJMeg) << ": " << IgenNem(j.preserving) << "\n"
         << "  " << Szo(tipSzo::kJNf, {CelNev(j)}) << ": " << Normal(j) << "\n";
    }
    for (const std::string& m : Visszajelzes(g, j)) ki << "  " << m << "\n";
    if (!j.visszahiba.empty()) ki << "  " << j.visszahiba << "\n";
    ki << "\n";
  }
  ki << Osszesen(jegyek) << "\n";
}

void MarkdownKiir(std::ostream& ki, const tipGyakorlat& g, const std::vector<tipJegy>& jegyek) {
  const std::string cel = jegyek.empty() ? FormaNev(tipForma::k3NF) : CelNev(jegyek.front());
  ki << "# " << Szo(tipSzo::kJCim) << "\n\n| " << Szo(tipSzo::kJValasz) << " | "
     << Szo(tipSzo::kJPont) << " | " << Szo(tipSzo::kJAttr) << " | " << Szo(tipSzo::kJVeszt)
     << " | " << Szo(tipSzo::kJMeg) << " | " << Szo(tipSzo::kJNf, {cel}) << " | "
     << Szo(tipSzo::kJVissza) << " |\n|---|---:|---|---|---|---|---|\n";
  for (const tipJegy& j : jegyek)
    if (j.hiba == tipHiba::kNincs) {
      ki << "| " << Markdown(j.nev) << " | " << j.pont << " / " << j.max << " | "
         << IgenNem(j.attributes) << " | " << IgenNem(j.lossless) << " | " << IgenNem(j.preserving)
         << " | " << Normal(j) << " | "
         << Markdown(Egyben(Visszajelzes(g, j)) + (j.visszahiba.empty() ? "" : " " + j.visszahiba))
         << " |\n";
    } else {
      ki << "| " << Markdown(j.nev) << " | – / " << j.max << " | | | | | "
         << Markdown(Egyben(Visszajelzes(g, j))) << " |\n";
    }
  ki << "\n" << Osszesen(jegyek) << "\n";
}

// The tasks besides the decomposition: their own criteria in place of the
// decomposition's four.
std::string TKriteriumok(const tipJegy& j) {
  std::string s = "{";
  for (size_t i = 0; i < j.szempontok.size(); ++i)
    s += (i == 0 ? "\n" : ",\n") + std::string("    ") + JsonSzoveg(j.szempontok[i].nev) + ": {\"ok\": " +
         (j.szempontok[i].ok ? "true" : "false") + ", \"points\": " + Szam(j.szempontok[i].pont) + "}";
  return s + (j.szempontok.empty() ? "}" : "\n   }");
}

void TJsonKiir(std::ostream& ki, const tipGyakorlat& g, const std::vector<tipJegy>& jegyek) {
  ki << "[";
  for (size_t i = 0; i < jegyek.size(); ++i) {
    const tipJegy& j = jegyek[i];
    ki << (i == 0 ? "\n" : ",\n") << "  {\"answer\": " << JsonSzoveg(j.nev) << ", \"task\": " << JsonSzoveg(j.feladat)
       << ", \"score\": " << (j.hiba == tipHiba::kNincs ? Szam(j.pont) : "null") << ", \"max_score\": " << j.max
       << ",\n   \"criteria\": " << TKriteriumok(j) << ",\n   \"lines\": [";
    for (size_t l = 0; l < j.iteletek.size(); ++l) {
      const tipSorItelet& it = j.iteletek[l];
      ki << (l == 0 ? "\n" : ",\n") << "    {\"line\": " << it.sor << ", \"written\": " << JsonSzoveg(it.irva)
         << ", \"verdicts\": " << JsonLista(it.itelet) << "}";
    }
    ki << (j.iteletek.empty() ? "]" : "\n   ]") << j.json << ",\n   \"feedback\": " << JsonSzoveg(Egyben(Visszajelzes(g, j)))
       << ", \"error\": " << (Hiba(j).empty() ? "null" : JsonSzoveg(Hiba(j))) << "}";
  }
  ki << (jegyek.empty() ? "]\n" : "\n]\n");
}

void TCsvKiir(std::ostream& ki, const tipGyakorlat& g, const std::vector<tipJegy>& jegyek,
              const std::vector<std::string>& szempontok) {
  ki << "answer,score,max_score";
  for (const std::string& sz : szempontok) ki << "," << sz;
  ki << ",feedback,error\r\n";
  for (const tipJegy& j : jegyek) {
    const bool jo = j.hiba == tipHiba::kNincs;
    ki << Csv(j.nev) << "," << (jo ? Szam(j.pont) : "") << "," << j.max;
    for (size_t k = 0; k < szempontok.size(); ++k)
      ki << "," << (jo && k < j.szempontok.size() ? (j.szempontok[k].ok ? "yes" : "no") : "");
    ki << "," << Csv(Egyben(Visszajelzes(g, j))) << "," << Csv(Hiba(j)) << "\r\n";
  }
}

void TSzovegKiir(std::ostream& ki, const tipGyakorlat& g, const std::vector<tipJegy>& jegyek, bool kanonikus) {
  for (const tipJegy& j : jegyek) {
    ki << (j.hiba == tipHiba::kNincs ? Szo(tipSzo::kJFej, {j.nev, Szam(j.pont), Szam(j.max)})
                                     : Szo(tipSzo::kJFejHiba, {j.nev}))
       << "\n";
    for (const tipSzempont& sz : j.szempontok) ki << "  " << SzempontNev(sz.nev, kanonikus) << ": " << IgenNem(sz.ok) << "\n";
    for (const std::string& m : Visszajelzes(g, j)) ki << "  " << m << "\n";
    if (!j.visszahiba.empty()) ki << "  " << j.visszahiba << "\n";
    ki << "\n";
  }
  ki << Osszesen(jegyek) << "\n";
}

void TMarkdownKiir(std::ostream& ki, const tipGyakorlat& g, const std::vector<tipJegy>& jegyek,
                   const std::vector<std::string>& szempontok, bool kanonikus) {
  ki << "# " << Szo(tipSzo::kJCim) << "\n\n| " << Szo(tipSzo::kJValasz) << " | " << Szo(tipSzo::kJPont) << " |";
  for (const std::string& sz : szempontok) ki << " " << Markdown(SzempontNev(sz, kanonikus)) << " |";
  ki << " " << Szo(tipSzo::kJVissza) << " |\n|---|---:|";
  for (size_t k = 0; k < szempontok.size(); ++k) ki << "---|";
  ki << "---|\n";
  for (const tipJegy& j : jegyek) {
    const bool jo = j.hiba == tipHiba::kNincs;
    ki << "| " << Markdown(j.nev) << " | " << (jo ? Szam(j.pont) : "–") << " / " << j.max << " |";
    for (size_t k = 0; k < szempontok.size(); ++k)
      ki << (jo && k < j.szempontok.size() ? " " + IgenNem(j.szempontok[k].ok) + " |" : " |");
    ki << " " << Markdown(Egyben(Visszajelzes(g, j)) + (j.visszahiba.empty() ? "" : " " + j.visszahiba)) << " |\n";
  }
  ki << "\n" << Osszesen(jegyek) << "\n";
}

}  // namespace

std::string HibaSzoveg(const tipJegy& j) {
  switch (j.hiba) {
    case tipHiba::kNincs: return "";
    case tipHiba::kUres: return Szo(j.feladat.empty() ? tipSzo::kJHibaUres : tipSzo::kTHibaUres);
    case tipHiba::kOlvashatatlan: return Szo(tipSzo::kJHibaOlvas, {j.hiba_ok});
    case tipHiba::kNemFajl: return Szo(tipSzo::kJHibaNemFajl);
    // The reader's sentence, its full stop left to the sentence it goes in.
    case tipHiba::kJeloles: return j.hiba_ok.substr(0, j.hiba_ok.size() - (j.hiba_ok.back() == '.'));
    case tipHiba::kOrias: return Szo(tipSzo::kJHibaOrias, {Szam(static_cast<int64_t>(kValaszHatar))});
    case tipHiba::kMemoria: return Szo(tipSzo::kJHibaMemoria);
    case tipHiba::kAzonos: return Szo(tipSzo::kJHibaAzonos, {Lathato(j.hiba_ok)});
    case tipHiba::kBelso: return Szo(tipSzo::kJHibaBelso, {j.hiba_ok});
    case tipHiba::kKeret: return j.hiba_ok;
  }
  return "";
}

std::vector<std::string> Visszajelzes(const tipGyakorlat& g, const tipJegy& j) {
  std::vector<std::string> m;
  if (j.hiba != tipHiba::kNincs) {
    m.push_back(Szo(tipSzo::kJHibaMondat, {HibaSzoveg(j)}));
    return m;
  }
  if (!j.feladat.empty()) {
    // The answer to keys or a closure is sets of names, not schemes.
    const bool halmaz = j.feladat == "keys" || j.feladat == "closure";
    for (const tipJelzes& jelzes : j.jelzesek) m.push_back(JelzesMondat(jelzes, halmaz));
    m.insert(m.end(), j.mondatok.begin(), j.mondatok.end());
    m.push_back(Szo(tipSzo::kJPontszam, {Szam(j.pont), Szam(j.max)}));
    return m;
  }
  for (const tipJelzes& jelzes : j.jelzesek) m.push_back(JelzesMondat(jelzes));
  if (j.attributes) m.push_back(Szo(tipSzo::kJAttrJo));
  if (!j.hianyzo.empty()) m.push_back(Szo(tipSzo::kJHianyzik, {Lista(j.hianyzo)}));
  if (!j.tobblet.empty()) m.push_back(Szo(tipSzo::kJTobblet, {Lista(j.tobblet)}));
  if (!j.attributes) {
    m.push_back(Szo(tipSzo::kJNemFelbontas));
  } else {
    if (j.lossless) {
      m.push_back(Szo(tipSzo::kJVesztesegmentes));
    } else {
      std::string sorok;
      for (size_t i = 0; i < j.ellenpelda.size(); ++i)
        sorok += (i == 0 ? "" : "; ") + j.ellenpelda[i].first + ": " + j.ellenpelda[i].second;
      m.push_back(Szo(tipSzo::kJVeszteseges, {sorok}));
    }
    m.push_back(j.preserving                ? Szo(j.negyedik ? tipSzo::kJMegorizFd : tipSzo::kJMegoriz)
                : j.elveszett.size() == 1 ? Szo(tipSzo::kJElveszett1, {Elveszettek(j)})
                                          : Szo(tipSzo::kJElveszett, {Elveszettek(j)}));
    for (const tipSemaJegy& s : j.semak) {
      const std::string sor = Szam(s.sor), sema = Sema(g, s.oszlopok), forma = FormaNev(s.forma);
      if (j.negyedik) {
        m.push_back(s.negyedik ? Szo(tipSzo::kJForma, {sor, sema, "4NF"})
                    : s.alatta ? Szo(tipSzo::kJNegyAlatta, {sor, sema, "{" + Nevei(g, s.bal) + "}",
                                                             "{" + Nevei(g, s.tobb_jobb) + "}"})
                               : Szo(tipSzo::kJNegyNyitott, {sor, sema}));
      } else if (s.alatta && s.miert != tipMiert::kNincs) {
        m.push_back(s.eldontott
                        ? Szo(tipSzo::kJAlatta, {sor, sema, forma, FormaNev(j.cel), Miert(g, s)})
                        : Szo(tipSzo::kJAlattaNyitott, {sor, sema, FormaNev(j.cel), Miert(g, s)}));
      } else if (!s.eldontott) {
        m.push_back(Szo(tipSzo::kJFormaNyitott, {sor, sema, forma}));
      } else {
        m.push_back(Szo(tipSzo::kJForma, {sor, sema, forma}));
      }
    }
    if (j.normal_form) m.push_back(Szo(tipSzo::kJFormaJo, {CelNev(j)}));
    if (j.nf_nyitott && j.negyedik)
      m.push_back(Szo(tipSzo::kJNegyDontetlen, {Szam(negyedik_keret), Szam(j.nf_pont), Szam(j.max)}));
    else if (j.nf_nyitott)
      m.push_back(Szo(tipSzo::kJFormaDontetlen, {FormaNev(j.cel), Szam(minoseg_keret),
                                                 Szam(j.nf_pont), Szam(j.max)}));
  }
  for (const auto& b : j.benne) m.push_back(Szo(tipSzo::kJBenne, {Szam(b.first), Szam(b.second)}));
  for (const auto& b : j.ismetelt)
    m.push_back(Szo(tipSzo::kJIsmetelt, {Szam(b.first), Szam(b.second)}));
  m.push_back(Szo(tipSzo::kJPontszam, {Szam(j.pont), Szam(j.max)}));
  return m;
}

void JegyekKiir(std::ostream& ki, const tipGyakorlat& g, const std::vector<tipJegy>& jegyek,
                const std::string& forma, bool kanonikus) {
  const std::string feladat = jegyek.empty() ? "" : jegyek.front().feladat;
  if (!feladat.empty()) {
    const std::vector<std::string>& szempontok = Szempontjai(feladat);
    if (forma == "json") {
      TJsonKiir(ki, g, jegyek);
    } else if (forma == "csv") {
      TCsvKiir(ki, g, jegyek, szempontok);
    } else if (forma == "markdown") {
      TMarkdownKiir(ki, g, jegyek, szempontok, kanonikus);
    } else {
      TSzovegKiir(ki, g, jegyek, kanonikus);
    }
    return;
  }
  if (forma == "json") {
    JsonKiir(ki, g, jegyek);
  } else if (forma == "csv") {
    CsvKiir(ki, g, jegyek);
  } else if (forma == "markdown") {
    MarkdownKiir(ki, g, jegyek);
  } else {
    SzovegKiir(ki, g, jegyek);
  }
}

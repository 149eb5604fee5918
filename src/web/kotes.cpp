// The page's way into the tool: one run on the input's bytes, in the same
// order of phases as lossless and lossless-explain, its output kept in the
// module's memory for the page to copy out. The run state is built for one
// run, so the page makes a fresh instance of the module for every output.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <new>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "engine/lossless.h"
#include "explain/ellenpelda.h"
#include "explain/forma.h"
#include "jeloles/jeloles.h"
#include "szavak/szotar.h"
#include "grade/feladatok.h"
#include "grade/jegy.h"

namespace {

std::string kimenet;
// The last "result" run's tableau, rows times columns: the page makes the
// explanation of a large one only when it is opened.
double cellak = 0;
// The design's proposals as input files, from the last "design" run.
std::vector<std::string> javaslatok(2);
// The last explanation's attribute names, column c's at c-1.
std::vector<std::string> nevek;

}  // namespace

extern "C" {

// `mit` names the output: "result" (the result file lossless writes), a
// format of lossless-explain: "text", "markdown", "latex", "json", or
// "design", the design sections as HTML with the proposals kept for
// Javaslat; `nyelvkod` its language, "en" or "hu". Returns 0, 1 for an
// unknown output, 2 for an input with a line that cannot be read (the
// output is then the sentence that says why and how to write it), or 4 when
// memory ran out.
EMSCRIPTEN_KEEPALIVE int Futtat(const char* bajtok, size_t hossz, const char* mit,
                                const char* nyelvkod) {
  const std::string forma = mit;
  if (forma != "result" && forma != "text" && forma != "markdown" && forma != "latex" &&
      forma != "json" && forma != "design")
    return 1;
  nyelv = std::string(nyelvkod) == "hu" ? tipNyelv::kMagyar : tipNyelv::kAngol;
  try {
    const std::string tartalom(bajtok, hossz);
    if (forma == "result") {
      BeolvasCsendben(tartalom);
      Felepit();
      Chase();
      cellak = static_cast<double>(run.k) * run.n;
      kimenet = Eredmeny(tartalom, Verdikt());
      return 0;
    }
    // The explanation reads the notation people write, as lossless-explain
    // does. Of an exercise of lossless-grade's, with its closure line, it is
    // of the lines before that line: the line and the task wording after it
    // are the grader's, and a student opens such an exercise as it came. An
    // exercise is small: a large file is not looked through for one.
    std::string lezartsor;
    const std::string elotte = tartalom.size() <= kValaszHatar ? LezartSorKivesz(tartalom, lezartsor) : "";
    tipFeladat f;
    tipOlvasHibaja hiba;
    if (!Beolvasott(lezartsor.empty() ? tartalom : elotte, false, f, hiba, true)) {
      kimenet = HibaMondat(hiba);
      return 2;
    }
    nevek = f.nevek;
    std::ostringstream ki;
    if (forma == "design") {
      javaslatok = TervOldal(f, ki);
    } else {
      Magyarazat(f, forma, tipBeallitas(), ki);
    }
    // The stream's buffer swallows the std::bad_alloc of a growth that did
    // not fit and writes no more: what it holds would be cut short.
    if (!ki) throw std::bad_alloc();
    kimenet = ki.str();
  } catch (const std::bad_alloc&) {
    kimenet.clear();
    return 4;
  }
  return 0;
}

// Proposal i of the last design, 0 the 3NF synthesis and 1 the BCNF
// decomposition, as an input file, into the output; empty where it cannot
// be written.
EMSCRIPTEN_KEEPALIVE void Javaslat(int i) { kimenet = javaslatok.at(i == 1 ? 1 : 0); }

// The patterns of lossless-explain's sentences that the page shows, {1}, {2},
// ... as in the language tables, so that the page words them as the text
// output does: a JSON object by the page's names, into the output.
EMSCRIPTEN_KEEPALIVE void Mondatok(const char* nyelvkod) {
  nyelv = std::string(nyelvkod) == "hu" ? tipNyelv::kMagyar : tipNyelv::kAngol;
  static const std::pair<const char*, tipSzo> mondatok[] = {
      {"tanuKezdettol", tipSzo::kTanuKezdettol},
      {"relacio", tipSzo::kRelacio},
      {"teljesul", tipSzo::kTeljesul},
      {"vetuletek", tipSzo::kVetuletek},
      {"vetulet", tipSzo::kVetulet},
      {"vetuletCsonka", tipSzo::kVetuletCsonka},
      {"illesztes", tipSzo::kIllesztes},
      {"illesztesCsonka", tipSzo::kIllesztesCsonka},
      {"tulNagy", tipSzo::kTulNagy},
      {"hianyJel", tipSzo::kHianySzoveg},
      {"hianyzik", tipSzo::kHianyzik},
      {"tipp", tipSzo::kTipp},
      {"kihagyott1", tipSzo::kKihagyott1},
      {"kihagyottT", tipSzo::kKihagyottT},
      {"kihagyottFugg", tipSzo::kKihagyottFugg},
      {"megorzesMagyaraz", tipSzo::kMegorzesMagyaraz},
      {"megorzesFugg", tipSzo::kMegorzesFugg},
      {"megorzesEgybenMagyaraz", tipSzo::kMegorzesEgybenMagyaraz},
      {"megorzesEgyben", tipSzo::kMegorzesEgyben},
      {"megorzesTobbes", tipSzo::kMegorzesTobbes},
      {"noves", tipSzo::kNoves},
      {"marMegvan", tipSzo::kMarMegvan},
      {"megmarad", tipSzo::kMegmarad},
      {"elveszett", tipSzo::kElveszett},
      {"nincsMegorzendo", tipSzo::kNincsMegorzendo},
      {"mindMegmarad", tipSzo::kMindMegmarad},
      {"elveszett1", tipSzo::kElveszett1},
      {"elveszettT", tipSzo::kElveszettT},
      {"es", tipSzo::kEs},
      {"sorszam", tipSzo::kSorszam},
      {"ketCim", tipSzo::kKetCim},
      {"ket", tipSzo::kKet},
      {"ketBenne", tipSzo::kKetBenne},
      {"ketNincs", tipSzo::kKetNincs},
      {"ketMinta", tipSzo::kKetMintChase},
      {"ketMas", tipSzo::kKetMasChase},
      {"ketVeg", tipSzo::kKetVeg},
      {"vesztesegmentes", tipSzo::kIgen},
      {"veszteseges", tipSzo::kNem},
      {"ujSor", tipSzo::kUjSor},
      {"tanuUj", tipSzo::kTanuUj},
      {"korlatVerdikt", tipSzo::kKorlatVerdikt},
      {"teljesulTobb", tipSzo::kTeljesulTobb},
  };
  kimenet = "{";
  for (const auto& [nev, szo] : mondatok) {
    kimenet += std::string(kimenet.size() > 1 ? ",\n" : "") + "\"" + nev + "\": \"";
    for (const char* c = Minta(szo); *c != '\0'; ++c) {
      if (*c == '"' || *c == '\\') {
        kimenet += '\\';
        kimenet += *c;
      } else if (static_cast<unsigned char>(*c) < 0x20) {
        char kodolt[8];
        std::snprintf(kodolt, sizeof kodolt, "\\u%04x", static_cast<unsigned>(*c));
        kimenet += kodolt;
      } else {
        kimenet += *c;
      }
    }
    kimenet += '"';
  }
  // The join's limit, which tulNagy names, is the tool's, not the language's.
  kimenet += ",\n\"illesztesHatar\": " + std::to_string(kIllesztesHatar) + "}";
}

// Marks the answer's bytes against the exercise's in `feladat`, a task as
// --task takes it, as lossless-grade marks it: the decomposition for `cel`,
// "3nf", "bcnf" or "4nf"; a cover canonical when `kanonikus`; the closure of the set
// whose UTF-8 is `mie`, or of the exercise's own `closure:` line when `mie`
// is empty. Into the output, in the language: {"marks": lossless-grade's
// JSON of the one answer, "sentences": its feedback sentence by sentence,
// the score's own left out, since the page shows the score once, apart, and
// "criteria": a task's criteria (not the decomposition's, which the page
// words itself) worded as lossless-grade's text output words them}. Returns 0; 2 for an exercise no mark against can be right
// (the output is then the sentence that says why); 3 for a closure task
// with no set (the output empty) or a set that names no attribute of the
// exercise (its sentence); 4 when memory ran out; or 5 when the marking
// failed.
EMSCRIPTEN_KEEPALIVE int JegyezOldal(const char* gyakorlat, size_t gyhossz, const char* valasz,
                                     size_t vhossz, const char* feladat, const char* cel, int kanonikus,
                                     const char* mie, size_t mhossz, const char* nyelvkod) {
  nyelv = std::string(nyelvkod) == "hu" ? tipNyelv::kMagyar : tipNyelv::kAngol;
  try {
    // The exercise as lossless-grade reads it: its closure line and its
    // task wording are the grader's alone.
    std::string lezartsor;
    const tipGyakorlat g = Gyakorlat(LezartSorKivesz(std::string(gyakorlat, gyhossz), lezartsor), true);
    if (g.hiba.hiba != tipOlvasHiba::kNincs) {
      kimenet = HibaMondat(g.hiba);
      return 2;
    }
    tipPontok p;
    const std::string mit = feladat;
    if (mit != "decomposition" &&
        std::find(Feladatok().begin(), Feladatok().end(), mit) != Feladatok().end())
      p.feladat = mit;
    p.kanonikus = kanonikus != 0;
    p.negyedik = std::string(cel) == "4nf";
    kimenet = TobbesTilt(g, p);
    if (!kimenet.empty()) return 2;
    if (p.feladat == "closure") {
      if (mhossz > 0) lezartsor.assign(mie, mhossz);
      std::string rossz;
      if (lezartsor.empty()) {
        kimenet.clear();
        return 3;
      }
      if (!LezartjaOlvas(g, lezartsor, p.lezartja, rossz)) {
        kimenet = rossz;
        return 3;
      }
    }
    const tipForma forma = std::string(cel) == "bcnf" ? tipForma::kBCNF : tipForma::k3NF;
    const std::string tartalom(valasz, vhossz);
    tipJegy j = p.feladat.empty() ? Jegyez(g, tartalom, forma, p) : FeladatJegyez(g, tartalom, p);
    j.nev = "answer";
    std::ostringstream ki;
    ki << "{\"marks\": ";
    JegyekKiir(ki, g, {j}, "json", p.kanonikus);
    ki << ", \"sentences\": [";
    const std::string pontszam = Szo(tipSzo::kJPontszam, {std::to_string(j.pont), std::to_string(j.max)});
    bool elso = true;
    for (const std::string& m : Visszajelzes(g, j)) {
      if (m == pontszam) continue;
      ki << (elso ? "" : ", ") << JsonSzoveg(m);
      elso = false;
    }
    ki << "], \"criteria\": {";
    elso = true;
    for (const std::string& sz : p.feladat.empty() ? std::vector<std::string>() : Szempontjai(p.feladat)) {
      ki << (elso ? "" : ", ") << JsonSzoveg(sz) << ": " << JsonSzoveg(SzempontNev(sz, p.kanonikus));
      elso = false;
    }
    ki << "}}";
    kimenet = ki.str();
  } catch (const std::bad_alloc&) {
    kimenet.clear();
    return 4;
  } catch (const std::exception&) {
    // A fault in the marking leaves the page without a mark, not stopped.
    kimenet.clear();
    return 5;
  }
  return 0;
}

// Each column of the last explanation in the Hungarian alphabet, its place
// from 0, as a JSON array into the output: Hungarian text lists a set's
// names in that order.
EMSCRIPTEN_KEEPALIVE void Abc() {
  const std::vector<int32_t> hely = MagyarHelyek(nevek);
  kimenet = "[";
  for (size_t i = 0; i < hely.size(); ++i) kimenet += (i ? "," : "") + std::to_string(hely[i]);
  kimenet += "]";
}

// The cells of the last "result" run's tableau.
EMSCRIPTEN_KEEPALIVE double Cellak() { return cellak; }

EMSCRIPTEN_KEEPALIVE const char* Kimenet() { return kimenet.data(); }

EMSCRIPTEN_KEEPALIVE size_t Kimenethossz() { return kimenet.size(); }
}

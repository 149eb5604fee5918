// lossless-explain in memory: the first byte picks the format (text,
// Markdown, LaTeX, JSON, or the page's design fragment with its proposals),
// the language and the options (--pairwise, --brief, --until witness,
// --design); the rest is the input. Traps on an exception other than
// running out of memory, JSON that does not parse or breaks
// tests/explain_schema.json, LaTeX whose braces do not balance or that
// holds a control character or a byte outside UTF-8 where TeX would read
// it, text that is not UTF-8, and a proposal that does not read back as the
// relation's attributes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/lossless.h"
#include "explain/forma.h"
#include "jeloles/jeloles.h"
#include "jeloles/feladat.h"
#include "json.h"
#include "szavak/szotar.h"
#include "szavak/utf8.h"

namespace {

tipJson sema;

void Elvar(bool igaz, const std::string& miert, const std::string& kimenet) {
  if (igaz) return;
  std::fprintf(stderr, "%s\n--- output ---\n%s\n", miert.c_str(), kimenet.c_str());
  __builtin_trap();
}

// Outside the preamble, which is the program's own, every brace of a name
// is escaped, so they balance, and no byte TeX reads as a line end, a
// control or broken input is left.
void LatexNez(const std::string& ki) {
  const size_t eleje = ki.find("\\begin{document}");
  Elvar(eleje != std::string::npos && ki.size() >= 15 &&
            ki.compare(ki.size() - 15, 15, "\\end{document}\n") == 0,
        "no document", ki);
  Elvar(Ervenyes(ki), "not UTF-8", ki);
  int64_t mely = 0;
  for (size_t i = eleje; i < ki.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(ki[i]);
    Elvar(c >= 0x20 || c == '\n', "a control byte at " + std::to_string(i), ki);
    Elvar(c != 0x7F, "DEL at " + std::to_string(i), ki);
    if (c == '\\') {
      ++i;
    } else if (c == '{') {
      ++mely;
    } else if (c == '}') {
      Elvar(--mely >= 0, "a } closes nothing at " + std::to_string(i), ki);
    } else if (c == '%') {
      Elvar(false, "a comment sign at " + std::to_string(i), ki);
    }
  }
  Elvar(mely == 0, "braces left open", ki);
}

void JsonNez(const std::string& ki, bool magyar, const tipBeallitas& b) {
  tipJson ertek;
  std::string hiba;
  Elvar(JsonOlvas(ki, ertek, hiba), "JSON: " + hiba, ki);
  Elvar(SemaSzerint(sema, sema, ertek, hiba), "schema: " + hiba, ki);
  const tipJson* nyelvkod = ertek.Tag("language");
  Elvar(nyelvkod != nullptr && nyelvkod->szoveg == (magyar ? "hu" : "en"), "language", ki);
  const tipJson* terv = ertek.Tag("design");
  Elvar(terv != nullptr && (terv->fajta == tipJson::tipFajta::kNull) == !b.terv, "design", ki);
}

// A proposal is an input file of the tool's own making: read back, it has
// the relation's attributes, and each of its dependencies names them only.
void JavaslatNez(const std::string& javaslat, const std::vector<std::string>& nevek) {
  if (javaslat.empty()) return;
  run = tipRun{};
  BeolvasCsendben(javaslat);
  const tipFeladat f = Feladat(javaslat);
  Elvar(f.nevek == nevek, "a proposal of other attributes", javaslat);
  for (const tipFugg& d : f.fuggosegek)
    for (const auto* oldal : {&d.balo, &d.jobbo})
      Elvar(std::find(oldal->begin(), oldal->end(), 0) == oldal->end(),
            "a proposal's dependency read with a name it lacks", javaslat);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sema = SemaFajl(LOSSLESS_SCHEMA);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  if (meret == 0) return 0;
  const unsigned valaszto = adat[0];
  const std::string tartalom(reinterpret_cast<const char*>(adat) + 1, meret - 1);
  static const char* const kFormak[] = {"text", "markdown", "latex", "json", "design"};
  const std::string forma = kFormak[(valaszto & 7) % 5];
  const bool magyar = (valaszto & 8) != 0;
  nyelv = magyar ? tipNyelv::kMagyar : tipNyelv::kAngol;
  tipBeallitas b;
  b.mod.paronkent = (valaszto & 16) != 0;
  b.rovid = (valaszto & 32) != 0;
  b.mod.tanuig = (valaszto & 64) != 0;
  b.terv = (valaszto & 128) != 0;

  // Each program, and each run of the page, starts from a fresh run state.
  run = tipRun{};
  std::ostringstream ki;
  // An input of odd length is read as lossless-explain --exact reads it,
  // one of even length in the notations people write, as by default.
  try {
    tipFeladat f;
    tipOlvasHibaja hiba;
    // Multivalued dependencies are read as lossless-explain reads them; the
    // page refuses them.
    if (!Beolvasott(tartalom, tartalom.size() % 2 == 1, f, hiba, forma != "design")) {
      Elvar(!HibaMondat(hiba).empty(), "a refusal without its sentence", tartalom);
      return 0;
    }
    if (forma == "design") {
      for (const std::string& j : TervOldal(f, ki)) JavaslatNez(j, f.nevek);
    } else {
      Magyarazat(f, forma, b, ki);
    }
  } catch (const std::bad_alloc&) {
    return 0;
  }
  const std::string s = ki.str();
  if (forma == "latex") LatexNez(s);
  if (forma == "json") JsonNez(s, magyar, b);
  if (forma == "text" || forma == "design") Elvar(Ervenyes(s), "not UTF-8", s);
  return 0;
}

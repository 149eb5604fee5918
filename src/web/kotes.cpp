// The page's way into the tool: one run on the input's bytes, in the same
// order of phases as lossless and lossless-explain, its output kept in the
// module's memory for the page to copy out. The run state is built for one
// run, so the page makes a fresh instance of the module for every output.
#include <emscripten/emscripten.h>

#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/lossless.h"
#include "explain/forma.h"
#include "explain/szotar.h"

namespace {

std::string kimenet;
// The design's proposals as input files, from the last "design" run.
std::vector<std::string> javaslatok(2);

}  // namespace

extern "C" {

// `mit` names the output: "result" (the result file lossless writes), a
// format of lossless-explain: "text", "markdown", "latex", "json", or
// "design", the design sections as HTML with the proposals kept for
// Javaslat; `nyelvkod` its language, "en" or "hu". Returns 0, 1 for an
// unknown output, or 4 when memory ran out.
EMSCRIPTEN_KEEPALIVE int Futtat(const char* bajtok, size_t hossz, const char* mit,
                                const char* nyelvkod) {
  const std::string forma = mit;
  if (forma != "result" && forma != "text" && forma != "markdown" && forma != "latex" &&
      forma != "json" && forma != "design")
    return 1;
  nyelv = std::string(nyelvkod) == "hu" ? tipNyelv::kMagyar : tipNyelv::kAngol;
  try {
    const std::string tartalom(bajtok, hossz);
    BeolvasCsendben(tartalom);
    if (forma == "result") {
      Felepit();
      Chase();
      kimenet = Eredmeny(tartalom, Verdikt());
    } else if (forma == "design") {
      std::ostringstream ki;
      javaslatok = TervOldal(tartalom, ki);
      kimenet = ki.str();
    } else {
      std::ostringstream ki;
      Magyarazat(tartalom, forma, tipBeallitas(), ki);
      kimenet = ki.str();
    }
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

EMSCRIPTEN_KEEPALIVE const char* Kimenet() { return kimenet.data(); }

EMSCRIPTEN_KEEPALIVE size_t Kimenethossz() { return kimenet.size(); }
}

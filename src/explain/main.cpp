// lossless-explain INPUT [--format text|markdown|latex|json]: the lossless-join
// test of INPUT shown step by step on standard output.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <string>

#include "driver/driver.h"
#include "driver/platform.h"
#include "engine/lossless.h"
#include "explain/forma.h"

namespace {

const char kHasznalat[] =
    "Usage: lossless-explain INPUT [--format text|markdown|latex|json]\n"
    "Shows the lossless-join test of INPUT step by step: the tableau, each\n"
    "symbol the dependencies replace, the verdict, and the row that proves a\n"
    "lossless decomposition or a counterexample for a lossy one.\n"
    "INPUT is read as lossless reads it.\n";

int Rossz(const std::string& miert) {
  std::cerr << "lossless-explain: " << miert << "\n" << kHasznalat;
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  Indul();
  const char* bemenet = nullptr;
  std::string forma = "text";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << kHasznalat;
      return 0;
    } else if (a == "--format" && i + 1 < argc) {
      forma = argv[++i];
    } else if (a.rfind("--format=", 0) == 0) {
      forma = a.substr(9);
    } else if (a.empty() || a[0] != '-') {
      if (bemenet != nullptr) return Rossz("more than one input: " + a);
      bemenet = argv[i];
    } else {
      return Rossz("unknown option: " + a);
    }
  }
  if (bemenet == nullptr) return Rossz("no input given");
  void (*iro)(std::ostream&, const tipMagyarazat&) = forma == "text"       ? Szoveg
                                                     : forma == "markdown" ? Markdown
                                                     : forma == "latex"    ? Latex
                                                     : forma == "json"     ? Json
                                                                           : nullptr;
  if (iro == nullptr) return Rossz("unknown format: " + forma);

  try {
    std::string tartalom;
    if (!Pillanatkep(bemenet, tartalom)) {
      std::cerr << "lossless-explain: cannot read " << bemenet << ": " << std::strerror(errno)
                << "\n";
      return 2;
    }
    tipPuffer puffer(tartalom);
    std::istream be(&puffer);
    // The reader's console lines are the tool's, not part of an explanation.
    std::streambuf* konzol = std::cout.rdbuf(nullptr);
    Beolvas(be);
    std::cout.rdbuf(konzol);
    Felepit();
    iro(std::cout, Magyaraz(tartalom));
  } catch (const std::bad_alloc&) {
    std::cerr << "lossless-explain: not enough memory\n";
    return 4;
  }
  std::cout.flush();
  return std::cout ? 0 : 3;
}

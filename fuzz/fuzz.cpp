// Arbitrary bytes through the reader, the set-up, the chase and the result's
// formatting, in memory. Traps on any broken rule of the tableau, a verdict
// that does not follow from it, a sparse tableau that ends otherwise than the
// dense one, a tableau other than the pairwise chase's (when small enough to
// chase pairwise), or a result that is not the input's lines.
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/lossless.h"
#include "literal.h"

namespace {

void Elvar(bool igaz) {
  if (!igaz) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  const std::string bemenet(reinterpret_cast<const char*>(adat), meret);
  // The first chase is dense throughout; the sparse kinds follow below.
  ritka_arany = 0;
  run = tipRun{};
  std::istringstream be(bemenet);
  std::ostringstream konzol;
  std::streambuf* regi = std::cout.rdbuf(konzol.rdbuf());
  Beolvas(be);
  std::cout.rdbuf(regi);
  Elvar(konzol.str() == std::string(konzol.str().size(), '\n'));
  Felepit();
  // The pairwise chase starts from the initial tableau, which T holds until
  // the chase begins.
  const bool kicsi = run.k <= 24 && run.n <= 24 && run.m <= 24;
  const LiteralChase paronkent = kicsi ? Literal() : LiteralChase{};
  Chase();
  const std::string verdikt = Verdikt();

  bool teljes = false;
  for (int32_t r = 1; r <= run.k; ++r) {
    bool mind = true;
    for (int32_t c = 1; c <= run.n; ++c) {
      const int32_t v = run.S[r][c];
      Elvar(v >= 0 && v <= r);
      Elvar(v == 0 || run.S[v][c] == v);
      mind = mind && v == 0;
    }
    teljes = teljes || mind;
  }
  Elvar(Egyenlo());
  Elvar(verdikt == (teljes ? "vesztesegmentes" : "nem vesztesegmentes"));

  // The sparse tableau kept for large inputs, whether it stays sparse (0) or
  // goes dense once the equations fill it (1), must end the same.
  const tipTabla suru = run.S;
  const int64_t hatar = suru_hatar;
  for (int64_t fajta : {0, 1}) {
    suru_hatar = fajta;
    Felepit();
    Chase();
    suru_hatar = hatar;
    Elvar((fajta == 1 || !run.S.suru()) && Verdikt() == verdikt && Egyenlo());
    for (int32_t r = 1; r <= run.k; ++r)
      for (int32_t c = 1; c <= run.n; ++c) Elvar(run.S.Olvas(r, c) == suru.Olvas(r, c));
  }

  if (kicsi) {
    for (int32_t r = 1; r <= run.k; ++r)
      for (int32_t c = 1; c <= run.n; ++c) Elvar(run.S[r][c] == paronkent.s[r - 1][c - 1]);
  }

  // The result holds the input's lines, each ended by CRLF: undone, that is
  // the input with CRLF line ends made LF and a final line end dropped.
  const std::string eredmeny = Eredmeny(bemenet, verdikt), zaro = "\r\n" + verdikt;
  Elvar(eredmeny.size() >= zaro.size() &&
        eredmeny.compare(eredmeny.size() - zaro.size(), zaro.size(), zaro) == 0);
  std::string sima, vart;
  for (size_t i = 0; i + zaro.size() < eredmeny.size(); ++i)
    if (!(eredmeny[i] == '\r' && eredmeny[i + 1] == '\n')) sima += eredmeny[i];
  for (size_t i = 0; i < bemenet.size(); ++i)
    if (!(bemenet[i] == '\r' && i + 1 < bemenet.size() && bemenet[i + 1] == '\n'))
      vart += bemenet[i];
  if (!vart.empty() && vart.back() != '\n') vart += '\n';
  Elvar(sima == vart);
  return 0;
}

#include "jeloles/feladat.h"

#include <algorithm>
#include <istream>
#include <unordered_map>

#include "driver/driver.h"
#include "driver/platform.h"
#include "engine/lossless.h"

namespace {

bool Szamjegy(char c) { return c >= '0' && c <= '9'; }

struct tipSor {
  std::string szoveg;
  int32_t sor;
};

// The lines as the reader takes them: a byte order mark before the first is
// none of it.
std::vector<tipSor> Sorok(const std::string& bemenet) {
  tipPuffer puffer(bemenet);
  std::istream be(&puffer);
  if (bemenet.compare(0, 3, "\xEF\xBB\xBF") == 0) be.seekg(3);
  std::vector<tipSor> sorok;
  std::string sor;
  while (SorOlvas(be, sor)) sorok.push_back({sor, static_cast<int32_t>(sorok.size() + 1)});
  return sorok;
}

}  // namespace

bool Termeszetes(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (Szamjegy(a[i]) && Szamjegy(b[j])) {
      size_t ie = i, je = j;
      while (ie < a.size() && Szamjegy(a[ie])) ++ie;
      while (je < b.size() && Szamjegy(b[je])) ++je;
      size_t ia = i, ja = j;  // past the leading zeros
      while (ia + 1 < ie && a[ia] == '0') ++ia;
      while (ja + 1 < je && b[ja] == '0') ++ja;
      if (ie - ia != je - ja) return ie - ia < je - ja;
      const int kul = a.compare(ia, ie - ia, b, ja, je - ja);
      if (kul != 0) return kul < 0;
      i = ie, j = je;
      continue;
    }
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
    ++i, ++j;
  }
  if (i < a.size() || j < b.size()) return j < b.size();
  return a < b;
}

tipFeladat Feladat(const std::string& bemenet) {
  tipFeladat f;
  f.nevek.assign(run.att_set.begin(), run.att_set.end());
  std::stable_sort(f.nevek.begin(), f.nevek.end(), Termeszetes);
  std::unordered_map<std::string, int32_t> oszlop;
  for (size_t c = 0; c < f.nevek.size(); ++c) oszlop[f.nevek[c]] = static_cast<int32_t>(c + 1);
  const auto Oszlop = [&](const std::string& nev) {
    const auto it = oszlop.find(nev);
    return it == oszlop.end() ? 0 : it->second;
  };

  const std::vector<tipSor> sorok = Sorok(bemenet);
  size_t i = 0;
  for (; i < sorok.size() && !sorok[i].szoveg.empty(); ++i) {
    const tipSor& s = sorok[i];
    tipSema sema{s.szoveg, s.sor, {}};
    Nevenkent(s.szoveg, true,
              [&](std::string_view nev) { sema.oszlopok.push_back(Oszlop(std::string(nev))); });
    std::sort(sema.oszlopok.begin(), sema.oszlopok.end());
    sema.oszlopok.erase(std::unique(sema.oszlopok.begin(), sema.oszlopok.end()),
                        sema.oszlopok.end());
    f.semak.push_back(std::move(sema));
  }
  int32_t l = 0;
  for (++i; i < sorok.size(); ++i) {
    const tipSor& s = sorok[i];
    if (s.szoveg.empty()) continue;
    if (++l > run.m) break;
    tipFugg fugg{s.szoveg, s.sor, run.F[l].left, run.F[l].right, {}, {}};
    for (auto [oldal, oszlopok] : {std::make_pair(&fugg.bal, &fugg.balo),
                                   std::make_pair(&fugg.jobb, &fugg.jobbo)})
      // A structured binding cannot be captured before C++20 (clang refuses it).
      Nevenkent(*oldal, false, [&, oszlopok = oszlopok](std::string_view nev) {
        oszlopok->push_back(Oszlop(std::string(nev)));
      });
    f.fuggosegek.push_back(std::move(fugg));
  }
  f.figyelmeztetesek = Figyelmeztetesek(bemenet);
  return f;
}

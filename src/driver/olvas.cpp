#include <iostream>
#include <string_view>
#include <unordered_set>

#include "driver/driver.h"
#include "driver/platform.h"
#include "engine/lossless.h"

void Beolvas(std::istream& be) {
  std::string sor;

  // The scheme block ends at the first empty line, or at the end of the file
  // when there is none; then there are no dependencies either. Most names
  // repeat, so a hash of those seen keeps them from the ordered set.
  std::unordered_set<std::string_view> lattak;
  while (SorOlvas(be, sor) && !sor.empty())
    for (const std::string& nev : Vag(sor, true))
      if (lattak.find(nev) == lattak.end()) lattak.insert(*run.att_set.insert(nev).first);

  be.clear();
  be.seekg(0);
  bool van = SorOlvas(be, sor);
  while (van && !sor.empty()) {
    run.R_set.insert(sor);
    van = SorOlvas(be, sor);
    std::cout << '\n';
  }
  std::cout.flush();

  // An empty dependency line states nothing and is skipped. A line without
  // '-' has no determinant end, so its left side runs to the line's end.
  while (SorOlvas(be, sor)) {
    if (sor.empty()) continue;
    tipF f;
    f.left = sor.substr(0, sor.find('-'));
    size_t nyil = sor.find('>');
    f.right = nyil == std::string::npos ? sor : sor.substr(nyil + 1);
    run.F.push_back(std::move(f));
    ++run.m;
  }
}

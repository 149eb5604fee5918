#include "engine/lossless.h"

tipRun run;

std::vector<std::string> Vag(const std::string& lista, bool teljes) {
  std::vector<std::string> nevek;
  size_t p = 0;
  // The full cut also runs once at p == size, which yields the empty name
  // that a trailing comma (or an empty list) leaves.
  while (p < lista.size() || (teljes && p == lista.size())) {
    size_t vege = lista.find(',', p);
    if (vege == std::string::npos) vege = lista.size();
    nevek.push_back(lista.substr(p, vege - p));
    p = vege + 1;
  }
  return nevek;
}

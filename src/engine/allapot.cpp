/*
 * Defines the engine's shared run state and a name cut returning copies.
 */
#include "engine/lossless.h"

tipRun run;

std::vector<std::string> Vag(const std::string& lista, bool teljes) {
  std::vector<std::string> nevek;
  Nevenkent(lista, teljes, [&](std::string_view nev) { nevek.emplace_back(nev); });
  return nevek;
}

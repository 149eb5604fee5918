#include "szavak/parancs.h"

std::string Rosszul(const char* program, const std::string& miert) {
  return std::string(program) + ": " + miert + "\n" + Szo(tipSzo::kProbald, {program}) + "\n";
}

std::string Sugo(tipSzo hasznalat, tipSzo hibak) {
  return Szo(hasznalat) + Szo(hibak, {LOSSLESS_HIBAK});
}

std::string Valtozat(const char* program, tipSzo licenc) {
  return std::string(program) + " " LOSSLESS_VERSION "\n" + Szo(licenc);
}

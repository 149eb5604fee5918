#include "explain/szotar.h"

tipNyelv nyelv = tipNyelv::kAngol;

const char* Minta(tipSzo szo) { return nyelv == tipNyelv::kMagyar ? Magyar(szo) : Angol(szo); }

std::string Szo(tipSzo szo, std::initializer_list<std::string> mivel) {
  return Kitolt(Minta(szo), mivel, [](const std::string& s) { return s; });
}

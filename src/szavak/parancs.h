// The command-line conventions every program keeps: a usage error in one
// line with a pointer to --help, a help that ends with where bugs go, and a
// version with its copyright and licence.
#ifndef LOSSLESS_SZAVAK_PARANCS_H_
#define LOSSLESS_SZAVAK_PARANCS_H_

#include <string>

#include "szavak/szotar.h"

// "program: miert" and the pointer to `program --help`, each on a line.
std::string Rosszul(const char* program, const std::string& miert);

// The help `hasznalat` and the lines that say where bugs go.
std::string Sugo(tipSzo hasznalat, tipSzo hibak = tipSzo::kHibak);

// The program's name and version, then the copyright and licence lines.
std::string Valtozat(const char* program, tipSzo licenc = tipSzo::kValtozat);

#endif  // LOSSLESS_SZAVAK_PARANCS_H_

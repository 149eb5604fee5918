// The problem as a student numbers it: rows in the file's order, a repeated
// scheme line its own row; columns in natural order; every row and
// dependency with the input line it stands on; and what in the input may not
// say what its writer meant.
#ifndef LOSSLESS_JELOLES_FELADAT_H_
#define LOSSLESS_JELOLES_FELADAT_H_

#include <cstdint>
#include <string>
#include <vector>

#include "driver/driver.h"

// What a line was read as.
enum class tipSzerep {
  kSemmi,  // nothing: a comment, a heading, blanks
  kSema,   // one scheme or more
  kFugg,   // a dependency, or several
  kRelacio,  // the relation decomposed, which is no scheme
};

// A functional dependency, or a multivalued one.
enum class tipFuggFajta { kFd, kMvd };

// Something the reader did that lossless does not: a line of the input read
// otherwise, or the text around it.
enum class tipJelzesFajta {
  kOlvasva,     // the line is read as `olvasva`
  kKihagyva,    // the line is a comment, a heading or blanks, and is skipped
  kUtf16,       // the file is UTF-16 and is read as text
  kCrVeg,       // a carriage return alone ends the line
  kOsszevonva,  // accents written as marks of their own are read composed
  kKisbetu,     // `irva` is taken as the name `olvasva`, equal up to case
  kBajtonkent,  // the file is not text, and is read byte for byte as lossless reads it
  kRelacio,     // the line is the relation decomposed, `olvasva`, not one of its schemes
  kMinden,      // the scheme `olvasva` holds every attribute: the decomposition is lossless whatever holds
};

struct tipJelzes {
  tipJelzesFajta fajta;
  int32_t sor;                       // the input line, from 1
  std::string irva;                  // the line (a name for kKisbetu) as written
  tipSzerep szerep;                  // what the line was read as
  std::vector<std::string> olvasva;  // its schemes or dependency in lossless's notation
};

struct tipSema {
  std::string szoveg;             // the line as written
  int32_t sor;                    // its input line, from 1
  std::vector<int32_t> oszlopok;  // the columns of its names, ascending, once each
};

struct tipFugg {
  std::string szoveg;  // the line as written
  int32_t sor;         // its input line, from 1
  std::string bal, jobb;  // the two sides as the reader cut them
  // The columns of the sides' names in their order, 0 for a name no scheme
  // has (it never tells rows apart on the left and changes nothing on the
  // right).
  std::vector<int32_t> balo, jobbo;
};

struct tipFeladat {
  std::vector<std::string> nevek;  // the attribute of column c at c-1
  std::vector<tipSema> semak;      // row r at r-1
  std::vector<tipFugg> fuggosegek;  // dependency l at l-1
  // The multivalued dependencies, in line order, apart: every functional
  // path sees only the functional ones. Only the notation reader has them.
  std::vector<tipFugg> tobbertekuek;
  std::vector<tipFigyelmeztetes> figyelmeztetesek;  // in line order
  std::vector<tipJelzes> jelzesek;  // lines read otherwise than lossless reads them, in line order
  int32_t k() const { return static_cast<int32_t>(semak.size()); }
  int32_t n() const { return static_cast<int32_t>(nevek.size()); }
};

// The problem the reader left in the run state, numbered, with the lines of
// `bemenet`, the input's bytes.
tipFeladat Feladat(const std::string& bemenet);

// Natural order: runs of digits compare as numbers, so A2 comes before A10;
// names equal so far compare byte by byte.
bool Termeszetes(const std::string& a, const std::string& b);

#endif  // LOSSLESS_JELOLES_FELADAT_H_

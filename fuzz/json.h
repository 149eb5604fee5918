// JSON as RFC 8259 has it, read strictly (UTF-8 throughout, no control
// character in a string, no key twice in an object), and checked against a
// JSON Schema of the keywords the project's schemas use, for the fuzz
// targets that look at what a program wrote.
#ifndef LOSSLESS_FUZZ_JSON_H_
#define LOSSLESS_FUZZ_JSON_H_

#include <string>
#include <utility>
#include <vector>

struct tipJson {
  enum class tipFajta { kNull, kLogikai, kSzam, kSzoveg, kTomb, kObjektum };
  tipFajta fajta = tipFajta::kNull;
  bool logikai = false;  // a boolean's value
  double szam = 0;       // a number's value
  bool egesz = false;    // the number written without fraction or exponent
  std::string szoveg;    // a string's value, UTF-8
  std::vector<tipJson> elemek;                         // an array's items
  std::vector<std::pair<std::string, tipJson>> tagok;  // an object's members, in order
  // The member named `nev`, or nullptr.
  const tipJson* Tag(const std::string& nev) const;
};

// Reads the whole of `s` as one JSON text; false, with where and why in
// `hiba`, when it is not one.
bool JsonOlvas(const std::string& s, tipJson& ki, std::string& hiba);

// Whether `ertek` is valid against `sema` (a JSON Schema whose references
// are "#/$defs/..." in `gyoker`); where it is not, and why, in `hiba`. A
// keyword it does not know makes every value invalid, so that a schema grown
// past it is not passed unread.
bool SemaSzerint(const tipJson& gyoker, const tipJson& sema, const tipJson& ertek, std::string& hiba);

#endif  // LOSSLESS_FUZZ_JSON_H_

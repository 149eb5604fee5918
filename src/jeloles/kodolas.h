// The reader's own parts, not for its users: the file as lines of text, and
// a line cut into its schemes or dependency.
#ifndef LOSSLESS_JELOLES_KODOLAS_H_
#define LOSSLESS_JELOLES_KODOLAS_H_

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "jeloles/jeloles.h"

struct tipSzovegSor {
  std::string irva;    // the line as written, decoded
  std::string szoveg;  // composed (NFC), a tab or no-break space as a blank
  bool osszevonva = false;  // composing changed it
  bool crvege = false;      // a carriage return alone ended it
};

// The bytes as lines of text: UTF-8 with or without its byte order mark, or
// UTF-16 after its mark (`utf16`). False, with the line of the first byte
// that is no text in `hibasor`, for anything else.
bool Szovegge(const std::string& bajtok, std::vector<tipSzovegSor>& sorok, bool& utf16,
              int32_t& hibasor);

// The code point in lower case, for the letters courses write (Latin with
// their accents, Greek); any other unchanged.
uint32_t Kisbetus(uint32_t kod);
// The text with every letter in lower case so.
std::string Kisbetuvel(const std::string& s);
// The code points of UTF-8 text, each as its bytes.
std::vector<std::string> Betuk(const std::string& s);
// A capital letter, by the same letters.
bool Nagybetu(uint32_t kod);

// A name as the line wrote it, and whether it stood in a list whose names
// are cut by commas, semicolons or brackets (`listas`), where a name of the
// relation is that name, or alone or among blanks, where AB can also mean
// A and B.
struct tipNevIrva {
  std::string szoveg;
  bool listas;
};
struct tipNevsor {
  std::vector<tipNevIrva> nevek;
  std::string egesz;  // a list cut by blanks: its whole, which may be one name (Last name)
  std::string cimke;  // the name written before it: R1 in R1(A,B) or R1 = A,B
  bool sajat = false;  // in brackets right after its name, R(AB, CD): one scheme, whatever its words
};

// One dependency of a line, its sides not yet looked up.
struct tipDarabFugg {
  tipNevsor bal, jobb;
  tipFuggFajta fajta = tipFuggFajta::kFd;
};

// A line cut up, its names not yet looked up.
struct tipDarabolt {
  tipSzerep szerep = tipSzerep::kSemmi;
  std::vector<tipNevsor> semak;      // kSema: one or more
  std::vector<tipDarabFugg> fuggek;  // kFugg: one or more, F = {A->B, B->C}
  tipFuggFajta fajta = tipFuggFajta::kFd;  // kMvd: one of its arrows is multivalued
  // kSema: R1 ∪ R2, the schemes of other lines named by their names.
  std::vector<std::string> hivatkozasok;
  tipOlvasHiba hiba = tipOlvasHiba::kNincs;
  std::string hibanev;  // what the refusal is about: the pieces between two dependencies
};

// Cuts one line of text (tipSzovegSor::szoveg). With `halmazok`, as a task's
// sets are written: a closure `{A}+ = {A, B}` is the set after its `=`, and
// empty brackets are the empty set.
tipDarabolt Darabol(const std::string& szoveg, bool halmazok = false);

// The names a list is looked up among.
class tipNevtar2 {
 public:
  explicit tipNevtar2(const std::vector<std::string>& nevek) {
    for (const std::string& nev : nevek) {
      van_.insert(nev);
      const auto [hol, uj] = kisbetus_.emplace(Kisbetuvel(nev), nev);
      if (!uj && hol->second != nev) kisbetuvel_ = false;
    }
  }
  bool Van(const std::string& nev) const { return van_.count(nev) != 0; }
  // The name `szoveg` is, exactly or, where no two names differ only in
  // case, up to case.
  bool Keres(const std::string& szoveg, std::string& nev) const {
    if (van_.count(szoveg) != 0) {
      nev = szoveg;
      return true;
    }
    if (!kisbetuvel_) return false;
    const auto hol = kisbetus_.find(Kisbetuvel(szoveg));
    if (hol == kisbetus_.end()) return false;
    nev = hol->second;
    return true;
  }

 private:
  std::unordered_set<std::string> van_;
  std::unordered_map<std::string, std::string> kisbetus_;
  bool kisbetuvel_ = true;
};

// The text is letters in capitals only.
bool Nagybetus(const std::string& s);

// Several words of concatenated letters on a scheme line made schemes of
// their letters, in an answer over the exercise's names `tar`, in a problem
// (no `tar`) by its dependencies.
void Osszefuzottek(std::vector<tipDarabolt>& reszek, const tipNevtar2* tar);

// The relation written before its decomposition taken out of the schemes,
// or refused, and a scheme holding every attribute said to; `valasz` for an
// answer's reading.
void Relacio(tipOlvasat& o, bool valasz);

#endif  // LOSSLESS_JELOLES_KODOLAS_H_

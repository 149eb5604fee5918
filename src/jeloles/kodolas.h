// The reader's own parts, not for its users: the file as lines of text, and
// a line cut into its schemes or dependency.
#ifndef LOSSLESS_JELOLES_KODOLAS_H_
#define LOSSLESS_JELOLES_KODOLAS_H_

#include <cstdint>
#include <string>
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
};

// A line cut up, its names not yet looked up.
struct tipDarabolt {
  tipSzerep szerep = tipSzerep::kSemmi;
  std::vector<tipNevsor> semak;  // kSema: one or more
  tipNevsor bal, jobb;           // kFugg
  tipFuggFajta fajta = tipFuggFajta::kFd;  // kMvd: one of its arrows is multivalued
  tipOlvasHiba hiba = tipOlvasHiba::kNincs;
};

// Cuts one line of text (tipSzovegSor::szoveg). With `halmazok`, as a task's
// sets are written: a closure `{A}+ = {A, B}` is the set after its `=`, and
// empty brackets are the empty set.
tipDarabolt Darabol(const std::string& szoveg, bool halmazok = false);

#endif  // LOSSLESS_JELOLES_KODOLAS_H_

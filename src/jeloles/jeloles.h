// The problem as people write it: schemes and dependencies in the notations
// of textbooks and students, read to one reading, every line read otherwise
// than lossless reads it said with both readings, a line that cannot be read
// refused with the reason and how to write it. lossless-explain,
// lossless-grade and the page read through this header.
#ifndef LOSSLESS_JELOLES_JELOLES_H_
#define LOSSLESS_JELOLES_JELOLES_H_

#include <cstdint>
#include <string>
#include <vector>

#include "jeloles/feladat.h"
#include "szavak/szotar.h"

// Why a line cannot be read.
enum class tipOlvasHiba {
  kNincs,
  kNemSzoveg,    // bytes that are not UTF-8, nor UTF-16 after its byte order mark
  kKetertelmu,   // `nev` is a name, and its letters are names too
  kTobberteku,   // a multivalued dependency, "->>" or its arrow
  kTobbNyil,     // more than one arrow on the line
  kNyilnelkul,   // a line without an arrow after the dependencies
  kZarojel,      // a bracket not closed, or text outside the brackets
  kIsmeretlen,   // `nev` is no attribute of the relation (only where that is refused)
  kVagas,        // `nev`, between two dependencies of the line, can belong to either
  kRelacioBovebb,   // the relation `nev` has `betuk`, which no scheme of its decomposition has
  kRelacioSzukebb,  // the schemes have `betuk`, which the relation `nev` lacks
};

struct tipOlvasHibaja {
  tipOlvasHiba hiba = tipOlvasHiba::kNincs;
  int32_t sor = 0;   // the input line, from 1
  std::string irva;  // the line as written, as text
  std::string nev;   // the name it is about, for kKetertelmu and kIsmeretlen; the text, for kVagas
  std::vector<std::string> betuk;  // kKetertelmu: the names its letters are; kRelacio*: the names
};

struct tipOlvasottSema {
  int32_t sor;                     // its input line, from 1
  std::string irva;                // that line as written
  std::vector<std::string> nevek;  // its names, once each, as written in order
  std::vector<std::string> ismeretlen;  // of those, the names the exercise does not have
  std::string cimke;               // the name written before it, R1 in R1(A,B), or none
};

struct tipOlvasottFugg {
  int32_t sor;                    // its input line, from 1
  std::string irva;               // that line as written
  tipFuggFajta fajta;             // an FD, or an MVD where it is read
  std::vector<std::string> bal, jobb;  // the sides' names, in order
};

// A line of a task's answer kept as written, not cut into names: a line
// without an arrow where dependencies are asked (`3NF`, `B`).
struct tipOlvasottSzoveg {
  int32_t sor;       // its input line, from 1
  std::string irva;  // that line as written
};

struct tipOlvasat {
  // The relation decomposed, where the schemes are written after it:
  // R(A,B,C) then R1(A,B), R2(B,C). None or one; it is no scheme.
  std::vector<tipOlvasottSema> relacio;
  std::vector<tipOlvasottSema> semak;
  std::vector<tipOlvasottFugg> fuggosegek;
  std::vector<tipOlvasottSzoveg> szovegek;  // a task's lines kept as written
  std::vector<tipJelzes> jelzesek;  // in line order
  tipOlvasHibaja hiba;              // the first line that cannot be read
  bool jo() const { return hiba.hiba == tipOlvasHiba::kNincs; }
};

// Reads a problem: schemes, then dependencies. Its attributes are the names
// the schemes have. A multivalued dependency is read when `tobberteku`, and
// refused otherwise: only lossless-explain explains them so far.
tipOlvasat Olvasat(const std::string& bajtok, bool tobberteku = false);

// What an answer holds: a decomposition's schemes; a task's sets (its keys,
// a closure, `{A}+ = {A, B}` read as its set after `=`, `{}` the empty
// set); a task's dependencies (a cover, a violation), each line without an
// arrow kept as written, never cut into names nor refused.
enum class tipValaszFajta { kSemak, kHalmazok, kFuggosegek };

// Reads an answer over the exercise's attribute names `nevek`. In a
// decomposition a dependency line is skipped and said to be; in a task it
// is read, its names looked up as a set's are. A name the exercise lacks is
// kept as written. A multivalued dependency is refused. A task's line is
// noted where it is read otherwise than written (an answer is never read by
// lossless, so its lines' places say nothing).
tipOlvasat ValaszOlvasat(const std::string& bajtok, const std::vector<std::string>& nevek,
                         tipValaszFajta mit = tipValaszFajta::kSemak);

// A scheme or dependency in lossless's own notation: A,B and A,B->C.
std::string Sema(const std::vector<std::string>& nevek);
std::string Fugg(const tipOlvasottFugg& d);

// The problem of a reading that went well, numbered as Feladat numbers the
// problem lossless read: its warnings those true of the reading, its
// notation's beside them.
tipFeladat FeladatOlvasva(const tipOlvasat& o);

// The problem for lossless-explain and the page: read as lossless reads it
// (`pontos`), or in the notation people write, where a file that is not text
// is read as lossless reads it and said to be so. False, with the reason in
// `hiba`, for a line that cannot be read. Multivalued dependencies are read
// when `tobberteku`, into tipFeladat::tobbertekuek. The run state holds
// lossless's reading afterwards only where it was taken.
bool Beolvasott(const std::string& tartalom, bool pontos, tipFeladat& f, tipOlvasHibaja& hiba,
                bool tobberteku = false);

// The texts of a note and of a refusal: {1} the line, {2} what was written,
// {3} what it was read as (the schemes or dependency, listed), for the note;
// {1} the line, {2} what was written, {3} the name, {4} how to write it, for
// the refusal.
tipSzo JelzesSzo(const tipJelzes& j);
tipSzo HibaSzo(tipOlvasHiba h);
// A note's reason as the JSON names it: read, skipped, utf16, ...
const char* JelzesNeve(tipJelzesFajta f);
// How to write the line refused, in lossless's notation where it can be.
std::string Javaslat(const tipOlvasHibaja& h);
// The refusal as one sentence in the current language, names quoted.
std::string HibaMondat(const tipOlvasHibaja& h);
// The note as one sentence in the current language, names quoted; `halmaz`
// where the line is an answer's set (a key, a closure), not a scheme.
std::string JelzesMondat(const tipJelzes& j, bool halmaz = false);

#endif  // LOSSLESS_JELOLES_JELOLES_H_

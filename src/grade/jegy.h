// Marking a student's decomposition of an exercise's relation on its own
// merits, criterion by criterion, each decided by the tool's own tests: the
// attributes named, the chase, preservation, the normal forms. No model
// answer is consulted, so every right answer earns full marks.
#ifndef LOSSLESS_GRADE_JEGY_H_
#define LOSSLESS_GRADE_JEGY_H_

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "elmelet/elmelet.h"
#include "jeloles/jeloles.h"

// The exercise: the relation of every attribute its schemes name, and its
// dependencies, those naming an attribute no scheme has left out.
struct tipGyakorlat {
  tipFeladat feladat;
  tipMinosegBe be;  // its schemes as the exercise gives them, its dependencies
  std::map<std::string, int32_t> oszlop;  // name -> column
  std::vector<tipTobbes> tobbes;  // its multivalued dependencies, apart (index: their place, from 1)
  // Why no mark against it can be right: a line that cannot be read, or a
  // dependency naming an attribute no scheme has.
  tipOlvasHibaja hiba;
};

// The exercise's bytes, read by the reader of notations; its multivalued
// dependencies read when `tobberteku`, refused as a line otherwise.
tipGyakorlat Gyakorlat(const std::string& tartalom, bool tobberteku = false);

// One scheme of an answer, as its student wrote it.
struct tipValaszSema {
  int32_t sor = 0;            // the answer's line, from 1
  tipOszlopok oszlopok;       // the exercise's columns it names, ascending, once each
  std::vector<std::string> ismeretlen;  // the names the exercise does not have
};

// An answer as read: its schemes, how its lines were read where otherwise
// than lossless reads them, and the first line that cannot be read.
struct tipValasz {
  std::vector<tipValaszSema> semak;
  std::vector<tipJelzes> jelzesek;
  tipOlvasHibaja hiba;
};

// An answer's schemes, in any notation the reader reads (doc/notation.md).
tipValasz ValaszOlvas(const tipGyakorlat& g, const std::string& tartalom);

// Why an answer could not be marked.
// kAzonos: another answer has its name, so neither is marked (hiba_ok
// holds the other's path). kBelso: its marking failed (hiba_ok says how).
// kJeloles: a line the reader cannot read, hiba_ok its sentence; kNemFajl:
// a folder, FIFO or device, never opened.
// kKeret: a search's budget ran out, its reason in hiba_ok as said.
enum class tipHiba { kNincs, kUres, kOlvashatatlan, kOrias, kMemoria, kAzonos, kBelso, kJeloles, kNemFajl, kKeret };

// The largest answer read, in bytes: a decomposition of any exercise a
// course sets is a few hundred.
constexpr size_t kValaszHatar = size_t{1} << 20;

struct tipSemaJegy {
  int32_t sor = 0;
  tipOszlopok oszlopok;
  tipForma forma = tipForma::k1NF;
  bool eldontott = true;
  bool alatta = false;  // shown below the target: decided so, or a violation of a form up to it
  // For a scheme below the target: a dependency of its projection that
  // breaks the form above the scheme's, and why.
  tipMiert miert = tipMiert::kNincs;
  tipOszlopok bal, kulcs;
  int32_t jobb = 0;
  bool negyedik = false;  // for a 4NF target: decided to be in 4NF
  tipOszlopok tobb_jobb;  // for a 4NF target below it: Y of the violation bal ->> Y
};

struct tipPontok {
  int64_t attributes = 1, lossless = 1, preserving = 1, normal_form = 1;
  std::string feladat;     // the task (feladatok.h): "" the decomposition
  bool kanonikus = false;  // cover: one dependency per left side, not one attribute per right side
  tipOszlopok lezartja;    // closure: the set whose closure is asked
  bool negyedik = false;   // decomposition: the target is 4NF, not the tipForma given
  std::map<std::string, int64_t> reszpont;  // a task's criteria by name; 1 each not given
};

// The most points an answer of p's task earns.
int64_t Maximum(const tipPontok& p);

// A criterion of a task besides the decomposition, as marked.
struct tipSzempont {
  std::string nev;  // its name in --points and JSON
  bool ok = false;
  int64_t pont = 0;  // the points it earned
};

// A line of such a task's answer and what was found of it: verdict names
// as in JSON, "ok" alone for a right line.
struct tipSorItelet {
  int32_t sor = 0;
  std::string irva;  // as written
  std::vector<std::string> itelet;
};

struct tipJegy {
  std::string nev;  // the row's name (diak.h), valid UTF-8
  tipHiba hiba = tipHiba::kNincs;
  std::string hiba_ok;  // what the system said, for an unreadable file
  std::vector<tipJelzes> jelzesek;  // the answer's lines read otherwise than lossless reads them
  bool attributes = false, lossless = false, preserving = false, normal_form = false;
  // The normal form left open by a budget: no scheme shown below the target,
  // some not shown to reach it. Its points, nf_pont, are then neither in pont
  // nor in max.
  bool nf_nyitott = false;
  int64_t nf_pont = 0;
  std::vector<std::string> hianyzo, tobblet;  // missing and extra names
  std::vector<int32_t> elveszett;             // the lost dependencies' exercise lines
  std::vector<std::string> elveszett_fd;      // those dependencies, as read (A,B->C)
  // For a lossy answer, the chase's final tableau in brief: each row's
  // scheme as shown (or, for a row the chase added, its number) and its symbols.
  std::vector<std::pair<std::string, std::string>> ellenpelda;
  tipForma cel = tipForma::k3NF;
  bool negyedik = false;  // the target is 4NF (tipPontok::negyedik), `cel` unused
  std::vector<tipSemaJegy> semak;
  // Noted, not marked: (line, line of the scheme holding it) for a scheme
  // inside another, (line, line of its first writing) for a repeated one.
  std::vector<std::pair<int32_t, int32_t>> benne, ismetelt;
  int64_t pont = 0, max = 0;
  std::string visszahiba;  // why its feedback file could not be written, or ""
  std::string feladat;     // the task marked, as in tipPontok
  std::vector<tipSzempont> szempontok;  // that task's criteria
  std::vector<tipSorItelet> iteletek;   // that task's lines
  std::vector<std::string> mondatok;    // that task's feedback, before the score
  std::string json;  // that task's own JSON fields, each `, "name": value`
};

// The facts of an exercise its answers share (tenyek.h).
struct tipTenyek;

// Marks the answer whose bytes are `tartalom`. The engine's run state holds
// the answer's chase afterwards.
tipJegy Jegyez(const tipGyakorlat& g, const std::string& tartalom, tipForma cel, const tipPontok& p);

// The 4NF criteria of an answer whose attributes are right (negyedik.cpp):
// lossless by the chase with multivalued dependencies too, preservation
// under both kinds, every scheme in 4NF.
void NegyJegy(const tipGyakorlat& g, const std::vector<tipValaszSema>& semak, const tipPontok& p, tipTenyek& t,
              tipJegy& j);

// The target's name as shown: 4NF, or the normal form's.
std::string CelNev(const tipJegy& j);

// An answer that could not be read: its row, 0 points.
tipJegy Hibas(tipHiba hiba, const std::string& ok, tipForma cel, const tipPontok& p);

// Reads and marks the answer at `ut`; a file that cannot be read, is empty,
// binary or larger than kValaszHatar, or does not fit in memory, gets an
// error row, and so does one whose marking fails in any other way.
tipJegy JegyezFajl(const tipGyakorlat& g, const std::string& ut, tipForma cel, const tipPontok& p);

// The names of the columns, joined by `koz`.
std::string Nevsor(const tipGyakorlat& g, const tipOszlopok& oszlopok, const char* koz = ",");

// What the student reads, sentence by sentence, in the current language.
std::vector<std::string> Visszajelzes(const tipGyakorlat& g, const tipJegy& j);
// The error's words in the current language, or "" for none.
std::string HibaSzoveg(const tipJegy& j);

// The message refusing the feedback folder `mappa` when it holds one of
// `bemenetek` (the exercise and the answers, found by identity, not by
// name), or "".
std::string VisszaTilt(const std::vector<std::string>& bemenetek, const std::string& mappa);

// The message refusing the feedback files `nevek` in `mappa` when one of
// them is one of `bemenetek` under another name (a hard or symbolic link),
// or "".
std::string VisszaFelett(const std::vector<std::string>& bemenetek, const std::string& mappa,
                         const std::vector<std::string>& nevek);

// The marks of a class in `forma`: "text", "markdown", "csv" or "json";
// `kanonikus` names a cover's right_sides criterion as --canonical does.
void JegyekKiir(std::ostream& ki, const tipGyakorlat& g, const std::vector<tipJegy>& jegyek,
                const std::string& forma, bool kanonikus = false);

// What --generate is asked for: `db` exercises from the seed `mag`, each a
// relation of `attr` attributes (0: 5 to 8) with `fuggo` dependencies (0: 3
// to 5), not in 3NF, with a key of two attributes, no two alike; the
// decomposition asked in `cel`; for BCNF, `megorzo` 1 or 0 asks for
// exercises where some BCNF decomposition preserves every dependency, or
// none does, -1 for either.
struct tipGeneralas {
  int32_t db = 1;
  uint64_t mag = 1;
  int32_t attr = 0, fuggo = 0;
  tipForma cel = tipForma::k3NF;
  int32_t megorzo = -1;
  // A decomposition into 4NF asked, `cel` unused: the exercise gets
  // multivalued dependencies too, and its only task is the decomposition.
  bool negyedik = false;
};

// One exercise: its file, with the set of its closure task and the task
// wording in the current language after the dependencies, and a solution
// for each task (its name, as --task takes it, and an answer file).
struct tipGeneralt {
  std::string feladat;
  std::vector<std::pair<std::string, std::string>> megoldasok;  // the decomposition first
  int32_t megorzo = -1;  // for BCNF: whether a BCNF decomposition preserves every dependency
};

// The exercises asked for; fewer when the size allows fewer.
std::vector<tipGeneralt> General(const tipGeneralas& k);

#endif  // LOSSLESS_GRADE_JEGY_H_

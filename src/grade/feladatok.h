// The chapter's tasks besides the decomposition, each answer marked on its
// meaning against the exercise's relation and dependencies: its candidate
// keys, a minimal (or canonical) cover, the closure of a set, the highest
// normal form. No model answer is consulted: any right key set, cover or
// notation earns full marks.
#ifndef LOSSLESS_GRADE_FELADATOK_H_
#define LOSSLESS_GRADE_FELADATOK_H_

#include <cstdint>
#include <string>
#include <vector>

#include "grade/jegy.h"

// The task names --task takes, the decomposition first.
const std::vector<std::string>& Feladatok();
// The criteria of a task, by their names in --points and JSON, in order.
const std::vector<std::string>& Szempontjai(const std::string& feladat);

// One set, dependency or line kept as written of an answer, as the notation
// reader read it (doc/notation.md): a key or a closure is a set, `A,B`,
// `{A, B}`, `K1(A,B)`, `{A}+ = {A, B}`, several on a line each its own; a
// cover's lines are dependencies, `A,B->C`, `{A} → {C}`.
struct tipTSor {
  int32_t sor = 0;        // the answer's line, from 1
  std::string irva;       // the line as written, trimmed
  bool nyil = false;      // it has an arrow
  tipOszlopok bal, jobb;  // the exercise's columns of each side (a set: bal), ascending
  std::vector<std::string> ismeretlen;  // the names the exercise does not have
};

// An answer of a task as read: its lines in order, the notes on those read
// otherwise than written, and the first line the reader cannot read.
struct tipTValasz {
  std::vector<tipTSor> sorok;
  std::vector<tipJelzes> jelzesek;
  tipOlvasHibaja hiba;
};
tipTValasz TOlvas(const tipGyakorlat& g, const std::string& tartalom, const std::string& feladat);

// The lines after an exercise's dependencies that are for lossless-grade
// alone, its `closure: A,B` line and its task wording (lines starting with
// '#'), taken out of `tartalom`, the closure's names in `nevek` (empty when
// there is none), so that the rest reads as lossless reads a problem.
std::string LezartSorKivesz(const std::string& tartalom, std::string& nevek);

// The set `nevek` names, over the exercise's attributes, read as a closure
// answer's set is; false, with the sentence saying why in `rossz`, when it
// names an attribute the exercise lacks, or none, or cannot be read.
bool LezartjaOlvas(const tipGyakorlat& g, const std::string& nevek, tipOszlopok& oszlopok, std::string& rossz);

// Why the exercise's multivalued dependencies keep p's task from being
// marked, or "": only the chase, the 4NF test and the closures under both
// kinds (a closure, the keys) know them; every other mark would leave them
// out.
std::string TobbesTilt(const tipGyakorlat& g, const tipPontok& p);

// Marks the answer `tartalom` in task p.feladat (not the decomposition).
tipJegy FeladatJegyez(const tipGyakorlat& g, const std::string& tartalom, const tipPontok& p);

// The criteria's names in the current language, for text and Markdown.
std::string SzempontNev(const std::string& szempont, bool kanonikus);

#endif  // LOSSLESS_GRADE_FELADATOK_H_

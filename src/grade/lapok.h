// A learning platform's own sheet filled with a class's marks, every other
// byte of it kept: Moodle's offline grading worksheet and Canvas's
// gradebook export, each taken back by the platform's import unchanged.
#ifndef LOSSLESS_GRADE_LAPOK_H_
#define LOSSLESS_GRADE_LAPOK_H_

#include <cstdint>
#include <string>
#include <vector>

#include "grade/diak.h"

// One answer's entry.
struct tipBeiras {
  tipPlatform platform = tipPlatform::kNincs;
  std::string azon;          // the platform's number of its student
  bool pontozott = false;    // marked: false for an error row, whose grade is left as it was
  int64_t pont = 0, max = 0;
  std::string visszajelzes;  // the feedback in one paragraph
};

// What filling gave: the sheet, or why it could not be read (the sheet
// named `nev` in the message); the answers
// (their indexes) whose student the sheet does not have.
struct tipLap {
  std::string ki;
  std::string hiba;
  std::vector<size_t> arvak;
};

// Moodle: the rows whose `Identifier` is `Participant N` get `Grade`, the
// score scaled to the row's `Maximum Grade` and written with its decimal
// mark and two decimals, and `Feedback comments` where the sheet has it.
tipLap Munkalap(const std::string& nev, const std::string& lap, const std::vector<tipBeiras>& beirasok);

// Canvas: the column `oszlop` (its whole header, or the header less its
// ` (number)`) of the rows whose `ID` is the user, the score scaled to the
// column's "Points Possible".
tipLap Naplo(const std::string& nev, const std::string& lap, const std::string& oszlop,
            const std::vector<tipBeiras>& beirasok);

#endif  // LOSSLESS_GRADE_LAPOK_H_

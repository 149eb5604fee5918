// Who handed each answer in, as its path tells: the row's name, the
// feedback file's name, and the student as a learning platform's download
// names them.
#ifndef LOSSLESS_GRADE_DIAK_H_
#define LOSSLESS_GRADE_DIAK_H_

#include <string>
#include <vector>

// The download layout an answer's path follows.
enum class tipPlatform { kNincs, kMoodle, kCanvas };

struct tipDiak {
  std::string nev;      // the row's name, valid UTF-8: the part of the path that tells answers apart
  std::string fajlnev;  // its feedback file's name: a plain name, ".txt" at its end
  tipPlatform platform = tipPlatform::kNincs;
  std::string azon;     // Moodle's participant number or Canvas's user number
  std::string teljes;   // the student's name as the platform wrote it
  std::string tars;     // for an answer refused: the path of another answer of the same name
};

// Moodle: a folder or file `Full Name_1234567_assignsubmission_file_...`
// (participant 1234567); Canvas: a file `lastnamefirstname_12345_67890_x.ext`
// or `..._LATE_12345_...` (user 12345). Sets platform, azon and teljes.
bool Platformrol(const std::string& ut, tipDiak& d);

// One per path, in order. A platform's answer is named by its student
// (`Full Name_1234567`, `kissanna_12345`); any other by its file name less
// the extension, with as many of its folders before it as tell it from the
// others, then with its extension. Answers still alike in name, or in
// feedback file name up to ASCII case, each get `tars`.
std::vector<tipDiak> Diakok(const std::vector<std::string>& utak);

#endif  // LOSSLESS_GRADE_DIAK_H_

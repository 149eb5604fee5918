// Generated exercises as quiz questions a learning platform imports and marks
// itself: Moodle's XML question format or GIFT. Each right answer is what the
// tool's own tests say.
#ifndef LOSSLESS_GRADE_KVIZ_H_
#define LOSSLESS_GRADE_KVIZ_H_

#include <string>
#include <vector>

#include "grade/jegy.h"

// The questions of `feladatok` in `forma`, "moodle" or "gift", in the current
// language; `cel` the decomposition asked.
std::string Kviz(const std::vector<tipGeneralt>& feladatok, const std::string& forma, tipForma cel);

#endif  // LOSSLESS_GRADE_KVIZ_H_

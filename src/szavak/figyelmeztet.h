// The input's warnings worded as lossless-explain words them; lossless
// writes them to standard error.
#ifndef LOSSLESS_SZAVAK_FIGYELMEZTET_H_
#define LOSSLESS_SZAVAK_FIGYELMEZTET_H_

#include <ostream>
#include <vector>

#include "driver/driver.h"
#include "szavak/szotar.h"

// The language table's text of a warning: {1} its line, {2} its name or line.
tipSzo FigyelmeztetesSzo(tipFajta fajta);

// Each warning on a line of its own after "`program`: ", its name quoted as
// text shows it, a very long one cut short; worded as it is true of
// lossless, the textbook reading named where there is one. The run state
// holds the input read.
void Figyelmeztet(std::ostream& ki, const char* program,
                  const std::vector<tipFigyelmeztetes>& figyelmeztetesek);

#endif  // LOSSLESS_SZAVAK_FIGYELMEZTET_H_

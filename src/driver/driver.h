// The phases of a run that read and write files.
#ifndef LOSSLESS_DRIVER_DRIVER_H_
#define LOSSLESS_DRIVER_DRIVER_H_

#include <istream>
#include <string>

// Reads the input into att_set, R_set, F and m, and writes one line break to
// standard output per scheme line.
void Beolvas(std::istream& be);

// Writes the message line, waits for a key press and ends the process with
// the status.
[[noreturn]] void Vegzet(const char* uzenet, int statusz);

#endif  // LOSSLESS_DRIVER_DRIVER_H_

// The phases of a run that read and write files.
#ifndef LOSSLESS_DRIVER_DRIVER_H_
#define LOSSLESS_DRIVER_DRIVER_H_

#include <fstream>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// Reads the input into att_set, R_set, F and m, and writes one line break to
// standard output per scheme line.
void Beolvas(std::istream& be);

// Opens the file for reading through `be`, or ends the run with status 2.
void Megnyit(std::ifstream& be, const char* ut);

// Writes the result: each input line and a CRLF, one more CRLF, the verdict.
void Eredmeny(std::ostream& ki, const std::vector<std::string>& sorok, const std::string& verdikt);

// Reads the input file again through `be` and writes the result file from it,
// or ends the run with status 2 (input gone) or 3 (result not written).
void Kiiras(std::ifstream& be, const char* bemenet, const char* eredmeny,
            const std::string& verdikt);

// Writes the message line, waits for a key press and ends the process with
// the status.
[[noreturn]] void Vegzet(const char* uzenet, int statusz);

#endif  // LOSSLESS_DRIVER_DRIVER_H_

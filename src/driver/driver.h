// The phases of a run that read and write files.
#ifndef LOSSLESS_DRIVER_DRIVER_H_
#define LOSSLESS_DRIVER_DRIVER_H_

#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

// A read-only stream buffer over bytes held elsewhere, with seeking: the
// reader's passes and the writer's copy all read the one snapshot of the
// input through it, without copying it.
class tipPuffer : public std::streambuf {
 public:
  explicit tipPuffer(const std::string& bajtok);

 protected:
  pos_type seekoff(off_type hova, std::ios_base::seekdir honnan, std::ios_base::openmode) override;
  pos_type seekpos(pos_type hova, std::ios_base::openmode mod) override;
};

// Reads the input into att_set, R_set, F and m, and writes one line break to
// standard output per scheme line. A UTF-8 byte order mark at the start of
// the stream is skipped.
void Beolvas(std::istream& be);

// Reads the input's bytes into the run state as Beolvas does, without its
// console lines: for the programs whose standard output is an explanation.
void BeolvasCsendben(const std::string& tartalom);

// The result file's bytes: each line of the input and a CRLF, one more CRLF,
// the verdict.
std::string Eredmeny(const std::string& bemenet, const std::string& verdikt);

enum class tipFajta {
  kIsmeretlen,      // a name on a dependency side that no scheme has
  kSzokoz,          // a name with blanks at either end
  kUres,            // the empty name
  kIsmetelt,        // a scheme line given again
  kNyilnelkul,      // a dependency line without "->"
  kCr,              // a carriage return alone, which ends no line
  kUresElvalaszto,  // a line of blanks alone among the schemes
  kNyilJel,         // a scheme name holding '-' or '>'
  kKettosNyil,      // "=>" in a dependency line
  kTobberteku,      // "->>" in a dependency line: a multivalued dependency
};

struct tipFigyelmeztetes {
  tipFajta fajta;
  int32_t sor;      // the input line, from 1
  std::string nev;  // the name, the line, or nothing for a line end
};

// What in the input's bytes, already read into the run state, may not say
// what its writer meant: in line order, a line's own in the order of its
// names, each once per line.
std::vector<tipFigyelmeztetes> Figyelmeztetesek(const std::string& bemenet);

// One whole run from the input path to the result path, ending the process
// with status 2 or 3 when a file fails. Running out of memory throws
// std::bad_alloc, before the result file is touched. The input's warnings go
// to `figyel` before the chase, when it is given.
void Futas(const char* bemenet, const char* eredmeny,
           void (*figyel)(const std::vector<tipFigyelmeztetes>&) = nullptr);

// Writes the message line, waits for a key press and ends the process with
// the status.
[[noreturn]] void Vegzet(const char* uzenet, int statusz);

#endif  // LOSSLESS_DRIVER_DRIVER_H_

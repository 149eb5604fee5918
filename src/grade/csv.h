// CSV as spreadsheets and learning platforms write it (RFC 4180: quotes,
// doubled quotes, line ends inside quotes, CRLF or LF, a BOM first), read
// with every field's bytes where they stand, so that a sheet is written back
// unchanged except in the cells filled.
#ifndef LOSSLESS_GRADE_CSV_H_
#define LOSSLESS_GRADE_CSV_H_

#include <cstddef>
#include <string>
#include <vector>

struct tipCsvMezo {
  size_t eleje = 0, vege = 0;  // the field's bytes in the text, quotes and all
  std::string ertek;           // what it holds: quotes taken off, doubled quotes single
};

struct tipCsvSor {
  size_t eleje = 0, vege = 0;  // the record's bytes, its line end left out
  size_t zaras = 0;            // where its line end ends: the next record's start
  std::vector<tipCsvMezo> mezok;
};

// The records of `s`; false, with the byte where it went wrong, for a quote
// left open or a quote inside a field not quoted whole.
bool CsvOlvas(const std::string& s, std::vector<tipCsvSor>& sorok, size_t& hol);

// A cell as text to every spreadsheet: one that would start a formula
// (=, +, -, @, a tab or a carriage return first) gets an apostrophe before
// it; quoted when it holds a comma, a quote or a line end, or when `mindig`.
std::string CsvMezo(const std::string& s, bool mindig = false);

#endif  // LOSSLESS_GRADE_CSV_H_

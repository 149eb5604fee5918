// The explanation written out, in each format lossless-explain offers.
#ifndef LOSSLESS_EXPLAIN_FORMA_H_
#define LOSSLESS_EXPLAIN_FORMA_H_

#include <ostream>
#include <string>
#include <vector>

#include "explain/magyaraz.h"
#include "explain/minoseg.h"

// Aligned text for a terminal; a changed cell is marked with '*'.
void Szoveg(std::ostream& ki, const tipMagyarazat& m);
// Markdown; a changed cell is bold.
void Markdown(std::ostream& ki, const tipMagyarazat& m);
// A LaTeX document; a changed cell is underlined.
void Latex(std::ostream& ki, const tipMagyarazat& m);
// One JSON object.
void Json(std::ostream& ki, const tipMagyarazat& m);

// How one format writes the parts of the explanation; the story itself is
// told once, by Elmond, in the same words for every format.
class tipIro {
 public:
  virtual ~tipIro() = default;
  virtual void Kezd() {}
  virtual void Zar() {}
  virtual void Cim(const std::string& szoveg) = 0;  // a heading
  virtual void Bekezdes(const std::string& szoveg) = 0;
  virtual void Pontok(const std::vector<std::string>& pontok) = 0;  // a list
  // A tableau with its column names; the cells in `valt` (row, column) are
  // marked as changed.
  virtual void Tabla(const tipSorok& t, const std::vector<std::pair<int32_t, int32_t>>& valt) = 0;
  virtual std::string Nev(const std::string& bajtok) = 0;  // a name or line, as text
  virtual std::string Szimb(int32_t ertek, int32_t oszlop) = 0;
  virtual std::string Jeloles() = 0;  // how a changed cell is marked
  // A set of attributes, an intersection sign and a dependency's arrow, as
  // the format can show them.
  virtual std::string Halmaz(const std::vector<std::string>& elemek);
  virtual std::string Metszet() { return "\xE2\x88\xA9"; }  // U+2229
  virtual std::string Nyil() { return "->"; }
};

void Elmond(tipIro& iro, const tipMagyarazat& m);
// What the sections after the verdict work on and show, in the
// explanation's numbering: the schemes and dependencies on columns, the
// column names, scheme lines and dependency lines, and the chase's verdict.
struct tipMinosegFeladat {
  tipMinosegBe be;
  std::vector<std::string> nevek, semak, sorok;  // column c, row r, dependency l at index-1
  bool vesztesegmentes = false;
};
tipMinosegFeladat MinosegFeladat(const tipMagyarazat& m);
// After the verdict: preservation, normal forms, keys, the two-scheme test.
void MinosegElmond(tipIro& iro, const tipMinosegFeladat& f);
// The same, as the JSON object's last fields.
std::string MinosegJson(const tipMinosegBe& be);

// What every format says, in the same words.
std::vector<std::string> Oszlopnevek();  // the attribute of column c at c-1
std::vector<std::string> Semanevek();    // the scheme of row r at r-1
// Consecutive steps of one pair of rows under one dependency, [eleje, vege).
struct tipCsoport {
  size_t eleje, vege;
};
std::vector<tipCsoport> Csoportok(const tipMagyarazat& m, int32_t menet);
// The all-distinguished tuple, as symbols.
std::vector<std::string> Teljes();
const char* Igen(const tipMagyarazat& m);  // "lossless" or "not lossless"

#endif  // LOSSLESS_EXPLAIN_FORMA_H_

// The explanation written out, in each format lossless-explain offers. The
// story is told once (elmond.cpp), in the texts of the language table, through
// a writer per format; JSON follows the same events with its own fields.
#ifndef LOSSLESS_EXPLAIN_FORMA_H_
#define LOSSLESS_EXPLAIN_FORMA_H_

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "elmelet/elmelet.h"
#include "explain/magyaraz.h"
#include "szavak/szotar.h"

// A table as shown: a header, then rows of cells, each cell possibly marked
// (a changed cell, the missing tuple).
struct tipCella {
  std::string szoveg;
  bool jelolt = false;
};
struct tipTablazat {
  bool cimkes = true;  // the first column numbers the rows
  std::vector<std::string> fejlec;
  size_t db = 0;       // rows
  // Fills `cellak` with the cells of row i, 0 <= i < db. A tableau can have
  // millions of cells, so they are made as they are written, a row at a time.
  std::function<void(size_t i, std::vector<tipCella>& cellak)> sor;
};

// How one format writes the parts of the explanation.
class tipIro {
 public:
  virtual ~tipIro() = default;
  virtual void Kezd() {}
  virtual void Zar() {}
  virtual void Cim(const std::string& szoveg) = 0;  // a heading
  virtual void Bekezdes(const std::string& szoveg) = 0;
  virtual void Pontok(const std::vector<std::string>& pontok) = 0;  // a list
  // A list whose items nest: each item with its depth, from 0.
  virtual void Fa(const std::vector<std::pair<int32_t, std::string>>& pontok) = 0;
  // The lines of a file, as they stand, set apart from the text.
  virtual void Fajl(const std::vector<std::string>& sorok) = 0;
  virtual void Tabla(const tipTablazat& t) = 0;
  virtual std::string Nev(const std::string& bajtok) = 0;  // a name or line, as text
  // A name or line quoted, so that a blank at either end shows; the empty
  // name is said in words instead.
  virtual std::string Idez(const std::string& bajtok) {
    return bajtok.empty() ? Nev(bajtok) : "`" + Nev(bajtok) + "`";
  }
  virtual std::string Szoveg(const std::string& szavak) { return szavak; }  // plain words
  virtual std::string Szimb(int32_t ertek, int32_t oszlop) = 0;
  // How a marked cell looks, said in words: a changed cell, or the tuple the
  // relation lacks.
  virtual std::string Jeloles(bool valtozott) = 0;
  virtual std::string Kotojel() { return "-"; }  // between the ends of a run of rows
  // A set of attributes, an intersection sign and a dependency's arrow, as
  // the format can show them.
  virtual std::string Halmaz(const std::vector<std::string>& elemek);
  virtual std::string Metszet() { return "\xE2\x88\xA9"; }  // U+2229
  virtual std::string Minusz() { return "-"; }
  virtual std::string Nyil() { return "->"; }
  virtual std::string TobbNyil() { return "->>"; }  // a multivalued dependency's
  virtual std::string LezartJel() { return "+"; }  // after a set: its closure
  // An operator between two operands, kept on their line.
  virtual std::string Kozte(const std::string& jel) { return " " + jel + " "; }
};

// A text of the language table for one format: its own words made safe
// there, {1}, {2}, ... filled in as they are.
std::string Szo(tipIro& iro, tipSzo szo, std::initializer_list<std::string> mivel = {});

std::unique_ptr<tipIro> SzovegIro(std::ostream& ki);
std::unique_ptr<tipIro> MarkdownIro(std::ostream& ki);
std::unique_ptr<tipIro> LatexIro(std::ostream& ki, const tipFeladat& f);
// `belso` with a name or line of more than kHosszu bytes shown as its first
// bytes and its length: the writer of --brief.
std::unique_ptr<tipIro> RovidIro(std::unique_ptr<tipIro> belso);
// The bytes as --brief keeps them: past kHosszu, the first ones up to a
// whole UTF-8 character.
std::string Rovidit(const std::string& bajtok);

struct tipBeallitas {
  tipMod mod;
  bool rovid = false;  // only the summary, warnings, initial and final tableau, verdict
  bool terv = false;   // the design sections after the quality sections
};

// Tells the explanation: Eleje before the chase, the chase's events, Vege at
// its end. `veg` is what a first, silent chase found, for the summary.
class tipElbeszelo : public tipFigyelo {
 public:
  // The final tableau, known from the first chase, before Eleje: what a
  // table shown in part keeps may depend on it.
  virtual void Elore(const tipAllas& /*vegso*/) {}
  virtual void Eleje(const tipAllas& kezdo) = 0;
  virtual void Vege(const tipAllas& vegso) = 0;
};

std::unique_ptr<tipElbeszelo> Elmondo(tipIro& iro, const tipFeladat& f, const tipVeg& veg,
                                      const tipBeallitas& b);
std::unique_ptr<tipElbeszelo> JsonIro(std::ostream& ki, const tipFeladat& f, const tipVeg& veg,
                                      const tipBeallitas& b);

// The whole explanation of `tartalom`, already read into the run state, in
// `forma`: "text", "markdown", "latex" or "json" (any other).
void Magyarazat(const std::string& tartalom, const std::string& forma, const tipBeallitas& b,
                std::ostream& ki);
// The same of a problem already numbered.
void Magyarazat(const tipFeladat& f, const std::string& forma, const tipBeallitas& b, std::ostream& ki);

// What the sections after the verdict work on and show, in the
// explanation's numbering: the schemes and dependencies on columns, the
// column names, scheme lines and dependency lines, and the chase's verdict.
// The schemes and dependencies of the problem, in its numbering: the
// functional dependencies alone by their place among them; with `tobbes`,
// the multivalued ones too, each dependency of either kind by its place
// among the dependency lines, as Fuggosegei lists them.
tipMinosegBe MinosegBe(const tipFeladat& f, bool tobbes = false);

struct tipMinosegFeladat {
  tipMinosegBe be;
  std::vector<std::string> nevek, semak, sorok;  // column c, row r, dependency l at index-1
  bool vesztesegmentes = false;
  bool nyitott = false;  // the chase decided nothing: its bound on added rows stopped it
  bool rovid = false;  // --brief: a closure of more than kOlvashato names said in part
};
tipMinosegFeladat MinosegFeladat(const tipFeladat& f, bool vesztesegmentes);
// What the sections after the verdict share: "a, b and c" in the language of
// the texts; a set of columns by their names; a form's name.
std::string Felsorol(tipIro& iro, const std::vector<std::string>& elemek);
// `legtobb` names at most, the first in the set's order.
std::string Halmaza(tipIro& iro, const std::vector<std::string>& nevek, const tipOszlopok& oszlopok,
                    size_t legtobb = static_cast<size_t>(-1));
// The same as the sections after the verdict write a set: with --brief, past
// kOlvashato names its first kReszSor and how many more, inside the braces.
std::string Halmaza(tipIro& iro, const tipMinosegFeladat& f, const tipOszlopok& oszlopok);
const char* FormaNev(tipForma f);
// The letters the sections after the verdict state their rules in, each the
// first of its candidates that is neither a name of the relation's nor a
// letter taken before it, or else the last primed until it is neither: one
// rule for every section, so that no letter reads as an attribute.
struct tipBetuk {
  std::string x;  // a left side: X, then Y, W, V, U
  std::string a;  // one attribute: A, B, C, D, E, G, H, J
  std::string s;  // a scheme being split: S, T, Q, P
  std::string y;  // a right side: Y, W, V, U, T
  std::string z;  // the set the preservation test grows: Z, Q, P, N
  std::string r;  // a scheme of the decomposition: R, Q, P, N
};
tipBetuk Betuk(const std::vector<std::string>& nevek);
// Each name's place in the Hungarian alphabet, from 0, names that tie in
// their order: Hungarian text lists a set's names so.
std::vector<int32_t> MagyarHelyek(const std::vector<std::string>& nevek);
// Why a scheme breaks a normal form, as one sentence made by `szo`, from
// X -> A as the format shows X (`x`), A (`a`), the key X is part of and the
// arrow; empty for a scheme that breaks none.
std::string Sertese(tipMiert miert, const std::string& x, const std::string& a, const std::string& kulcs,
                    const std::string& nyil,
                    const std::function<std::string(tipSzo, std::initializer_list<std::string>)>& szo);
// After the verdict: preservation, normal forms, keys, the two-scheme test.
void MinosegElmond(tipIro& iro, const tipMinosegFeladat& f);
// The same, as the JSON object's last fields.
std::string MinosegJson(const tipMinosegFeladat& f);
// The classic test for two schemes made again under the multivalued
// dependencies as well, when there are any.
void KetTobb(tipMinoseg& q, const tipMinosegBe& be);

// A design offered as an input file, and what the tool's own tests say of
// it once the file is read back: the chase's verdict, preservation, normal
// forms.
struct tipJavaslat {
  std::vector<tipOszlopok> semak;
  std::string bemenet;  // schemes, an empty line, the cover
  // The file reads back as the design: a name holding '-' or '>' cannot
  // stand on a dependency's left side, nor the empty name alone on a line.
  bool olvashato = false;
  bool vesztesegmentes = false;  // the chase's verdict on the file
  tipMinoseg minoseg;            // the file's preservation and normal forms
  bool eldontott = false;        // every normal form decided
};

// The 4NF decomposition proposed, when multivalued dependencies are given,
// and its proof by the tool's own tests: the chase with both kinds of
// dependency on its schemes, and each scheme's 4NF test.
struct tipNegyJavaslat {
  bool van = false;       // multivalued dependencies were given, so there is one
  tipNegyBontas bontas;
  int32_t tanu = 0;       // the row the chase made entirely distinguished, or 0
  bool kesz = true;       // the chase ended before its bound on the rows it adds
  std::vector<tipNegyedik> formak;  // each scheme's 4NF test
};

struct tipTerv {
  tipFedes fedes;
  tipSzintezis szintezis;
  std::vector<tipKanonikus> kanonikus;  // the canonical cover
  tipBontas bontas;
  tipBontas masik;     // the splits by the other textbook rule, X ∪ {A} and S - {A}
  tipMegorzo megorzo;  // the BCNF decomposition proposed, and whether one keeps every dependency
  tipSemaMinoseg relacio;  // the relation's own normal form
  tipJavaslat harmadik, bcnf;  // the synthesis and the BCNF decomposition proposed, proven
  tipNegyJavaslat negyedik;    // the 4NF decomposition, proven
};

// The designs of the relation of every attribute the schemes name, and
// their proofs. The proofs run the engine, so the run state holds the last
// of them afterwards.
tipTerv Tervez(const tipMinosegFeladat& f);
// The three design sections, after the quality sections.
void TervElmond(tipIro& iro, const tipMinosegFeladat& f, const tipTerv& t);
// The same, as the JSON object's `design` field; `rovid` cuts it as
// --brief cuts the rest.
std::string TervJson(const tipTerv& t, bool rovid = false);

// Fourth normal form, when multivalued dependencies are given: each
// scheme's test, by row; the Normal forms section's words on it; the 4NF
// decomposition as a design section of its own, after the BCNF one, and as
// the JSON field `design.fourth`.
std::vector<tipNegyedik> Negyedikek(const tipMinosegBe& be);
void NegyedikBevezet(tipIro& iro, const tipMinosegFeladat& f);
std::string NegyedikItelet(tipIro& iro, const tipMinosegFeladat& f, const tipNegyedik& e);
tipNegyJavaslat NegyTervez(const tipMinosegBe& be);
void NegyTervElmond(tipIro& iro, const tipMinosegFeladat& f, const tipNegyJavaslat& j);
std::string NegyTervJson(const tipNegyJavaslat& j, bool rovid = false);

// The design sections alone, as an HTML fragment for the page; and the two
// proposals as input files, each empty where it cannot be written.
std::vector<std::string> TervOldal(const std::string& tartalom, std::ostream& ki);
std::vector<std::string> TervOldal(const tipFeladat& f, std::ostream& ki);

// "kulcs": the bytes as a JSON string, with "kulcs_hex" beside it when they
// are not UTF-8.
std::string JsonMezo(const std::string& kulcs, const std::string& bajtok);
// "nev": a set of columns; with `rovid` (--brief) past kOlvashato columns
// its first kReszSor, and "nev_total" its size.
std::string JsonHalmaz(const char* nev, const tipOszlopok& h, bool rovid);
// "nev": sets of columns, each cut as JsonHalmaz cuts one, and "nev_sizes"
// their sizes where one is; past kOlvashato sets the first kOlvashato, and
// "nev_total" their number.
std::string JsonHalmazok(const char* nev, const std::vector<tipOszlopok>& h, bool rovid);
// The bytes as a JSON string, a byte that is not part of UTF-8 as U+FFFD.
std::string JsonSzoveg(const std::string& bajtok);

// The end of the run of consecutive rows from sorok[i], ascending rows: as
// sorok[j + d] == sorok[j] + d says every row between is there, a run of
// thousands is found in a few looks.
size_t Futam(const std::vector<int32_t>& sorok, size_t i);

// A symbol in the notation of text, Markdown and JSON: a<column> for the
// distinguished symbol, b<row>.<column> for the one that started in that row.
std::string Jel(int32_t ertek, int32_t oszlop);

// The tableau is shown after each dependency up to this many rows and columns.
constexpr int32_t kOlvashato = 40;
// With --brief, a tableau of more than kOlvashato^2 cells is shown in part:
// past kOlvashato rows, its first kReszSor and as many that matter; past
// kOlvashato columns, kOlvashato of them.
constexpr int32_t kReszSor = 10;
// With --brief, a name or line of more than this many bytes is shown cut.
constexpr int32_t kHosszu = 60;

// What --brief shows of the tableaux when the final one has more than
// kOlvashato^2 cells: past kOlvashato rows, its first kReszSor, the witness
// (and, for a row a multivalued dependency added, the two it came from) or,
// with none, up to kReszSor that end with more distinguished symbols than
// any of the first; past kOlvashato columns, kOlvashato of them, where those
// rows start distinguished first. Every table of the tableau keeps the same
// rows and columns, the initial one those of its rows.
struct tipResz {
  bool van = false;    // the final tableau is shown in part
  bool kozel = false;  // rows are kept past the first for ending nearest to distinguished
  int32_t k = 0;       // the final tableau's rows
  std::vector<int32_t> sorok, oszlopok;  // the rows and columns kept, ascending
  // Whether a table of k rows and n columns is shown in part.
  bool Reszben(int32_t k, int32_t n) const;
  // The rows shown of a table of k rows: all of them up to kOlvashato.
  std::vector<int32_t> Sorai(int32_t k) const;
};
tipResz Reszlet(const tipFeladat& f, const tipVeg& veg, const tipAllas& vegso);

#endif  // LOSSLESS_EXPLAIN_FORMA_H_

// What every answer of a class shares: the facts of the exercise, worked out
// when the first answer needs them and kept for the rest, so that a class of
// thousands searches its relation's keys once, not once an answer. Each
// answer's marks are those it gets alone: a fact is the same whichever
// answer asks first, and one whose working out fails (memory, say) is not
// kept, so that the next answer tries again.
#ifndef LOSSLESS_GRADE_TENYEK_H_
#define LOSSLESS_GRADE_TENYEK_H_

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "elmelet/elmelet.h"
#include "grade/jegy.h"

// The candidate keys of the relation, under both kinds where the exercise
// has multivalued dependencies.
struct tipKulcsok {
  std::vector<tipHalmaz> kulcsok;
  tipHalmaz elsodleges;  // the prime attributes
  bool teljes = true;    // the search finished within its budget
};

// The closure task's X+, each attribute with what adds it: the functional
// dependency's index, -1 for the multivalued ones with the functional ones,
// 0 for X's own.
struct tipLezartTeny {
  tipOszlopok mie;  // X
  tipHalmaz x;      // X+
  std::vector<int32_t> ki;  // column -> what adds it
};

struct tipTenyek {
  explicit tipTenyek(const tipGyakorlat& g);
  tipLezaro lezaro;    // under the exercise's functional dependencies
  tipTLezaro tlezaro;  // under both kinds
  std::unique_ptr<tipKulcsok> kulcsok;
  std::unique_ptr<tipMinoseg> forma;  // the relation as one scheme: its normal form (semak[0])
  std::unique_ptr<tipLezartTeny> lezart;
  // Closures under both kinds, normal forms and 4NF tests of the sets and
  // schemes answers name, by their columns' bytes, each map to a bound.
  std::unordered_map<std::string, tipHalmaz> tlezartak;
  std::unordered_map<std::string, tipSemaMinoseg> semak;
  std::unordered_map<std::string, tipNegyedik> negyedikek;
};

// The closures the search for the candidate keys may take. A closure under
// both kinds takes a dependency basis, so that search stops sooner, yet it
// finishes wherever functional dependencies determine at most 16
// attributes: only those can be left out of a key, each set of them tried
// costs at most 18 closures, and 2^16 * 18 is well within it.
constexpr int64_t kKulcsKeret = int64_t{1} << 22;
constexpr int64_t kTobbKulcsKeret = int64_t{1} << 21;

// The exercise's facts, each worked out at its first asking.
const tipKulcsok& Kulcsok(const tipGyakorlat& g, tipTenyek& t);
const tipMinoseg& RelacioForma(const tipGyakorlat& g, tipTenyek& t);
const tipLezartTeny& LezartTeny(const tipGyakorlat& g, tipTenyek& t, const tipOszlopok& mie);
// X+ under both kinds.
tipHalmaz TZar(tipTenyek& t, const tipHalmaz& x);
// The normal form of a scheme under the functional dependencies alone, as
// Minoseg finds it (its `sor` 0).
tipSemaMinoseg SemaForma(const tipGyakorlat& g, tipTenyek& t, const tipOszlopok& sema);
// The 4NF test of a scheme.
tipNegyedik SemaNegyedik(const tipGyakorlat& g, tipTenyek& t, const tipOszlopok& sema);

// Marks the answer at `ut` as JegyezFajl does, sharing the facts `t` of `g`.
tipJegy JegyezFajl(const tipGyakorlat& g, const std::string& ut, tipForma cel, const tipPontok& p, tipTenyek& t);
tipJegy Jegyez(const tipGyakorlat& g, const std::string& tartalom, tipForma cel, const tipPontok& p, tipTenyek& t);
tipJegy FeladatJegyez(const tipGyakorlat& g, const std::string& tartalom, const tipPontok& p, tipTenyek& t);

#endif  // LOSSLESS_GRADE_TENYEK_H_

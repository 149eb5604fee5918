// What the files marking the tasks besides the decomposition share.
#ifndef LOSSLESS_GRADE_TFELADAT_H_
#define LOSSLESS_GRADE_TFELADAT_H_

#include <string>
#include <vector>

#include "grade/feladatok.h"
#include "grade/tenyek.h"
#include "szavak/szotar.h"

// Every column of the exercise.
tipHalmaz Minden(const tipGyakorlat& g);
std::string TSzam(int64_t v);
std::string TNev(const tipGyakorlat& g, int32_t c);
// {A, B}: a set of columns by their names.
std::string THalmaz(const tipGyakorlat& g, const tipOszlopok& o);
// A, B: the names alone.
std::string THalmazNevek(const tipGyakorlat& g, const tipOszlopok& o);
// ["A", "B"].
std::string TJsonNevek(const tipGyakorlat& g, const tipOszlopok& o);
// The points of criterion `nev` in p.
int64_t Pontja(const tipPontok& p, const std::string& nev);
// The criterion `nev` marked, its points earned when `ok` and `szamit`.
void Szempont(tipJegy& j, const tipPontok& p, const std::string& nev, bool ok, bool szamit = true);
// A line the task cannot take as it is: a name the exercise lacks, an arrow
// where none belongs or none where one does. Its verdict and sentence.
void Olvashatatlan(const tipTSor& s, tipSorItelet& it, tipJegy& j);

void FedoJegy(const tipGyakorlat& g, const std::vector<tipTSor>& sorok, const tipPontok& p, tipTenyek& t,
              tipJegy& j);

#endif  // LOSSLESS_GRADE_TFELADAT_H_

// The targets of the bench (cel_bench.cpp), each beside its figure.
#ifndef LOSSLESS_BENCH_CEL_BENCH_H_
#define LOSSLESS_BENCH_CEL_BENCH_H_

#include "meres.h"

// Prints the revisions the targets are measured against, one a line, for
// `make bench BASELINE=rev` to build.
void CelAlapok();
// The runs the targets need that the tables did not make: this build `uj`
// beside the revisions the targets name, and lossless-explain's.
void CelMeres(const char* onmaga, const char* uj);
// The table of targets with the sweep's outcome `szoras`; false when one was
// missed.
bool CelTabla(const tipSzoras& szoras);

#endif  // LOSSLESS_BENCH_CEL_BENCH_H_

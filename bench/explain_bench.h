// lossless-explain's whole runs, a table beside the tool's own.
#ifndef LOSSLESS_BENCH_EXPLAIN_BENCH_H_
#define LOSSLESS_BENCH_EXPLAIN_BENCH_H_

// Prints the table: time, peak memory and output of the built program on
// chains and random inputs, in text and JSON, by classes and pairwise.
void MagyarazTabla();

#endif  // LOSSLESS_BENCH_EXPLAIN_BENCH_H_

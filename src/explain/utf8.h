// Reading names as UTF-8 where they are, for the formats that need text.
#ifndef LOSSLESS_EXPLAIN_UTF8_H_
#define LOSSLESS_EXPLAIN_UTF8_H_

#include <cstddef>
#include <cstdint>
#include <string>

// The length of the well-formed UTF-8 sequence at s[i] and its code point,
// or 0 when the byte there starts none.
size_t Kodpont(const std::string& s, size_t i, uint32_t& kod);

#endif  // LOSSLESS_EXPLAIN_UTF8_H_

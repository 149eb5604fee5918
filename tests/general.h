// Seeded random inputs, awkward on purpose: multi-byte, empty and blank names,
// CRLF line ends, repeated lines, names no scheme has, empty sides and lines
// without an arrow.
#ifndef LOSSLESS_TESTS_GENERAL_H_
#define LOSSLESS_TESTS_GENERAL_H_

#include <random>
#include <string>
#include <vector>

struct Meretek {
  int semak = 6;       // at most this many scheme lines
  int nevek = 6;       // attribute names to draw from
  int fuggosegek = 6;  // at most this many dependency lines
  bool furcsa = true;  // include the awkward cases
};

inline std::string General(std::mt19937& g, const Meretek& m) {
  auto egy = [&](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
  std::vector<std::string> nevek;
  for (int i = 0; i < m.nevek; ++i)
    nevek.push_back(std::string(1, static_cast<char>('A' + i % 26)) +
                    (i >= 26 ? std::to_string(i) : ""));
  if (m.furcsa) {
    const char* kulonos[] = {"", " ", "\xC3\xA9", "A ", "\xE1", "a"};
    for (const char* k : kulonos) nevek.push_back(k);
  }
  auto lista = [&](int db, bool ismeretlen) {
    std::string s;
    for (int i = 0; i < db; ++i) {
      if (i) s += ',';
      s +=
          ismeretlen && egy(8) == 0 ? std::string("Z") : nevek[egy(static_cast<int>(nevek.size()))];
    }
    return s;
  };
  const std::string sorveg = m.furcsa && egy(3) == 0 ? "\r\n" : "\n";
  std::string ki;
  int semak = 1 + egy(m.semak);
  for (int i = 0; i < semak; ++i) {
    std::string sema = lista(1 + egy(std::max(1, m.nevek / 2)), false);
    if (sema.empty()) sema = "A";  // an empty line would end the block
    ki += sema + sorveg;
    if (m.furcsa && egy(6) == 0) ki += sema + sorveg;
  }
  ki += sorveg;
  int fuggosegek = egy(m.fuggosegek + 1);
  for (int i = 0; i < fuggosegek; ++i) {
    if (i) ki += sorveg;
    int forma = m.furcsa ? egy(12) : 0;
    std::string bal = lista(forma == 1 ? 0 : 1 + egy(2), m.furcsa);
    std::string jobb = lista(forma == 2 ? 0 : 1 + egy(3), m.furcsa);
    if (forma == 3) {
      ki += bal + ">" + jobb;  // no '-'
    } else if (forma == 4) {
      ki += bal + "-" + jobb;  // no '>'
    } else if (forma == 5) {
      ki += "";  // an empty line
    } else {
      ki += bal + "->" + jobb;
    }
  }
  if (m.furcsa && egy(5) == 0) ki += sorveg;
  return ki;
}

#endif  // LOSSLESS_TESTS_GENERAL_H_

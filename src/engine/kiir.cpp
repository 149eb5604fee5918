/*
 * Dumps T, or a dependency and S, through one shared row printer.
 */
#include <iostream>

#include "engine/lossless.h"

namespace {

// Until Rendez has run, S may print symbols already equated away.
void Tabla(const tipTabla& t) {
  for (int32_t i = 1; i <= run.k; ++i) {
    for (int32_t j = 1; j <= run.n; ++j) std::cout << t.Olvas(i, j) << ' ';
    std::cout << std::endl;
  }
  std::cout << std::endl;
}

}  // namespace

void Kiir_Init() {
  std::cout << "Inicializaltas" << std::endl;
  Tabla(run.T);
}

// index counts from 1, since F[0] is an empty placeholder.
void Kiir(int32_t index) {
  std::cout << run.F[index].left << "->" << run.F[index].right << std::endl << std::endl;
  for (const std::string& nev : run.att_set) std::cout << nev << ' ';
  std::cout << std::endl;
  for (int32_t j = 0; j < run.n; ++j) std::cout << "--";
  std::cout << std::endl;
  Tabla(run.S);
}

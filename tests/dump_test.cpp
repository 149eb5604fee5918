/*
 * Checks the tableau dumps against exact text, capturing output only after the input is set up.
 */
#include <gtest/gtest.h>

#include "segito.h"

namespace {

// Scheme A,B lacks C, so row 1 holds its own number there: 0 0 1.
TEST(Kiir, InitialTableau) {
  Felallit("A,B\nB,C\n\nB->C");
  Kimenet ki;
  Kiir_Init();
  EXPECT_EQ(ki.szoveg(), "Inicializaltas\n0 0 1 \n2 0 0 \n\n");
}

TEST(Kiir, InitialTableauWithoutRows) {
  Felallit("\nA->B");
  Kimenet ki;
  Kiir_Init();
  EXPECT_EQ(ki.szoveg(), "Inicializaltas\n\n");
}

// Dependencies count from 1, so 2 names C->D.
TEST(Kiir, DependencyNamesAndWorkingTableau) {
  Felallit("AB,C\nC,D\n\nAB->C\nC->D");
  run.S[1][3] = 0;  // not T: the dump must show the working tableau
  Kimenet ki;
  Kiir(2);
  EXPECT_EQ(ki.szoveg(), "C->D\n\nAB C D \n------\n0 0 0 \n2 0 0 \n\n");
}

}  // namespace

#include "driver/driver.h"
#include "driver/platform.h"
#include "engine/lossless.h"

void Futas(const char* bemenet, const char* eredmeny,
           void (*figyel)(const std::vector<tipFigyelmeztetes>&)) {
  // One snapshot of the input serves every pass and the copy, so the result
  // always pairs the lines that were decided with their verdict, and pipes
  // and files that change meanwhile are read once.
  std::string tartalom;
  if (!Pillanatkep(bemenet, tartalom)) Vegzet("A megadott fajlt nem talalom!", 2);
  tipPuffer puffer(tartalom);
  std::istream be(&puffer);
  Beolvas(be);
  // The warnings look the names up in the attributes' numbering.
  Szamoz();
  if (figyel != nullptr) figyel(Figyelmeztetesek(tartalom));
  Felepit();
  Chase();
  if (!Csere(eredmeny, Eredmeny(tartalom, Verdikt()), bemenet))
    Vegzet("Az eredmenyfajlt nem tudom megirni!", 3);
}

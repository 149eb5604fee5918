#include "driver/driver.h"
#include "driver/platform.h"

std::string Eredmeny(const std::string& bemenet, const std::string& verdikt) {
  tipPuffer puffer(bemenet);
  std::istream be(&puffer);
  std::string ki;
  ki.reserve(bemenet.size() + bemenet.size() / 8 + verdikt.size() + 4);
  for (std::string sor; SorOlvas(be, sor);) ki.append(sor).append("\r\n");
  return ki.append("\r\n").append(verdikt);
}

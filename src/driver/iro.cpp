#include <fstream>
#include <vector>

#include "driver/driver.h"
#include "driver/platform.h"

namespace {

const char* const kNincsBemenet = "A megadott fajlt nem talalom!";
const char* const kNincsEredmeny = "Az eredmenyfajlt nem tudom megirni!";

}  // namespace

void Megnyit(std::ifstream& be, const char* ut) {
  // Binary mode: the reader cuts line ends itself, the same on every platform.
  be.open(ut, std::ios::in | std::ios::binary);
  // A folder opens on some systems but cannot be read; the first read tells.
  if (!be || (be.peek(), be.bad())) Vegzet(kNincsBemenet, 2);
  be.clear();
}

void Eredmeny(std::ostream& ki, const std::vector<std::string>& sorok, const std::string& verdikt) {
  for (const std::string& sor : sorok) ki << sor << "\r\n" << std::flush;
  ki << "\r\n" << std::flush << verdikt;
}

void Kiiras(std::ifstream& be, const char* bemenet, const char* eredmeny,
            const std::string& verdikt) {
  be.close();
  be.clear();
  Megnyit(be, bemenet);
  // The whole input is read before the result file is opened, which empties
  // it: the two may be the same file.
  std::vector<std::string> sorok;
  for (std::string sor; SorOlvas(be, sor);) sorok.push_back(std::move(sor));
  if (be.bad()) Vegzet(kNincsBemenet, 2);
  be.close();

  std::ofstream ki(eredmeny, std::ios::out | std::ios::binary | std::ios::trunc);
  if (!ki) Vegzet(kNincsEredmeny, 3);
  Eredmeny(ki, sorok, verdikt);
  ki.close();
  if (!ki) Vegzet(kNincsEredmeny, 3);
}

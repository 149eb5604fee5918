#include "explain/magyaraz.h"

#include <algorithm>
#include <istream>

#include "driver/driver.h"
#include "driver/platform.h"
#include "engine/lossless.h"

namespace {

tipSorok Tabla() {
  tipSorok t(run.k, std::vector<int32_t>(run.n));
  for (int32_t r = 1; r <= run.k; ++r)
    for (int32_t c = 1; c <= run.n; ++c) t[r - 1][c - 1] = run.S[r][c];
  return t;
}

std::vector<int32_t> Sor(int32_t r) {
  std::vector<int32_t> sor(run.n);
  for (int32_t c = 1; c <= run.n; ++c) sor[c - 1] = run.S[r][c];
  return sor;
}

bool Nullas(const std::vector<int32_t>& sor) {
  return std::all_of(sor.begin(), sor.end(), [](int32_t v) { return v == 0; });
}

// The dependency lines as the reader took them: after the first empty line
// (a byte order mark before it is none of the line), every line that is not
// empty.
std::vector<std::string> Fuggosegsorok(const std::string& bemenet) {
  tipPuffer puffer(bemenet);
  std::istream be(&puffer);
  if (bemenet.compare(0, 3, "\xEF\xBB\xBF") == 0) be.seekg(3);
  std::vector<std::string> sorok;
  std::string sor;
  bool semak = true;
  while (SorOlvas(be, sor)) {
    if (semak) {
      semak = !sor.empty();
      continue;
    }
    if (!sor.empty()) sorok.push_back(sor);
  }
  return sorok;
}

// Rule 1 of the match: equal symbols in every left-side column; a column 0
// holds 0 in every row.
bool Egyezik(int32_t r1, int32_t r2) {
  for (int32_t j = 1; j <= run.hmax; ++j)
    if (run.S[r1][run.H[j]] != run.S[r2][run.H[j]]) return false;
  return true;
}

}  // namespace

std::string Jel(int32_t ertek, int32_t oszlop) {
  return ertek == 0 ? "a" + std::to_string(oszlop)
                    : "b" + std::to_string(ertek) + "." + std::to_string(oszlop);
}

tipMagyarazat Magyaraz(const std::string& bemenet) {
  tipMagyarazat m;
  m.sorok = Fuggosegsorok(bemenet);
  if (static_cast<int32_t>(m.sorok.size()) != run.m) {
    m.sorok.clear();
    for (int32_t l = 1; l <= run.m; ++l) m.sorok.push_back(run.F[l].left + "->" + run.F[l].right);
  }
  m.kezdo = Tabla();
  for (int32_t r = 1; r <= run.k && m.tanu == 0; ++r)
    if (Nullas(m.kezdo[r - 1])) m.tanu = r;

  do {
    run.T = run.S;
    ++m.menetek;
    for (int32_t l = 1; l <= run.m; ++l) {
      initH(run.F[l].left);
      tipAllas allas{m.menetek, l, {}, {}};
      for (int32_t r1 = 1; r1 < run.k; ++r1)
        for (int32_t r2 = r1 + 1; r2 <= run.k; ++r2) {
          if (!Egyezik(r1, r2)) continue;
          initL(run.F[l].right);
          run.valt.clear();
          Egyenlosit(r1, r2);
          const size_t elso = m.lepesek.size();
          // Until Rendez, only the replaced symbol's own row has changed: the
          // others that hold it still read it.
          for (const tipCsere& cs : run.valt) {
            tipLepes lepes{m.menetek, l, r1, r2, cs.oszlop, cs.nagyobb, cs.kisebb, {}};
            for (int32_t r = 1; r <= run.k; ++r) {
              if (r != cs.nagyobb && run.S[r][cs.oszlop] != cs.nagyobb) continue;
              lepes.sorok.push_back(r);
              allas.valt.emplace_back(r, cs.oszlop);
            }
            m.lepesek.push_back(std::move(lepes));
          }
          if (run.valt.empty()) continue;
          run.valt.clear();
          Rendez();
          // Only a row that has just become distinguished somewhere can have
          // become entirely so.
          if (m.tanu != 0) continue;
          for (size_t i = elso; i < m.lepesek.size(); ++i) {
            if (m.lepesek[i].uj != 0) continue;
            for (int32_t r : m.lepesek[i].sorok)
              if (Nullas(Sor(r)) && (m.tanu == 0 || r < m.tanu)) m.tanu = r;
          }
          if (m.tanu != 0) m.tanulepes = m.lepesek.size();
        }
      if (allas.valt.empty()) continue;
      allas.tabla = Tabla();
      std::sort(allas.valt.begin(), allas.valt.end());
      allas.valt.erase(std::unique(allas.valt.begin(), allas.valt.end()), allas.valt.end());
      m.allasok.push_back(std::move(allas));
    }
  } while (!Egyenlo());
  m.vegso = Tabla();
  m.verdikt = Verdikt();
  return m;
}

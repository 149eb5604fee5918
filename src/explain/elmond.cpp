#include <string>

#include "engine/lossless.h"
#include "explain/forma.h"

namespace {

std::string Lista(const std::vector<std::string>& elemek) {
  std::string s;
  for (size_t i = 0; i < elemek.size(); ++i)
    s += (i == 0 ? "" : i + 1 == elemek.size() ? " and " : ", ") + elemek[i];
  return s;
}

std::string Szam(int32_t i) { return std::to_string(i); }

void Szamozott(tipIro& iro, const std::string& cim, const std::vector<std::string>& elemek) {
  iro.Cim(cim);
  std::vector<std::string> pontok;
  for (size_t i = 0; i < elemek.size(); ++i) pontok.push_back(Szam(i + 1) + ": " + elemek[i]);
  if (pontok.empty()) {
    iro.Bekezdes("None.");
  } else {
    iro.Pontok(pontok);
  }
}

void Menet(tipIro& iro, const tipMagyarazat& m, int32_t menet) {
  const std::vector<std::string> nevek = Oszlopnevek();
  iro.Cim("Pass " + Szam(menet));
  const std::vector<tipCsoport> csoportok = Csoportok(m, menet);
  if (csoportok.empty()) {
    iro.Bekezdes(menet == 1
                     ? "No two rows agree on a left side where they differ on its right side: "
                       "nothing changes, and the chase ends."
                     : "Nothing changes: the chase ends.");
    return;
  }
  for (size_t i = 0; i < csoportok.size(); ++i) {
    const tipLepes& elso = m.lepesek[csoportok[i].eleje];
    iro.Bekezdes("Dependency " + Szam(elso.fuggoseg) + ", " + iro.Nev(m.sorok[elso.fuggoseg - 1]) +
                 ": rows " + Szam(elso.sor1) + " and " + Szam(elso.sor2) +
                 " agree on its left side.");
    std::vector<std::string> pontok;
    for (size_t j = csoportok[i].eleje; j < csoportok[i].vege; ++j) {
      const tipLepes& l = m.lepesek[j];
      std::vector<std::string> sorok;
      for (int32_t r : l.sorok) sorok.push_back(Szam(r));
      pontok.push_back("column " + Szam(l.oszlop) + " (" + iro.Nev(nevek[l.oszlop - 1]) + "): " +
                       iro.Szimb(l.regi, l.oszlop) + " becomes " + iro.Szimb(l.uj, l.oszlop) +
                       (sorok.size() == 1 ? " in row " : " in rows ") + Lista(sorok) + ".");
    }
    iro.Pontok(pontok);
    const bool utolso =
        i + 1 == csoportok.size() || m.lepesek[csoportok[i + 1].eleje].fuggoseg != elso.fuggoseg;
    if (!utolso) continue;
    for (const tipAllas& a : m.allasok)
      if (a.menet == menet && a.fuggoseg == elso.fuggoseg) {
        iro.Bekezdes("The tableau after dependency " + Szam(a.fuggoseg) + " (" + iro.Jeloles() +
                     "):");
        iro.Tabla(a.tabla, a.valt);
      }
  }
}

}  // namespace

void Elmond(tipIro& iro, const tipMagyarazat& m) {
  iro.Kezd();
  std::vector<std::string> nevek, semak, sorok;
  for (const std::string& s : Oszlopnevek()) nevek.push_back(iro.Nev(s));
  for (const std::string& s : Semanevek()) semak.push_back(iro.Nev(s));
  for (const std::string& s : m.sorok) sorok.push_back(iro.Nev(s));
  Szamozott(iro, "Columns (attributes)", nevek);
  Szamozott(iro, "Rows (schemes)", semak);
  Szamozott(iro, "Dependencies", sorok);

  iro.Cim("Initial tableau");
  iro.Bekezdes("Row r holds the distinguished symbol " + iro.Szimb(0, 1) + ", " + iro.Szimb(0, 2) +
               ", ... of each column whose attribute its scheme has, and " +
               "elsewhere a symbol of its own: " + iro.Szimb(1, 1) + " is the symbol that " +
               "started in row 1 of column 1.");
  iro.Tabla(m.kezdo, {});
  for (int32_t menet = 1; menet <= m.menetek; ++menet) Menet(iro, m, menet);

  iro.Cim("Final tableau");
  iro.Tabla(m.vegso, {});
  iro.Cim("Verdict");
  iro.Bekezdes(iro.Nev(m.verdikt) + " (" + Igen(m) + ").");
  const std::vector<std::string> semanevek = Semanevek();
  std::vector<std::string> teljes;
  for (int32_t c = 1; c <= run.n; ++c) teljes.push_back(iro.Szimb(0, c));
  std::string sor;
  for (const std::string& jel : teljes) sor += (sor.empty() ? "(" : ", ") + jel;
  sor += ")";
  if (m.tanu != 0) {
    iro.Bekezdes(
        "Row " + Szam(m.tanu) + ", of the scheme " + iro.Nev(semanevek[m.tanu - 1]) + ", " +
        (m.tanulepes == 0
             ? std::string("is entirely distinguished from the start")
             : "became entirely distinguished in pass " + Szam(m.lepesek[m.tanulepes - 1].menet) +
                   ", by dependency " + Szam(m.lepesek[m.tanulepes - 1].fuggoseg)) +
        ". So the decomposition is lossless: for every relation that satisfies the "
        "dependencies, the join of its projections on the schemes is the relation "
        "itself.");
    MinosegElmond(iro, MinosegFeladat(m));
    iro.Zar();
    return;
  }
  if (run.k == 0) {
    iro.Bekezdes("There are no schemes, so there is nothing to join.");
    MinosegElmond(iro, MinosegFeladat(m));
    iro.Zar();
    return;
  }
  iro.Bekezdes(
      "A counterexample: read the final tableau as a relation instance, each symbol a "
      "value of its column, each row a tuple.");
  iro.Pontok(
      {"It satisfies every dependency: the chase stopped because no two rows that agree "
       "on a left side differ on its right side.",
       "Each row is distinguished on every attribute of its scheme, so the projection on "
       "each scheme holds the distinguished values, and the join of the projections "
       "holds the tuple " +
           sor + ".",
       "The instance does not hold that tuple: no row is entirely distinguished."});
  iro.Bekezdes(
      "So the join of the projections holds a tuple that the relation does not: the "
      "decomposition loses information.");
  MinosegElmond(iro, MinosegFeladat(m));
  iro.Zar();
}

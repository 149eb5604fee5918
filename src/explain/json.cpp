// One JSON object for other programs. Names are byte strings: well-formed
// UTF-8 comes through as it is, and any other byte b as the character U+00b.
#include <cstdio>

#include "engine/lossless.h"
#include "explain/forma.h"
#include "explain/utf8.h"

namespace {

std::string Szoveg(const std::string& bajtok) {
  std::string s = "\"";
  for (size_t i = 0; i < bajtok.size();) {
    uint32_t kod = 0;
    size_t db = Kodpont(bajtok, i, kod);
    if (db == 0) kod = static_cast<unsigned char>(bajtok[i]);
    if (kod == '"' || kod == '\\') {
      s += '\\';
      s += static_cast<char>(kod);
    } else if (kod < 0x20 || db == 0) {
      char kodolt[8];
      std::snprintf(kodolt, sizeof kodolt, "\\u%04x", static_cast<unsigned>(kod));
      s += kodolt;
    } else {
      s += bajtok.substr(i, db);
    }
    i += db == 0 ? 1 : db;
  }
  return s + "\"";
}

std::string Tabla(const tipSorok& t) {
  std::string s = "[";
  for (size_t r = 0; r < t.size(); ++r) {
    s += r == 0 ? "\n    [" : ",\n    [";
    for (size_t c = 0; c < t[r].size(); ++c)
      s += (c == 0 ? "\"" : ", \"") + Jel(t[r][c], static_cast<int32_t>(c + 1)) + "\"";
    s += "]";
  }
  return s + (t.empty() ? "]" : "\n  ]");
}

template <typename Fn>
std::string Tomb(size_t db, Fn elem) {
  std::string s = "[";
  for (size_t i = 0; i < db; ++i) s += (i == 0 ? "\n    " : ",\n    ") + elem(i);
  return s + (db == 0 ? "]" : "\n  ]");
}

}  // namespace

void Json(std::ostream& ki, const tipMagyarazat& m) {
  const std::vector<std::string> nevek = Oszlopnevek(), semak = Semanevek();
  ki << "{\n  \"attributes\": " << Tomb(nevek.size(), [&](size_t i) {
    return "{\"column\": " + std::to_string(i + 1) + ", \"name\": " + Szoveg(nevek[i]) + "}";
  });
  ki << ",\n  \"schemes\": " << Tomb(semak.size(), [&](size_t i) {
    return "{\"row\": " + std::to_string(i + 1) + ", \"scheme\": " + Szoveg(semak[i]) + "}";
  });
  ki << ",\n  \"dependencies\": " << Tomb(m.sorok.size(), [&](size_t i) {
    const tipF& f = run.F[static_cast<int32_t>(i + 1)];
    return "{\"index\": " + std::to_string(i + 1) + ", \"line\": " + Szoveg(m.sorok[i]) +
           ", \"left\": " + Szoveg(f.left) + ", \"right\": " + Szoveg(f.right) + "}";
  });
  ki << ",\n  \"initial\": " << Tabla(m.kezdo);
  ki << ",\n  \"steps\": " << Tomb(m.lepesek.size(), [&](size_t i) {
    const tipLepes& l = m.lepesek[i];
    std::string sorok;
    for (int32_t r : l.sorok) sorok += (sorok.empty() ? "" : ", ") + std::to_string(r);
    return "{\"pass\": " + std::to_string(l.menet) +
           ", \"dependency\": " + std::to_string(l.fuggoseg) + ", \"rows\": [" +
           std::to_string(l.sor1) + ", " + std::to_string(l.sor2) +
           "], \"column\": " + std::to_string(l.oszlop) + ", \"old\": \"" + Jel(l.regi, l.oszlop) +
           "\", \"new\": \"" + Jel(l.uj, l.oszlop) + "\", \"changed\": [" + sorok + "]}";
  });
  ki << ",\n  \"passes\": " << m.menetek;
  ki << ",\n  \"final\": " << Tabla(m.vegso);
  ki << ",\n  \"verdict\": " << Szoveg(m.verdikt);
  ki << ",\n  \"lossless\": " << (m.tanu != 0 ? "true" : "false");
  ki << ",\n  \"witness\": ";
  if (m.tanu != 0) {
    ki << "{\"row\": " << m.tanu << ", \"scheme\": " << Szoveg(semak[m.tanu - 1])
       << ", \"pass\": " << (m.tanulepes == 0 ? 0 : m.lepesek[m.tanulepes - 1].menet) << "}";
  } else {
    ki << "null";
  }
  ki << ",\n  \"counterexample\": ";
  if (m.tanu == 0 && run.k > 0) {
    std::string teljes;
    for (const std::string& jel : Teljes()) teljes += (teljes.empty() ? "\"" : ", \"") + jel + "\"";
    ki << "{\"instance\": " << Tabla(m.vegso) << ", \"missing\": [" << teljes << "]}";
  } else {
    ki << "null";
  }
  ki << MinosegJson(MinosegBe()) << "\n}\n";
}

// Quiz questions from generated exercises: per exercise its candidate keys
// (multiple answers), its highest normal form (one answer), whether a
// decomposition is lossless and whether it preserves every dependency (true
// or false, decided by the chase and the preservation test), the closure of
// its set (short answer) and its decomposition (an essay lossless-grade
// marks).
#include "grade/kviz.h"

#include <algorithm>
#include <cstdio>

#include "explain/forma.h"
#include "grade/feladatok.h"
#include "grade/tfeladat.h"

namespace {

// One answer of a question: its text and its share of the mark, in percent.
struct tipValasz {
  std::string szoveg;
  double tort;
};

enum class tipFajta { kTobb, kEgy, kIgazHamis, kRovid, kEssze };

struct tipKerdes {
  std::string nev, szoveg;
  tipFajta fajta;
  std::vector<tipValasz> valaszok;
  std::string javito;  // for the essay: how it is marked
};

// Moodle takes only these fractions: 100/k for k = 1..10, as it writes them.
std::string Tort(double t) {
  char s[32];
  std::snprintf(s, sizeof s, "%.5f", t);
  std::string v = s;
  while (v.back() == '0') v.pop_back();
  if (v.back() == '.') v.pop_back();
  return v;
}

std::string Xml(const std::string& s) {
  std::string ki;
  for (char c : s) {
    switch (c) {
      case '&': ki += "&amp;"; break;
      case '<': ki += "&lt;"; break;
      case '>': ki += "&gt;"; break;
      case '"': ki += "&quot;"; break;
      default: ki += c;
    }
  }
  return ki;
}

std::string Gift(const std::string& s) {
  std::string ki;
  for (char c : s) {
    if (std::string("~=#{}:\\").find(c) != std::string::npos) ki += '\\';
    ki += c == '\n' ? ' ' : c;
  }
  return ki;
}

std::string Semak(const tipGyakorlat& g, const std::vector<tipOszlopok>& semak) {
  std::string s;
  for (size_t i = 0; i < semak.size(); ++i)
    s += (i == 0 ? "" : ", ") + std::string("R") + TSzam(static_cast<int64_t>(i + 1)) + "(" + Nevsor(g, semak[i]) + ")";
  return s;
}

// A decomposition to judge: split by the first dependency X->Y into X ∪ Y
// and R - (Y - X), lossless; or, every other exercise, with an attribute of
// X also left out of the second, which may lose the join.
std::vector<tipOszlopok> Felbontas(const tipGyakorlat& g, size_t i) {
  const tipFuggo& f = g.be.fuggosegek.front();
  const tipHalmaz x(g.feladat.n(), f.bal), y(g.feladat.n(), f.jobb);
  tipHalmaz masik = Minden(g) - (y - x);
  if (i % 2 == 1) masik.vesz(f.bal.front());
  tipHalmaz elso = x;
  elso |= y;
  return {elso.lista(), masik.lista()};
}

std::vector<tipKerdes> Kerdesei(const tipGeneralt& e, size_t i, tipForma cel) {
  std::string lezartja, rossz;
  const tipGyakorlat g = Gyakorlat(LezartSorKivesz(e.feladat, lezartja));
  tipOszlopok x;
  LezartjaOlvas(g, lezartja, x, rossz);
  const int32_t n = g.feladat.n();
  std::string fuggosegek;
  for (const tipFugg& f : g.feladat.fuggosegek) fuggosegek += (fuggosegek.empty() ? "" : "; ") + f.szoveg;
  const std::string leiras = Szo(tipSzo::kQLeiras, {Nevsor(g, Minden(g).lista()), fuggosegek});
  std::string szam = TSzam(static_cast<int64_t>(i + 1));
  if (szam.size() < 2) szam.insert(0, "0");
  std::vector<tipKerdes> k;
  const auto nev = [&](tipSzo szo) { return szam + " " + Szo(szo); };

  const tipMinoseg q = Minoseg(g.be);
  tipLezaro l(n, g.be.fuggosegek);
  // Keys, with sets that are not: a key with one attribute more, single
  // attributes, the closure task's set, when none of them is a key.
  if (q.kulcsok_teljes && !q.kulcsok.empty() && q.kulcsok.size() <= 10) {
    tipKerdes kk{nev(tipSzo::kQKulcsok), Szo(tipSzo::kQKulcs, {leiras}), tipFajta::kTobb, {}, ""};
    std::vector<tipOszlopok> rosszak;
    const auto rosszat = [&](const tipOszlopok& o) {
      if (rosszak.size() < 4 && !o.empty() && std::find(q.kulcsok.begin(), q.kulcsok.end(), o) == q.kulcsok.end() &&
          std::find(rosszak.begin(), rosszak.end(), o) == rosszak.end())
        rosszak.push_back(o);
    };
    for (int32_t c = 1; c <= n && rosszak.empty(); ++c) {
      tipHalmaz t(n, q.kulcsok.front());
      if (t.van(c)) continue;
      t.tesz(c);
      rosszat(t.lista());
    }
    rosszat(x);
    for (int32_t c = 1; c <= n; ++c) rosszat({c});
    for (const tipOszlopok& o : q.kulcsok) kk.valaszok.push_back({Nevsor(g, o), 100.0 / static_cast<double>(q.kulcsok.size())});
    for (const tipOszlopok& o : rosszak) kk.valaszok.push_back({Nevsor(g, o), -100.0 / static_cast<double>(rosszak.size())});
    k.push_back(kk);
  }
  const tipForma forma = q.semak.front().forma;
  tipKerdes kf{nev(tipSzo::kQNf), Szo(tipSzo::kQForma, {leiras}), tipFajta::kEgy, {}, ""};
  for (tipForma f : {tipForma::k1NF, tipForma::k2NF, tipForma::k3NF, tipForma::kBCNF})
    kf.valaszok.push_back({FormaNev(f), f == forma ? 100.0 : 0.0});
  k.push_back(kf);

  const std::vector<tipOszlopok> d = Felbontas(g, i);
  std::string bontas;
  for (const tipOszlopok& s : d) bontas += Nevsor(g, s) + "\n";
  const tipJegy j = Jegyez(g, bontas, tipForma::k3NF, tipPontok{});
  k.push_back({nev(tipSzo::kQVesztN), Szo(tipSzo::kQVeszt, {leiras, Semak(g, d)}), tipFajta::kIgazHamis,
               {{"true", j.lossless ? 100.0 : 0.0}, {"false", j.lossless ? 0.0 : 100.0}}, ""});
  k.push_back({nev(tipSzo::kQMegN), Szo(tipSzo::kQMeg, {leiras, Semak(g, d)}), tipFajta::kIgazHamis,
               {{"true", j.preserving ? 100.0 : 0.0}, {"false", j.preserving ? 0.0 : 100.0}}, ""});

  const tipOszlopok lx = l.Lezar(tipHalmaz(n, x)).lista();
  tipKerdes kl{nev(tipSzo::kQLezartN), Szo(tipSzo::kQLezart, {leiras, Nevsor(g, x)}), tipFajta::kRovid, {}, ""};
  for (const std::string& v : {Nevsor(g, lx), Nevsor(g, lx, ", "), "{" + Nevsor(g, lx) + "}", Nevsor(g, lx, "")})
    if (std::none_of(kl.valaszok.begin(), kl.valaszok.end(), [&](const tipValasz& a) { return a.szoveg == v; }))
      kl.valaszok.push_back({v, 100.0});
  k.push_back(kl);

  std::string megoldas;
  const std::string& sol = e.megoldasok.front().second;
  for (size_t p = 0; p < sol.size();) {
    const size_t vege = std::min(sol.find('\n', p), sol.size());
    const std::string sor = sol.substr(p, vege - p);
    p = vege + 1;
    if (!sor.empty() && sor[0] != '#') megoldas += (megoldas.empty() ? "" : "; ") + sor;
  }
  k.push_back({nev(tipSzo::kQBontasN),
               Szo(cel == tipForma::kBCNF ? tipSzo::kQBontasBCNF : tipSzo::kQBontas3NF, {leiras}), tipFajta::kEssze, {},
               Szo(tipSzo::kQJavit, {szam, cel == tipForma::kBCNF ? " --target bcnf" : "", megoldas})});
  return k;
}

void MoodleKiir(std::string& ki, const tipKerdes& k) {
  static const char* tipusok[] = {"multichoice", "multichoice", "truefalse", "shortanswer", "essay"};
  const auto szoveg = [](const std::string& s) { return "<text>" + Xml(s) + "</text>"; };
  ki += "  <question type=\"" + std::string(tipusok[static_cast<int>(k.fajta)]) + "\">\n    <name>" + szoveg(k.nev) +
        "</name>\n    <questiontext format=\"html\">" + szoveg(k.szoveg) +
        "</questiontext>\n    <defaultgrade>1</defaultgrade>\n";
  if (k.fajta == tipFajta::kTobb || k.fajta == tipFajta::kEgy)
    ki += std::string("    <single>") + (k.fajta == tipFajta::kEgy ? "true" : "false") +
          "</single>\n    <shuffleanswers>true</shuffleanswers>\n    <answernumbering>abc</answernumbering>\n";
  if (k.fajta == tipFajta::kRovid) ki += "    <usecase>0</usecase>\n";
  if (k.fajta == tipFajta::kEssze)
    ki += "    <responseformat>plain</responseformat>\n    <responsefieldlines>10</responsefieldlines>\n"
          "    <graderinfo format=\"html\">" + szoveg(k.javito) + "</graderinfo>\n";
  for (const tipValasz& v : k.valaszok)
    ki += "    <answer fraction=\"" + Tort(v.tort) + "\" format=\"html\">" + szoveg(v.szoveg) + "</answer>\n";
  ki += "  </question>\n";
}

void GiftKiir(std::string& ki, const tipKerdes& k) {
  ki += "::" + Gift(k.nev) + "::" + Gift(k.szoveg) + " {";
  switch (k.fajta) {
    case tipFajta::kTobb:
      for (const tipValasz& v : k.valaszok) ki += "\n  ~%" + Tort(v.tort) + "%" + Gift(v.szoveg);
      ki += "\n";
      break;
    case tipFajta::kEgy:
    case tipFajta::kRovid:
      for (const tipValasz& v : k.valaszok) ki += std::string(v.tort > 0 ? " =" : " ~") + Gift(v.szoveg);
      ki += " ";
      break;
    case tipFajta::kIgazHamis:
      ki += k.valaszok.front().tort > 0 ? "TRUE" : "FALSE";
      break;
    case tipFajta::kEssze:
      break;
  }
  ki += "}\n\n";
}

}  // namespace

std::string Kviz(const std::vector<tipGeneralt>& feladatok, const std::string& forma, tipForma cel) {
  std::string ki = forma == "gift" ? "" : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  for (size_t i = 0; i < feladatok.size(); ++i) {
    std::string szam = TSzam(static_cast<int64_t>(i + 1));
    if (szam.size() < 2) szam.insert(0, "0");
    const std::string kategoria = "$course$/lossless/exercise-" + szam;
    if (forma == "gift") {
      ki += "$CATEGORY: " + kategoria + "\n\n";
    } else {
      ki += "  <question type=\"category\">\n    <category><text>" + Xml(kategoria) + "</text></category>\n  </question>\n";
    }
    for (const tipKerdes& k : Kerdesei(feladatok[i], i, cel)) forma == "gift" ? GiftKiir(ki, k) : MoodleKiir(ki, k);
  }
  return forma == "gift" ? ki : ki + "</quiz>\n";
}

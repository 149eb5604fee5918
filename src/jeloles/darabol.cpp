// One line of text cut into what it states: nothing (a comment, a heading),
// one scheme or more, or a dependency, each a list of names not yet looked
// up. The marks around a line that say nothing of its names go: list
// markers, a name before the scheme (R1:, R1 =, R1(...)), brackets, a
// trailing full stop or semicolon, comments after # -- or %.
#include "jeloles/kodolas.h"

namespace {

std::string Vagott(const std::string& s) {
  const size_t eleje = s.find_first_not_of(' ');
  if (eleje == std::string::npos) return "";
  return s.substr(eleje, s.find_last_not_of(' ') - eleje + 1);
}

bool Kezdi(const std::string& s, size_t i, const char* mivel) {
  return s.compare(i, std::char_traits<char>::length(mivel), mivel) == 0;
}

bool Megjegyzes(const std::string& s, size_t i) {
  return s[i] == '#' || s[i] == '%' || (Kezdi(s, i, "--") && !Kezdi(s, i, "-->"));
}

bool Szamjegy(char c) { return c >= '0' && c <= '9'; }

// The line without what says nothing of its names.
std::string Tisztit(std::string s) {
  s = Vagott(s);
  if (s.empty() || Megjegyzes(s, 0)) return "";
  // A comment after the names begins after a blank, so that x_1% stays a name.
  for (size_t i = 1; i < s.size(); ++i)
    if (s[i - 1] == ' ' && Megjegyzes(s, i)) {
      s.erase(i);
      break;
    }
  s = Vagott(s);
  size_t i = 0;
  while (i < s.size() && Szamjegy(s[i])) ++i;
  if (i > 0 && i < s.size() && (s[i] == '.' || s[i] == ')') && (i + 1 == s.size() || s[i + 1] == ' ')) {
    s.erase(0, i + 1);
  } else if (s.size() >= 2 && (s[0] == '-' || s[0] == '*') && s[1] == ' ') {
    s.erase(0, 2);
  } else if (Kezdi(s, 0, "\xE2\x80\xA2")) {  // U+2022, a bullet
    s.erase(0, 3);
  }
  s = Vagott(s);
  while (!s.empty() && (s.back() == '.' || s.back() == ';' || s.back() == ',')) {
    s.pop_back();
    s = Vagott(s);
  }
  return s;
}

bool Nyito(char c) { return c == '(' || c == '[' || c == '{'; }
bool Zaro(char c) { return c == ')' || c == ']' || c == '}'; }
char Parja(char c) { return c == '(' ? ')' : c == '[' ? ']' : '}'; }
bool Zarojeles(const std::string& s) {
  for (char c : s)
    if (Nyito(c) || Zaro(c)) return true;
  return false;
}

// The names of a list without brackets. Commas and semicolons cut it where
// it has them, and a name may hold blanks (Last name); else blanks do,
// unless the whole is one name, which the lookup decides.
tipNevsor Lista(const std::string& s, bool zarojeles) {
  tipNevsor nevek;
  const bool vesszos = s.find_first_of(",;") != std::string::npos;
  const std::string vago = vesszos ? ",;" : " ";
  for (size_t p = 0; p <= s.size();) {
    const size_t vege = std::min(s.find_first_of(vago, p), s.size());
    const std::string nev = Vagott(s.substr(p, vege - p));
    if (!nev.empty()) nevek.nevek.push_back({nev, vesszos || zarojeles});
    p = vege + 1;
  }
  if (!vesszos && !zarojeles && nevek.nevek.size() > 1) nevek.egesz = Vagott(s);
  return nevek;
}

// A name before a list: R1, Relation_2 (letters, digits, underscores, and
// any character beyond ASCII).
bool Cimke(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!(static_cast<unsigned char>(c) >= 0x80 || c == '_' || Szamjegy(c) || (c >= 'a' && c <= 'z') ||
          (c >= 'A' && c <= 'Z')))
      return false;
  return true;
}

// "R1:", "R1 =" or "R1" before a list or a bracket: the text after it.
std::string CimkeNelkul(const std::string& s) {
  const size_t jel = s.find_first_of(":=");
  if (jel == std::string::npos || !Cimke(Vagott(s.substr(0, jel)))) return s;
  return Vagott(s.substr(jel + 1));
}

// Where the bracket at `nyit` is closed, brackets of every kind nested
// within; npos when it is not, or another bracket closes first.
size_t Zaroja(const std::string& s, size_t nyit) {
  std::string var;
  for (size_t i = nyit; i < s.size(); ++i) {
    if (Nyito(s[i])) var += Parja(s[i]);
    if (!Zaro(s[i])) continue;
    if (var.empty() || var.back() != s[i]) return std::string::npos;
    var.pop_back();
    if (var.empty()) return i;
  }
  return std::string::npos;
}

// The text cut where it has `jel` outside brackets.
std::vector<std::string> Vag(const std::string& s, char jel) {
  std::vector<std::string> ki(1);
  int mely = 0;
  for (char c : s) {
    mely += Nyito(c) ? 1 : Zaro(c) ? -1 : 0;
    if (c == jel && mely == 0) {
      ki.emplace_back();
    } else {
      ki.back() += c;
    }
  }
  return ki;
}

// A side in brackets, or none.
bool Oldal(std::string s, tipNevsor& nevek) {
  s = Vagott(s);
  if (s == "\xE2\x88\x85") s.clear();  // U+2205, the empty set
  bool zarojeles = false;
  if (!s.empty() && Nyito(s.front()) && s.back() == Parja(s.front())) {
    s = s.substr(1, s.size() - 2);
    zarojeles = true;
  }
  if (Zarojeles(s)) return false;
  nevek = Lista(s, zarojeles);
  return true;
}

// The signs that join the schemes of a decomposition: ∪, ⋈.
const char* const kUnio[] = {"\xE2\x88\xAA", "\xE2\x8B\x88"};  // U+222A, U+22C8

// The text without the separators before a scheme: , ; = ∪ ⋈.
std::string ElvalasztoNelkul(std::string s) {
  for (bool volt = true; volt && !s.empty();) {
    volt = s[0] == ',' || s[0] == ';' || s[0] == '=';
    if (volt) s.erase(0, 1);
    for (const char* jel : kUnio)
      if (!volt && Kezdi(s, 0, jel)) {
        s.erase(0, std::char_traits<char>::length(jel));
        volt = true;
      }
    s = Vagott(s);
  }
  return s;
}

// R1 ∪ R2 ∪ R3, R = R1 ⋈ R2: schemes named, each defined on a line of its own.
bool Hivatkozasok(const std::string& s, std::vector<std::string>& nevek) {
  std::string t = CimkeNelkul(s);
  std::vector<std::string> ki;
  for (size_t p = 0;;) {
    size_t hol = std::string::npos, hossz = 0;
    for (const char* jel : kUnio) {
      const size_t h = t.find(jel, p);
      if (h < hol) hol = h, hossz = std::char_traits<char>::length(jel);
    }
    ki.push_back(Vagott(t.substr(p, hol == std::string::npos ? std::string::npos : hol - p)));
    if (!Cimke(ki.back())) return false;
    if (hol == std::string::npos) break;
    p = hol + hossz;
  }
  if (ki.size() < 2) return false;
  nevek = ki;
  return true;
}

// The names of a list without brackets, each scheme named on its own where
// the line names more than one: R1 = ABC, R2 = CDE; R1: A B; R2: C D. A
// name with no names after it, R3 = or R3(), states no scheme.
void Semak(const std::string& s, const std::string& cimke, bool zarojeles, bool sajat, std::vector<tipNevsor>& semak) {
  std::vector<std::pair<size_t, size_t>> cimkek;  // where a name begins, and its ':' or '='
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != ':' && s[i] != '=') continue;
    size_t v = i;
    while (v > 0 && s[v - 1] == ' ') --v;
    size_t e = v;
    while (e > 0 && Cimke(s.substr(e - 1, 1))) --e;
    if (e < v && (e == 0 || s[e - 1] == ' ' || s[e - 1] == ',' || s[e - 1] == ';')) cimkek.emplace_back(e, i);
  }
  if (cimkek.size() < 2 || cimkek[0].first != 0) {
    tipNevsor l = Lista(CimkeNelkul(s), zarojeles);
    const size_t jel = s.find_first_of(":=");
    l.cimke = cimke.empty() && CimkeNelkul(s) != s ? Vagott(s.substr(0, jel)) : cimke;
    l.sajat = sajat;
    if (!l.nevek.empty()) semak.push_back(std::move(l));
    return;
  }
  for (size_t k = 0; k < cimkek.size(); ++k) {
    const size_t vege = k + 1 < cimkek.size() ? cimkek[k + 1].first : s.size();
    std::string resz = Vagott(s.substr(cimkek[k].second + 1, vege - cimkek[k].second - 1));
    while (!resz.empty() && (resz.back() == ',' || resz.back() == ';')) resz = Vagott(resz.substr(0, resz.size() - 1));
    tipNevsor l = Lista(resz, zarojeles);
    l.cimke = Vagott(s.substr(cimkek[k].first, cimkek[k].second - cimkek[k].first));
    l.sajat = sajat;
    if (!l.nevek.empty()) semak.push_back(std::move(l));
  }
}

// Schemes in brackets, one after another, each perhaps named: R1(A,B),
// R2(B,C); {A,B} {B,C}; R = (A,B,C); R(A,B,C) = R1(A,B) ∪ R2(B,C); and a
// set of them, d = {R1(A,B), R2(B,C)}, whose own name goes.
bool Zarojelesek(const std::string& s, std::vector<tipNevsor>& semak) {
  for (size_t p = 0; p < s.size();) {
    const size_t nyit = s.find_first_of("([{", p);
    std::string elotte =
        ElvalasztoNelkul(Vagott(s.substr(p, nyit == std::string::npos ? std::string::npos : nyit - p)));
    const bool jellel = !elotte.empty() && (elotte.back() == ':' || elotte.back() == '=');
    if (jellel) elotte = Vagott(elotte.substr(0, elotte.size() - 1));
    // A heading before the first: Decomposition: R1(A,B), R2(B,C).
    const size_t cim = elotte.find(':');
    if (p == 0 && cim != std::string::npos) elotte = Vagott(elotte.substr(cim + 1));
    if (nyit == std::string::npos) return elotte.empty();
    const size_t zar = Zaroja(s, nyit);
    if (!(elotte.empty() || Cimke(elotte)) || zar == std::string::npos) return false;
    const std::string belul = s.substr(nyit + 1, zar - nyit - 1);
    if (!Zarojeles(belul)) {
      Semak(belul, elotte, true, !elotte.empty() && !jellel && s[nyit] != '{', semak);
    } else if (s[nyit] != '{' || !Zarojelesek(belul, semak)) {
      return false;
    }
    p = zar + 1;
  }
  return true;
}

struct tipNyil {
  size_t hely = 0, hossz = 0;
  bool tobberteku = false;
};

std::vector<tipNyil> Nyilak(const std::string& s) {
  static const std::pair<const char*, bool> nyilak[] = {
      {"->>", true}, {"\xE2\x86\xA0", true},  // U+21A0
      {"-->", false}, {"->", false},          {"=>", false},
      {"\xE2\x86\x92", false},                // U+2192
      {"\xE2\x9F\xB6", false},                // U+27F6
      {"\xE2\x87\x92", false},                // U+21D2
  };
  std::vector<tipNyil> ki;
  for (size_t i = 0; i < s.size();) {
    bool talalt = false;
    for (const auto& [jel, tobb] : nyilak)
      if (Kezdi(s, i, jel)) {
        const size_t hossz = std::char_traits<char>::length(jel);
        ki.push_back({i, hossz, tobb});
        i += hossz;
        talalt = true;
        break;
      }
    if (!talalt) ++i;
  }
  return ki;
}

// Where a closure written X+ = Y, or X⁺ = Y, has its Y; npos for none.
size_t Lezartja(const std::string& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    const size_t jel = s[i] == '+' ? 1 : Kezdi(s, i, "\xE2\x81\xBA") ? 3 : 0;  // U+207A
    if (jel == 0) continue;
    const size_t egy = s.find_first_not_of(' ', i + jel);
    if (egy != std::string::npos && s[egy] == '=') return egy + 1;
  }
  return std::string::npos;
}

// A set of dependencies, F = {A->B, B->C} or {A->B}: the text inside its
// braces, or the line where it is none. `elso` is where the first arrow is.
// A set written over lines may open on the line of its first dependency,
// F = {A->B, and close on that of its last, C->D}.
std::string FuggBurok(const std::string& s, size_t elso) {
  std::string t = s;
  const size_t jel = s.find_first_of(":=");
  if (jel != std::string::npos && jel < elso && Cimke(Vagott(s.substr(0, jel)))) t = Vagott(s.substr(jel + 1));
  if (t.empty() || (t[0] != '{' && t.back() != '}')) return s;
  if (t[0] == '{' && Zaroja(t, 0) == t.size() - 1) return Vagott(t.substr(1, t.size() - 2));
  if (t[0] == '{' && !Zarojeles(t.substr(1))) return Vagott(t.substr(1));
  if (t.back() == '}' && !Zarojeles(t.substr(0, t.size() - 1))) return Vagott(t.substr(0, t.size() - 1));
  return s;
}

// One dependency, perhaps named (f1: A->B), its sides perhaps in brackets.
bool EgyFugg(const std::string& s, tipDarabFugg& f) {
  const std::vector<tipNyil> nyilak = Nyilak(s);
  f.fajta = nyilak[0].tobberteku ? tipFuggFajta::kMvd : tipFuggFajta::kFd;
  const std::string bal = CimkeNelkul(s.substr(0, nyilak[0].hely));
  return Oldal(bal, f.bal) && Oldal(s.substr(nyilak[0].hely + nyilak[0].hossz), f.jobb);
}

// A line's dependencies. Several are cut apart at the semicolons where the
// line has them, else at the commas, each piece with an arrow a dependency
// of its own; a piece without one before the first belongs to its left
// side, after the last to its right side, and between two it could belong
// to either, which is refused.
void Fuggosegek(const std::string& s, tipDarabolt& d) {
  std::vector<std::string> szovegek;
  if (Nyilak(s).size() == 1) {
    szovegek.push_back(s);
  } else {
    std::vector<std::string> reszek;
    for (const std::string& r : Vag(s, Vag(s, ';').size() > 1 ? ';' : ','))
      if (!Vagott(r).empty()) reszek.push_back(Vagott(r));
    std::vector<size_t> nyilas;
    for (size_t i = 0; i < reszek.size(); ++i) {
      const size_t n = Nyilak(reszek[i]).size();
      if (n > 1) {
        d.hiba = tipOlvasHiba::kTobbNyil;
        return;
      }
      if (n == 1) nyilas.push_back(i);
    }
    if (nyilas.size() < 2) {
      d.hiba = tipOlvasHiba::kTobbNyil;
      return;
    }
    for (size_t k = 0; k + 1 < nyilas.size(); ++k)
      for (size_t i = nyilas[k] + 1; i < nyilas[k + 1]; ++i) {
        d.hiba = tipOlvasHiba::kVagas;
        d.hibanev += (d.hibanev.empty() ? "" : ", ") + reszek[i];
      }
    if (d.hiba != tipOlvasHiba::kNincs) return;
    for (size_t k = 0; k < nyilas.size(); ++k) {
      const size_t eleje = k == 0 ? 0 : nyilas[k], vege = k + 1 == nyilas.size() ? reszek.size() : nyilas[k] + 1;
      std::string t;
      for (size_t i = eleje; i < vege; ++i) t += (i == eleje ? "" : ",") + reszek[i];
      szovegek.push_back(t);
    }
  }
  for (const std::string& t : szovegek) {
    d.fuggek.emplace_back();
    if (!EgyFugg(t, d.fuggek.back())) {
      d.hiba = tipOlvasHiba::kZarojel;
      return;
    }
  }
}

}  // namespace

tipDarabolt Darabol(const std::string& szoveg, bool halmazok) {
  tipDarabolt d;
  std::string s = Tisztit(szoveg);
  if (s.empty() || s.back() == ':') return d;
  if (halmazok && Nyilak(s).empty() && Lezartja(s) != std::string::npos) s = Vagott(s.substr(Lezartja(s)));
  if (halmazok && (s == "\xE2\x88\x85" || (s.size() == 2 && Nyito(s[0]) && s[1] == Parja(s[0])))) {
    d.szerep = tipSzerep::kSema;
    d.semak.emplace_back();
    return d;
  }
  // A set written over lines, F = { ... }: its opening and closing lines
  // hold no names.
  if (s.size() == 1 && (Nyito(s[0]) || Zaro(s[0]))) return d;
  if (Nyito(s.back()) && CimkeNelkul(s.substr(0, s.size() - 1)).empty()) return d;
  const std::vector<tipNyil> nyilak = Nyilak(s);
  if (!nyilak.empty()) {
    d.szerep = tipSzerep::kFugg;
    for (const tipNyil& n : nyilak)
      if (n.tobberteku) d.fajta = tipFuggFajta::kMvd;
    Fuggosegek(FuggBurok(s, nyilak[0].hely), d);
    return d;
  }
  d.szerep = tipSzerep::kSema;
  if (!Zarojeles(s)) {
    if (!Hivatkozasok(s, d.hivatkozasok)) Semak(s, "", false, false, d.semak);
    return d;
  }
  if (!Zarojelesek(s, d.semak)) d.hiba = tipOlvasHiba::kZarojel;
  return d;
}

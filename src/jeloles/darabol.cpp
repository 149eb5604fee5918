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

// A side or a scheme in brackets, or none.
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
    if (nyilak.size() > 1) {
      d.hiba = tipOlvasHiba::kTobbNyil;
      return d;
    }
    const std::string bal = CimkeNelkul(s.substr(0, nyilak[0].hely));
    if (!Oldal(bal, d.bal) || !Oldal(s.substr(nyilak[0].hely + nyilak[0].hossz), d.jobb))
      d.hiba = tipOlvasHiba::kZarojel;
    return d;
  }
  d.szerep = tipSzerep::kSema;
  if (!Zarojeles(s)) {
    d.semak.push_back(Lista(CimkeNelkul(s), false));
    return d;
  }
  // Schemes in brackets, one after another, each perhaps named: R1(A,B),
  // R2(B,C); {A,B} {B,C}; R = (A,B,C).
  for (size_t p = 0; p < s.size();) {
    const size_t nyit = s.find_first_of("([{", p);
    std::string elotte = Vagott(s.substr(p, nyit == std::string::npos ? std::string::npos : nyit - p));
    while (!elotte.empty() && (elotte.front() == ',' || elotte.front() == ';'))
      elotte = Vagott(elotte.substr(1));
    if (!elotte.empty() && (elotte.back() == ':' || elotte.back() == '='))
      elotte = Vagott(elotte.substr(0, elotte.size() - 1));
    if (nyit == std::string::npos) {
      if (!elotte.empty()) d.hiba = tipOlvasHiba::kZarojel;
      break;
    }
    const size_t zar = s.find(Parja(s[nyit]), nyit);
    if (!(elotte.empty() || Cimke(elotte)) || zar == std::string::npos) {
      d.hiba = tipOlvasHiba::kZarojel;
      break;
    }
    tipNevsor nevek;
    if (!Oldal(s.substr(nyit, zar - nyit + 1), nevek)) {
      d.hiba = tipOlvasHiba::kZarojel;
      break;
    }
    if (!nevek.nevek.empty()) d.semak.push_back(std::move(nevek));
    p = zar + 1;
  }
  return d;
}

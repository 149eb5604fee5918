// After the verdict: dependency preservation, the normal form of each scheme,
// the keys, and for two schemes the classic test, told as a course does them.
#include <algorithm>
#include <iterator>
#include <string>

#include "explain/forma.h"
#include "explain/minoseg.h"

namespace {

// A list of keys in text stops here and says how many more it found.
constexpr size_t kKulcsokSzovegben = 20;

std::string Szam(int64_t i) { return std::to_string(i); }

// "a, b and c", or with `es` between every two.
std::string Felsorol(const std::vector<std::string>& elemek, const char* es = " and ") {
  std::string s;
  for (size_t i = 0; i < elemek.size(); ++i)
    s += (i == 0 ? "" : i + 1 == elemek.size() ? es : ", ") + elemek[i];
  return s;
}

class tipMondo {
 public:
  tipMondo(tipIro& iro, const tipMinosegFeladat& f) : iro_(iro), f_(f), be_(f.be), nevek_(f.nevek) {
    for (const std::string& s : f.semak) semak_.push_back(iro.Nev(s));
  }

  std::string H(const tipOszlopok& oszlopok) {
    std::vector<std::string> elemek;
    for (int32_t c : oszlopok) elemek.push_back(iro_.Nev(nevek_[c - 1]));
    return iro_.Halmaz(elemek);
  }
  std::string Sor(int32_t r) { return "row " + Szam(r) + " (" + semak_[r - 1] + ")"; }
  std::string Fugg(int32_t l) { return "dependency " + Szam(l) + ", " + iro_.Nev(f_.sorok[l - 1]); }
  std::string Kulcsok(const std::vector<tipOszlopok>& kulcsok, bool teljes) {
    std::vector<std::string> elemek;
    for (size_t i = 0; i < kulcsok.size() && i < kKulcsokSzovegben; ++i)
      elemek.push_back(H(kulcsok[i]));
    if (kulcsok.size() > kKulcsokSzovegben)
      elemek.push_back(Szam(static_cast<int64_t>(kulcsok.size() - kKulcsokSzovegben)) +
                       " more found");
    std::string s = elemek.empty() ? "none found" : Felsorol(elemek);
    if (!teljes)
      s += " (the search stopped after " + Szam(minoseg_keret) + " closures: there may be more)";
    return s;
  }

  void Megorzes(const tipMinoseg& q) {
    iro_.Cim("Dependency preservation");
    if (!be_.kihagyott.empty()) {
      std::vector<std::string> l;
      for (int32_t i : be_.kihagyott) l.push_back(Fugg(i));
      iro_.Bekezdes("Warning: " + Felsorol(l) + (l.size() == 1 ? " names" : " name") +
                    " an attribute that no scheme has. The relation has no such attribute, so " +
                    (l.size() == 1 ? "it is" : "they are") +
                    " left out of this section and those after it.");
    }
    const std::string zr = "(Z " + iro_.Metszet() + " R)+ " + iro_.Metszet() + " R";
    iro_.Bekezdes(
        "A dependency X" + iro_.Nyil() +
        "Y is preserved when it follows from the dependencies projected onto the schemes. "
        "The test does not list the projections: Z starts as X and grows, scheme by scheme R, "
        "by " +
        zr + ", round after round, until it holds Y (preserved) or stops growing (lost).");
    for (const tipMegorzes& d : q.megorzes) {
      const tipFuggo& f = Fuggo(d.index);
      std::string s = Nagy(Fugg(d.index)) + ": Z = " + H(f.bal) + ".";
      if (d.lepesek.empty() && d.megmarad) {
        iro_.Bekezdes(s + " Z already holds " + H(f.jobb) + ": preserved.");
        continue;
      }
      iro_.Bekezdes(s);
      std::vector<std::string> pontok;
      for (const tipNoves& n : d.lepesek)
        pontok.push_back(Sor(n.sor) + ": Z " + iro_.Metszet() + " R = " + H(n.metszet) + ", " + zr +
                         " = " + H(Egyutt(n.metszet, n.uj)) + " adds " + H(n.uj) + ".");
      if (!pontok.empty()) iro_.Pontok(pontok);
      iro_.Bekezdes(d.megmarad ? "Z holds " + H(f.jobb) + ": preserved."
                               : "Z stops at " + H(d.z) + ", which lacks " +
                                     H(Hianyzik(f.jobb, d.z)) + ": lost.");
    }
    if (q.megorzes.empty()) {
      iro_.Bekezdes("There are no dependencies to preserve.");
    } else if (q.elveszett.empty()) {
      iro_.Bekezdes("Every dependency is preserved.");
    } else {
      std::vector<std::string> l;
      for (int32_t i : q.elveszett) l.push_back(Szam(i));
      iro_.Bekezdes(std::string(q.elveszett.size() == 1 ? "Dependency " : "Dependencies ") +
                    Felsorol(l) + (q.elveszett.size() == 1 ? " is" : " are") +
                    " lost: the decomposition does not preserve the dependencies.");
    }
  }

  void Formak(const tipMinoseg& q) {
    iro_.Cim("Normal forms");
    iro_.Bekezdes(
        "Each scheme under the dependencies projected onto it, worked out from closures: a key "
        "is a minimal set of the scheme's attributes whose closure holds the whole scheme, and "
        "an attribute is prime when a key holds it.");
    for (const tipSemaMinoseg& s : q.semak) {
      std::vector<std::string> pontok{"keys: " + Kulcsok(s.kulcsok, s.kulcsok_teljes) + "."};
      pontok.push_back(Itelet(s));
      iro_.Bekezdes(Nagy(Sor(s.sor)) + ": " + Forma(s.forma) +
                    (s.eldontott ? "." : " at least; not decided."));
      iro_.Pontok(pontok);
    }
  }

  void Kulcsai(const tipMinoseg& q) {
    iro_.Cim("Keys of the relation");
    iro_.Bekezdes("The candidate keys of the relation of all " +
                  Szam(static_cast<int64_t>(nevek_.size())) +
                  " attributes: " + Kulcsok(q.kulcsok, q.kulcsok_teljes) + ".");
    iro_.Bekezdes("The closure of each scheme:");
    std::vector<std::string> pontok;
    for (const tipSemaMinoseg& s : q.semak)
      pontok.push_back(Sor(s.sor) + ": " + H(s.lezart) +
                       (s.lezart.size() == nevek_.size() ? ", every attribute: a superkey" : "") +
                       ".");
    iro_.Pontok(pontok);
  }

  void Ket(const tipMinoseg& q) {
    if (q.ket.empty()) return;
    const tipKetSema& k = q.ket[0];
    const tipOszlopok &r1 = Semaja(0), &r2 = Semaja(1);
    iro_.Cim("Two schemes: the classic test");
    const bool vesztesegmentes = k.elso || k.masodik;
    iro_.Bekezdes(
        "Two schemes R1 and R2 make a lossless decomposition exactly when R1 " + iro_.Metszet() +
        " R2 determines R1 - R2 or R2 - R1. Here R1 " + iro_.Metszet() + " R2 = " + H(k.metszet) +
        ", whose closure is " + H(k.lezart) + "; R1 - R2 = " + H(Hianyzik(r1, r2)) +
        (k.elso ? " lies within it" : " does not") + ", and R2 - R1 = " + H(Hianyzik(r2, r1)) +
        (k.masodik ? " lies within it" : " does not") + ". So the " + "decomposition is " +
        (vesztesegmentes ? "lossless" : "not lossless") +
        (vesztesegmentes == f_.vesztesegmentes ? ", as the chase found."
         : !be_.kihagyott.empty()
             ? "; the chase, which also used the dependencies left out, found otherwise."
             : "."));
  }

 private:
  static std::string Nagy(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
  }
  static std::string Forma(tipForma f) {
    return f == tipForma::kBCNF  ? "BCNF"
           : f == tipForma::k3NF ? "3NF"
           : f == tipForma::k2NF ? "2NF"
                                 : "1NF";
  }
  static tipOszlopok Hianyzik(const tipOszlopok& a, const tipOszlopok& b) {
    tipOszlopok h;
    for (int32_t c : a)
      if (std::find(b.begin(), b.end(), c) == b.end()) h.push_back(c);
    return h;
  }
  static tipOszlopok Egyutt(const tipOszlopok& a, const tipOszlopok& b) {
    tipOszlopok e;
    std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(e));
    return e;
  }
  const tipFuggo& Fuggo(int32_t index) {
    return *std::find_if(be_.fuggosegek.begin(), be_.fuggosegek.end(),
                         [&](const tipFuggo& f) { return f.index == index; });
  }
  const tipOszlopok& Semaja(size_t i) { return be_.semak[i]; }

  std::string Itelet(const tipSemaMinoseg& s) {
    const std::string x = H(s.bal), a = s.miert == tipMiert::kNincs ? "" : H({s.jobb});
    const std::string fd = x + " " + iro_.Nyil() + " " + a;
    switch (s.miert) {
      case tipMiert::kKulcsResze:
        return "not 2NF: " + fd + " holds, " + x + " is part of the key " + H(s.kulcs) + " and " +
               a + " is not prime.";
      case tipMiert::kNemSzuperkulcs:
        return "not 3NF: " + fd + " holds, " + x + " is not a superkey and " + a + " is not prime.";
      case tipMiert::kElsodleges:
        return "not BCNF: " + fd + " holds and " + x + " is not a superkey (" + a +
               " is prime, so 3NF allows it).";
      case tipMiert::kNemTudott:
        return "not BCNF: " + fd + " holds and " + x +
               " is not a superkey; whether lower forms hold needs every key.";
      case tipMiert::kNincs:
        break;
    }
    if (!s.eldontott)
      return "the search for a violation stopped after " + Szam(minoseg_keret) +
             " closures without finding one.";
    return "every dependency X " + iro_.Nyil() +
           " A of the projection with A not in X has a superkey X.";
  }

  tipIro& iro_;
  const tipMinosegFeladat& f_;
  const tipMinosegBe& be_;
  std::vector<std::string> nevek_, semak_;
};

}  // namespace

std::string tipIro::Halmaz(const std::vector<std::string>& elemek) {
  return "{" + Felsorol(elemek, ", ") + "}";
}

tipMinosegFeladat MinosegFeladat(const tipFeladat& f, bool vesztesegmentes) {
  tipMinosegFeladat q{MinosegBe(f), f.nevek, {}, {}, vesztesegmentes};
  for (const tipSema& s : f.semak) q.semak.push_back(s.szoveg);
  for (const tipFugg& d : f.fuggosegek) q.sorok.push_back(d.szoveg);
  return q;
}

void MinosegElmond(tipIro& iro, const tipMinosegFeladat& f) {
  const tipMinoseg q = Minoseg(f.be);
  tipMondo mondo(iro, f);
  mondo.Megorzes(q);
  mondo.Formak(q);
  mondo.Kulcsai(q);
  mondo.Ket(q);
}

// After the verdict: dependency preservation, the normal form of each scheme,
// the keys, and for two schemes the classic test, told as a course does them.
#include <algorithm>
#include <iterator>
#include <map>
#include <string>

#include "explain/forma.h"
#include "szavak/szotar.h"

namespace {

// A list of keys in text stops here and says how many more it found.
constexpr size_t kKulcsokSzovegben = 20;

std::string Szam(int64_t i) { return std::to_string(i); }

class tipMondo {
 public:
  tipMondo(tipIro& iro, const tipMinosegFeladat& f)
      : iro_(iro), f_(f), be_(f.be), nevek_(f.nevek), b_(Betuk(f.nevek)) {
    for (const std::string& s : f.semak) semak_.push_back(iro.Nev(s));
  }

  std::string H(const tipOszlopok& oszlopok) { return Halmaza(iro_, f_, oszlopok); }
  // The first kReszSor names of a set, in the order it is listed.
  std::string HReszben(const tipOszlopok& oszlopok) {
    return Halmaza(iro_, nevek_, oszlopok, static_cast<size_t>(kReszSor));
  }
  std::string Kulcsok(const std::vector<tipOszlopok>& kulcsok, bool teljes) {
    std::vector<std::string> elemek;
    for (size_t i = 0; i < kulcsok.size() && i < kKulcsokSzovegben; ++i)
      elemek.push_back(H(kulcsok[i]));
    if (kulcsok.size() > kKulcsokSzovegben)
      elemek.push_back(
          S(tipSzo::kTobbKulcs, {Szam(static_cast<int64_t>(kulcsok.size() - kKulcsokSzovegben))}));
    const std::string s = elemek.empty() ? S(tipSzo::kNincsKulcs) : Felsorol(iro_, elemek);
    return teljes ? s : S(tipSzo::kKulcsokNyitott, {s, Szam(minoseg_keret)});
  }

  void Megorzes(const tipMinoseg& q) {
    iro_.Cim(S(tipSzo::kMegorzes));
    if (!be_.kihagyott.empty()) {
      std::vector<std::string> l;
      for (int32_t i : be_.kihagyott)
        l.push_back(S(tipSzo::kKihagyottFugg, {Szam(i), iro_.Nev(f_.sorok[i - 1])}));
      Kivag(l);
      iro_.Bekezdes(
          S(l.size() == 1 ? tipSzo::kKihagyott1 : tipSzo::kKihagyottT, {Felsorol(iro_, l)}));
    }
    const std::string metszet = iro_.Kozte(iro_.Metszet());
    const std::string z = b_.z, r = b_.r;
    const std::string zr = "(" + z + metszet + r + ")" + iro_.LezartJel() + metszet + r;
    iro_.Bekezdes(S(tipSzo::kMegorzesMagyaraz,
                    {iro_.Nyil(), zr, b_.x, b_.y, z, r}));
    if (std::any_of(q.megorzes.begin(), q.megorzes.end(), [](const tipMegorzes& d) { return d.sema > 0; }))
      iro_.Bekezdes(S(tipSzo::kMegorzesEgybenMagyaraz, {r}));
    if (!be_.tobbesek.empty() && !q.megorzes.empty()) iro_.Bekezdes(S(tipSzo::kMegorzesTobbes));
    // Under --brief, past kOlvashato dependencies: the first kReszSor, and
    // as many lost ones, the rest counted.
    const bool resz = f_.rovid && q.megorzes.size() > static_cast<size_t>(kOlvashato);
    int64_t elso = 0, vesztett = 0, rejtett = 0, rejtett_vesztett = 0, rejtett_egyben = 0;
    for (const tipMegorzes& d : q.megorzes) {
      if (resz && !(d.megmarad ? elso++ < kReszSor : vesztett++ < kReszSor)) {
        ++rejtett;
        rejtett_vesztett += !d.megmarad;
        rejtett_egyben += d.sema > 0;
        continue;
      }
      const tipFuggo& f = Fuggo(d.index);
      if (d.sema > 0) {
        iro_.Bekezdes(S(tipSzo::kMegorzesEgyben, {Szam(d.index), iro_.Nev(f_.sorok[d.index - 1]), H(d.z),
                                                  Szam(d.sema), semak_[d.sema - 1]}));
        continue;
      }
      const std::string s =
          S(tipSzo::kMegorzesFugg, {Szam(d.index), iro_.Nev(f_.sorok[d.index - 1]), H(f.bal), z});
      if (d.lepesek.empty() && d.megmarad) {
        iro_.Bekezdes(s + " " + S(tipSzo::kMarMegvan, {H(f.jobb), z}));
        continue;
      }
      iro_.Bekezdes(s);
      std::vector<std::string> pontok;
      // Under --brief, past kOlvashato growths the first kReszSor.
      const bool sok = f_.rovid && d.lepesek.size() > static_cast<size_t>(kOlvashato);
      for (const tipNoves& n : d.lepesek) {
        if (sok && pontok.size() == static_cast<size_t>(kReszSor)) {
          pontok.push_back(
              S(tipSzo::kMegTobb, {Szam(static_cast<int64_t>(d.lepesek.size()) - kReszSor)}));
          break;
        }
        pontok.push_back(S(tipSzo::kNoves, {Szam(n.sor), semak_[n.sor - 1], metszet, H(n.metszet),
                                            zr, H(Egyutt(n.metszet, n.uj)), H(n.uj), z, r}));
      }
      if (!pontok.empty()) iro_.Pontok(pontok);
      iro_.Bekezdes(d.megmarad ? S(tipSzo::kMegmarad, {H(f.jobb), z})
                               : S(tipSzo::kElveszett, {H(d.z), H(Hianyzik(f.jobb, d.z)), z}));
    }
    if (rejtett > 0)
      iro_.Bekezdes(S(rejtett_egyben > 0 ? tipSzo::kMegorzesReszEgyben : tipSzo::kMegorzesResz,
                      {Szam(rejtett), Szam(rejtett - rejtett_vesztett), Szam(rejtett_vesztett),
                       Szam(rejtett_egyben)}));
    if (q.megorzes.empty()) {
      iro_.Bekezdes(S(tipSzo::kNincsMegorzendo));
    } else if (q.elveszett.empty()) {
      iro_.Bekezdes(S(tipSzo::kMindMegmarad));
    } else {
      std::vector<std::string> l;
      for (int32_t i : q.elveszett) l.push_back(S(tipSzo::kSorszam, {Szam(i)}));
      Kivag(l);
      iro_.Bekezdes(S(q.elveszett.size() == 1 ? tipSzo::kElveszett1 : tipSzo::kElveszettT,
                      {Felsorol(iro_, l)}));
    }
  }

  void Formak(const tipMinoseg& q) {
    iro_.Cim(S(tipSzo::kFormak));
    iro_.Bekezdes(S(tipSzo::kFormakMagyaraz));
    // With multivalued dependencies, each scheme's 4NF test besides.
    const std::vector<tipNegyedik> negy = Negyedikek(be_);
    if (!negy.empty()) NegyedikBevezet(iro_, f_);
    // Under --brief, past kOlvashato schemes: the first kReszSor, and as
    // many below BCNF or not decided, the rest counted by their form.
    const bool resz = f_.rovid && q.semak.size() > static_cast<size_t>(kOlvashato);
    int64_t elso = 0, alatta = 0;
    std::map<std::string, int64_t> rejtett;
    for (const tipSemaMinoseg& s : q.semak) {
      const tipNegyedik* e = negy.empty() ? nullptr : &negy[static_cast<size_t>(s.sor - 1)];
      const bool negyedik = e != nullptr && e->negyedik && e->eldontott;
      const bool jo = s.eldontott && s.forma == tipForma::kBCNF && (e == nullptr || negyedik);
      if (resz && !(jo ? elso++ < kReszSor : alatta++ < kReszSor)) {
        ++rejtett[negyedik ? std::string("4NF") : s.eldontott ? FormaNev(s.forma) : ""];
        continue;
      }
      if (negyedik) {
        iro_.Bekezdes(S(tipSzo::kSemaForma, {Szam(s.sor), semak_[s.sor - 1], "4NF"}));
      } else {
        iro_.Bekezdes(S(s.eldontott ? tipSzo::kSemaForma : tipSzo::kSemaFormaNyitott,
                        {Szam(s.sor), semak_[s.sor - 1], FormaNev(s.forma)}));
      }
      std::vector<std::string> pontok{S(tipSzo::kSemaKulcsai, {Kulcsok(s.kulcsok, s.kulcsok_teljes)}),
                                      Itelet(s)};
      if (e != nullptr) pontok.push_back(NegyedikItelet(iro_, f_, *e));
      iro_.Pontok(pontok);
    }
    if (!rejtett.empty()) {
      int64_t db = 0;
      std::vector<std::string> l;
      for (const auto& [forma, n] : rejtett) {
        db += n;
        l.push_back(forma.empty() ? S(tipSzo::kFormaDbNyitott, {Szam(n)}) : S(tipSzo::kFormaDb, {Szam(n), forma}));
      }
      iro_.Bekezdes(S(tipSzo::kFormakResz, {Szam(db), Felsorol(iro_, l)}));
    }
  }

  void Kulcsai(const tipMinoseg& q) {
    iro_.Cim(S(tipSzo::kKulcsai));
    iro_.Bekezdes(S(tipSzo::kRelacioKulcsai, {Szam(static_cast<int64_t>(nevek_.size())),
                                              Kulcsok(q.kulcsok, q.kulcsok_teljes)}));
    if (q.semak.empty()) return;
    iro_.Bekezdes(S(tipSzo::kLezartak));
    std::vector<std::string> pontok;
    const bool resz = f_.rovid && q.semak.size() > static_cast<size_t>(kOlvashato);
    for (const tipSemaMinoseg& s : q.semak) {
      if (resz && s.sor > kReszSor) break;
      const bool szuper = s.lezart.size() == nevek_.size();
      const size_t db = s.lezart.size();
      if (!f_.rovid || db <= static_cast<size_t>(kOlvashato)) {
        pontok.push_back(S(szuper ? tipSzo::kLezartSzuper : tipSzo::kLezartPont,
                           {Szam(s.sor), semak_[s.sor - 1], H(s.lezart)}));
      } else if (szuper) {
        pontok.push_back(S(tipSzo::kLezartSzuperResz,
                           {Szam(s.sor), semak_[s.sor - 1], Szam(static_cast<int64_t>(db))}));
      } else {
        // Its first names in the order a set is listed, and how many more.
        pontok.push_back(S(tipSzo::kLezartResz,
                           {Szam(s.sor), semak_[s.sor - 1], HReszben(s.lezart),
                            Szam(static_cast<int64_t>(db) - kReszSor)}));
      }
    }
    iro_.Pontok(pontok);
    if (resz)
      iro_.Bekezdes(S(tipSzo::kLezartakResz, {Szam(static_cast<int64_t>(q.semak.size()) - kReszSor)}));
  }

  void Ket(const tipMinoseg& q) {
    if (q.ket.empty()) return;
    const tipKetSema& k = q.ket[0];
    const tipOszlopok &r1 = Semaja(0), &r2 = Semaja(1);
    iro_.Cim(S(tipSzo::kKetCim));
    const bool vesztesegmentes = k.tobb ? k.tobbkovet : k.elso || k.masodik;
    const std::string itelet = S(vesztesegmentes ? tipSzo::kIgen : tipSzo::kNem);
    std::vector<std::string> blokkok;
    for (const tipOszlopok& b : k.bazis) blokkok.push_back(H(b));
    Kivag(blokkok);
    iro_.Bekezdes(
        (k.tobb ? S(tipSzo::kKetTobb, {iro_.Kozte(iro_.Metszet()), iro_.TobbNyil(), iro_.Kozte(iro_.Minusz()),
                                       H(k.metszet), Felsorol(iro_, blokkok), H(Hianyzik(r1, r2)),
                                       S(k.tobbkovet ? tipSzo::kKetBlokk : tipSzo::kKetNemBlokk)})
                : S(tipSzo::kKet, {iro_.Kozte(iro_.Metszet()), H(k.metszet), H(k.lezart), H(Hianyzik(r1, r2)),
                                   S(k.elso ? tipSzo::kKetBenne : tipSzo::kKetNincs), H(Hianyzik(r2, r1)),
                                   S(k.masodik ? tipSzo::kKetBenne : tipSzo::kKetNincs), iro_.Nyil(),
                                   iro_.Kozte(iro_.Minusz())})) +
        " " +
        S(f_.nyitott ? tipSzo::kKetVeg
          : vesztesegmentes == f_.vesztesegmentes ? tipSzo::kKetMintChase
          : !be_.kihagyott.empty()              ? tipSzo::kKetMasChase
                                                : tipSzo::kKetVeg,
          {itelet}));
  }

 private:
  std::string S(tipSzo szo, std::initializer_list<std::string> mivel = {}) {
    return Szo(iro_, szo, mivel);
  }
  // Under --brief, a list of more than kOlvashato items: its first
  // kOlvashato, and how many more.
  void Kivag(std::vector<std::string>& l) {
    if (!f_.rovid || l.size() <= static_cast<size_t>(kOlvashato)) return;
    const auto tobb = static_cast<int64_t>(l.size()) - kOlvashato;
    l.resize(kOlvashato);
    l.push_back(S(tipSzo::kMegTobb, {Szam(tobb)}));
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
    if (s.miert != tipMiert::kNincs)
      return Sertese(s.miert, H(s.bal), H({s.jobb}), H(s.kulcs), iro_.Nyil(),
                     [&](tipSzo szo, std::initializer_list<std::string> mivel) { return S(szo, mivel); });
    if (!s.eldontott) return S(tipSzo::kSertesNyitott, {Szam(minoseg_keret)});
    return S(tipSzo::kBCNF, {iro_.Nyil(), b_.x, b_.a});
  }

  tipIro& iro_;
  const tipMinosegFeladat& f_;
  const tipMinosegBe& be_;
  std::vector<std::string> nevek_, semak_;
  const tipBetuk b_;
};

}  // namespace

std::string Sertese(tipMiert miert, const std::string& x, const std::string& a, const std::string& kulcs,
                    const std::string& nyil,
                    const std::function<std::string(tipSzo, std::initializer_list<std::string>)>& szo) {
  const std::string fd = x + " " + nyil + " " + a;
  switch (miert) {
    case tipMiert::kKulcsResze:
      return szo(tipSzo::kNem2NF, {fd, x, kulcs, a});
    case tipMiert::kNemSzuperkulcs:
      return szo(tipSzo::kNem3NF, {fd, x, a});
    case tipMiert::kElsodleges:
      return szo(tipSzo::kNemBCNFElsodleges, {fd, x, a});
    case tipMiert::kNemTudott:
      return szo(tipSzo::kNemBCNFNemTudott, {fd, x});
    case tipMiert::kNincs:
      break;
  }
  return "";
}

std::string Felsorol(tipIro& iro, const std::vector<std::string>& elemek) {
  std::string s;
  for (size_t i = 0; i < elemek.size(); ++i)
    s += (i == 0 ? "" : i + 1 == elemek.size() ? Szo(iro, tipSzo::kEs) : ", ") + elemek[i];
  return s;
}

namespace {

// The names of a set as the text lists them, `legtobb` at most.
std::vector<std::string> Elemei(tipIro& iro, const std::vector<std::string>& nevek,
                                const tipOszlopok& oszlopok, size_t legtobb) {
  tipOszlopok sorrend = oszlopok;
  if (nyelv == tipNyelv::kMagyar) {
    // Hungarian text lists a set's names in the Hungarian alphabet; each
    // column's place in it is worked out once for the names given.
    static std::vector<std::string> kesz;
    static std::vector<int32_t> hely;
    if (kesz != nevek) {
      kesz = nevek;
      hely = MagyarHelyek(nevek);
    }
    std::sort(sorrend.begin(), sorrend.end(), [&](int32_t a, int32_t b) {
      return hely[static_cast<size_t>(a - 1)] < hely[static_cast<size_t>(b - 1)];
    });
  }
  std::vector<std::string> elemek;
  for (size_t i = 0; i < sorrend.size() && i < legtobb; ++i)
    elemek.push_back(iro.Nev(nevek[static_cast<size_t>(sorrend[i] - 1)]));
  return elemek;
}

}  // namespace

std::string Halmaza(tipIro& iro, const std::vector<std::string>& nevek, const tipOszlopok& oszlopok,
                    size_t legtobb) {
  return iro.Halmaz(Elemei(iro, nevek, oszlopok, legtobb));
}

std::string Halmaza(tipIro& iro, const tipMinosegFeladat& f, const tipOszlopok& oszlopok) {
  if (!f.rovid || oszlopok.size() <= static_cast<size_t>(kOlvashato))
    return Halmaza(iro, f.nevek, oszlopok);
  std::vector<std::string> elemek = Elemei(iro, f.nevek, oszlopok, static_cast<size_t>(kReszSor));
  elemek.push_back(Szo(iro, tipSzo::kMegTobb, {std::to_string(oszlopok.size() - kReszSor)}));
  return iro.Halmaz(elemek);
}

namespace {

std::string Betu(const std::vector<std::string>& nevek, const std::vector<std::string>& foglalt,
                 std::initializer_list<const char*> jeloltek) {
  const auto szabad = [&](const std::string& b) {
    return std::find(nevek.begin(), nevek.end(), b) == nevek.end() &&
           std::find(foglalt.begin(), foglalt.end(), b) == foglalt.end();
  };
  std::string b;
  for (const char* j : jeloltek) {
    b = j;
    if (szabad(b)) return b;
  }
  while (!szabad(b)) b += "'";
  return b;
}

}  // namespace

std::vector<int32_t> MagyarHelyek(const std::vector<std::string>& nevek) {
  std::vector<int32_t> c(nevek.size());
  for (size_t i = 0; i < c.size(); ++i) c[i] = static_cast<int32_t>(i);
  std::stable_sort(c.begin(), c.end(), [&](int32_t a, int32_t b) {
    return MagyarElobb(nevek[static_cast<size_t>(a)], nevek[static_cast<size_t>(b)]);
  });
  std::vector<int32_t> hely(c.size(), 0);
  for (size_t i = 0; i < c.size(); ++i) hely[static_cast<size_t>(c[i])] = static_cast<int32_t>(i);
  return hely;
}

tipBetuk Betuk(const std::vector<std::string>& nevek) {
  tipBetuk b;
  std::vector<std::string> foglalt;
  const auto valaszt = [&](std::string& hova, std::initializer_list<const char*> jeloltek) {
    hova = Betu(nevek, foglalt, jeloltek);
    foglalt.push_back(hova);
  };
  valaszt(b.x, {"X", "Y", "W", "V", "U"});
  valaszt(b.a, {"A", "B", "C", "D", "E", "G", "H", "J"});
  valaszt(b.s, {"S", "T", "Q", "P"});
  valaszt(b.y, {"Y", "W", "V", "U", "T"});
  valaszt(b.z, {"Z", "Q", "P", "N"});
  valaszt(b.r, {"R", "Q", "P", "N"});
  return b;
}

const char* FormaNev(tipForma f) {
  return f == tipForma::kBCNF  ? "BCNF"
         : f == tipForma::k3NF ? "3NF"
         : f == tipForma::k2NF ? "2NF"
                               : "1NF";
}

std::string tipIro::Halmaz(const std::vector<std::string>& elemek) {
  std::string s;
  for (size_t i = 0; i < elemek.size(); ++i) s += (i == 0 ? "" : ", ") + elemek[i];
  return "{" + s + "}";
}

tipMinosegFeladat MinosegFeladat(const tipFeladat& f, bool vesztesegmentes) {
  tipMinosegFeladat q{MinosegBe(f, true), f.nevek, {}, {}, vesztesegmentes};
  for (const tipSema& s : f.semak) q.semak.push_back(s.szoveg);
  for (const tipEgyFugg& d : Fuggosegei(f)) q.sorok.push_back(d.d->szoveg);
  return q;
}

void MinosegElmond(tipIro& iro, const tipMinosegFeladat& f) {
  tipMinoseg q = Minoseg(f.be);
  KetTobb(q, f.be);
  tipMondo mondo(iro, f);
  mondo.Megorzes(q);
  mondo.Formak(q);
  mondo.Kulcsai(q);
  mondo.Ket(q);
}

// The story of the test, told once for every format that shows text.
#include <algorithm>
#include <string>

#include "explain/ellenpelda.h"
#include "szavak/figyelmeztet.h"
#include "explain/forma.h"
#include "jeloles/jeloles.h"
#include "szavak/szotar.h"

namespace {

std::string Szam(int64_t i) { return std::to_string(i); }

std::string S(tipIro& iro, tipSzo szo, std::initializer_list<std::string> mivel = {}) {
  return Szo(iro, szo, mivel);
}

// "1, 2 and 4"; or with `utolso` before the last, "a1, a2, b2.3".
std::string Lista(tipIro& iro, const std::vector<std::string>& elemek, const std::string& utolso = "") {
  std::string s;
  for (size_t i = 0; i < elemek.size(); ++i)
    s += (i == 0 ? "" : i + 1 != elemek.size() ? ", " : utolso.empty() ? S(iro, tipSzo::kEs) : utolso) + elemek[i];
  return s;
}

// "1-3, 5 and 7": runs of three or more as "1-3".
std::string Szamlista(tipIro& iro, const std::vector<int32_t>& sorok) {
  std::vector<std::string> elemek;
  for (size_t i = 0; i < sorok.size();) {
    const size_t j = Futam(sorok, i);
    if (j - i >= 2) {
      elemek.push_back(S(iro, tipSzo::kSorszam, {Szam(sorok[i]) + iro.Kotojel() + Szam(sorok[j])}));
    } else {
      for (size_t x = i; x <= j; ++x) elemek.push_back(S(iro, tipSzo::kSorszam, {Szam(sorok[x])}));
    }
    i = j + 1;
  }
  return Lista(iro, elemek);
}

std::string Sorlista(tipIro& iro, const std::vector<int32_t>& sorok) {
  return S(iro, sorok.size() == 1 ? tipSzo::kSor1 : tipSzo::kSorT, {Szamlista(iro, sorok)});
}

class tipElmondo : public tipElbeszelo {
 public:
  tipElmondo(tipIro& iro, const tipFeladat& f, const tipVeg& veg, const tipBeallitas& b)
      : iro_(iro), f_(f), veg_(veg), b_(b), fugg_(Fuggosegei(f)) {
    for (const std::string& nev : f.nevek) nevek_.push_back(iro.Nev(nev));
  }

  void Eleje(const tipAllas& kezdo) override {
    iro_.Kezd();
    Osszegzes();
    Figyelmeztetesek();
    if (!b_.rovid) Listak();
    iro_.Cim(S(tipSzo::kKezdo));
    iro_.Bekezdes(S(tipSzo::kKezdoMagyaraz,
                      {iro_.Szimb(0, 1), iro_.Szimb(0, 2), iro_.Szimb(1, 1)}));
    if (!b_.rovid) iro_.Bekezdes(S(tipSzo::kSzabaly));
    if (!b_.rovid && Tobbek()) iro_.Bekezdes(S(tipSzo::kSzabalyTobb, {Szam(static_cast<int64_t>(b_.mod.korlat))}));
    if (!b_.rovid && !Olvashato())
      iro_.Bekezdes(S(tipSzo::kNagy, {Szam(kOlvashato)}));
    if (resz_.Reszben(kezdo.k(), kezdo.n())) iro_.Bekezdes(Resz(tipSzo::kReszTabla, kezdo.k()));
    iro_.Tabla(Tablazat(kezdo, {}));
  }

  // Under --brief a large tableau is shown in part (Reszlet).
  void Elore(const tipAllas& vegso) override {
    if (b_.rovid) resz_ = Reszlet(f_, veg_, vegso);
  }

  void Menet(int32_t menet) override {
    Lezar();
    iro_.Cim(S(tipSzo::kMenet, {Szam(menet)}));
    menet_ = menet;
    lepett_ = false;
  }

  void Lepes(const tipLepes& l, const tipAllas&) override {
    if (!lepett_ || l.fuggoseg != fuggoseg_ || l.sorok != sorok_) {
      Lezar();
      fuggoseg_ = l.fuggoseg;
      sorok_ = l.sorok;
      Egyezik(l.fuggoseg, l.sorok);
    }
    lepett_ = true;
    std::vector<std::string> regiek;
    std::vector<int32_t> sorok;
    for (const auto& [regi, hol] : l.regiek) {
      regiek.push_back(iro_.Szimb(regi, l.oszlop));
      sorok.insert(sorok.end(), hol.begin(), hol.end());
    }
    std::sort(sorok.begin(), sorok.end());
    pontok_.push_back(S(regiek.size() == 1 ? tipSzo::kCsere1 : tipSzo::kCsereT,
                          {Szam(l.oszlop), nevek_[l.oszlop - 1], Lista(iro_, regiek),
                           iro_.Szimb(l.uj, l.oszlop), Sorlista(iro_, sorok)}));
  }

  void UjSor(const tipUjSor& u, const tipAllas& t) override {
    if (!lepett_ || u.fuggoseg != fuggoseg_ || u.sorok != sorok_) {
      Lezar();
      Egyezik(u.fuggoseg, u.sorok);
    }
    lepett_ = true;
    std::vector<int32_t> elsobol, masodikbol;
    for (int32_t c = 1; c <= t.n(); ++c) (Elsobol(u.fuggoseg, c) ? elsobol : masodikbol).push_back(c);
    std::vector<std::string> jelek;
    for (int32_t c = 1; c <= t.n(); ++c) jelek.push_back(iro_.Szimb(t(u.sor, c), c));
    ujak_.push_back(u.sor);
    pontok_.push_back(S(tipSzo::kUjSor, {Szam(u.sor), Halmaza(iro_, f_.nevek, elsobol), Szam(u.elso),
                                         Halmaza(iro_, f_.nevek, masodikbol), Szam(u.masodik),
                                         Lista(iro_, jelek, ", ")}));
  }

  void Fuggoseg(int32_t l, const std::vector<std::pair<int32_t, int32_t>>& valt,
                const tipAllas& t) override {
    Lezar();
    std::vector<int32_t> ujak;
    ujak.swap(ujak_);
    if (!Olvashato()) return;
    if (t.k() > kOlvashato) {
      if (!nagy_) iro_.Bekezdes(S(tipSzo::kNagyTobb, {Szam(kOlvashato)}));
      nagy_ = true;
      return;
    }
    iro_.Bekezdes(ujak.empty() ? S(tipSzo::kUtana, {Szam(l), iro_.Jeloles(true)})
                               : S(tipSzo::kUtanaUj, {Szam(l), Sorlista(iro_, ujak), iro_.Jeloles(true)}));
    iro_.Tabla(Tablazat(t, valt));
  }

  void Vege(const tipAllas& vegso) override {
    Lezar();
    if (!b_.rovid) {
      if (veg_.korlatos) {
        iro_.Bekezdes(S(tipSzo::kKorlatMegall, {Szam(veg_.ujsorok)}));
      } else if (veg_.megallt && veg_.menetek > 0) {
        iro_.Bekezdes(S(tipSzo::kMegall, {Szam(veg_.tanu)}));
      } else if (veg_.menetek > 0) {
        iro_.Bekezdes(S(veg_.menetek == 1 ? tipSzo::kSemmiElso : tipSzo::kSemmiVeg));
      }
    }
    iro_.Cim(S(veg_.korlatos ? tipSzo::kKorlatTabla : tipSzo::kVegso));
    if (resz_.Reszben(vegso.k(), vegso.n())) iro_.Bekezdes(Resz(tipSzo::kReszTabla, vegso.k()));
    iro_.Tabla(Tablazat(vegso, {}));
    iro_.Cim(S(tipSzo::kVerdikt));
    if (Nyitott()) {
      iro_.Bekezdes(S(tipSzo::kKorlatVerdikt, {Szam(veg_.ujsorok)}));
    } else {
      iro_.Bekezdes(S(tipSzo::kVerdiktSor, {iro_.Nev(Verdikt()), Igen()}));
      if (veg_.tanu != 0) {
        iro_.Bekezdes(TanuMondat(tipSzo::kTanuSor) + " " + S(tipSzo::kVesztesegmentes));
      } else if (f_.k() == 0) {
        iro_.Bekezdes(S(tipSzo::kNincsSema));
      } else {
        Ellenpelda(vegso);
      }
    }
    tipMinosegFeladat q = MinosegFeladat(f_, veg_.tanu != 0);
    q.nyitott = Nyitott();
    q.rovid = b_.rovid;
    MinosegElmond(iro_, q);
    if (b_.terv) TervElmond(iro_, q, Tervez(q));
    iro_.Zar();
  }

 private:
  std::string S(tipSzo szo, std::initializer_list<std::string> mivel = {}) {
    return ::S(iro_, szo, mivel);
  }
  bool Olvashato() const { return f_.k() <= kOlvashato && f_.n() <= kOlvashato; }
  bool Tobbek() const { return !f_.tobbertekuek.empty(); }
  // The bound stopped the chase before any row became entirely
  // distinguished: the test decides nothing.
  bool Nyitott() const { return veg_.korlatos && veg_.tanu == 0; }
  // Whether a multivalued dependency l takes column c from the first row.
  bool Elsobol(int32_t l, int32_t c) const {
    const tipFugg& d = *fugg_[l - 1].d;
    return std::find(d.balo.begin(), d.balo.end(), c) != d.balo.end() ||
           std::find(d.jobbo.begin(), d.jobbo.end(), c) != d.jobbo.end();
  }

  void Egyezik(int32_t l, const std::vector<int32_t>& sorok) {
    fuggoseg_ = l;
    sorok_ = sorok;
    iro_.Bekezdes(S(tipSzo::kEgyezik, {Szam(l), iro_.Nev(fugg_[l - 1].d->szoveg), Sorlista(iro_, sorok)}));
  }

  // What a table of k rows shown in part holds, and why those rows.
  std::string Resz(tipSzo szo, int32_t k) {
    const std::vector<int32_t> sorok = resz_.Sorai(k);
    std::string mi = Sorlista(iro_, sorok);
    if (resz_.oszlopok.size() < static_cast<size_t>(f_.n()))
      mi = S(tipSzo::kReszOszlopban, {mi, Szamlista(iro_, resz_.oszlopok)});
    std::string s = S(szo, {Szam(k), Szam(f_.n()), mi});
    if (veg_.tanu > kReszSor && veg_.tanu <= k) {
      s += " " + S(tipSzo::kReszTanu, {Szam(veg_.tanu)});
      if (veg_.tanu > f_.k()) s += " " + S(tipSzo::kReszForras, {Szam(veg_.tanuelso), Szam(veg_.tanumasodik)});
    } else if (resz_.kozel && veg_.tanu == 0) {
      s += " " + S(tipSzo::kReszKozel);
    }
    return s;
  }
  std::string Verdikt() const { return veg_.tanu != 0 ? "vesztesegmentes" : "nem vesztesegmentes"; }
  std::string Igen() { return S(veg_.tanu != 0 ? tipSzo::kIgen : tipSzo::kNem); }

  std::string TanuMondat(tipSzo hosszu) {
    if (veg_.tanu > f_.k())
      return S(tipSzo::kTanuUj, {Szam(veg_.tanu), Szam(veg_.tanuado), Szam(veg_.tanuelso),
                                 Szam(veg_.tanumasodik), Szam(veg_.tanumenet), Szam(veg_.tanufugg)});
    const std::string sema = iro_.Nev(f_.semak[veg_.tanu - 1].szoveg);
    if (veg_.tanumenet == 0) return S(tipSzo::kTanuKezdettol, {Szam(veg_.tanu), sema});
    return S(hosszu, {Szam(veg_.tanu), sema, Szam(veg_.tanumenet), Szam(veg_.tanufugg)});
  }

  void Osszegzes() {
    iro_.Cim(S(tipSzo::kOsszegzes));
    std::vector<std::string> pontok{S(
        tipSzo::kMeretek, {Szam(f_.k()), Szam(f_.n()), Szam(static_cast<int64_t>(fugg_.size()))})};
    if (veg_.menetek > 0)
      pontok.push_back(veg_.korlatos ? S(tipSzo::kKorlatMenet, {Szam(veg_.menetek), Szam(veg_.ujsorok)})
                       : veg_.megallt ? S(tipSzo::kMegallMenet, {Szam(veg_.menetek)})
                                      : S(tipSzo::kMenetek, {Szam(veg_.menetek)}));
    if (Tobbek()) pontok.push_back(S(tipSzo::kUjSorok, {Szam(veg_.ujsorok)}));
    std::vector<std::string> valtoztatok;
    for (int32_t l : veg_.valtoztatok) {
      // Under --brief the first kOlvashato, and how many more.
      if (b_.rovid && valtoztatok.size() == static_cast<size_t>(kOlvashato)) {
        valtoztatok.push_back(S(tipSzo::kMegTobb, {Szam(static_cast<int64_t>(veg_.valtoztatok.size()) - kOlvashato)}));
        break;
      }
      valtoztatok.push_back(Szam(l));
    }
    if (veg_.menetek > 0)
      pontok.push_back(valtoztatok.empty()
                           ? S(tipSzo::kSemmiNemValtoztat)
                           : S(tipSzo::kValtoztatok, {Lista(iro_, valtoztatok)}));
    pontok.push_back(Nyitott() ? S(tipSzo::kNemDontott)
                               : S(tipSzo::kItelet, {iro_.Nev(Verdikt()), Igen()}) + " " +
                                     (veg_.tanu != 0 ? TanuMondat(tipSzo::kTanuOsszegzes)
                                      : f_.k() == 0  ? S(tipSzo::kNincsSema)
                                                     : S(tipSzo::kNincsTanu)));
    iro_.Pontok(pontok);
  }

  // The notation's notes and the other warnings, in line order, a line's
  // notes first.
  void Figyelmeztetesek() {
    if (f_.figyelmeztetesek.empty() && f_.jelzesek.empty()) return;
    iro_.Cim(S(tipSzo::kFigyelmeztetesek));
    std::vector<std::string> pontok;
    size_t i = 0;
    for (const tipFigyelmeztetes& w : f_.figyelmeztetesek) {
      for (; i < f_.jelzesek.size() && f_.jelzesek[i].sor <= w.sor; ++i) pontok.push_back(Jelzes(f_.jelzesek[i]));
      pontok.push_back(S(FigyelmeztetesSzo(w.fajta), {Szam(w.sor), iro_.Idez(w.nev)}));
    }
    for (; i < f_.jelzesek.size(); ++i) pontok.push_back(Jelzes(f_.jelzesek[i]));
    // Under --brief the first kOlvashato, and how many more.
    const size_t db = pontok.size();
    if (b_.rovid && db > static_cast<size_t>(kOlvashato)) pontok.resize(kOlvashato);
    iro_.Pontok(pontok);
    if (pontok.size() < db)
      iro_.Bekezdes(
          S(tipSzo::kFigyelmeztetesResz, {Szam(static_cast<int64_t>(db - pontok.size()))}));
  }

  std::string Jelzes(const tipJelzes& j) {
    std::vector<std::string> olvasva;
    for (const std::string& o : j.olvasva) olvasva.push_back(iro_.Idez(o));
    return S(JelzesSzo(j), {Szam(j.sor), iro_.Idez(j.irva), Lista(iro_, olvasva)});
  }

  void Listak() {
    const auto szamozott = [&](tipSzo cim, std::vector<std::string> pontok) {
      iro_.Cim(S(cim));
      if (pontok.empty()) {
        iro_.Bekezdes(S(tipSzo::kNincs));
      } else {
        iro_.Pontok(pontok);
      }
    };
    std::vector<std::string> pontok;
    for (size_t c = 0; c < nevek_.size(); ++c) pontok.push_back(Szam(c + 1) + ": " + nevek_[c]);
    szamozott(tipSzo::kOszlopok, std::move(pontok));
    pontok.clear();
    for (size_t r = 0; r < f_.semak.size(); ++r)
      pontok.push_back(S(tipSzo::kSemaPont, {Szam(r + 1), iro_.Nev(f_.semak[r].szoveg),
                                               Szam(f_.semak[r].sor)}));
    szamozott(tipSzo::kSorok, std::move(pontok));
    pontok.clear();
    for (size_t l = 0; l < fugg_.size(); ++l)
      pontok.push_back(S(tipSzo::kFuggPont, {Szam(l + 1), iro_.Nev(fugg_[l].d->szoveg),
                                               Szam(fugg_[l].d->sor)}));
    szamozott(tipSzo::kFuggosegek, std::move(pontok));
  }

  // The steps of one class or pair under one dependency, told together.
  void Lezar() {
    if (pontok_.empty()) return;
    iro_.Pontok(pontok_);
    pontok_.clear();
  }

  tipTablazat Ures() {
    tipTablazat t;
    t.fejlec.push_back(S(tipSzo::kSorFej));
    t.fejlec.insert(t.fejlec.end(), nevek_.begin(), nevek_.end());
    return t;
  }

  // The tableau as it stands, the cells in `valt` marked. The table reads
  // `a` and `valt` as it is written, so both must outlive it.
  tipTablazat Tablazat(const tipAllas& a, const std::vector<std::pair<int32_t, int32_t>>& valt) {
    tipTablazat t = Ures();
    t.db = static_cast<size_t>(a.k());
    if (resz_.Reszben(a.k(), a.n())) {
      t.fejlec = {S(tipSzo::kSorFej)};
      for (int32_t c : resz_.oszlopok) t.fejlec.push_back(nevek_[c - 1]);
      auto sorok = std::make_shared<std::vector<int32_t>>(resz_.Sorai(a.k()));
      t.db = sorok->size();
      t.sor = [this, &a, sorok](size_t i, std::vector<tipCella>& cellak) {
        const int32_t r = (*sorok)[i];
        cellak.clear();
        cellak.push_back({Szam(r), false});
        for (int32_t c : resz_.oszlopok) cellak.push_back({iro_.Szimb(a(r, c), c), false});
      };
      return t;
    }
    t.sor = [this, &a, &valt](size_t i, std::vector<tipCella>& cellak) {
      const int32_t r = static_cast<int32_t>(i) + 1;
      cellak.resize(static_cast<size_t>(a.n()) + 1);
      cellak[0] = {Szam(r), false};
      for (int32_t c = 1; c <= a.n(); ++c)
        cellak[c] = {iro_.Szimb(a(r, c), c),
                     std::binary_search(valt.begin(), valt.end(), std::make_pair(r, c))};
    };
    return t;
  }

  // Tuples of values under their columns' names; `cimkes` numbers them, and
  // `jelol` marks the all-distinguished one. The table reads `sorok` as it
  // is written.
  tipTablazat Ertekek(const tipSorok& sorok, const std::vector<int32_t>& oszlopok, bool cimkes,
                      bool jelol) {
    tipTablazat t;
    t.cimkes = cimkes;
    if (cimkes) t.fejlec.push_back(S(tipSzo::kSorFej));
    for (int32_t c : oszlopok) t.fejlec.push_back(nevek_[c - 1]);
    t.db = sorok.size();
    t.sor = [&sorok, cimkes, jelol](size_t i, std::vector<tipCella>& cellak) {
      cellak.clear();
      if (cimkes) cellak.push_back({Szam(static_cast<int64_t>(i) + 1), false});
      bool hianyzo = jelol;
      for (int32_t v : sorok[i]) hianyzo = hianyzo && v == 0;
      for (int32_t v : sorok[i]) cellak.push_back({Szam(v), hianyzo});
    };
    return t;
  }

  // The same in part: the tuples at `hol` (from 0), labelled by their row
  // numbers when `cimkes`, in the columns of resz_.oszlopok; the missing
  // tuple marked by all its values, not only those shown.
  tipTablazat ReszErtekek(const tipSorok& sorok, const std::vector<int32_t>& hol, bool cimkes,
                          bool jelol) {
    tipTablazat t;
    t.cimkes = cimkes;
    if (cimkes) t.fejlec.push_back(S(tipSzo::kSorFej));
    for (int32_t c : resz_.oszlopok) t.fejlec.push_back(nevek_[c - 1]);
    t.db = hol.size();
    t.sor = [this, &sorok, &hol, cimkes, jelol](size_t i, std::vector<tipCella>& cellak) {
      const std::vector<int32_t>& sor = sorok[static_cast<size_t>(hol[i])];
      cellak.clear();
      if (cimkes) cellak.push_back({Szam(hol[i] + 1), false});
      const bool hianyzo = jelol && std::all_of(sor.begin(), sor.end(), [](int32_t v) { return v == 0; });
      for (int32_t c : resz_.oszlopok) cellak.push_back({Szam(sor[c - 1]), hianyzo});
    };
    return t;
  }

  void Ellenpelda(const tipAllas& vegso) {
    const tipEllenpelda e = ::Ellenpelda(f_, vegso);
    std::vector<int32_t> mind;
    for (int32_t c = 1; c <= f_.n(); ++c) mind.push_back(c);
    iro_.Cim(S(tipSzo::kEllenpelda));
    iro_.Bekezdes(S(tipSzo::kRelacio));
    std::vector<int32_t> hol;
    if (resz_.van) {
      for (int32_t r : resz_.Sorai(vegso.k())) hol.push_back(r - 1);
      iro_.Bekezdes(Resz(tipSzo::kReszRelacio, vegso.k()));
      iro_.Tabla(ReszErtekek(e.relacio, hol, true, false));
    } else {
      iro_.Tabla(Ertekek(e.relacio, mind, true, false));
    }
    iro_.Bekezdes(S(Tobbek() ? tipSzo::kTeljesulTobb : tipSzo::kTeljesul));
    iro_.Bekezdes(S(tipSzo::kVetuletek));
    // In part, the projections on the schemes of the rows shown, in the
    // columns shown.
    std::vector<int32_t> semak = resz_.van ? resz_.Sorai(f_.k()) : std::vector<int32_t>{};
    if (!resz_.van)
      for (int32_t r = 1; r <= f_.k(); ++r) semak.push_back(r);
    if (resz_.van && (semak.size() < static_cast<size_t>(f_.k()) || resz_.oszlopok.size() < mind.size()))
      iro_.Bekezdes(S(tipSzo::kReszVetulet, {Szam(static_cast<int64_t>(semak.size())), Szam(f_.k())}));
    for (const int32_t r : semak) {
      const tipVetulet& v = e.vetuletek[static_cast<size_t>(r - 1)];
      const std::string sema = iro_.Nev(f_.semak[static_cast<size_t>(r - 1)].szoveg);
      iro_.Bekezdes(v.csonka() ? S(tipSzo::kVetuletCsonka, {Szam(r), sema, Szam(v.meret), Szam(kMinta)})
                               : S(tipSzo::kVetulet, {Szam(r), sema}));
      if (!resz_.van) {
        iro_.Tabla(Ertekek(v.sorok, v.oszlopok, false, false));
        continue;
      }
      std::vector<int32_t> oszlopok;
      tipSorok sorok(v.sorok.size());
      for (size_t j = 0; j < v.oszlopok.size(); ++j) {
        if (!std::binary_search(resz_.oszlopok.begin(), resz_.oszlopok.end(), v.oszlopok[j])) continue;
        oszlopok.push_back(v.oszlopok[j]);
        for (size_t i = 0; i < sorok.size(); ++i) sorok[i].push_back(v.sorok[i][j]);
      }
      if (!oszlopok.empty()) iro_.Tabla(Ertekek(sorok, oszlopok, false, false));
    }
    // Under --brief, past kOlvashato columns its first kReszSor values and
    // how many more.
    const bool szeles = b_.rovid && f_.n() > kOlvashato;
    std::string hianyzo;
    for (int32_t c = 1; c <= (szeles ? kReszSor : f_.n()); ++c)
      hianyzo += (c == 1 ? "(" : ", ") + std::string("0");
    if (szeles) hianyzo += ", " + S(tipSzo::kMegTobb, {Szam(f_.n() - kReszSor)});
    hianyzo += ")";
    if (e.illesztes_meret < 0) {
      iro_.Bekezdes(S(tipSzo::kTulNagy, {Szam(kIllesztesHatar), iro_.Jeloles(false)}));
    } else if (e.csonka()) {
      iro_.Bekezdes(S(tipSzo::kIllesztesCsonka,
                      {Szam(e.illesztes_meret), Szam(kMinta), iro_.Jeloles(false)}));
    } else {
      iro_.Bekezdes(S(tipSzo::kIllesztes, {iro_.Jeloles(false)}));
    }
    if (resz_.van && resz_.oszlopok.size() < mind.size()) {
      iro_.Bekezdes(S(tipSzo::kReszOszlop, {Szam(f_.n()), Szamlista(iro_, resz_.oszlopok)}));
      hol.clear();
      for (size_t i = 0; i < e.illesztes.size(); ++i) hol.push_back(static_cast<int32_t>(i));
      iro_.Tabla(ReszErtekek(e.illesztes, hol, false, true));
    } else {
      iro_.Tabla(Ertekek(e.illesztes, mind, false, true));
    }
    iro_.Bekezdes(S(tipSzo::kHianyzik, {hianyzo}));
    // Under --brief, past kOlvashato names the first kReszSor and how many more.
    const bool sok = b_.rovid && e.tipp.size() > static_cast<size_t>(kOlvashato);
    std::string tipp;
    for (size_t i = 0; i < e.tipp.size() && (!sok || i < static_cast<size_t>(kReszSor)); ++i)
      tipp += (tipp.empty() ? "" : ",") + f_.nevek[e.tipp[i] - 1];
    tipp = iro_.Nev(tipp);
    if (sok)
      tipp += iro_.Szoveg(",... (") +
              S(tipSzo::kMegTobb, {Szam(static_cast<int64_t>(e.tipp.size()) - kReszSor)}) +
              iro_.Szoveg(")");
    iro_.Bekezdes(S(tipSzo::kTipp, {tipp}));
  }

  tipIro& iro_;
  const tipFeladat& f_;
  const tipVeg& veg_;
  const tipBeallitas& b_;
  std::vector<std::string> nevek_;  // the column names as this format shows them
  int32_t menet_ = 0, fuggoseg_ = 0;
  bool lepett_ = false;                // the pass has made a step
  std::vector<int32_t> sorok_;         // the rows of the steps told together
  std::vector<std::string> pontok_;    // their changes, not yet written
  std::vector<tipEgyFugg> fugg_;       // dependency l at l-1, both kinds
  std::vector<int32_t> ujak_;          // the rows the dependency added so far
  bool nagy_ = false;                  // the tableau grew past kOlvashato rows, and that was said
  tipResz resz_;                       // what --brief shows of the tableaux
};

}  // namespace

std::string Szo(tipIro& iro, tipSzo szo, std::initializer_list<std::string> mivel) {
  return Kitolt(Minta(szo), mivel, [&](const std::string& s) { return iro.Szoveg(s); });
}

std::unique_ptr<tipElbeszelo> Elmondo(tipIro& iro, const tipFeladat& f, const tipVeg& veg,
                                      const tipBeallitas& b) {
  return std::make_unique<tipElmondo>(iro, f, veg, b);
}

size_t Futam(const std::vector<int32_t>& sorok, size_t i) {
  size_t j = i;
  for (size_t d = 1;;) {
    if (j + d < sorok.size() && sorok[j + d] == sorok[j] + static_cast<int32_t>(d)) {
      j += d;
      d *= 2;
    } else if (d > 1) {
      d /= 2;
    } else {
      return j;
    }
  }
}

std::string Jel(int32_t ertek, int32_t oszlop) {
  return ertek == 0 ? "a" + std::to_string(oszlop)
                    : "b" + std::to_string(ertek) + "." + std::to_string(oszlop);
}

// One JSON object for graders and other programs, written as the chase goes.
// A name that is valid UTF-8 is a string as it stands; any other has its
// invalid bytes as U+FFFD in the string and all its bytes, in hex, in a field
// of the same name with "_hex" after it.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <type_traits>

#include "explain/ellenpelda.h"
#include "explain/forma.h"
#include "jeloles/jeloles.h"
#include "szavak/szotar.h"
#include "szavak/utf8.h"

namespace {

std::string Szam(int64_t i) { return std::to_string(i); }

std::string Szoveg(const std::string& bajtok) {
  std::string s = "\"";
  Karakterenkent(bajtok, [&](uint32_t kod, const std::string& b) {
    // Empty `b` marks an invalid byte, so this test must come before those on `kod`.
    if (b.empty()) {
      s += "\xEF\xBF\xBD";
    } else if (kod == '"' || kod == '\\') {
      s += '\\' + b;
    } else if (kod < 0x20) {
      char kodolt[8];
      std::snprintf(kodolt, sizeof kodolt, "\\u%04x", static_cast<unsigned>(kod));
      s += kodolt;
    } else {
      s += b;
    }
  });
  return s + "\"";
}

// "kulcs": the bytes as a string, and "kulcs_hex" beside it when they are not
// UTF-8.
std::string Mezo(const std::string& kulcs, const std::string& bajtok) {
  // The key is written without escaping, so it must be plain text. For the bytes 41 FF under
  // "name", the string is A and U+FFFD, and "name_hex" is "41ff".
  std::string s = "\"" + kulcs + "\": " + Szoveg(bajtok);
  if (Ervenyes(bajtok)) return s;
  s += ", \"" + kulcs + "_hex\": \"";
  // Taken as unsigned char so that a byte from 0x80 up does not turn negative and print as more
  // than two digits.
  for (unsigned char c : bajtok) {
    char h[3];
    std::snprintf(h, sizeof h, "%02x", c);
    s += h;
  }
  return s + "\"";
}

// Joins what `elem` returns for each element, called once each and in order; the missing_symbols
// list in Ellenpelda counts on that order. `elem` has to return a std::string, as a literal is
// added in front of it.
template <typename T, typename Fn>
std::string Tomb(const std::vector<T>& elemek, Fn elem) {
  std::string s = "[";
  for (size_t i = 0; i < elemek.size(); ++i) s += (i == 0 ? "" : ", ") + elem(elemek[i]);
  return s + "]";
}

std::string Szamok(const std::vector<int32_t>& v) {
  return Tomb(v, [](int32_t i) { return Szam(i); });
}

// A list of rows, each on a line of its own.
std::string Sorok(const std::vector<std::string>& sorok) {
  // An empty list stays on one line as "[]"; otherwise the closing bracket gets a line of its own.
  std::string s = "[";
  for (size_t i = 0; i < sorok.size(); ++i) s += (i == 0 ? "\n    " : ",\n    ") + sorok[i];
  return s + (sorok.empty() ? "]" : "\n  ]");
}

const char* Fajta(tipFajta f) {
  switch (f) {
    case tipFajta::kIsmeretlen: return "unknown_name";
    case tipFajta::kSzokoz: return "blank_at_end";
    case tipFajta::kUres: return "empty_name";
    case tipFajta::kIsmetelt: return "repeated_scheme";
    case tipFajta::kNyilnelkul: return "no_arrow";
    case tipFajta::kCr: return "lone_carriage_return";
    case tipFajta::kUresElvalaszto: return "blank_separator";
    case tipFajta::kNyilJel: return "name_with_arrow_char";
    case tipFajta::kKettosNyil: return "double_arrow";
    case tipFajta::kTobberteku: return "multivalued_arrow";
  }
  return "";
}

// A line read otherwise than lossless reads it: what was written, what it
// was read as, in lossless's notation, and why. `name` repeats `written`
// for a reader that shows every warning by its name.
// With --brief (`rovid`) each text cut as Rovidit cuts it, and "written_bytes"
// the line's length when it is.
std::string Jelzes(const tipJelzes& j, bool rovid) {
  const auto v = [&](const std::string& b) { return rovid ? Rovidit(b) : b; };
  std::vector<std::string> olvasva;
  for (const std::string& o : j.olvasva) olvasva.push_back(JsonSzoveg(v(o)));
  std::string tomb;
  for (size_t i = 0; i < olvasva.size(); ++i) tomb += (i == 0 ? "" : ", ") + olvasva[i];
  const char* mint = j.szerep == tipSzerep::kSema       ? "scheme"
                     : j.szerep == tipSzerep::kFugg    ? "dependency"
                     : j.szerep == tipSzerep::kRelacio ? "relation"
                                                       : "nothing";
  return "{\"kind\": \"notation\", \"reason\": \"" + std::string(JelzesNeve(j.fajta)) +
         "\", \"line\": " + std::to_string(j.sor) + ", \"name\": " + JsonSzoveg(v(j.irva)) +
         ", \"written\": " + JsonSzoveg(v(j.irva)) +
         (v(j.irva).size() < j.irva.size() ? ", \"written_bytes\": " + std::to_string(j.irva.size())
                                           : "") +
         ", \"as\": \"" + mint + "\", \"read\": [" + tomb + "]}";
}

// The object goes out through a buffer of its own, its numbers formatted by
// hand: a chase of millions of steps writes a gigabyte, and a stream's
// insertion of each piece cost more than its bytes.
class tipKi {
 public:
  explicit tipKi(std::ostream& ki) : ki_(ki) { p_.reserve(kMeret + 256); }
  tipKi& operator<<(const std::string& s) { return Tesz(s.data(), s.size()); }
  tipKi& operator<<(const char* s) { return Tesz(s, std::char_traits<char>::length(s)); }
  tipKi& operator<<(char c) {
    p_ += c;
    return *this;
  }
  template <typename T, typename = std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, char> &&
                                                    !std::is_same_v<T, bool>>>
  tipKi& operator<<(T i) {
    char szam[24];
    const auto v = std::to_chars(szam, szam + sizeof szam, i);
    return Tesz(szam, static_cast<size_t>(v.ptr - szam));
  }
  void Urit() {
    ki_.write(p_.data(), static_cast<std::streamsize>(p_.size()));
    p_.clear();
  }

 private:
  static constexpr size_t kMeret = 1 << 16;
  tipKi& Tesz(const char* s, size_t db) {
    p_.append(s, db);
    if (p_.size() >= kMeret) Urit();
    return *this;
  }
  std::ostream& ki_;
  std::string p_;  // written, not yet passed on
};

class tipJson : public tipElbeszelo {
 public:
  tipJson(std::ostream& ki, const tipFeladat& f, const tipVeg& veg, const tipBeallitas& b)
      : ki_(ki), f_(f), veg_(veg), b_(b), fugg_(Fuggosegei(f)) {}

  // Under --brief a large tableau is written in part (Reszlet), as the
  // other formats show it.
  void Elore(const tipAllas& vegso) override {
    if (b_.rovid) resz_ = Reszlet(f_, veg_, vegso);
  }

  void Eleje(const tipAllas& kezdo) override {
    ki_ << "{\n  \"version\": 6,\n  \"language\": \""
        << (nyelv == tipNyelv::kMagyar ? "hu" : "en") << "\",\n  \"options\": {\"pairwise\": "
        << Igaz(b_.mod.paronkent) << ", \"brief\": " << Igaz(b_.rovid) << ", \"until\": \""
        << (b_.mod.tanuig ? "witness" : "end") << "\"},\n";
    Resze(kezdo);
    ki_ << "  \"summary\": {\"rows\": " << f_.k() << ", \"columns\": " << f_.n()
        << ", \"dependencies\": " << fugg_.size() << ", \"passes\": " << veg_.menetek
        << ", \"steps\": " << veg_.lepesek << ", \"changed_by\": ";
    Kivag(veg_.valtoztatok, kOlvashato, "changed_by", [&](int32_t l) { ki_ << l; });
    ki_ << ", \"lossless\": " << Vesztesegmentes();
    if (!f_.tobbertekuek.empty())
      ki_ << ", \"rows_added\": " << veg_.ujsorok << ", \"row_bound\": " << b_.mod.korlat
          << ", \"bound_reached\": " << Igaz(veg_.korlatos);
    ki_ << "},\n";
    std::vector<std::string> sorok;
    size_t i = 0;
    for (const tipFigyelmeztetes& w : f_.figyelmeztetesek) {
      for (; i < f_.jelzesek.size() && f_.jelzesek[i].sor <= w.sor; ++i)
        sorok.push_back(Jelzes(f_.jelzesek[i], b_.rovid));
      sorok.push_back("{\"kind\": \"" + std::string(Fajta(w.fajta)) +
                      "\", \"line\": " + Szam(w.sor) + ", " + M("name", w.nev) + "}");
    }
    for (; i < f_.jelzesek.size(); ++i) sorok.push_back(Jelzes(f_.jelzesek[i], b_.rovid));
    const size_t figyelmeztetes = sorok.size();
    if (b_.rovid && sorok.size() > static_cast<size_t>(kOlvashato)) sorok.resize(kOlvashato);
    ki_ << "  \"warnings\": " << Sorok(sorok) << ",\n";
    Osszes("warnings", figyelmeztetes, sorok.size());
    sorok.clear();
    for (int32_t c : Maradok(f_.n(), &resz_.oszlopok, {}))
      sorok.push_back("{\"column\": " + Szam(c) + ", " + M("name", f_.nevek[c - 1]) + "}");
    ki_ << "  \"attributes\": " << Sorok(sorok) << ",\n";
    Osszes("attributes", f_.nevek.size(), sorok.size());
    sorok.clear();
    const std::vector<int32_t> sorok_latott = resz_.Sorai(f_.k());
    for (int32_t r : Maradok(f_.k(), &sorok_latott, {})) {
      const tipSema& s = f_.semak[static_cast<size_t>(r - 1)];
      sorok.push_back("{\"row\": " + Szam(r) + ", \"line\": " + Szam(s.sor) + ", " +
                      M("scheme", s.szoveg) + ", " + Oszlopai("columns", s.oszlopok) + "}");
    }
    ki_ << "  \"schemes\": " << Sorok(sorok) << ",\n";
    Osszes("schemes", f_.semak.size(), sorok.size());
    sorok.clear();
    // The dependencies the witness names are kept.
    for (int32_t i : Maradok(static_cast<int32_t>(fugg_.size()), nullptr, {veg_.tanufugg, veg_.tanuado})) {
      const size_t l = static_cast<size_t>(i - 1);
      const tipFugg& d = *fugg_[l].d;
      sorok.push_back("{\"index\": " + Szam(l + 1) + ", \"kind\": \"" +
                      (fugg_[l].tobb ? "mvd" : "fd") + "\", \"line\": " + Szam(d.sor) + ", " +
                      M("dependency", d.szoveg) + ", " + M("left", d.bal) + ", " +
                      M("right", d.jobb) + ", " + Oszlopai("left_columns", d.balo) + ", " +
                      Oszlopai("right_columns", d.jobbo) + "}");
    }
    ki_ << "  \"dependencies\": " << Sorok(sorok) << ",\n";
    Osszes("dependencies", fugg_.size(), sorok.size());
    ki_ << "  \"initial\": ";
    Tabla(kezdo);
    ki_ << ",\n  \"steps\": ";
    ki_ << (b_.rovid ? "null" : "[");
  }

  // One object per equation: the rows that agree once, as runs of
  // consecutive rows [first, last], then each symbol replaced with the rows
  // where it was. A class grows to thousands of rows, mostly in one run.
  void Lepes(const tipLepes& l, const tipAllas&) override {
    ki_ << (elso_ ? "\n    " : ",\n    ") << "{\"pass\": " << l.menet
        << ", \"dependency\": " << l.fuggoseg << ", \"rows\": [";
    for (size_t i = 0, j; i < l.sorok.size(); i = j + 1) {
      j = Futam(l.sorok, i);
      ki_ << (i == 0 ? "[" : ", [") << l.sorok[i] << ", " << l.sorok[j] << ']';
    }
    ki_ << "], \"column\": " << l.oszlop << ", \"new\": ";
    Cella(l.uj, l.oszlop);
    ki_ << ", \"replaced\": [";
    for (size_t i = 0; i < l.regiek.size(); ++i) {
      ki_ << (i == 0 ? "{\"old\": " : ", {\"old\": ");
      Cella(l.regiek[i].first, l.oszlop);
      ki_ << ", \"changed\": ";
      Szamokat(l.regiek[i].second);
      ki_ << '}';
    }
    ki_ << "]}";
    elso_ = false;
  }

  // A row added: the rows that agree, the two it comes from, the columns it
  // takes from the first, and its symbols.
  void UjSor(const tipUjSor& u, const tipAllas& t) override {
    ki_ << (elso_ ? "\n    " : ",\n    ") << "{\"pass\": " << u.menet << ", \"dependency\": " << u.fuggoseg
        << ", \"kind\": \"add\", \"rows\": [";
    for (size_t i = 0, j; i < u.sorok.size(); i = j + 1) {
      for (j = i; j + 1 < u.sorok.size() && u.sorok[j + 1] == u.sorok[j] + 1;) ++j;
      ki_ << (i == 0 ? "[" : ", [") << u.sorok[i] << ", " << u.sorok[j] << "]";
    }
    const tipFugg& d = *fugg_[static_cast<size_t>(u.fuggoseg - 1)].d;
    std::vector<int32_t> elsobol;
    for (int32_t c = 1; c <= t.n(); ++c)
      if (std::find(d.balo.begin(), d.balo.end(), c) != d.balo.end() ||
          std::find(d.jobbo.begin(), d.jobbo.end(), c) != d.jobbo.end())
        elsobol.push_back(c);
    ki_ << "], \"first\": " << u.elso << ", \"second\": " << u.masodik << ", \"from_first\": ";
    Szamokat(elsobol);
    ki_ << ", \"row\": " << u.sor << ", \"symbols\": [";
    for (int32_t c = 1; c <= t.n(); ++c) ki_ << (c == 1 ? "\"" : ", \"") << Jel(t(u.sor, c), c) << '"';
    ki_ << "]}";
    elso_ = false;
  }

  void Vege(const tipAllas& vegso) override {
    if (!b_.rovid) ki_ << (elso_ ? "]" : "\n  ]");
    ki_ << ",\n  \"passes\": " << veg_.menetek << ",\n  \"final\": ";
    Tabla(vegso);
    ki_ << ",\n  \"verdict\": "
        << (Nyitott() ? "null" : veg_.tanu != 0 ? "\"vesztesegmentes\"" : "\"nem vesztesegmentes\"")
        << ",\n  \"lossless\": " << Vesztesegmentes() << ",\n  \"witness\": ";
    if (veg_.tanu != 0) {
      ki_ << "{\"row\": " << veg_.tanu << ", "
          << (veg_.tanu > f_.k() ? "\"scheme\": null" : M("scheme", f_.semak[veg_.tanu - 1].szoveg))
          << ", \"pass\": " << veg_.tanumenet << ", \"dependency\": " << veg_.tanufugg
          << ", \"step\": " << veg_.tanuegyenlet << "}";
    } else {
      ki_ << "null";
    }
    ki_ << ",\n  \"counterexample\": ";
    if (veg_.tanu == 0 && f_.k() > 0 && !Nyitott()) {
      Ellenpelda(vegso);
    } else {
      ki_ << "null";
    }
    tipMinosegFeladat q = MinosegFeladat(f_, veg_.tanu != 0);
    q.rovid = b_.rovid;
    ki_ << MinosegJson(q)
        << ",\n  \"design\": " << (b_.terv ? TervJson(Tervez(q), b_.rovid) : "null") << "\n}\n";
    ki_.Urit();
  }

 private:
  static const char* Igaz(bool b) { return b ? "true" : "false"; }
  std::string Oszlopai(const char* nev, const std::vector<int32_t>& v) const {
    return JsonHalmaz(nev, v, b_.rovid);
  }
  // Mezo; with --brief a name or line of more than kHosszu bytes cut, and
  // "kulcs_bytes" its length.
  std::string M(const std::string& kulcs, const std::string& bajtok) const {
    if (!b_.rovid || bajtok.size() <= static_cast<size_t>(kHosszu)) return Mezo(kulcs, bajtok);
    return Mezo(kulcs, Rovidit(bajtok)) + ", \"" + kulcs +
           "_bytes\": " + std::to_string(bajtok.size());
  }
  // The bound stopped the chase with no row entirely distinguished.
  bool Nyitott() const { return veg_.korlatos && veg_.tanu == 0; }
  const char* Vesztesegmentes() const { return Nyitott() ? "null" : Igaz(veg_.tanu != 0); }

  // A list of numbers written as it goes: a class can be thousands of rows.
  void Szamokat(const std::vector<int32_t>& v) {
    ki_ << '[';
    for (size_t i = 0; i < v.size(); ++i) {
      if (i != 0) ki_ << ", ";
      ki_ << v[i];
    }
    ki_ << ']';
  }

  // A tableau or a relation, a row a line, written as it goes: it is the
  // largest part of the object. Under --brief a large one only in the rows
  // and columns `part` states.
  template <typename Fn>
  void Sorokat(int32_t k, int32_t n, Fn cella) {
    std::vector<int32_t> sorok, oszlopok;
    if (resz_.Reszben(k, n)) {
      sorok = resz_.Sorai(k);
      oszlopok = resz_.oszlopok;
    } else {
      for (int32_t r = 1; r <= k; ++r) sorok.push_back(r);
      for (int32_t c = 1; c <= n; ++c) oszlopok.push_back(c);
    }
    ki_ << '[';
    for (size_t i = 0; i < sorok.size(); ++i) {
      ki_ << (i == 0 ? "\n    [" : ",\n    [");
      for (size_t j = 0; j < oszlopok.size(); ++j) {
        if (j != 0) ki_ << ", ";
        cella(sorok[i], oszlopok[j]);
      }
      ki_ << ']';
    }
    ki_ << (sorok.empty() ? "]" : "\n  ]");
  }

  // With --brief, what it left out of the tableaux: null when they are
  // whole.
  void Resze(const tipAllas& kezdo) {
    if (!b_.rovid) return;
    ki_ << "  \"part\": ";
    if (!resz_.van) {
      ki_ << "null,\n";
      return;
    }
    const int32_t k = resz_.k, n = f_.n();
    const bool tanu = k > kOlvashato && veg_.tanu > kReszSor;
    ki_ << "{\"rows\": " << k << ", \"columns\": " << n << ", \"shown_rows\": ";
    Szamokat(resz_.Sorai(k));
    ki_ << ", \"shown_columns\": ";
    Szamokat(resz_.oszlopok);
    ki_ << ", \"initial_shown_rows\": ";
    if (resz_.Reszben(kezdo.k(), n)) {
      Szamokat(resz_.Sorai(kezdo.k()));
    } else {
      ki_ << "null";
    }
    ki_ << ", \"kept\": \"" << (tanu ? "witness" : resz_.kozel ? "nearest" : "first") << "\"},\n";
  }

  // The numbers 1..db of the items of a list kept: without --brief all of
  // them; with it `resz` when the tableaux are shown in part, the rows or
  // columns shown, otherwise up to kOlvashato all of them and beyond that
  // the first kOlvashato and those in `is`. A list of rows or columns is
  // whole when the tableaux are: it has at most kOlvashato^2 items.
  std::vector<int32_t> Maradok(int32_t db, const std::vector<int32_t>* resz, std::initializer_list<int32_t> is) const {
    if (b_.rovid && resz_.van && resz != nullptr) return *resz;
    std::vector<int32_t> v;
    const int32_t elso = b_.rovid && resz == nullptr ? std::min(db, kOlvashato) : db;
    for (int32_t i = 1; i <= elso; ++i) v.push_back(i);
    for (int32_t i : is)
      if (i > elso && i <= db && std::find(v.begin(), v.end(), i) == v.end()) v.push_back(i);
    std::sort(v.begin(), v.end());
    return v;
  }

  // After a list cut, a field with its length in all.
  void Osszes(const char* nev, size_t db, size_t irt) {
    if (db != irt) ki_ << "  \"" << nev << "_total\": " << db << ",\n";
  }

  // A list of numbers, under --brief past kOlvashato only its first
  // `legtobb` and a field with its length in all.
  template <typename Fn>
  void Kivag(const std::vector<int32_t>& v, int32_t legtobb, const char* nev, Fn elem) {
    const size_t db = b_.rovid && v.size() > static_cast<size_t>(kOlvashato) ? static_cast<size_t>(legtobb) : v.size();
    ki_ << '[';
    for (size_t i = 0; i < db; ++i) {
      if (i != 0) ki_ << ", ";
      elem(v[i]);
    }
    ki_ << ']';
    if (db < v.size()) ki_ << ", \"" << nev << "_total\": " << v.size();
  }

  // A symbol as Jel writes it, quoted.
  void Cella(int32_t v, int32_t c) {
    if (v == 0) {
      ki_ << "\"a" << c << '"';
    } else {
      ki_ << "\"b" << v << '.' << c << '"';
    }
  }

  void Tabla(const tipAllas& t) {
    Sorokat(t.k(), t.n(), [&](int32_t r, int32_t c) { Cella(t(r, c), c); });
  }

  static std::string Ertekek(const tipSorok& sorok) {
    return Tomb(sorok, [](const std::vector<int32_t>& s) { return Szamok(s); });
  }

  void Ellenpelda(const tipAllas& vegso) {
    const tipEllenpelda e = ::Ellenpelda(f_, vegso);
    // In part, the projections on the schemes of the rows shown, in the
    // columns shown, and the join in those columns.
    std::vector<int32_t> oszlopok;
    for (int32_t c = 1; c <= f_.n(); ++c)
      if (!resz_.van || std::binary_search(resz_.oszlopok.begin(), resz_.oszlopok.end(), c)) oszlopok.push_back(c);
    std::vector<std::string> vetuletek;
    const std::vector<int32_t> latott_sorok = resz_.Sorai(f_.k());
    for (int32_t r : Maradok(f_.k(), &latott_sorok, {})) {
      const tipVetulet& v = e.vetuletek[static_cast<size_t>(r - 1)];
      std::vector<int32_t> hol;
      for (size_t j = 0; j < v.oszlopok.size(); ++j)
        if (std::binary_search(oszlopok.begin(), oszlopok.end(), v.oszlopok[j])) hol.push_back(static_cast<int32_t>(j));
      std::vector<int32_t> latott;
      tipSorok sorok(v.sorok.size());
      for (int32_t j : hol) {
        latott.push_back(v.oszlopok[static_cast<size_t>(j)]);
        for (size_t i = 0; i < sorok.size(); ++i) sorok[i].push_back(v.sorok[i][static_cast<size_t>(j)]);
      }
      vetuletek.push_back("{\"row\": " + Szam(r) + ", \"columns\": " + Szamok(latott) +
                          ", \"size\": " + Szam(v.meret) + ", \"truncated\": " + Igaz(v.csonka()) +
                          ", \"rows\": " + Ertekek(sorok) + "}");
    }
    std::vector<std::string> illesztes;
    for (const auto& sor : e.illesztes) {
      std::vector<int32_t> latott;
      for (int32_t c : oszlopok) latott.push_back(sor[static_cast<size_t>(c - 1)]);
      illesztes.push_back(Szamok(latott));
    }
    ki_ << "{\n  \"instance\": ";
    Tabla(vegso);
    ki_ << ",\n  \"relation\": ";
    Sorokat(vegso.k(), vegso.n(), [&](int32_t r, int32_t c) { ki_ << e.relacio[r - 1][c - 1]; });
    ki_ << ",\n  \"projections\": " << Sorok(vetuletek);
    if (vetuletek.size() != e.vetuletek.size()) ki_ << ",\n  \"projections_total\": " << e.vetuletek.size();
    ki_ << ",\n  \"join\": " << Sorok(illesztes)
        << ",\n  \"join_size\": " << (e.illesztes_meret < 0 ? "null" : Szam(e.illesztes_meret))
        << ",\n  \"join_truncated\": " << Igaz(e.csonka())
        << ",\n  \"missing\": " << Szamok(std::vector<int32_t>(oszlopok.size(), 0))
        << ",\n  \"missing_symbols\": "
        << Tomb(oszlopok, [](int32_t c) { return "\"" + Jel(0, c) + "\""; }) << ",\n  \"hint\": {\"columns\": ";
    Kivag(e.tipp, kReszSor, "columns", [&](int32_t c) { ki_ << c; });
    ki_ << "}\n  }";
  }

  tipKi ki_;
  const tipFeladat& f_;
  const tipVeg& veg_;
  const tipBeallitas& b_;
  bool elso_ = true;  // no step written yet
  tipResz resz_;      // what --brief writes of the tableaux
  std::vector<tipEgyFugg> fugg_;  // dependency l at l-1, both kinds
};

}  // namespace

// The writer returned refers to all four arguments and must not outlive them.
std::unique_ptr<tipElbeszelo> JsonIro(std::ostream& ki, const tipFeladat& f, const tipVeg& veg,
                                      const tipBeallitas& b) {
  return std::make_unique<tipJson>(ki, f, veg, b);
}

// Mezo is local to this file; through this function other JSON parts get the same escaping and the
// same "_hex" field.
std::string JsonMezo(const std::string& kulcs, const std::string& bajtok) {
  return Mezo(kulcs, bajtok);
}

std::string JsonSzoveg(const std::string& bajtok) { return Szoveg(bajtok); }

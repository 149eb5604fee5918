// What in an input may not say what its writer meant: the warnings both
// programs give, found over the input's bytes and what the reader made of
// them, without copying a line.
#include <string_view>

#include "driver/driver.h"
#include "engine/lossless.h"
#include "engine/nevtar.h"

namespace {

bool Ures(char c) { return c == ' ' || c == '\t'; }

bool Szokozos(std::string_view nev) { return !nev.empty() && (Ures(nev.front()) || Ures(nev.back())); }

// A '-' or '>' in the name. Not find_first_of, which looks for each byte of
// the name among the two with a call of its own: a tenth of a run that
// changes nothing.
bool Nyilas(std::string_view nev) {
  for (char c : nev)
    if (c == '-' || c == '>') return true;
  return false;
}

bool CsakUres(std::string_view sor) {
  for (char c : sor)
    if (!Ures(c)) return false;
  return true;
}

// The lines as the reader takes them: a byte order mark before the first is
// none of it, and a carriage return ends a line only before its line feed.
class tipSorok {
 public:
  explicit tipSorok(std::string_view bajtok) : b_(bajtok) {
    if (b_.substr(0, 3) == "\xEF\xBB\xBF") p_ = 3;
  }
  bool Kovetkezo(std::string_view& sor) {
    if (p_ >= b_.size()) return false;
    const size_t lf = b_.find('\n', p_);
    const size_t vege = lf == std::string_view::npos ? b_.size() : lf;
    sor = b_.substr(p_, vege - p_);
    if (lf != std::string_view::npos && !sor.empty() && sor.back() == '\r') sor.remove_suffix(1);
    p_ = vege + 1;
    ++szam_;
    return true;
  }
  int32_t Szam() const { return szam_; }

 private:
  std::string_view b_;
  size_t p_ = 0;
  int32_t szam_ = 0;
};

class tipGyujto {
 public:
  explicit tipGyujto(std::vector<tipFigyelmeztetes>& ki) : ki_(ki) {}
  void Sor(int32_t sor, std::string_view szoveg) {
    sor_ = sor;
    if (szoveg.find('\r') != std::string_view::npos) Mond(tipFajta::kCr, "");
  }
  // A name of the line, on a scheme (`ismert`) or a dependency side.
  void Nev(std::string_view nev, bool ismert) {
    if (nev.empty()) {
      Mond(tipFajta::kUres, nev);
      return;
    }
    if (Szokozos(nev)) Mond(tipFajta::kSzokoz, nev);
    if (!ismert) Mond(tipFajta::kIsmeretlen, nev);
  }
  // The same warning of the same line is given once.
  void Mond(tipFajta fajta, std::string_view nev) {
    for (size_t i = sajat_; i < ki_.size(); ++i)
      if (ki_[i].sor == sor_ && ki_[i].fajta == fajta && ki_[i].nev == nev) return;
    if (ki_.empty() || ki_.back().sor != sor_) sajat_ = ki_.size();
    ki_.push_back({fajta, sor_, std::string(nev)});
  }

 private:
  std::vector<tipFigyelmeztetes>& ki_;
  int32_t sor_ = 0;
  size_t sajat_ = 0;  // where the current line's warnings start
};

}  // namespace

std::vector<tipFigyelmeztetes> Figyelmeztetesek(const std::string& bemenet) {
  std::vector<tipFigyelmeztetes> ki;
  tipGyujto gyujto(ki);
  tipSorok sorok(bemenet);
  // The names and lines seen, by the tool's own hash: a wide schema has
  // a million names, and a node each took a fifth of its run.
  // The names of the scheme block are the attributes: their numbering, once
  // made, answers for them. The lines repeat only where fewer schemes than
  // lines were read.
  const bool szamozva = run.A_hash.size() == run.att_set.size();
  tipNevtar nevek, latott;
  if (!szamozva) nevek.foglal(run.att_set.size());
  size_t semasorok = 0;
  std::string_view s;
  for (tipSorok elore(bemenet); elore.Kovetkezo(s) && !s.empty();) ++semasorok;
  const bool ismetlodik = semasorok != run.R_set.size();
  if (ismetlodik) latott.foglal(run.R_set.size());
  bool van = sorok.Kovetkezo(s);
  for (; van && !s.empty(); van = sorok.Kovetkezo(s)) {
    gyujto.Sor(sorok.Szam(), s);
    if (ismetlodik && !latott.betesz(s, 1)) gyujto.Mond(tipFajta::kIsmetelt, s);
    // Meant as the line between the schemes and the dependencies, it ends
    // nothing: what follows is read as schemes too.
    const bool elvalaszto = CsakUres(s);
    if (elvalaszto) gyujto.Mond(tipFajta::kUresElvalaszto, s);
    Nevenkent(s, true, [&](std::string_view nev) {
      if (!szamozva) nevek.betesz(nev, 1);
      if (elvalaszto) return;
      gyujto.Nev(nev, true);
      if (Nyilas(nev)) gyujto.Mond(tipFajta::kNyilJel, nev);
    });
  }
  int32_t l = 0;
  while (sorok.Kovetkezo(s)) {
    if (s.empty()) continue;
    if (++l > run.m) break;
    gyujto.Sor(sorok.Szam(), s);
    if (s.find("=>") != std::string_view::npos) gyujto.Mond(tipFajta::kKettosNyil, s);
    if (s.find("->") == std::string_view::npos) gyujto.Mond(tipFajta::kNyilnelkul, s);
    if (s.find("->>") != std::string_view::npos) gyujto.Mond(tipFajta::kTobberteku, s);
    for (const std::string* oldal : {&run.F[l].left, &run.F[l].right})
      Nevenkent(*oldal, false,
                [&](std::string_view nev) {
                  gyujto.Nev(nev, (szamozva ? run.A_hash[nev] : nevek[nev]) != 0);
                });
  }
  return ki;
}

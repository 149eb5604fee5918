// The reader's notes and refusals in words: which text says each, and the
// whole sentence for the console and the grader's feedback.
#include "jeloles/jeloles.h"
#include "szavak/utf8.h"

tipSzo JelzesSzo(const tipJelzes& j) {
  switch (j.fajta) {
    case tipJelzesFajta::kOlvasva:
      if (j.szerep == tipSzerep::kFugg && j.olvasva.size() == 1 && j.olvasva[0] == j.irva) {
        // Noted though it reads as written: lossless cuts the line at its
        // first '-' and after its first '>', which here are not its arrow
        // when a name of the left side holds one; else the line stands
        // before the first empty line, where lossless reads schemes.
        const size_t kotojel = j.irva.find('-');
        return j.irva.find('>') != kotojel + 1 ? tipSzo::kJelFuggMaskent : tipSzo::kJelFuggSemanak;
      }
      if (j.szerep == tipSzerep::kFugg) return j.olvasva.size() == 1 ? tipSzo::kJelFugg : tipSzo::kJelFuggek;
      return j.olvasva.size() == 1 ? tipSzo::kJelSema : tipSzo::kJelSemak;
    case tipJelzesFajta::kKihagyva:
      return j.szerep == tipSzerep::kFugg ? tipSzo::kJelValaszFugg : tipSzo::kJelKihagyva;
    case tipJelzesFajta::kUtf16: return tipSzo::kJelUtf16;
    case tipJelzesFajta::kCrVeg: return tipSzo::kJelCrVeg;
    case tipJelzesFajta::kOsszevonva: return tipSzo::kJelOsszevonva;
    case tipJelzesFajta::kKisbetu: return tipSzo::kJelKisbetu;
    case tipJelzesFajta::kBajtonkent: return tipSzo::kJelNemUtf8;
    case tipJelzesFajta::kRelacio: return tipSzo::kJelRelacio;
    case tipJelzesFajta::kMinden: return tipSzo::kJelMinden;
  }
  return tipSzo::kJelKihagyva;
}

const char* JelzesNeve(tipJelzesFajta f) {
  switch (f) {
    case tipJelzesFajta::kOlvasva: return "read";
    case tipJelzesFajta::kKihagyva: return "skipped";
    case tipJelzesFajta::kUtf16: return "utf16";
    case tipJelzesFajta::kCrVeg: return "carriage_return_line_ends";
    case tipJelzesFajta::kOsszevonva: return "composed";
    case tipJelzesFajta::kKisbetu: return "case";
    case tipJelzesFajta::kBajtonkent: return "not_utf8";
    case tipJelzesFajta::kRelacio: return "relation";
    case tipJelzesFajta::kMinden: return "every_attribute";
  }
  return "";
}

tipSzo HibaSzo(tipOlvasHiba h) {
  switch (h) {
    case tipOlvasHiba::kNincs:
    case tipOlvasHiba::kNemSzoveg: return tipSzo::kOhNemSzoveg;
    case tipOlvasHiba::kKetertelmu: return tipSzo::kOhKetertelmu;
    case tipOlvasHiba::kTobberteku: return tipSzo::kOhTobberteku;
    case tipOlvasHiba::kTobbNyil: return tipSzo::kOhTobbNyil;
    case tipOlvasHiba::kNyilnelkul: return tipSzo::kOhNyilnelkul;
    case tipOlvasHiba::kZarojel: return tipSzo::kOhZarojel;
    case tipOlvasHiba::kIsmeretlen: return tipSzo::kOhIsmeretlen;
    case tipOlvasHiba::kVagas: return tipSzo::kOhVagas;
    case tipOlvasHiba::kRelacioBovebb: return tipSzo::kOhRelacioBovebb;
    case tipOlvasHiba::kRelacioSzukebb: return tipSzo::kOhRelacioSzukebb;
  }
  return tipSzo::kOhNemSzoveg;
}

namespace {

std::string Idez(const std::string& s) { return s.empty() ? Szo(tipSzo::kUresNev) : "`" + Lathato(s) + "`"; }

std::string Felsorolva(const std::vector<std::string>& elemek) {
  std::string s;
  for (size_t i = 0; i < elemek.size(); ++i)
    s += (i == 0 ? "" : i + 1 == elemek.size() ? Szo(tipSzo::kEs) : ", ") + Idez(elemek[i]);
  return s;
}

}  // namespace

std::string Javaslat(const tipOlvasHibaja& h) { return Sema(h.betuk); }

std::string HibaMondat(const tipOlvasHibaja& h) {
  return Szo(HibaSzo(h.hiba), {std::to_string(h.sor), Idez(h.irva), Idez(h.nev), Felsorolva(h.betuk),
                               Idez(Javaslat(h)), Idez("{" + h.nev + "}")});
}

std::string JelzesMondat(const tipJelzes& j, bool halmaz) {
  tipSzo szo = JelzesSzo(j);
  if (halmaz && szo == tipSzo::kJelSema) szo = tipSzo::kJelHalmaz;
  if (halmaz && szo == tipSzo::kJelSemak) szo = tipSzo::kJelHalmazok;
  return Szo(szo, {std::to_string(j.sor), Idez(j.irva), Felsorolva(j.olvasva)});
}

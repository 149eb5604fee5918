// Every text lossless-explain shows, in each language it speaks: one table
// per language (angol.cpp, magyar.cpp), looked up by the text's name. A text
// names what it is filled with as {1}, {2}, ...
#ifndef LOSSLESS_SZAVAK_SZOTAR_H_
#define LOSSLESS_SZAVAK_SZOTAR_H_

#include <initializer_list>
#include <string>

enum class tipNyelv { kAngol, kMagyar };

enum class tipSzo {
  kHasznalat,
  kNincsBemenet,
  kTobbBemenet,
  kIsmeretlenOpcio,
  kIsmeretlenForma,
  kIsmeretlenNyelv,
  kIsmeretlenMeddig,
  kNemOlvashato,
  kNincsMemoria,
  kHianyzoErtek,
  kNemIrhato,
  // The command-line conventions every program keeps.
  kProbald,
  kValtozat,
  kHibak,
  kLHasznalat,  // lossless's own help, unaccented in Hungarian as its other texts
  kLValtozat,
  kLHibak,
  kHaladas,
  kTexMegjegyzes,
  kCim,
  kOsszegzes,
  kMeretek,
  kMenetek,
  kMegallMenet,
  kValtoztatok,
  kSemmiNemValtoztat,
  kItelet,
  kIgen,
  kNem,
  kTanuOsszegzes,
  kTanuKezdettol,
  kNincsTanu,
  kFigyelmeztetesek,
  kFIsmeretlen,
  kFSzokoz,
  kFUres,
  kFIsmetelt,
  kFNyilnelkul,
  kFCr,
  kFUresElvalaszto,
  kFNyilJel,
  kFKettosNyil,
  kOszlopok,
  kSorok,
  kFuggosegek,
  kNincs,
  kSemaPont,
  kFuggPont,
  kKezdo,
  kKezdoMagyaraz,
  kSzabaly,
  kNagy,
  kMenet,
  kEgyezik,
  kCsere1,
  kCsereT,
  kSorszam,  // an ordinal in a list: 3 in English, 3. in Hungarian
  kSor1,
  kSorT,
  kEs,
  kUtana,
  kJelSzoveg,
  kJelMarkdown,
  kJelLatex,
  kHianySzoveg,
  kHianyMarkdown,
  kHianyLatex,
  kSemmiElso,
  kSemmiVeg,
  kMegall,
  kVegso,
  kVerdikt,
  kVerdiktSor,
  kTanuSor,
  kVesztesegmentes,
  kNincsSema,
  kEllenpelda,
  kRelacio,
  kTeljesul,
  kVetuletek,
  kVetulet,
  kVetuletCsonka,
  kIllesztes,
  kIllesztesCsonka,
  kTulNagy,
  kHianyzik,
  kTipp,
  kSorFej,
  kUresNev,
  // After the verdict: how good the decomposition is.
  kMegorzes,
  kKihagyott1,
  kKihagyottT,
  kKihagyottFugg,
  kMegorzesMagyaraz,
  kMegorzesFugg,
  kNoves,
  kMarMegvan,
  kMegmarad,
  kElveszett,
  kNincsMegorzendo,
  kMindMegmarad,
  kElveszett1,
  kElveszettT,
  kFormak,
  kFormakMagyaraz,
  kSemaForma,
  kSemaFormaNyitott,
  kSemaKulcsai,
  kNincsKulcs,
  kTobbKulcs,
  kKulcsokNyitott,
  kNem2NF,
  kNem3NF,
  kNemBCNFElsodleges,
  kNemBCNFNemTudott,
  kSertesNyitott,
  kBCNF,
  kKulcsai,
  kRelacioKulcsai,
  kLezartak,
  kLezartPont,
  kLezartSzuper,
  kKetCim,
  kKet,
  kKetBenne,
  kKetNincs,
  kKetMintChase,
  kKetMasChase,
  kKetVeg,
  // Designs: a minimal cover, a 3NF synthesis, a BCNF decomposition.
  kTervRelacio,
  kTervUres,
  kFedesCim,
  kFedesMagyaraz,
  kFedesSzet,
  kForras,
  kFedesTrivialis,
  kFedesFelesleges,
  kFedesRedundans,
  kFedesNyitott,
  kFedesNincsValtozas,
  kFedesEredmeny,
  kFedesUres,
  kSzintCim,
  kSzintMagyaraz,
  kSzintCsoport,
  kSzintNincsCsoport,
  kSzintVanKulcs,
  kSzintKulcs,
  kSzintKulcsNyitott,
  kSzintBenne,
  kSzintEredmeny,
  kBcnfCim,
  kBcnfMagyaraz,
  kBcnfHasit,
  kBcnfJo,
  kBcnfNyitott,
  kBcnfEredmeny,
  kBcnfMegoriz,
  kBcnfElveszett1,
  kBcnfElveszettT,
  kBizonyitas,
  kBizChase,
  kBizMegoriz,
  kBizElveszett,
  kBizFormak,
  kBizForma,
  kBizFormaNyitott,
  kFajlkent,
  kTervNemIrhato,
  // Designs: what the relation already is, the canonical cover, the BCNF
  // decomposition that keeps the dependencies, the other split rule.
  kTervBcnf,
  kTerv3nf,
  kFedesSzet1,
  kFedesEredmeny1,
  kFedesDuplikat,
  kFedesKanonikus,
  kFedesKanonikusUgyanaz,
  kSzintCsoport1,
  kBcnfMasik,
  kBcnfMasikUgyanaz,
  kBcnfMasikMegoriz,
  kBcnfMasikElveszett1,
  kBcnfMasikElveszettT,
  kBcnfRelacio,
  kBcnfSzintezis,
  kBcnfNemKell,
  kBcnfKereses,
  kBcnfNincs,
  kBcnfNemTudni,
  // lossless-grade: marking answers, and its messages.
  kJHasznalat,
  kJNincsGyakorlat,
  kJNincsValasz,
  kJIsmeretlenCel,
  kJRosszPont,
  kJRosszSzam,
  kJNincsKimenet,
  kJUresGyakorlat,
  kJNemIrhato,
  kJMappaBemenet,
  kJBemenetFelett,
  kJAttrJo,
  kJHianyzik,
  kJTobblet,
  kJNemFelbontas,
  kJVesztesegmentes,
  kJVeszteseges,
  kJMegoriz,
  kJElveszett,
  kJFormaJo,
  kJForma,
  kJFormaNyitott,
  kJAlatta,
  kJBenne,
  kJIsmetelt,
  kJPontszam,
  kJHibaUres,
  kJHibaOlvas,
  kJHibaBinaris,
  kJHibaOrias,
  kJHibaMemoria,
  kJHibaBelso,
  kJUresNev,
  kJNyitott,
  kJAlattaNyitott,
  kJFormaDontetlen,
  kJValasz,
  kJPont,
  kJAttr,
  kJVeszt,
  kJMeg,
  kJNf,
  kJVissza,
  kJHiba,
  kJIgen,
  kJNem,
  kJFej,
  kJOsszesen,
  kJCim,
  kJKevesFeladat,
  kJHibaMondat,
  kJElveszett1,
  // lossless-grade: answers named by their paths, the platforms' sheets.
  kJHibaAzonos,
  kJVisszaHiba,
  kJFejHiba,
  kJLapNemCsv,
  kJLapUres,
  kJLapOszlop,
  kJLapMax,
  kJLapLehet,
  kJArva,
  kJNemPontozott,
  kJKetLap,
  kJOszlopKell,
};

// The language every text comes in; English unless set.
extern tipNyelv nyelv;

const char* Angol(tipSzo szo);
const char* Magyar(tipSzo szo);

// The text in the current language.
const char* Minta(tipSzo szo);

// The Hungarian article "a" or "az" as the text `ertek` is read aloud: "az"
// before a vowel, before 1, 5 and 1000 (egy, öt, ezer) and before a letter
// whose name begins with one (F is "ef", R "er"). Markup at the front (a
// LaTeX command, an HTML tag, a quote) is passed over. Empty where the
// reading cannot be told, as for a name in another script.
const char* Nevelo(const std::string& ertek);

// `minta` with {1}, {2}, ... filled in from `mivel`, and the rest of it passed
// through `vedo`, which makes plain words safe in a format. A Hungarian
// "a(z)" before a filled-in value becomes the article the value takes.
template <typename Fn>
std::string Kitolt(const std::string& minta, std::initializer_list<std::string> mivel, Fn vedo) {
  std::string ki, szoveg;
  for (size_t i = 0; i < minta.size(); ++i) {
    const size_t j = static_cast<size_t>(minta[i + (i + 1 < minta.size())] - '1');
    if (minta[i] == '{' && i + 2 < minta.size() && minta[i + 2] == '}' && j < mivel.size()) {
      const std::string& ertek = *(mivel.begin() + j);
      const size_t n = szoveg.size();
      if (n >= 5 && szoveg.compare(n - 4, 4, "(z) ") == 0 && (szoveg[n - 5] == 'a' || szoveg[n - 5] == 'A')) {
        const std::string nevelo = Nevelo(ertek);
        if (!nevelo.empty()) szoveg.replace(n - 4, 3, nevelo.substr(1));
      }
      ki += vedo(szoveg) + ertek;
      szoveg.clear();
      i += 2;
    } else {
      szoveg += minta[i];
    }
  }
  return ki + vedo(szoveg);
}

// Whether name a comes before b in the Hungarian alphabet.
bool MagyarElobb(const std::string& a, const std::string& b);

// The text in the current language, {1}, {2}, ... filled in.
std::string Szo(tipSzo szo, std::initializer_list<std::string> mivel = {});

#endif  // LOSSLESS_SZAVAK_SZOTAR_H_

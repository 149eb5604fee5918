// The Hungarian texts.
#include "szavak/szotar.h"

const char* Magyar(tipSzo szo) {
  using S = tipSzo;
  switch (szo) {
    case S::kHasznalat:
      return "Használat: lossless-explain BEMENET [--format text|markdown|latex|json] [--lang en|hu]\n"
             "                            [--pairwise] [--brief] [--until witness] [--design]\n"
             "                            [--exact] [--max-rows N]\n"
             "           lossless-explain -h | --help | --version\n"
             "Lépésről lépésre megmutatja a BEMENET veszteségmentes felbontásának\n"
             "tablótesztjét: a táblát, a függőségek által lecserélt jeleket, a döntést, és\n"
             "a veszteségmentességet bizonyító sort vagy egy ellenpéldát.\n"
             "  --format F        a kimenet formátuma: text (ha nincs megadva), markdown,\n"
             "                    latex vagy json\n"
             "  --lang L          en vagy hu: ha nincs megadva, a helyi beállítás nyelve,\n"
             "                    magyar, ha az magyar, különben angol\n"
             "  --pairwise        a sorokat páronként veszi, ahogy a szó szerinti chase\n"
             "  --brief           csak az összegzés, a figyelmeztetések, a kezdő és a végső\n"
             "                    tábla, a döntés és az utána következő szakaszok\n"
             "  --until witness   megáll, amikor egy sor teljesen megkülönböztetett lesz\n"
             "  --design          a végén a sémák attribútumaiból álló reláció jó\n"
             "                    felbontásai: minimális fedés, 3NF szintézis, BCNF felbontás,\n"
             "                    mindegyik bizonyítással\n"
             "  --exact           a BEMENETET bájtról bájtra úgy olvassa, ahogy a lossless\n"
             "  --max-rows N      legfeljebb ennyi sort adhatnak hozzá a többértékű\n"
             "                    függőségek (ha nincs megadva, 20000); ott a chase megáll,\n"
             "                    döntés nélkül, hacsak nincs teljesen megkülönböztetett sor\n"
             "  -h, --help        ez a leírás\n"
             "  --version         a program változata és licence\n"
             "  --                a kapcsolók vége: ami utána jön, az a bemenet, akkor is,\n"
             "                    ha - jellel kezdődik\n"
             "A BEMENETET a tankönyvek jelölésében olvassa (R(A,B,C), AB->C, A -> B, ...),\n"
             "és a Figyelmeztetések között megmondja, melyik sort olvasta másként, mint a\n"
             "lossless.\n";
    case S::kNincsBemenet: return "nincs megadva bemenet";
    case S::kTobbBemenet: return "egynél több bemenet: {1}";
    case S::kIsmeretlenOpcio: return "ismeretlen kapcsoló: {1}";
    case S::kIsmeretlenForma: return "ismeretlen formátum: {1}";
    case S::kIsmeretlenNyelv: return "ismeretlen nyelv: {1}";
    case S::kIsmeretlenMeddig: return "a --until értéke witness lehet, nem {1}";
    case S::kRosszKorlat: return "a --max-rows értéke a sorok száma lehet, nem {1}";
    case S::kNemOlvashato: return "nem olvasható: {1}: {2}";
    case S::kNincsMemoria: return "nincs elég memória";
    case S::kHianyzoErtek: return "a(z) {1} után hiányzik az érték";
    case S::kNemIrhato: return "a kimenet nem írható: {1}";
    case S::kProbald: return "További tudnivalók: '{1} --help'.";
    case S::kValtozat:
      return "Copyright (C) 2026 a lossless fejlesztői\n"
             "Licenc: MIT (Expat) <https://opensource.org/license/mit>\n"
             "Ez szabad szoftver: szabadon módosítható és továbbadható.\n"
             "A törvény által megengedett mértékig SEMMILYEN GARANCIA nincs rá.\n";
    case S::kHibak:
      return "\nA hibákat ide jelentse: {1}\n"
             "Honlap: <https://github.com/lossless-tool/lossless>\n";
    case S::kLHasznalat:
      return "Hasznalat: lossless BEMENET EREDMENY\n"
             "           lossless --help | --version\n"
             "A BEMENET fajl egy felbontas semait es a funkcionalis fuggosegeket sorolja\n"
             "fel; az EREDMENY fajlba a feladat es a valasz kerul: \"vesztesegmentes\" vagy\n"
             "\"nem vesztesegmentes\".\n"
             "  --help     ez a leiras\n"
             "  --version  a program valtozata es licence\n";
    case S::kLHibak:
      return "\nA hibakat ide jelentse: {1}\n"
             "Honlap: <https://github.com/lossless-tool/lossless>\n";
    case S::kLValtozat:
      return "Copyright (C) 2026 a lossless fejlesztoi\n"
             "Licenc: MIT (Expat) <https://opensource.org/license/mit>\n"
             "Ez szabad szoftver: szabadon modosithato es tovabbadhato.\n"
             "A torveny altal megengedett mertekig SEMMILYEN GARANCIA nincs ra.\n";
    case S::kHaladas: return "lossless-explain: {1}. menet, {2} jel lecserélve";
    case S::kTexMegjegyzes:
      return "Latin és cirill betűs nevekkel pdflatex-hel, más írású nevekkel lualatex-hel "
             "fordítható.";
    case S::kCim: return "A veszteségmentesség tablótesztje lépésről lépésre";
    case S::kOsszegzes: return "Összegzés";
    case S::kMeretek: return "Sorok (sémák): {1}; oszlopok (attribútumok): {2}; függőségek: {3}.";
    case S::kMenetek: return "A chase menetei: {1}, az utolsó már nem változtat semmit.";
    case S::kMegallMenet:
      return "A chase a(z) {1}. menetben megáll, az első teljesen megkülönböztetett sornál.";
    case S::kValtoztatok: return "Változást okozó függőségek: {1}.";
    case S::kSemmiNemValtoztat: return "Egyik függőség sem változtat semmit.";
    case S::kItelet: return "Döntés: {1} ({2}).";
    case S::kIgen: return "veszteségmentes";
    case S::kNem: return "nem veszteségmentes";
    case S::kTanuOsszegzes:
      return "A(z) {1}. sor, a(z) {2} séma sora, a(z) {3}. menetben a(z) {4}. függőségtől "
             "lesz teljesen megkülönböztetett.";
    case S::kTanuKezdettol:
      return "A(z) {1}. sor, a(z) {2} séma sora, kezdettől teljesen megkülönböztetett.";
    case S::kNincsTanu:
      return "Egyik sor sem lesz teljesen megkülönböztetett; a magyarázat ellenpéldával "
             "zárul.";
    case S::kFigyelmeztetesek: return "Figyelmeztetések";
    case S::kFIsmeretlen:
      return "{1}. sor: a(z) {2} név egyik sémában sincs meg: bal oldalon sosem különbözteti "
             "meg a sorokat, jobb oldalon semmit sem változtat.";
    case S::kFSzokoz:
      return "{1}. sor: a(z) {2} név szóközzel kezdődik vagy végződik, és a szóköz a név része.";
    case S::kFUres:
      return "{1}. sor: a kezdő, záró vagy kettőzött vessző üres nevet ad, amely ugyanolyan "
             "név, mint a többi.";
    case S::kFIsmetelt: return "{1}. sor: a(z) {2} séma ismét szerepel; külön sort kap.";
    case S::kFNyilnelkul:
      return "{1}. sor: a(z) {2} sorban nincs \"->\": a bal oldala az első \"-\" előtti rész, "
             "a jobb oldala az első \">\" utáni rész (ha nincs ilyen, az egész sor).";
    case S::kFCr:
      return "{1}. sor: a soremelés nélküli kocsivissza nem zár le sort; a sor része.";
    case S::kFUresElvalaszto:
      return "{1}. sor: a(z) {2} sorban csak szóköz vagy tabulátor van: nem üres sor, ezért "
             "nem zárja le a sémákat, hanem maga is séma.";
    case S::kFNyilJel:
      return "{1}. sor: a(z) {2} névben \"-\" vagy \">\" van: a függőség bal oldala a sor "
             "első \"-\" jelénél véget ér, a jobb oldala az első \">\" után kezdődik, így a "
             "név nem állhat bal oldalon, és ha \">\" van benne, jobb oldalon sem.";
    case S::kFKettosNyil:
      return "{1}. sor: a(z) {2} sorban \"=>\" áll, ami nem nyíl; csak a \"->\" az.";
    case S::kFTobberteku:
      return "{1}. sor: a(z) {2} sorban \"->>\" áll, vagyis ez többértékű függőség, amelyet a "
             "lossless nem ismer: a sort funkcionális függőségként olvassa, és a jobb oldala a "
             "második \">\" jelnél kezdődik.";
    case S::kOszlopok: return "Oszlopok (attribútumok)";
    case S::kSorok: return "Sorok (sémák)";
    case S::kFuggosegek: return "Függőségek";
    case S::kNincs: return "Nincs.";
    case S::kSemaPont: return "{1}: {2} ({3}. sor)";
    case S::kFuggPont: return "{1}: {2} ({3}. sor)";
    case S::kKezdo: return "Kezdő tábla";
    case S::kKezdoMagyaraz:
      return "Az r. sorban azokban az oszlopokban, amelyek attribútuma a sor sémájában "
             "szerepel, a(z) {1}, {2}, ... megkülönböztetett jel áll, máshol a sor saját jele: "
             "{3} az 1. oszlopnak az 1. sorból induló jele.";
    case S::kSzabaly:
      return "Ha sorok megegyeznek egy függőség bal oldalán, a jobb oldal minden oszlopában "
             "jeleiket eggyé tesszük: a megkülönböztetett jel marad meg, ha van köztük ilyen, "
             "különben a legfelső sorból induló jel, és minden lecserélt jelet az egész "
             "oszlopban lecserélünk.";
    case S::kNagy:
      return "{1} sor vagy oszlop fölött a tábla nem jelenik meg minden függőség után; a "
             "lépések minden változást megneveznek.";
    case S::kReszTabla:
      return "A táblának {1} sora és {2} oszlopa van, egészében túl nagy; itt csak ez látszik: "
             "{3}.";
    case S::kReszRelacio:
      return "r-nek {1} sora és {2} oszlopa van, egészében túl nagy; itt csak ez látszik: {3}.";
    case S::kReszOszlopban: return "{1}, a(z) {2} oszlopban";
    case S::kReszOszlop: return "Csak a(z) {2} oszlop látszik a(z) {1} közül.";
    case S::kReszTanu: return "A(z) {1}. sor azért látszik, mert a végére teljesen megkülönböztetett lesz.";
    case S::kReszKozel:
      return "Az első sorok mellett azok látszanak, amelyekben a végén a legtöbb "
             "megkülönböztetett jel áll: ezek vannak a legközelebb ahhoz, hogy egy sor teljesen "
             "megkülönböztetett legyen.";
    case S::kReszForras: return "Azok a sorok is látszanak, amelyekből hozzáadtuk: a(z) {1}. és a(z) {2}.";
    case S::kHosszuNev: return "... (összesen {1} bájt)";
    case S::kPontokResz: return "további {1}, itt nem látható (--brief).";
    case S::kSorokResz: return "A fájl további {1} sora itt nem látható (--brief).";
    case S::kFigyelmeztetesResz: return "További {1} figyelmeztetés itt nem látható (--brief).";
    case S::kReszVetulet:
      return "Itt csak a fent látható sorok sémáira vett vetületek látszanak ({2} közül {1}), a "
             "fent látható oszlopokban.";
    case S::kMenet: return "{1}. menet";
    case S::kEgyezik: return "{1}. függőség, {2}: a(z) {3} megegyezik a függőség bal oldalán.";
    case S::kCsere1: return "{1}. oszlop ({2}): {3} helyére {4} kerül itt: {5}.";
    case S::kCsereT: return "{1}. oszlop ({2}): {3} helyére {4} kerül itt: {5}.";
    case S::kSorszam: return "{1}.";
    case S::kSor1: return "{1} sor";
    case S::kSorT: return "{1} sor";
    case S::kEs: return " és ";
    case S::kUtana: return "A tábla a(z) {1}. függőség után ({2}):";
    case S::kJelSzoveg: return "* jelöli a megváltozott cellát";
    case S::kJelMarkdown: return "a megváltozott cella félkövér";
    case S::kJelLatex: return "a megváltozott cella aláhúzott";
    case S::kHianySzoveg: return "* jelöli az r-ből hiányzó sort";
    case S::kHianyMarkdown: return "az r-ből hiányzó sor félkövér";
    case S::kHianyLatex: return "az r-ből hiányzó sor aláhúzott";
    case S::kSemmiElso:
      return "Nincs két sor, amely megegyezne egy bal oldalon, de eltérne a jobb oldalán: "
             "semmi sem változik, a chase véget ér.";
    case S::kSemmiVeg: return "Semmi sem változik: a chase véget ér.";
    case S::kMegall: return "A(z) {1}. sor most teljesen megkülönböztetett: a chase itt megáll.";
    case S::kVegso: return "Végső tábla";
    case S::kVerdikt: return "Döntés";
    case S::kVerdiktSor: return "{1} ({2}).";
    case S::kTanuSor:
      return "A(z) {1}. sor, a(z) {2} séma sora, a(z) {3}. menetben a(z) {4}. függőségtől "
             "lett teljesen megkülönböztetett.";
    case S::kVesztesegmentes:
      return "A felbontás tehát veszteségmentes (más néven hűséges): minden "
             "relációra, amely teljesíti a függőségeket, a sémákra vett vetületeinek "
             "összekapcsolása maga a reláció.";
    case S::kNincsSema: return "Nincs séma, így nincs mit összekapcsolni.";
    case S::kEllenpelda: return "Ellenpélda";
    case S::kRelacio:
      return "Olvassuk a végső táblát r relációként: minden megkülönböztetett jel értéke 0, "
             "minden más jelé annak a sornak a száma, amelyből indult.";
    case S::kTeljesul:
      return "r teljesíti az összes függőséget: a chase azért állt meg, mert nincs két sor, "
             "amely egy bal oldalon megegyezne, a jobb oldalán pedig eltérne.";
    case S::kVetuletek: return "r vetületei a sémákra:";
    case S::kVetulet: return "A(z) {1}. sor sémájára, {2}:";
    case S::kVetuletCsonka: return "A(z) {1}. sor sémájára, {2}: {3} sor, ezek közül az első {4}:";
    case S::kIllesztes: return "A vetületek összekapcsolása ({1}):";
    case S::kIllesztesCsonka:
      return "A vetületek összekapcsolásának {1} sora van; az első {2}, növekvő sorrendben ({3}):";
    case S::kTulNagy:
      return "A vetületek összekapcsolásának több mint {1} sora van. Benne van r minden sora, "
             "hiszen egy reláció vetületeinek összekapcsolása mindig tartalmazza a relációt, és "
             "az a sor is, amely r-ből hiányzik; közülük néhány ({2}):";
    case S::kHianyzik:
      return "Az összekapcsolásban benne van a(z) {1} sor, r-ben nincs: a felbontás "
             "információt veszít.";
    case S::kTipp:
      return "Veszteségmentessé teszi a(z) {1} séma hozzávétele: vele a teszt talál teljesen "
             "megkülönböztetett sort. Ez a séma úgy adódott, hogy az összes attribútumból "
             "indulva oszlopról oszlopra elhagytuk azokat, amelyek ehhez nem kellenek.";
    case S::kSzabalyTobb:
      return "Egy többértékű függőség ehelyett sort ad a táblához: ha két sor megegyezik a bal "
             "oldalán, a tábla következő sora az a sor lesz, amely a bal és a jobb oldal "
             "oszlopait az elsőből, minden más oszlopot a másodikból veszi, ha még nincs vele "
             "egyenlő sor. Új jel sosem keletkezik, ezért a chase véget ér; a sorok azonban "
             "sokasodhatnak, ezért {1} hozzáadott sor után megáll, és ezt megmondja.";
    case S::kUjSor: return "a(z) {1}. sor hozzáadva: {2} a(z) {3}. sorból, {4} a(z) {5}. sorból: ({6}).";
    case S::kUtanaUj:
      return "A tábla a(z) {1}. függőség után, hozzáadva: {2}; a hozzáadott sorok cellái "
             "megváltozottként jelölve ({3}):";
    case S::kNagyTobb:
      return "A táblának már több mint {1} sora van: ezentúl nem jelenik meg minden függőség "
             "után; a lépések minden változást megneveznek.";
    case S::kKorlatMegall:
      return "A chase {1} sort adott hozzá, ennél többet nem adhat: itt megáll, mielőtt véget "
             "érne.";
    case S::kKorlatMenet:
      return "A chase a(z) {1}. menetben megáll, mielőtt véget érne: {2} sort adott hozzá, "
             "ennél többet nem adhat.";
    case S::kUjSorok: return "A többértékű függőségek által hozzáadott sorok: {1}.";
    case S::kNemDontott:
      return "Döntés: nincs. Egyik sor sem lett teljesen megkülönböztetett, mielőtt a "
             "hozzáadható sorok korlátja megállította a chase-t.";
    case S::kKorlatTabla: return "A tábla, ahol a chase megállt";
    case S::kKorlatVerdikt:
      return "Nincs döntés: a chase {1} sor hozzáadása után, a vége előtt megállt, mert ennél "
             "többet nem adhat hozzá, és addig egyik sor sem lett teljesen megkülönböztetett. "
             "További sorokkal még azzá válhatna egy sor, ezért a teszt nem mondja ki sem azt, "
             "hogy a felbontás veszteségmentes, sem azt, hogy nem az.";
    case S::kTanuUj:
      return "A(z) {1}. sor, amelyet a(z) {2}. függőség adott hozzá a(z) {3}. és a(z) {4}. "
             "sorból, a(z) {5}. menetben a(z) {6}. függőségtől lett teljesen megkülönböztetett.";
    case S::kTeljesulTobb:
      return "r teljesíti az összes függőséget: a chase azért állt meg, mert nincs két sor, "
             "amely egy funkcionális függőség bal oldalán megegyezne, a jobb oldalán pedig "
             "eltérne, és bármely két sorhoz, amely egy többértékű függőség bal oldalán "
             "megegyezik, r-ben megvan az a sor is, amely a bal és a jobb oldalt az elsőből, a "
             "többit a másodikból veszi.";
    case S::kKetTobb:
      return "Többértékű függőségekkel két séma, R1 és R2, pontosan akkor ad veszteségmentes "
             "felbontást, ha R1{1}R2 {2} R1{3}R2 következik a függőségekből, vagyis ha R1{3}R2 "
             "felírható az R1{1}R2 függőségbázisának blokkjaiból, azok uniójaként. Itt "
             "R1{1}R2 = {4}, ennek függőségbázisa {5}; R1{3}R2 = {6} {7}.";
    case S::kKetBlokk: return "a blokkjainak uniója";
    case S::kKetNemBlokk: return "nem az";
    case S::kSorFej: return "sor";
    case S::kUresNev: return "(üres)";
    case S::kMegorzes: return "Függőségmegőrzés";
    case S::kKihagyott1:
      return "Figyelem: {1} olyan attribútumot nevez meg, amely egyik sémában sincs meg. A "
             "relációnak nincs ilyen attribútuma, ezért ez a függőség kimarad ebből és a további "
             "szakaszokból.";
    case S::kKihagyottT:
      return "Figyelem: {1} olyan attribútumot neveznek meg, amely egyik sémában sincs meg. A "
             "relációnak nincs ilyen attribútuma, ezért ezek a függőségek kimaradnak ebből és a "
             "további szakaszokból.";
    case S::kKihagyottFugg: return "a(z) {1}. függőség ({2})";
    case S::kMegorzesMagyaraz:
      return "Egy {3}{1}{4} függőség megmarad, ha következik a sémákra vetített függőségekből. A "
             "teszt nem sorolja fel a vetületeket: {5} kezdetben {3}, majd sémáról sémára haladva "
             "minden {6} sémánál hozzávesszük {2} elemeit, körről körre, amíg {5} tartalmazza "
             "{4}-t (a függőség megmarad), vagy már nem bővül (elveszett). Ha minden függőség "
             "megmarad, a felbontás függőségőrző.";
    case S::kMegorzesFugg: return "{1}. függőség, {2}: {4} = {3}.";
    case S::kNoves: return "{1}. sor ({2}): {8}{3}{9} = {4}, {5} = {6}, új elemek: {7}.";
    case S::kMarMegvan: return "{2} már kezdetben tartalmazza a jobb oldalt, {1}: a függőség megmarad.";
    case S::kMegmarad: return "{2} tartalmazza a jobb oldalt, {1}: a függőség megmarad.";
    case S::kElveszett:
      return "{3} nem bővül tovább ({3} = {1}), és hiányzik belőle {2}: a függőség elveszett.";
    case S::kMegorzesTobbes:
      return "Többértékű függőségek mellett a lezártak mindkét fajta függőség szerint értendők, így "
             "a vetületek minden olyan funkcionális függőséget tartalmaznak, amely az összesből "
             "következik; a vizsgált függőségek a funkcionálisak.";
    case S::kMegorzesResz:
      return "További {1} függőség itt nem látható (--brief): ebből {2} megmarad, {3} elveszett.";
    case S::kMegorzesEgybenMagyaraz:
      return "Az a függőség, amelynek minden attribútuma egyetlen {1} sémában van, az erre a sémára "
             "vetített függőségek között is ott van: teszt nélkül is megmarad.";
    case S::kMegorzesEgyben:
      return "{1}. függőség, {2}: minden attribútuma ({3}) benne van a(z) {4}. sor sémájában ({5}): a "
             "függőség megmarad.";
    case S::kMegorzesReszEgyben:
      return "További {1} függőség itt nem látható (--brief): ebből {2} megmarad (közülük {4} egyetlen "
             "sémában van), {3} elveszett.";
    case S::kFormakResz: return "További {1} séma itt nem látható (--brief): {2}.";
    case S::kFormaDb: return "{1} {2}-ben";
    case S::kFormaDbNyitott: return "{1} eldöntetlen formájú";
    case S::kLezartakResz: return "További {1} séma lezártja itt nem látható (--brief).";
    case S::kMegTobb: return "további {1}";
    case S::kNincsMegorzendo: return "Nincs megőrzendő függőség.";
    case S::kMindMegmarad: return "Minden függőség megmarad.";
    case S::kElveszett1:
      return "A(z) {1} függőség elveszett: a felbontás nem őrzi meg a függőségeket.";
    case S::kElveszettT:
      return "A(z) {1} függőség elveszett: a felbontás nem őrzi meg a függőségeket.";
    case S::kFormak: return "Normálformák";
    case S::kFormakMagyaraz:
      return "Minden séma a rá vetített függőségekkel, lezártakból kiszámolva: kulcs a séma "
             "attribútumainak olyan minimális halmaza, amelynek lezártja az egész sémát "
             "tartalmazza, és egy attribútum elsődleges, ha valamelyik kulcs tartalmazza.";
    case S::kSemaForma: return "{1}. sor ({2}): {3}.";
    case S::kSemaFormaNyitott: return "{1}. sor ({2}): legalább {3}; a pontos forma nem dőlt el.";
    case S::kSemaKulcsai: return "kulcsok: {1}.";
    case S::kNincsKulcs: return "egyet sem találtunk";
    case S::kTobbKulcs: return "még {1} másik";
    case S::kKulcsokNyitott: return "{1} (a keresés {2} lezárt után megállt: lehet több is)";
    case S::kNem2NF:
      return "nem 2NF: {1} teljesül, {2} része egy kulcsnak ({3}), és {4} nem elsődleges.";
    case S::kNem3NF: return "nem 3NF: {1} teljesül, {2} nem szuperkulcs, és {3} nem elsődleges.";
    case S::kNemBCNFElsodleges:
      return "nem BCNF: {1} teljesül, és {2} nem szuperkulcs ({3} elsődleges, ezért a 3NF "
             "megengedi).";
    case S::kNemBCNFNemTudott:
      return "nem BCNF: {1} teljesül, és {2} nem szuperkulcs; hogy az alacsonyabb formák "
             "teljesülnek-e, ahhoz az összes kulcs kellene.";
    case S::kSertesNyitott:
      return "a sértő függőség keresése {1} lezárt után eredmény nélkül megállt.";
    case S::kBCNF:
      return "a vetület minden olyan {2} {1} {3} függőségében, ahol a(z) {3} attribútum nem eleme "
             "a(z) {2} halmaznak, a(z) {2} szuperkulcs.";
    case S::kKulcsai: return "A reláció kulcsai";
    case S::kRelacioKulcsai: return "Az összes ({1}) attribútumból álló reláció kulcsai: {2}.";
    case S::kLezartak: return "Az egyes sémák lezártja:";
    case S::kLezartPont: return "{1}. sor ({2}): {3}.";
    case S::kLezartSzuper: return "{1}. sor ({2}): {3}, minden attribútum: szuperkulcs.";
    case S::kLezartResz: return "{1}. sor ({2}): {3} és még {4} attribútum.";
    case S::kLezartSzuperResz: return "{1}. sor ({2}): mind a(z) {3} attribútum, szuperkulcs.";
    case S::kKetCim: return "Két séma: a klasszikus teszt";
    case S::kKet:
      return "Két séma, R1 és R2, pontosan akkor ad veszteségmentes felbontást, ha "
             "R1{1}R2 {8} R1{9}R2 vagy R1{1}R2 {8} R2{9}R1 teljesül. Itt R1{1}R2 = {2}, ennek "
             "lezártja {3}; R1{9}R2 = {4} {5}, R2{9}R1 = {6} {7}.";
    case S::kKetBenne: return "benne van a lezártban";
    case S::kKetNincs: return "nincs benne a lezártban";
    case S::kKetMintChase: return "A felbontás tehát {1}, ahogy a chase is találta.";
    case S::kKetMasChase:
      return "A felbontás tehát {1}; a chase, amely a kihagyott függőségeket is használta, "
             "mást talált.";
    case S::kKetVeg: return "A felbontás tehát {1}.";
    case S::kTervRelacio:
      return "A tervezendő reláció: a sémákban szereplő {1} attribútum, {2}, azokkal a "
             "függőségekkel, amelyek csak ezeket nevezik meg.";
    case S::kTervUres: return "Egyik séma sem nevez meg attribútumot: nincs mit tervezni.";
    case S::kFedesCim: return "Tervezés: minimális fedés";
    case S::kFedesMagyaraz:
      return "A tankönyv három lépése: a jobb oldalak szétbontása egy-egy attribútumra; a bal "
             "oldalak fölösleges attribútumainak elhagyása; a redundáns függőségek elhagyása. "
             "A függőségeket a bemenet sorrendjében vesszük, egy bal oldal attribútumait "
             "oszlopsorrendben, és minden vizsgálat az addigra kialakult függőségek szerinti "
             "lezártat használja. A minimális fedés nem egyértelmű: más sorrend más fedést "
             "adhat, amely ugyanúgy helyes, ha ekvivalens a függőségekkel, minden jobb oldala "
             "egy attribútum, és nincs benne sem fölösleges attribútum, sem redundáns függőség.";
    case S::kFedesSzet:
      return "A jobb oldalak szétbontása után: {1} függőség, mindegyik jobb oldalán egy "
             "attribútummal.";
    case S::kForras: return "{1} (forrás: {2}. függőség)";
    case S::kFedesTrivialis:
      return "{1}: {2} a bal oldalon is szerepel, így a függőség triviális, elhagyjuk.";
    case S::kFedesFelesleges:
      return "{2}: a bal oldalon {1} fölösleges, mert {3} már tartalmazza a jobb oldalt ({4}).";
    case S::kFedesRedundans:
      return "{1} redundáns: nélküle is {2}, ez már tartalmazza a jobb oldalt.";
    case S::kFedesNyitott:
      return "A keresés {1} lezárt után megállt: ez a fedés ekvivalens a függőségekkel, de "
             "maradhatott benne fölösleges attribútum vagy redundáns függőség.";
    case S::kFedesNincsValtozas: return "Egyik lépés sem hagy el semmit.";
    case S::kFedesEredmeny: return "A minimális fedés, {1} függőség:";
    case S::kFedesUres: return "Nincsenek függőségek: a fedés üres.";
    case S::kSzintCim: return "Tervezés: 3NF szintézis";
    case S::kSzintMagyaraz:
      return "A minimális fedésből: bal oldalanként egy séma, amely a bal oldalt és a fedés "
             "e bal oldalú függőségeinek jobb oldalait tartalmazza; ha egyik séma sem tartalmaz kulcsot, a "
             "reláció egy kulcsa külön sémaként; végül kimarad minden séma, amelyet egy másik "
             "tartalmaz. Az így kapott felbontás veszteségmentes, függőségőrző, és "
             "minden sémája 3NF: az alábbi bizonyítás ezt ellenőrzi.";
    case S::kSzintCsoport: return "{1}: a(z) {2} bal oldalú függőségekből: {3}.";
    case S::kSzintNincsCsoport: return "A fedés üres: belőle nem lesz séma.";
    case S::kSzintVanKulcs:
      return "{1} tartalmazza a reláció egy kulcsát: kulcsot tartalmazó sémát nem kell "
             "hozzávenni.";
    case S::kSzintKulcs:
      return "Egyik séma sem tartalmaz kulcsot: a reláció {1} kulcsa külön sémaként bekerül.";
    case S::kSzintKulcsNyitott:
      return "Egyik séma sem tartalmaz kulcsot: a reláció {1} kulcsa külön sémaként bekerül. "
             "A legrövidebb kulcs keresése {2} lezárt után megállt, ezért ezt a kulcsot úgy "
             "kaptuk, hogy oszlopsorrendben elhagytuk azokat az attribútumokat, amelyek "
             "nélkül a maradék még meghatározza a relációt.";
    case S::kSzintBenne: return "{1} kimarad: {2} tartalmazza.";
    case S::kSzintEredmeny: return "A szintézis: {1}.";
    case S::kBcnfCim: return "Tervezés: BCNF felbontás";
    case S::kBcnfMagyaraz:
      return "Ha egy {5} séma sérti a BCNF-et, vagyis teljesül rajta egy {3} {1} {4} "
             "függőség, ahol a(z) {4} attribútum nem eleme a(z) {3} halmaznak, és a(z) {3} "
             "halmaz nem szuperkulcsa a(z) {5} sémának, akkor a séma két sémára bomlik: {2}, "
             "valamint a séma maradéka a(z) {3} halmazzal együtt; ez addig folytatódik, amíg "
             "minden séma BCNF. Magát a relációt az a sértő függőség bontja, amelyet a "
             "normálforma vizsgálata mutat, ugyanaz, amelyet a Normálformák szakasz mutat egy "
             "minden attribútumot tartalmazó sémánál; minden más sémát a minimális fedés első "
             "olyan függősége, amely a sémán belül van, és ott sérti a BCNF-et, ha pedig ilyen "
             "nincs, a lezártakból, attribútumonként oszlopsorrendben elsőként talált sértő "
             "függőség. Más sértő "
             "függőség választása más, ugyanúgy helyes felbontást adhat. A bontások:";
    case S::kBcnfHasit:
      return "{1}: {2} teljesül, és {3} nem szuperkulcs: a séma két részre bomlik, {4} és {5}.";
    case S::kBcnfJo: return "{1}: BCNF.";
    case S::kBcnfNyitott:
      return "{1}: nem tudni, hogy BCNF-e: a keresés {2} lezárt után sértő függőség nélkül "
             "megállt.";
    case S::kBcnfEredmeny: return "A bontások eredménye: {1}.";
    case S::kBcnfMegoriz: return "Minden függőséget megőriz.";
    case S::kBcnfElveszett1: return "A bemenet függőségei közül ezt nem őrzi meg: {1}.";
    case S::kBcnfElveszettT: return "A bemenet függőségei közül ezeket nem őrzi meg: {1}.";
    case S::kBizonyitas:
      return "Bizonyítás az eszköz saját tesztjeivel, a javaslatot bemeneti fájlként "
             "visszaolvasva:";
    case S::kBizChase: return "a chase szerint: {1};";
    case S::kBizMegoriz: return "függőségmegőrzés: minden függőség megmarad;";
    case S::kBizElveszett: return "függőségmegőrzés: a fedés függőségei közül elveszett {1};";
    case S::kBizFormak: return "normálformák: {1}.";
    case S::kBizForma: return "{1} {2}";
    case S::kBizFormaNyitott: return "{1} legalább {2} (nem dőlt el)";
    case S::kFajlkent:
      return "Bemeneti fájlként (a sémák, egy üres sor, majd a fedés), amelyet a lossless és "
             "a lossless-explain is beolvas:";
    case S::kTervNemIrhato:
      return "Ez a javaslat nem írható olyan bemeneti fájlba, amely változatlanul olvasható "
             "vissza: valamelyik név '-' vagy '>' jelet tartalmaz, amely függőség bal oldalán "
             "nem állhat, vagy egy séma csak az üres névből áll. Itt nincs bizonyítva.";
    case S::kTervBcnf:
      return "A reláció már BCNF: nem kell felbontani. Az alábbi szintézis azt mutatja, amit az "
             "algoritmus ad, nem azt, amire a relációnak szüksége volna, BCNF felbontása pedig "
             "maga a reláció.";
    case S::kTerv3nf:
      return "A reláció már 3NF, bár nem BCNF: az alábbi szintézis azt mutatja, amit az algoritmus "
             "ad, nem azt, amire a 3NF-hez szükség volna.";
    case S::kFedesSzet1:
      return "A jobb oldalak szétbontása után: 1 függőség, jobb oldalán egy attribútummal.";
    case S::kFedesEredmeny1: return "A minimális fedés, 1 függőség:";
    case S::kFedesDuplikat: return "{1} a(z) {2}. függőség másodpéldánya, amely megmarad: elhagyjuk.";
    case S::kFedesKanonikus:
      return "A kanonikus fedés (Fc): a minimális fedés, az azonos bal oldalú függőségek jobb "
             "oldalait összevonva. A tankönyvek megkülönböztetik a kettőt: a minimális fedésben "
             "(más néven minimális bázisban) minden jobb oldal egy attribútum, a kanonikus "
             "fedésben minden bal oldalhoz egy függőség tartozik; a kettő ekvivalens, és egyikben "
             "sincs fölösleges attribútum.";
    case S::kFedesKanonikusUgyanaz:
      return "Itt minden bal oldalhoz egy függőség tartozik, így a minimális fedés egyben a "
             "kanonikus fedés (Fc) is. A tankönyvek megkülönböztetik a kettőt: a minimális "
             "fedésben (más néven minimális bázisban) minden jobb oldal egy attribútum, a "
             "kanonikus fedésben minden bal oldalhoz egy függőség tartozik, az azonos bal oldalú "
             "függőségek jobb oldalait összevonva.";
    case S::kSzintCsoport1: return "{1}: a(z) {2} bal oldalú függőségből: {3}.";
    case S::kBcnfMasik:
      return "Ez a szabály {2} és a maradék szerint bont. A tankönyvek másik szabálya a(z) {5} "
             "sémát a(z) {3} {6} {4} függőség szerint {3}{4} és {5}{7}{4} sémára bontja, a jobb "
             "oldal egy-egy attribútumával; ugyanazzal a választási szabállyal ezt adja: {1}.";
    case S::kBcnfMasikUgyanaz:
      return "Ez a szabály {2} és a maradék szerint bont. A tankönyvek másik szabálya a(z) {5} "
             "sémát a(z) {3} {6} {4} függőség szerint {3}{4} és {5}{7}{4} sémára bontja, a jobb "
             "oldal egy-egy attribútumával; ugyanazzal a választási szabállyal itt "
             "ugyanezt a felbontást adja.";
    case S::kBcnfMasikMegoriz: return "Ez utóbbi minden függőséget megőriz.";
    case S::kBcnfMasikElveszett1: return "Ez utóbbi a bemenet függőségei közül ezt nem őrzi meg: {1}.";
    case S::kBcnfMasikElveszettT: return "Ez utóbbi a bemenet függőségei közül ezeket nem őrzi meg: {1}.";
    case S::kFormakNegyedik:
      return "Többértékű függőségek mellett a BCNF-ig terjedő formák alább a funkcionális "
             "függőségekéi; a 4NF mindkét fajtát figyelembe veszi. Egy {4} séma 4NF, ha minden "
             "rajta teljesülő és ott nem triviális {2} {1} {3} többértékű függőségben (a(z) {4} "
             "séma {2} halmazon kívüli attribútumai közül van, amelyik {3} eleme, és van, "
             "amelyik nem) a(z) {2} halmaz szuperkulcs; hogy melyik teljesül, a(z) {2} halmaz "
             "függőségi bázisából olvasható ki. A 4NF séma BCNF is minden olyan funkcionális "
             "függőség szerint, amely a két fajtából következik.";
    case S::kNegyedikJo:
      return "4NF: a sémán teljesülő minden, ott nem triviális {2} {1} {3} többértékű "
             "függőségben a(z) {2} halmaz szuperkulcs.";
    case S::kNemNegyedik:
      return "nem 4NF: {1} teljesül a sémán, ott nem triviális, és {2} nem szuperkulcs.";
    case S::kNegyedikNyitott:
      return "nem tudni, hogy 4NF-e: a keresés {1} függőségi bázis után sértő függőség "
             "nélkül megállt.";
    case S::kNegyCim:
      return "Tervezés: 4NF felbontás";
    case S::kNegyMagyaraz:
      return "Ha egy {4} séma sérti a 4NF-et, vagyis teljesül rajta egy ott nem triviális "
             "{2} {1} {3} többértékű függőség, és a(z) {2} halmaz nem szuperkulcsa a(z) {4} "
             "sémának, akkor a séma két sémára bomlik: {2}{3} és {4}{5}{3}; ez addig "
             "folytatódik, amíg minden séma 4NF. Minden bontás veszteségmentes, mert a(z) {2} "
             "{1} {3} függőség teljesül a(z) {4} sémán. A bontó függőség bal oldala a lehető "
             "legkisebb, ezek közül oszlopsorrendben az első, jobb oldala pedig egy ugyanilyen bal "
             "oldalú, megadott többértékű függőség jobb oldalának a sémába eső része, ha van "
             "ilyen, különben a bal oldal függőségi bázisának első blokkja, amelynek van eleme a "
             "sémában. Más választás más, "
             "ugyanúgy helyes felbontást adhat. A bontások:";
    case S::kNegyHasit:
      return "{1}: {2} teljesül, és {3} nem szuperkulcs: a séma két részre bomlik, {4} és {5}.";
    case S::kNegyJo:
      return "{1}: 4NF.";
    case S::kNegyNyitott:
      return "{1}: nem tudni, hogy 4NF-e: a keresés {2} függőségi bázis után sértő függőség "
             "nélkül megállt.";
    case S::kNegyBizonyitas:
      return "Bizonyítás az eszköz saját tesztjeivel:";
    case S::kNegyChaseJo:
      return "a chase, a többértékű függőségekkel is: veszteségmentes (a(z) {1}. sor teljesen "
             "megkülönböztetett lesz);";
    case S::kNegyChaseJoUj:
      return "a chase, a többértékű függőségekkel is: veszteségmentes (a(z) {1}. sor, amelyet a "
             "chase adott hozzá, teljesen megkülönböztetett lesz);";
    case S::kTervTobbes:
      return "A minimális fedés, a 3NF szintézis és a BCNF felbontás csak a funkcionális "
             "függőségekkel számol; a végén a 4NF felbontás a többértékűekkel is.";
    case S::kNegyChaseNem:
      return "a chase, a többértékű függőségekkel is: nem veszteségmentes;";
    case S::kNegyChaseKorlat:
      return "a chase, a többértékű függőségekkel is: nem ért véget, mert {1} hozzáadott sornál, "
             "a korlátjánál megállt, mielőtt egy sor teljesen megkülönböztetett lett volna;";
    case S::kNegyFormak:
      return "4NF: {1}.";
    case S::kNegyFormaNem:
      return "{1} nem 4NF";
    case S::kNegyFormaNyitott:
      return "{1}: nem dőlt el";
    case S::kBcnfRelacio: return "A reláció BCNF: BCNF felbontása maga a reláció.";
    case S::kBcnfSzintezis:
      return "A fenti 3NF szintézis BCNF is, veszteségmentes, és minden függőséget megőriz: ez az "
             "itt javasolt BCNF felbontás: {1}.";
    case S::kBcnfNemKell:
      return "A bontások választásaik miatt veszítenek el függőséget, nem a BCNF miatt.";
    case S::kBcnfKereses:
      return "Függőségőrző BCNF felbontás mégis van: a reláció legnagyobb BCNF részhalmazain "
             "végzett keresés ({1} lezárt) ezt találja: {2}. Ez az itt javasolt BCNF felbontás.";
    case S::kBcnfNincs:
      return "Ennek a relációnak nincs függőségőrző BCNF felbontása: mindegyik elveszíti a(z) {1}. "
             "függőséget ({2}), mert még a reláció összes BCNF részhalmaza együtt sem őrzi meg "
             "({3} lezártból álló keresés). Ilyenkor a 3NF az a normálforma, amely minden "
             "függőséget megőriz: a fenti szintézis. A javasolt BCNF felbontás az, amelyet a "
             "bontások adnak.";
    case S::kBcnfNemTudni:
      return "Nem tudni, van-e függőségőrző BCNF felbontás: a reláció BCNF részhalmazain végzett "
             "keresés {1} lezárt után megállt. A javasolt BCNF felbontás az, amelyet a bontások "
             "adnak.";
    case S::kJHasznalat:
      return "Használat: lossless-grade FELADAT VÁLASZ... [--target 3nf|bcnf|4nf]\n"
             "                          [--task decomposition|keys|cover|closure|normal-form]\n"
             "                          [--canonical] [--of A,B]\n"
             "                          [--format text|markdown|csv|json] [--lang en|hu]\n"
             "                          [--points attributes=1,lossless=1,preserving=1,normal_form=1]\n"
             "                          [--feedback MAPPA]\n"
             "                          [--worksheet FÁJL | --gradebook FÁJL --column NÉV]\n"
             "           lossless-grade --generate N --out MAPPA [--seed S] [--attributes K]\n"
             "                          [--dependencies M] [--target 3nf|bcnf|4nf]\n"
             "                          [--preserving yes|no] [--quiz moodle|gift]\n"
             "           lossless-grade -h | --help | --version\n"
             "Pontozza a VÁLASZ fájlokat: mindegyik egy hallgató felbontása a FELADAT\n"
             "relációjára (a FELADAT olyan bemeneti fájl, amilyet a lossless olvas), soronként\n"
             "egy séma. A szempontok: a megnevezett attribútumok, a veszteségmentes\n"
             "összekapcsolás, a függőségmegőrzés és minden séma normálformája a célhoz mérve\n"
             "(ha nincs megadva, 3NF).\n"
             "  --target C          a normálforma, amelyet minden sémának el kell érnie:\n"
             "                      3nf, bcnf vagy 4nf (4nf: a veszteségmentességet a\n"
             "                      feladat többértékű függőségeivel, X->>Y, is üldözi; a\n"
             "                      --generate mellett ilyen függőségeket tartalmazó\n"
             "                      feladatokat ír, egyetlen feladatrészük a felbontás)\n"
             "  --task F            mit ad meg a válasz: decomposition (ha nincs megadva),\n"
             "                      keys (a kulcsok, soronként egy), cover (minimális fedés,\n"
             "                      soronként egy függőség), closure (egy halmaz lezártja)\n"
             "                      vagy normal-form (a reláció legmagasabb normálformája és\n"
             "                      egy függőség, amely a következőt sérti)\n"
             "  --canonical         cover: bal oldalanként egy függőség, nem jobb oldalanként\n"
             "                      egy attribútum\n"
             "  --of A,B            closure: a halmaz, ha a feladatban nincs closure: A,B sor\n"
             "  --format F          a pontok formátuma: text (ha nincs megadva), markdown,\n"
             "                      csv vagy json\n"
             "  --lang L            en vagy hu: ha nincs megadva, a helyi beállítás nyelve\n"
             "  --points P          a teljesített szempontok pontjai, alapértelmezésben 1-1;\n"
             "                      az egyes feladatok szempontjai a man lossless-grade-ben\n"
             "  --feedback MAPPA    válaszonként egy visszajelző fájl a MAPPA mappába\n"
             "  --worksheet FÁJL    a Moodle FÁJL pontozótáblázatát tölti ki, a szabványos\n"
             "                      kimenetre\n"
             "  --gradebook FÁJL    a Canvas FÁJL jegynaplójának --column oszlopát tölti ki,\n"
             "                      a szabványos kimenetre\n"
             "  --column NÉV        a --gradebook kitöltendő oszlopa\n"
             "  --generate N        N feladat és minden részfeladatuk megoldása a MAPPA mappába\n"
             "  --out MAPPA         a mappa, ahová a --generate ír\n"
             "  --seed S            a --generate kezdőértéke, ha nincs megadva, 1; ugyanaz\n"
             "                      a kezdőérték ugyanazokat a feladatokat adja\n"
             "  --attributes K      a feladatok attribútumainak száma, 4-től 12-ig (ha nincs\n"
             "                      megadva, 5-től 8-ig)\n"
             "  --dependencies M    a feladatok függőségeinek száma, 1-től 12-ig (ha nincs\n"
             "                      megadva, 3-tól 5-ig)\n"
             "  --preserving P      a --generate --target bcnf mellett: yes, csak olyan\n"
             "                      feladat, amelynek van minden függőséget megőrző\n"
             "                      BCNF-felbontása; no, csak olyan, amelynek nincs\n"
             "  --quiz K            a --generate mellett: a feladatok kérdései is a MAPPA\n"
             "                      mappába, quiz.xml (moodle, Moodle XML) vagy quiz.txt\n"
             "                      (gift, GIFT)\n"
             "  -h, --help          ez a leírás\n"
             "  --version           a program változata és licence\n"
             "  --                  a kapcsolók vége: minden utána következő argumentum\n"
             "                      fájl, akkor is, ha - jellel kezdődik\n";
    case S::kJNincsGyakorlat:
      return "nincs megadva feladat";
    case S::kJNincsValasz:
      return "nincs megadva válasz";
    case S::kJIsmeretlenCel:
      return "ismeretlen cél: {1}";
    case S::kJRosszPont:
      return "a --points kritérium=pont alakú, nem {1}";
    case S::kJRosszSzam:
      return "a(z) {1} {2} és {3} közötti számot vár, nem ezt: {4}";
    case S::kJNincsKimenet:
      return "a --generate mellé --out is kell";
    case S::kJUresGyakorlat:
      return "a(z) {1} feladat egyetlen attribútumot sem nevez meg";
    case S::kJNemIrhato:
      return "nem írható: {1}: {2}";
    case S::kJMappaBemenet:
      return "a(z) {1} visszajelzésmappában van a(z) {2} bemenet is, amelyet felülírhatna: "
             "egyetlen visszajelzés sem készült; adjon meg másik mappát";
    case S::kJBemenetFelett:
      return "a(z) {1} visszajelzésfájl maga a(z) {2} bemenet: egyetlen visszajelzés sem "
             "készült; adjon meg másik mappát";
    case S::kJAttrJo:
      return "A sémák pontosan a reláció attribútumait nevezik meg.";
    case S::kJHianyzik:
      return "Hiányzó attribútumok: {1}.";
    case S::kJTobblet:
      return "A feladatban nem szereplő nevek: {1}.";
    case S::kJNemFelbontas:
      return "Ez nem a reláció felbontása, ezért a többi szempontnak sem felel meg.";
    case S::kJVesztesegmentes:
      return "Veszteségmentes: a chase egy sort teljesen megkülönböztetetté tesz.";
    case S::kJVeszteseges:
      return "Nem veszteségmentes: egyik sor sem lesz teljesen megkülönböztetett. A végső tábla "
             "relációként minden függőséget teljesít, vetületeinek összekapcsolása mégis "
             "tartalmazza a csupa megkülönböztetett jelből álló sort, amely belőle "
             "hiányzik: {1}.";
    case S::kJMegoriz:
      return "Minden függőség megőrződik.";
    case S::kJElveszett:
      return "Nem őrződnek meg a feladat függőségei: {1}.";
    case S::kJFormaJo:
      return "Minden séma legalább {1}-ben van.";
    case S::kJForma:
      return "{1}. sor, {2}: {3}.";
    case S::kJFormaNyitott:
      return "{1}. sor, {2}: legalább {3}; nem eldöntött.";
    case S::kJAlatta:
      return "{1}. sor, {2}: {3}, a(z) {4} alatt; {5}";
    case S::kJBenne:
      return "Megjegyzés: a(z) {1}. sor sémáját a(z) {2}. sor sémája tartalmazza.";
    case S::kJIsmetelt:
      return "Megjegyzés: a(z) {1}. sor sémája a(z) {2}. sor ismétlése.";
    case S::kJPontszam:
      return "Pontszám: {1} / {2}.";
    case S::kJHibaUres:
      return "a válasz egyetlen sémát sem tartalmaz";
    case S::kJHibaOlvas:
      return "a válasz nem olvasható: {1}";
    case S::kJHibaNemFajl:
      return "a válasz nem közönséges fájl (mappa, FIFO vagy eszköz), ezért nem nyitjuk meg";
    case S::kJHibaOrias:
      return "a válasz nagyobb {1} bájtnál";
    case S::kJHibaMemoria:
      return "nincs elég memória a válaszhoz";
    case S::kJHibaBelso:
      return "a választ nem sikerült értékelni ({1})";
    case S::kJUresNev:
      return "az üres név";
    case S::kJNyitott:
      return "eldöntetlen";
    case S::kJAlattaNyitott:
      return "{1}. sor, {2}: a(z) {3} alatt; {4}";
    case S::kJFormaDontetlen:
      return "Nem dőlt el, hogy minden séma legalább {1}-ben van-e: a keresés elérte a(z) {2} "
             "lezárásból álló korlátját. Ennek a szempontnak a(z) {3} pontját a program sem meg "
             "nem adja, sem le nem vonja: a pontszám {4} pontból számít.";
    case S::kJValasz:
      return "válasz";
    case S::kJPont:
      return "pont";
    case S::kJAttr:
      return "attribútumok";
    case S::kJVeszt:
      return "veszteségmentes";
    case S::kJMeg:
      return "függőségőrző";
    case S::kJNf:
      return "normálforma ({1})";
    case S::kJVissza:
      return "visszajelzés";
    case S::kJHiba:
      return "hiba";
    case S::kJIgen:
      return "igen";
    case S::kJNem:
      return "nem";
    case S::kJFej:
      return "{1}: {2} / {3} pont";
    case S::kJOsszesen:
    case S::kJOsszesen1:
      return "{1} válasz, ebből {2} teljes pontszámú; {3} nem pontozható.";
    case S::kJKevesFeladat:
      return "nem készíthető {1} különböző feladat {2} attribútummal és {3} függőséggel";
    case S::kJHibaMondat:
      return "A válasz nem pontozható: {1}.";
    case S::kJElveszett1:
      return "Nem őrződik meg a feladat függősége: {1}.";
    case S::kJElveszettFd:
      return "{1} ({2}. sor)";
    case S::kJMegorizFd:
      return "Minden funkcionális függőség megőrződik.";
    case S::kJKviz4nf:
      return "a --quiz a --target 3nf vagy bcnf mellé való: egy 4NF-feladatnak nincs olyan kérdése, "
             "amelyet egy platform maga értékel";
    case S::kGBontas4NF:
      return "1. Adja meg R veszteségmentes, a funkcionális függőségeket megőrző felbontását 4NF sémákra, "
             "soronként egy sémát.";
    case S::kTLezartTobb:
      return "Hiányzik: {1}. Ezt a feladat többértékű függőségei a funkcionálisakkal együtt adják {2} "
             "lezártjába (X ->> Y és Z -> {1} esetén, ha {1} benne van Y-ban, Z pedig Y-on kívül esik, "
             "X -> {1} következik).";
    case S::kTKulcsKeret:
      return "a jelöltkulcsok keresése {1} lezárt után leállt, így a hiányzó kulcsok nem számolhatók meg";
    case S::kTFormaKeret:
      return "a reláció normálformája a keresés keretén belül nem dől el, így a válasz nem vethető össze vele";
    case S::kJUjSor:
      return "a hozzáadott {1}. sor";
    case S::kJTobbKorlat:
      return "a többértékű függőségekkel végzett üldözés {1} sort adott a táblához, és még nem dőlt "
             "el, hogy a felbontás veszteségmentes-e";
    case S::kJNegyAlatta:
      return "{1}. sor, {2}: a 4NF alatt; teljesül rajta a(z) {3} ->> {4} függőség, amely ott nem "
             "triviális, és {3} nem szuperkulcsa.";
    case S::kJNegyNyitott:
      return "{1}. sor, {2}: nem dőlt el, hogy 4NF-ben van-e.";
    case S::kJNegyDontetlen:
      return "Nem dőlt el, hogy minden séma 4NF-ben van-e: a keresés elérte a(z) {1} "
             "függőségbázisból álló korlátját. Ennek a szempontnak a(z) {2} pontját a program sem meg "
             "nem adja, sem le nem vonja: a pontszám {3} pontból számít.";
    case S::kJTobbCsak4nf:
      return "{1}. sor: a(z) {2} többértékű függőség; a többértékű függőségeket tartalmazó feladatot "
             "a program csak 4NF-be bontásként (--target 4nf), kulcsokként (--task keys) vagy lezártként "
             "(--task closure) értékeli";
    case S::kJHibaAzonos:
      return "a neve egy másik válaszé is ({1}); az egyiket nevezze át";
    case S::kJVisszaHiba:
      return "a visszajelzés ({1}) nem írható: {2}";
    case S::kJFejHiba:
      return "{1}: nincs pontozva";
    case S::kJLapNemCsv:
      return "a(z) {1} táblázat nem szabályos CSV: a(z) {2}. bájtnál rossz helyen áll egy idézőjel";
    case S::kJLapUres:
      return "a(z) {1} táblázat üres";
    case S::kJLapOszlop:
      return "a(z) {1} táblázatban nincs {2} oszlop";
    case S::kJLapMax:
      return "a(z) {1} táblázat Maximum Grade oszlopa nem ad számot ehhez: {2}";
    case S::kJLapLehet:
      return "a(z) {1} táblázat Points Possible sora nem ad számot ehhez: {2}";
    case S::kJArva:
      return "a(z) {1} válasz ({2}) diákja nincs a táblázatban; a pontja kimarad belőle";
    case S::kJKetLap:
      return "a --worksheet és a --gradebook nem adható meg együtt";
    case S::kTIsmeretlen:
      return "{1}. sor: {2} nem attribútuma a relációnak.";
    case S::kTNemFugg:
      return "A(z) {1}. sor nem X->Y alakú függőség: `{2}`.";
    case S::kTNemHalmaz:
      return "A(z) {1}. sor függőség, nem attribútumhalmaz: `{2}`.";
    case S::kTUresHalmaz:
      return "A(z) {1}. sor nem nevez meg attribútumot: `{2}`.";
    case S::kTNemOlvas:
      return "A(z) {1}. sor sem normálformát, sem függőséget nem nevez meg: `{2}`.";
    case S::kTTagadott:
      return "A(z) {1}. sor csak olyan normálformát nevez meg, amelyben szerinte nincs a reláció: `{2}`; "
             "a válasz a legmagasabb, amelyben benne van.";
    case S::kTKulcs:
      return "{1}. sor: {2} kulcs.";
    case S::kTSzuper:
      return "{1}. sor: {2} szuperkulcs, de nem minimális: már {3}+ is tartalmaz minden attribútumot.";
    case S::kTNemSzuper:
      return "{1}. sor: {2} nem szuperkulcs: {2}+ = {3}, ebből hiányzik: {4}.";
    case S::kTIsmetelt:
      return "Megjegyzés: a(z) {1}. sor a(z) {2}. sor ismétlése.";
    case S::kTKulcsMind:
      return "Minden kulcs szerepel.";
    case S::kTKulcsHiany:
      return "Hiányzó kulcsok: {1} a(z) {2} közül.";
    case S::kTNemKovet:
      return "{1}. sor: {2} nem következik a feladat függőségeiből: {3}+ = {4}.";
    case S::kTNemFedi:
      return "A feladat {1} függősége ({2}. sora) nem következik a válaszból: abban {3}+ = {4}.";
    case S::kTTobbJobb:
      return "{1}. sor: {2} jobb oldalán több attribútum áll.";
    case S::kTKetBal:
      return "{1}. sor: {2} bal oldala a(z) {3}. soré is; a kanonikus fedésben minden bal oldal egyszer szerepel.";
    case S::kTFelesleges:
      return "{1}. sor: {3} bal oldalán {2} fölösleges: már {4}+ = {5} is tartalmazza a jobb oldalt.";
    case S::kTRedundans:
      return "{1}. sor: {2} redundáns: nélküle is {3}+ = {4}, ez tartalmazza a jobb oldalt.";
    case S::kTJobbFelesleges:
      return "{1}. sor: {2} fölösleges {3} jobb oldalán: nélküle is {4}+ = {5}, ez tartalmazza.";
    case S::kTEkvivalens:
      return "A válasz ekvivalens a feladat függőségeivel.";
    case S::kTJobbJo:
      return "Minden jobb oldal egyetlen attribútum.";
    case S::kTBalJo:
      return "Minden bal oldal egyszer szerepel.";
    case S::kTNincsFelesleges:
      return "Egyik bal oldalon sincs fölösleges attribútum.";
    case S::kTNincsRedundans:
      return "Egyik függőség sem redundáns.";
    case S::kTCsakEkvivalens:
      return "A többi szempont csak a feladat függőségeivel ekvivalens válasznál ér pontot.";
    case S::kTLezartHiany:
      return "Hiányzik: {1}. Ezt a feladat {3}. sorának függősége ({2}) adja a lezártba.";
    case S::kTLezartTobblet:
      return "{2}+ nem tartalmazza: {1}.";
    case S::kTLezartJo:
      return "{1}+ = {2}: helyes.";
    case S::kTElsodleges:
      return "{1} elsődleges attribútum";
    case S::kTNemKulcsresz:
      return "{1} egyik kulcsnak sem valódi része";
    case S::kTSzuperkulcs:
      return "{1} szuperkulcs";
    case S::kTSertFolosleg:
      return "{1}. sor: a reláció BCNF-ben van, így egyetlen függőség sem sért normálformát.";
    case S::kTTrivialis:
      return "{1}. sor: {2} triviális.";
    case S::kTNemSerti:
      return "{1}. sor: {2} nem sérti a(z) {3} feltételét: {4}.";
    case S::kTSerti:
      return "{1}. sor: {2}";
    case S::kTFormaNincs:
      return "A válasz nem nevez meg normálformát (1NF, 2NF, 3NF vagy BCNF).";
    case S::kTFormaJo:
      return "A reláció legmagasabb normálformája {1}: helyes.";
    case S::kTFormaMagas:
      return "A reláció nincs {1}-ben.";
    case S::kTFormaAlacsony:
      return "A reláció {1}-ben is van.";
    case S::kTSertHiany:
      return "A válasz nem ad meg a(z) {1} feltételét sértő függőséget.";
    case S::kTSzKulcsok:
      return "minden sor kulcs";
    case S::kTSzTeljes:
      return "minden kulcs szerepel";
    case S::kTSzEkvivalens:
      return "ekvivalens";
    case S::kTSzJobb:
      return "egyelemű jobb oldalak";
    case S::kTSzBal:
      return "minden bal oldal egyszer";
    case S::kTSzFelesleges:
      return "nincs fölösleges attribútum";
    case S::kTSzRedundans:
      return "nincs redundáns függőség";
    case S::kTSzLezart:
      return "lezárt";
    case S::kTSzForma:
      return "normálforma";
    case S::kTSzSertes:
      return "sértő függőség";
    case S::kJIsmeretlenFeladat:
      return "ismeretlen feladat: {1}; lehet decomposition, keys, cover, closure vagy normal-form";
    case S::kJNincsLezart:
      return "a closure feladathoz meg kell adni a halmazt: closure: A,B sorral a feladatban, vagy --of A,B alakban";
    case S::kJRosszLezart:
      return "a lezárandó halmaz ({1}) a feladatban nem szereplő nevet tartalmaz: {2}";
    case S::kTHibaUres:
      return "a válasz üres";
    case S::kTLezartOnmaga:
      return "Hiányzik: {1}, pedig már {2} is tartalmazza.";
    case S::kGFej:
      return "Feladat: az R({1}) reláció a fenti függőségekkel.";
    case S::kGKulcsok:
      return "1. Adja meg R összes kulcsát, soronként egyet.";
    case S::kGFedes:
      return "2. Adja meg a függőségek egy minimális fedését, soronként egy függőséget.";
    case S::kGLezart:
      return "3. Adja meg ennek a halmaznak a lezártját: {1}.";
    case S::kGForma:
      return "4. Adja meg R legmagasabb normálformáját, és ha az nem BCNF, egy függőséget, amely a következőt sérti.";
    case S::kGBontas3NF:
      return "5. Adja meg R veszteségmentes, függőségőrző felbontását 3NF sémákra, soronként egy sémát.";
    case S::kGBontasBCNF:
      return "5. Adja meg R veszteségmentes felbontását BCNF sémákra, soronként egy sémát.";
    case S::kGVanMegorzo:
      return "   Van ilyen felbontás, amely minden függőséget megőriz: ilyet adjon meg.";
    case S::kGNincsMegorzo:
      return "   Nincs ilyen felbontás, amely minden függőséget megőrizne.";
    case S::kJRosszMegorzo:
      return "a --preserving értéke yes vagy no lehet: {1}";
    case S::kJMegorzoCel:
      return "a --preserving csak a --generate és a --target bcnf mellett adható meg";
    case S::kGMegoldasNincs:
      return "Ez a felbontás elveszít egy függőséget: R-nek nincs minden függőséget megőrző BCNF-felbontása.";
    case S::kQLeiras:
      return "R({1}) a következő függőségekkel: {2}";
    case S::kQKulcs:
      return "{1}. Melyek R kulcsai az alábbiak közül?";
    case S::kQForma:
      return "{1}. Mi R legmagasabb normálformája?";
    case S::kQVeszt:
      return "{1}. R-et ezekre bontjuk: {2}. Veszteségmentes-e ez a felbontás?";
    case S::kQMeg:
      return "{1}. R-et ezekre bontjuk: {2}. Megőrzi-e ez a felbontás az összes függőséget?";
    case S::kQLezart:
      return "{1}. Adja meg ennek a halmaznak a lezártját: {2}; az attribútumokat ábécérendben, vesszővel elválasztva (például A,B,C).";
    case S::kQBontas3NF:
      return "{1}. Adja meg R veszteségmentes, függőségőrző felbontását 3NF sémákra, soronként egy sémát.";
    case S::kQBontasBCNF:
      return "{1}. Adja meg R veszteségmentes felbontását BCNF sémákra, soronként egy sémát.";
    case S::kQJavit:
      return "A lossless-grade pontozza: lossless-grade exercise-{1}.txt answers/*.txt{2}. Egy helyes válasz: {3}";
    case S::kQKulcsok:
      return "kulcsok";
    case S::kQNf:
      return "normálforma";
    case S::kQVesztN:
      return "veszteségmentes";
    case S::kQMegN:
      return "függőségőrző";
    case S::kQLezartN:
      return "lezárt";
    case S::kQBontasN:
      return "felbontás";
    case S::kJRosszKviz:
      return "a --quiz értéke moodle vagy gift lehet: {1}";
    case S::kJKvizKell:
      return "a --quiz csak a --generate mellett adható meg";
    case S::kJOszlopKell:
      return "a --gradebook és a --column együtt jár: a táblázat és a kitöltendő oszlop";
    case S::kJNemPontozott:
      return "a(z) {1} válasz ({2}) nem pontozható; a jegye a táblázatban változatlan marad";
    case S::kJCim:
      return "Pontozás";
    case S::kJelSema:
      return "{1}. sor: a(z) {2} olvasata a(z) {3} séma.";
    case S::kJelSemak:
      return "{1}. sor: a(z) {2} olvasata a(z) {3} séma.";
    case S::kJelHalmaz:
      return "{1}. sor: a(z) {2} olvasata a(z) {3} halmaz.";
    case S::kJelHalmazok:
      return "{1}. sor: a(z) {2} olvasata a(z) {3} halmaz.";
    case S::kJelFugg:
      return "{1}. sor: a(z) {2} olvasata a(z) {3} függőség.";
    case S::kJelFuggMaskent:
      return "{1}. sor: a(z) {2} olvasata a(z) {3} függőség, amelynek bal oldalán egy név \"-\" vagy \">\" jelet tartalmaz; a lossless a bal oldalt a sor első \"-\" jelénél, a jobb oldalt az első \">\" jele után vágja, így másként olvassa a sort.";
    case S::kJelFuggSemanak:
      return "{1}. sor: a(z) {2} olvasata a(z) {3} függőség; a lossless az első üres sor előtti sorokat sémának olvassa, ezt is: a lossless számára a sémák után következzen egy üres sor.";
    case S::kJelKihagyva:
      return "{1}. sor: a(z) {2} kimarad: megjegyzés, cím vagy csupa szóköz.";
    case S::kJelValaszFugg:
      return "{1}. sor: a(z) {2} függőség; a válasz sémáit pontozzuk, így ez a sor kimarad.";
    case S::kJelUtf16:
      return "{1}. sor: a fájl UTF-16 kódolású; szövegként olvassuk.";
    case S::kJelCrVeg:
      return "{1}. sor: ezt a sort és minden hasonlót egy magában álló kocsivissza zár le, ahogy a régi Mac-szerkesztők zárják a sorokat; sorvégnek vesszük.";
    case S::kJelOsszevonva:
      return "{1}. sor: a(z) {2} az ékezeteket külön jelként írja; mindegyiket az alapbetűjével együtt egy betűnek olvassuk (NFC).";
    case S::kJelKisbetu:
      return "{1}. sor: a(z) {2} nevet a(z) {3} névnek vesszük, amelytől csak kis- és nagybetűben tér el.";
    case S::kJelNemUtf8:
      return "{1}. sor: a fájl nem UTF-8 szöveg, ezért bájtonként olvassuk, ahogy a lossless, más jelölések nélkül; mentse UTF-8 kódolással, hogy a nevei szövegként olvashatók legyenek.";
    case S::kOhNemSzoveg:
      return "{1}. sor: a fájl nem UTF-8 szöveg, és bájtsorrend-jeles UTF-16 sem; mentse UTF-8 kódolással (a Jegyzettömbben: Mentés másként, Kódolás: UTF-8), és próbálja újra.";
    case S::kOhKetertelmu:
      return "{1}. sor: a(z) {2} kétféleképpen olvasható: a(z) {3} egy név, de a betűi, {4} is nevek; ezekhez ezt írja: {5}, a(z) {3} névhez ezt: {6}.";
    case S::kOhTobberteku:
      return "{1}. sor: a(z) {2} többértékű függőség, ezt még nem olvassuk; a funkcionális függőségeket \"->\" jellel írja.";
    case S::kOhTobbNyil:
      return "{1}. sor: a(z) {2} több nyilat tartalmaz; soronként egy függőséget írjon, például A,B->C.";
    case S::kOhNyilnelkul:
      return "{1}. sor: a(z) {2} sorban nincs nyíl, pedig a függőségek után áll; előbb a sémákat írja, aztán soronként egy függőséget, például A,B->C.";
    case S::kOhZarojel:
      return "{1}. sor: a(z) {2} sorban egy zárójel nincs lezárva, vagy nevek állnak a zárójeleken kívül; a sémát így írja: R1(A,B,C) vagy A,B,C.";
    case S::kOhIsmeretlen:
      return "{1}. sor: a(z) {2} a(z) {3} nevet említi, amely a feladat egyik sémájában sem szerepel.";
    case S::kOhGyakorlat:
      return "a(z) {1} feladat alapján nem lehet pontozni: {2}";
    case S::kOhExact:
      return "A fájl a --exact kapcsolóval olvasható úgy, ahogy a lossless olvassa.";
    case S::kFSzokozNelkul:
      return "{1}. sor: a(z) {2} név szóközzel kezdődik vagy végződik, és a szóköz a név része; szóköz nélkül így írja: {3}.";
    case S::kFIsmeteltEgy:
      return "{1}. sor: a(z) {2} séma ismét szerepel; a lossless egy sort készít a kettőből.";
    case S::kFIsmeretlenBetuk:
      return "{1}. sor: a(z) {2} név egyik sémában sincs meg: bal oldalon sosem különbözteti meg a sorokat, jobb oldalon semmit sem változtat; a(z) {3} attribútumokhoz így írja: {4}.";
    case S::kJelFuggek:
      return "{1}. sor: a(z) {2} olvasata a(z) {3} függőség.";
    case S::kJelRelacio:
      return "{1}. sor: a(z) {2} olvasata a(z) {3} reláció, amelyet a többi séma felbont, és nem a felbontás egyik sémája: sémaként a függőségektől függetlenül veszteségmentessé tenné a felbontást.";
    case S::kJelMinden:
      return "{1}. sor: a(z) {3} séma minden attribútumot tartalmaz, így a felbontás a függőségektől függetlenül veszteségmentes. Ha ez a sor a felbontott reláció, nem pedig a felbontás egyik sémája, nevezze R-nek, és írja elsőként, például így: R(A,B,C), hogy relációként olvassuk, vagy hagyja el.";
    case S::kOhVagas:
      return "{1}. sor: a(z) {2} több függőséget tartalmaz, és a kettő között álló {3} tartozhat az előtte álló függőség jobb oldalához és az utána álló függőség bal oldalához is; soronként egy függőséget írjon, például A,B->C, vagy pontosvesszővel válassza el őket: A->B,C; D->E.";
    case S::kOhRelacioBovebb:
      return "{1}. sor: a(z) {2} olvasata a(z) {3} reláció, amelyben a(z) {4} is szerepel, de az utána következő sémák egyikében sem, pedig a felbontás a reláció minden attribútumát megtartja; vegye fel a(z) {4} attribútumot egy sémába, vagy ha a sor maga is séma, ne {3} legyen a neve.";
    case S::kOhRelacioSzukebb:
      return "{1}. sor: a(z) {2} olvasata az utána következő sémák neve alapján a(z) {3} reláció, ám azokban a(z) {4} is szerepel, amely ebből hiányzik; vegye fel a(z) {4} attribútumot a relációba, vagy ha a sor maga is séma, ne {3} legyen a neve.";
  }
  return "";
}

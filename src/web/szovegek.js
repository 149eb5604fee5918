// Every text the page itself shows, once per language. The explanation's own
// words come from the tool.
// A large number in groups of three digits; the browser's own formatting
// first loads its locale data, which holds the page for a tenth of a second.
const ezres = (n, jel) => String(n).replace(/\B(?=(\d{3})+(?!\d))/g, jel);
// A count with its noun, singular for one.
const db = (n, egy, tobb = egy + "s") => `${n} ${n === 1 ? egy : tobb}`;

// The encodings a file that is not UTF-8 may be read in, by the names
// TextDecoder takes: as a sentence names them, and as the list does.
const KODOLASOK = {
  en: { "windows-1250": "Windows-1250 (Central European, the Hungarian Windows default)",
    "iso-8859-2": "ISO-8859-2 (Latin-2)", "windows-1252": "Windows-1252 (Western European, Latin-1)" },
  hu: { "windows-1250": "Windows-1250 (közép-európai, a magyar Windows alapértelmezése)",
    "iso-8859-2": "ISO-8859-2 (Latin-2)", "windows-1252": "Windows-1252 (nyugat-európai, Latin-1)" },
};
const KODOLAS_LISTA = {
  en: { "windows-1250": "Windows-1250 (Central European)", "iso-8859-2": "ISO-8859-2 (Latin-2)",
    "windows-1252": "Windows-1252 (Western, Latin-1)" },
  hu: { "windows-1250": "Windows-1250 (közép-európai)", "iso-8859-2": "ISO-8859-2 (Latin-2)",
    "windows-1252": "Windows-1252 (nyugat-európai, Latin-1)" },
};

const SZOVEGEK = {
  en: {
    cim: "The lossless-join test, step by step",
    nyelv: "Language",
    bemenetCim: "Input",
    bemenetSugo: "One scheme per line as comma-separated attribute names, an empty line, then one dependency per line, such as A,B->C. Names are taken as written: blanks and case count.",
    pelda: "Example",
    sajat: "(your own)",
    megnyit: "Open a file…",
    explain: "Explain",
    stop: "Stop",
    fut: "Running…",
    halad: (menet, lepesek) => `pass ${menet}, ${ezres(lepesek, ",")} symbols replaced so far`,
    leallitva: "Stopped. The page is ready for the next run.",
    kesz: "Done.",
    memoria: (mi) => `The browser gives this page too little memory to make this download: ${mi}. The verdict above is right, and the page goes on working.`,
    memoriaMagyarazat: "Done, in part: the step-by-step explanation does not fit in the memory the browser gives this page, so only the verdict is shown. The verdict is right, and the page goes on working.",
    nincsMemoria: "The explanation needs more memory than the browser gives this page: the verdict above is whole.",
    memoriaVerdikt: "No verdict: the chase needs more memory than the browser gives this page (at most 2 GB). lossless run on the computer has all of its memory. The page goes on working.",
    keszul: (mi) => `Making the download: ${mi}…`,
    hiba: "The run failed: ",
    eredmenyCim: "Verdict",
    magyarazatCim: "Explanation, step by step",
    magyarazatNagy: (n) => `(a tableau of ${ezres(n, ",")} cells: made when you open it, which may take a while)`,
    igen: "lossless",
    nem: "not lossless",
    // The tool's sentence, with the stepper's step and the dependency as written.
    tanu: (w, s, i, f) => (w.pass > 0
      ? `Row ${w.row}, of the scheme ${s}, became entirely distinguished in pass ${w.pass}, at step ${w.step}, by dependency ${i} (${f}).`
      : kitolt(M.tanuKezdettol, w.row, s)),
    osszegzes: (o) => `${db(o.rows, "row")}, ${db(o.columns, "column")}, ` +
      `${db(o.dependencies, "dependency", "dependencies")}; ` +
      `${db(o.passes, "pass", "passes")}, ${db(o.steps, "step")}` +
      (o.rows_added === undefined ? "." : `; multivalued dependencies added ${db(o.rows_added, "row")}.`),
    tobbesEredmeny: (v) => `The result file is lossless's, which reads no multivalued dependency: its verdict, “${v}”, is of the functional dependencies alone.`,
    letoltes: "Download:",
    eredmenyfajl: "result file",
    szoveg: "text",
    letoltesNevek: { result: "Download the result file", markdown: "Download the explanation as Markdown",
      latex: "Download the explanation as LaTeX", json: "Download the explanation as JSON",
      text: "Download the explanation as text" },
    nincsFugges: "The input has no dependencies (they follow the schemes after an empty line): the chase changes nothing, so the decomposition is lossless only if one scheme holds every attribute.",
    peldak: {},
    figyelmeztetesek: "Warnings",
    figyelmeztetes: (sor, mi, nev) => `Line ${sor}: ${mi}: “${nev}”`,
    fajtak: {
      unknown_name: "a name that no scheme has",
      blank_at_end: "a name with a blank at an end",
      empty_name: "the empty name",
      repeated_scheme: "a scheme given again",
      no_arrow: "a dependency without ->",
      lone_carriage_return: "a line ended by a carriage return alone",
      blank_separator: "a line of blanks among the schemes, where an empty line was meant",
      name_with_arrow_char: "a scheme name holding - or >, which no dependency can name",
      double_arrow: "=> where -> was meant",
      multivalued_arrow: "a multivalued dependency (->>), read as a functional one",
    },
    oszlopok: "Columns (attributes)",
    sorok: "Rows (schemes)",
    fuggosegek: "Dependencies",
    sor: "row",
    lepteto: "The chase, step by step",
    lepes: "Step",
    lepesbol: (n) => `of ${n}`,
    elso: "first step", vissza: "back", elore: "forward", utolso: "last step",
    kezdo: "The initial tableau: row r holds the distinguished symbol a<column> where its scheme has the column's attribute, and b<row>.<column> elsewhere.",
    egyezik: (sorok) => `rows ${felsorol(sorok, "and")} agree on its left side`,
    ujSorSzoveg: (l, fugg, egyezes, mondat) => `Pass ${l.pass}, dependency ${l.dependency} (${fugg}): ${egyezes}; ${mondat}`,
    lepesSzoveg: (l, fugg, egyezes, oszlop, sorok, regiek) =>
      `Pass ${l.pass}, dependency ${l.dependency} (${fugg}): ${egyezes}; in column ${l.column} (${oszlop}), ` +
      `${felsorol(regiek, "and")} ${regiek.length === 1 ? "becomes" : "become"} ${l.new} in ${sorok.length === 1 ? "row" : "rows"} ${felsorol(sorok, "and")}.`,
    vegsoCim: "Final tableau",
    nincsLepes: "No dependency changes anything: the initial tableau is the final one.",
    ellenCim: "Counterexample",
    vagott: (mb) => `The explanation is ${mb} MB, more than this page can show: the verdict above is whole, and the downloads hold the whole explanation.`,
    megorzes: "Dependency preservation",
    normalformak: "Normal forms",
    kulcsa: "keys",
    forma: "normal form",
    sertes: "violated by",
    eldontve: "decided",
    sertesSzoveg: (fd, forma, miert) => `${fd}: not ${forma}, since ${miert}`,
    miertek: {
      part_of_key_not_prime: "its left side is part of a key and its right side is not prime",
      not_superkey_not_prime: "its left side is not a superkey and its right side is not prime",
      not_superkey_prime: "its left side is not a superkey",
      not_superkey: "its left side is not a superkey",
    },
    rekord: "tuple",
    kulcsok: "Keys of the whole relation",
    kulcsokTeljes: "These are all the candidate keys.",
    kulcsokReszleges: "The search stopped at its limit: these keys were found, there may be more.",
    igenSzo: "yes", nemSzo: "no",
    labjegyzet: "Everything runs in this page, on this computer: nothing is sent anywhere.",
    kodolasValaszt: "Read it as",
    kodolas: (k, vezerlo) => (k.startsWith("utf-16")
      ? "The file is UTF-16 (by its byte order mark), not UTF-8: the page reads it as UTF-16 and uses its text as UTF-8."
      : `The file is not UTF-8: the page read it as ${KODOLASOK.en[k] || k} and uses its text as UTF-8. If a letter looks wrong, read it as another encoding.`) +
      (vezerlo ? " It holds control characters: it may not be a text file." : "") +
      " For the command-line tools, save it as UTF-8.",
    peldaCsere: (nev) => `The example “${nev}” replaced your input.`,
    fajlCsere: (nev) => `The file “${nev}” replaced your input.`,
    peldaVissza: "Bring back my input",
    nemOlvasott: (miert) => `The explanation cannot read the input: ${miert}`,
    kihagyva: "nothing (skipped)",
    olvasatOkok: { case: "a name matched up to case", composed: "accents typed apart, read composed",
      carriage_return_line_ends: "a carriage return alone ends the line",
      relation: "the relation decomposed, not a scheme",
      every_attribute: "holds every attribute: lossless whatever the dependencies" },
    elavult: "The input has changed since this verdict: it is of the input as it was. Press Explain to run the input as it is now.",
    olvasatElavult: "Of the input as it was at the last run.",
    tervElavult: "The input has changed since this design was made: press Design to make it again.",
    jegyElavult: "The exercise or the answer has changed since this mark: press Mark to mark the answer again.",
    valtozott: "The input has changed: press Explain to run it.",
    olvasatCim: "Lines read otherwise than written",
    olvasatSor: "line",
    olvasatIrva: "written",
    olvasatOlvasva: "read as",
    jegyEredmeny: "The answer's marks (not the verdict on the input above)",
    idez: (n) => `“${n}”`,
    hianyzik: (l) => `missing: ${l}`,
    tobblet: (l) => `not in the relation: ${l}`,
    elveszik: (l) => `lost: the ${l.length === 1 ? "dependency on line" : "dependencies on lines"} ` +
      `${felsorol(l.map((x) => x.sor + (x.f ? ` (${x.f})` : "")), "and")} of the exercise`,
    alatta: (sor, sema, forma, sertes) => `line ${sor} (${sema}) is only in ${forma}` + (sertes ? ` (violating dependency: ${sertes})` : ""),
    alatta4: (sor, sema, sertes) => `line ${sor} (${sema}) is not in 4NF (violating dependency: ${sertes})`,
    kritAttr: "Every attribute of the relation, and no other",
    kritVeszt: "Lossless",
    kritMeg: "Dependency-preserving",
    kritNf: (f) => `Every scheme in ${f}`,
    jegyMiert: "Why, in the grader's words",
    ido: (mp) => `${mp} s`,
    fazisVerdikt: "the chase for the verdict",
    fazisMagyarazat: "making the explanation",
    gorgess: "The table is wider than the page: scroll it sideways.",
    elozo: "previous", kovetkezo: "next", sorokSzo: "rows", oszlopokSzo: "columns",
    lapon: (mi, eleje, vege, db) => `${mi} ${eleje}–${vege} of ${db}`,
    tobbi: (n) => `… and ${n} more; the downloads hold them all.`,
    reszben: (egesz, resze) => `The file is ${egesz}: the box shows its first ${resze}, read only; the run, the link and the downloads use the whole file.`,
    egeszet: "Edit it in full (slow in a file this large)",
    linkTul: (mb) => `The input (${mb} MB) is too large for a link, even packed: the page's address holds only the language. Share the file itself.`,
    jegyCim: "Mark an answer",
    jegySugo: "A decomposition of the relation above, one scheme per line (A,B,C or R1(A, B, C)), marked as lossless-grade marks it: the attributes named, lossless, preserving, every scheme in the target form, a point each, whatever its shape.",
    celCimke: "Target",
    jegyez: "Mark",
    jegyFut: "Marking…",
    jegyMemoria: "Marking needs more memory than the browser gives this page.",
    jegyNemOlvasott: (miert) => `No answer can be marked against this exercise: ${miert}`,
    jegyHibas: "The marking failed on this answer; the page goes on working.",
    jegyPont: (p, max, cel) => `The answer scores ${p} of ${max}` + (cel ? `, marked for ${cel}.` : "."),
    feladatCimke: "Task",
    feladatok: { decomposition: "Decomposition", keys: "Candidate keys", cover: "Minimal cover",
      closure: "Closure of a set", "normal-form": "Highest normal form" },
    feladatSugo: {
      keys: "The candidate keys of the relation above, one per line (A,B or {A, B} or K1(A, B)), in any order, marked as lossless-grade marks them: every line a candidate key, every candidate key named, a point each.",
      cover: "A minimal cover of the dependencies above, one dependency per line (A,B->C), marked as lossless-grade marks it: equivalent to them, every right side one attribute (a canonical cover: every left side once), no extraneous attribute, no redundant dependency, a point each.",
      closure: "The closure of the set in “Closure of” (left empty: of the exercise's line closure: A,B), its attributes on one line or several (A,B,C or {A}+ = {A, B, C}), marked as lossless-grade marks it.",
      "normal-form": "The relation's highest normal form (1NF, 2NF, 3NF or BCNF) and, unless it is BCNF, on a line of its own a dependency that breaks the form above it (A->C), marked as lossless-grade marks it: a point each.",
    },
    kanonikusCimke: "canonical (every left side once)",
    mieCimke: "Closure of",
    jegyNincsHalmaz: "Name the set whose closure is asked in “Closure of”, or give the exercise a line closure: A,B after its dependencies.",
    jegyPontFeladat: (p, max, feladat) => `The answer scores ${p} of ${max} (${feladat}).`,
    lezartNev: (x) => `closure: {${x}}+`,
    feladatLink: "Link to this exercise with its task, without the answer",
    jegySorai: "The answer's lines, by the numbers the grader gives them",
    feladatVar: "The task is below, under “Mark an answer”. Explain shows the tool's own analysis of the exercise, which may hold the task's answer.",
    terv: "Design",
    tervCim: "Design",
    tervSugo: "Good decompositions of the relation of every attribute the schemes name: a minimal cover, a 3NF synthesis and a BCNF decomposition, each proven by the tool's own tests. A single scheme line gives the whole relation.",
    tervKeszul: "Designing…",
    tervMemoria: "The design needs more memory than the browser gives this page.",
    tervTul: (mb) => `The design's sections take ${mb} MB: too many to draw here. Its proposals can still be downloaded.`,
    tervNemIrhato: "A proposal whose names cannot stand in an input file as they are is not offered as one.",
    tervLetolt3nf: "Download the 3NF synthesis as an input file",
    tervLink3nf: "Open the 3NF synthesis on this page",
    tervLetoltBcnf: "Download the BCNF decomposition as an input file",
    tervLinkBcnf: "Open the BCNF decomposition on this page",
  },
  hu: {
    cim: "A veszteségmentes felbontás vizsgálata lépésről lépésre",
    nyelv: "Nyelv",
    bemenetCim: "Bemenet",
    bemenetSugo: "Soronként egy séma, vesszővel elválasztott attribútumnevekkel, egy üres sor, majd soronként egy függőség, például A,B->C. A nevek úgy számítanak, ahogy írva vannak: a szóköz és a kis- és nagybetű is számít.",
    pelda: "Példa",
    sajat: "(saját)",
    megnyit: "Fájl megnyitása…",
    explain: "Magyarázat",
    stop: "Leállítás",
    fut: "Fut…",
    halad: (menet, lepesek) => `${menet}. menet, eddig ${ezres(lepesek, "\u00a0")} jel lecserélve`,
    leallitva: "Leállítva. Az oldal kész a következő futásra.",
    kesz: "Kész.",
    memoria: (mi) => `A böngésző túl kevés memóriát ad ennek az oldalnak ehhez a letöltéshez: ${mi}. A fenti döntés helyes, és az oldal tovább működik.`,
    memoriaMagyarazat: "Részben kész: a lépésenkénti magyarázat nem fér el abban a memóriában, amelyet a böngésző ennek az oldalnak ad, ezért csak a döntés látszik. A döntés helyes, és az oldal tovább működik.",
    nincsMemoria: "A magyarázathoz több memória kell, mint amennyit a böngésző ennek az oldalnak ad: a fenti döntés teljes.",
    memoriaVerdikt: "Nincs döntés: a chase-hez több memória kell, mint amennyit a böngésző ennek az oldalnak ad (legfeljebb 2 GB). A számítógépen futtatott lossless a gép teljes memóriáját használhatja. Az oldal tovább működik.",
    keszul: (mi) => `A letöltés készül: ${mi}…`,
    hiba: "A futás hibával ért véget: ",
    eredmenyCim: "Döntés",
    magyarazatCim: "Magyarázat lépésről lépésre",
    magyarazatNagy: (n) => `(${ezres(n, "\u00a0")} cellás tábla: megnyitáskor készül el, ez eltarthat egy ideig)`,
    // The verdict word is already Hungarian: what follows it says what it means.
    igen: "a felbontás nem veszít információt",
    nem: "a felbontás információt veszít",
    tanu: (w, s, i, f) => (w.pass > 0
      ? kitolt("A(z) {1}. sor, a(z) {2} séma sora, a(z) {3}. menetben, a(z) {4}. lépésben a(z) {5}. ({6}) függőségtől lett teljesen megkülönböztetett.",
        w.row, s, w.pass, w.step, i, f)
      : kitolt(M.tanuKezdettol, w.row, s)),
    osszegzes: (o) => `${o.rows} sor, ${o.columns} oszlop, ${o.dependencies} függőség; ` +
      `${o.passes} menet, ${o.steps} lépés` +
      (o.rows_added === undefined ? "." : `; a többértékű függőségek ${o.rows_added} sort adtak hozzá.`),
    tobbesEredmeny: (v) => `Az eredményfájl a lossless-é, amely nem olvas többértékű függőséget: a döntése („${v}”) csak a funkcionális függőségekre vonatkozik.`,
    letoltes: "Letöltés:",
    eredmenyfajl: "eredményfájl",
    szoveg: "szöveg",
    letoltesNevek: { result: "Az eredményfájl letöltése", markdown: "A magyarázat letöltése Markdown formában",
      latex: "A magyarázat letöltése LaTeX formában", json: "A magyarázat letöltése JSON formában",
      text: "A magyarázat letöltése szövegként" },
    nincsFugges: "A bemenetben nincs függőség (a sémák után, egy üres sor után következnek): a chase semmit sem változtat, így a felbontás csak akkor veszteségmentes, ha valamelyik séma minden attribútumot tartalmaz.",
    peldak: { lossy: "veszteséges", road: "út", suppliers: "szállítók", teaching: "oktatás",
      textbook: "tankönyvi", textbook_lossy: "tankönyvi, veszteséges", textbook_relation: "tankönyvi reláció" },
    figyelmeztetesek: "Figyelmeztetések",
    figyelmeztetes: (sor, mi, nev) => `${sor}. sor: ${mi}: „${nev}”`,
    fajtak: {
      unknown_name: "egyik sémában sem szereplő név",
      blank_at_end: "szóközzel kezdődő vagy végződő név",
      empty_name: "üres név",
      repeated_scheme: "ismétlődő séma",
      no_arrow: "függőség -> nélkül",
      lone_carriage_return: "magában álló kocsivissza (CR) sorvég",
      blank_separator: "csak szóközökből álló sor a sémák között, ahol üres sor lehetett a szándék",
      name_with_arrow_char: "- vagy > jelet tartalmazó sémanév, amelyre függőség nem hivatkozhat",
      double_arrow: "=> a -> helyett",
      multivalued_arrow: "többértékű függőség (->>), funkcionálisként olvasva",
    },
    oszlopok: "Oszlopok (attribútumok)",
    sorok: "Sorok (sémák)",
    fuggosegek: "Függőségek",
    sor: "sor",
    lepteto: "A chase lépésről lépésre",
    lepes: "Lépés",
    lepesbol: (n) => `/ ${n}`,
    elso: "első lépés", vissza: "vissza", elore: "előre", utolso: "utolsó lépés",
    kezdo: "A kezdő tábla: az r. sorban a<oszlop> megkülönböztetett jel áll, ahol a sor sémája tartalmazza az oszlop attribútumát, máshol b<sor>.<oszlop>.",
    egyezik: (sorok) => `${nevelo(sorok[0])} ${felsorol(sorok.map((s) => s + "."), "és")} sor megegyezik a függőség bal oldalán`,
    ujSorSzoveg: (l, fugg, egyezes, mondat) => `${l.pass}. menet, ${l.dependency}. függőség (${fugg}): ${egyezes}; ${mondat}`,
    lepesSzoveg: (l, fugg, egyezes, oszlop, sorok, regiek) =>
      `${l.pass}. menet, ${l.dependency}. függőség (${fugg}): ${egyezes}; ${nevelo(l.column)} ${l.column}. oszlopban (${oszlop}) ` +
      `${felsorol(regiek, "és")} helyére ${l.new} kerül ${nevelo(sorok[0])} ${felsorol(sorok.map((s) => s + "."), "és")} sorban.`,
    vegsoCim: "Végső tábla",
    nincsLepes: "Egyik függőség sem változtat semmit: a kezdő tábla a végső.",
    ellenCim: "Ellenpélda",
    vagott: (mb) => `A magyarázat ${mb} MB, több, mint amennyit ez az oldal meg tud jeleníteni: a fenti döntés teljes, a letöltések a teljes magyarázatot tartalmazzák.`,
    megorzes: "Függőségmegőrzés",
    normalformak: "Normálformák",
    kulcsa: "kulcsok",
    forma: "normálforma",
    sertes: "sértő függőség",
    eldontve: "eldöntve",
    sertesSzoveg: (fd, forma, miert) => `${fd}: nem ${forma}, mert ${miert}`,
    miertek: {
      part_of_key_not_prime: "a bal oldala egy kulcs része, a jobb oldala pedig nem elsődleges attribútum",
      not_superkey_not_prime: "a bal oldala nem szuperkulcs, a jobb oldala pedig nem elsődleges attribútum",
      not_superkey_prime: "a bal oldala nem szuperkulcs",
      not_superkey: "a bal oldala nem szuperkulcs",
    },
    rekord: "rekord",
    kulcsok: "A teljes reláció kulcsai",
    kulcsokTeljes: "Ez az összes kulcs.",
    kulcsokReszleges: "A keresés elérte a korlátját: ezek a megtalált kulcsok, lehet több is.",
    igenSzo: "igen", nemSzo: "nem",
    labjegyzet: "Minden ezen az oldalon, ezen a gépen fut: semmi sem megy el innen.",
    kodolasValaszt: "Beolvasás más kódolással:",
    kodolas: (k, vezerlo) => (k.startsWith("utf-16")
      ? "A fájl UTF-16 kódolású (a bájtsorrend-jele szerint), nem UTF-8: az oldal UTF-16-ként olvasta be, és a szövegét UTF-8-ként használja."
      : `A fájl nem UTF-8 kódolású: az oldal ${KODOLASOK.hu[k] || k} kódolásúként olvasta be, és a szövegét UTF-8-ként használja. Ha egy betű rosszul látszik, olvasd be más kódolással.`) +
      (vezerlo ? " Vezérlőkaraktereket is tartalmaz: lehet, hogy nem szövegfájl." : "") +
      " A parancssori eszközökhöz mentsd el UTF-8 kódolással.",
    peldaCsere: (nev) => `${nevelo(nev) ? nagy(nevelo(nev)) : "A(z)"} „${nev}” példa felülírta a saját bemenetedet.`,
    fajlCsere: (nev) => `${nevelo(nev) ? nagy(nevelo(nev)) : "A(z)"} „${nev}” fájl felülírta a saját bemenetedet.`,
    peldaVissza: "A saját bemenetem vissza",
    nemOlvasott: (miert) => `A magyarázat nem tudja beolvasni a bemenetet: ${miert}`,
    kihagyva: "semmi (kimarad)",
    olvasatOkok: { case: "kis- és nagybetűtől eltekintve egyező név", composed: "külön jelként írt ékezet, összevonva olvasva",
      carriage_return_line_ends: "magában álló kocsivissza (CR) zárja a sort",
      relation: "a felbontott reláció, nem séma",
      every_attribute: "minden attribútumot tartalmaz: a függőségektől függetlenül veszteségmentes" },
    elavult: "A bemenet megváltozott a döntés óta: ez a korábbi bemenetre vonatkozik. A mostani bemenet vizsgálatához nyomd meg a Magyarázat gombot.",
    olvasatElavult: "A legutóbbi futás bemenetére vonatkozik.",
    tervElavult: "A bemenet megváltozott a terv óta: a Tervezés gombbal készíthető újra.",
    jegyElavult: "A feladat vagy a megoldás megváltozott az értékelés óta: az Értékelés gombbal értékelhető újra.",
    valtozott: "A bemenet megváltozott: a Magyarázat gombbal vizsgálható.",
    olvasatCim: "Az írottól eltérően olvasott sorok",
    olvasatSor: "sor",
    olvasatIrva: "írva",
    olvasatOlvasva: "olvasva",
    jegyEredmeny: "A megoldás pontjai (nem a fenti bemenetről szóló döntés)",
    idez: (n) => `„${n}”`,
    hianyzik: (l) => `hiányzik: ${l}`,
    tobblet: (l) => `nincs a relációban: ${l}`,
    elveszik: (l) => `elvész a feladat ${felsorol(l.map((x) => `${x.sor}.` + (x.f ? ` (${x.f})` : "")), "és")} sorában álló függőség`,
    alatta: (sor, sema, forma, sertes) => `${nevelo(sor)} ${sor}. sor (${sema}) csak ${forma}-ben van` + (sertes ? ` (sértő függőség: ${sertes})` : ""),
    alatta4: (sor, sema, sertes) => `${nevelo(sor)} ${sor}. sor (${sema}) nincs 4NF-ben (sértő függőség: ${sertes})`,
    kritAttr: "A reláció minden attribútuma, és csak azok",
    kritVeszt: "Veszteségmentes",
    kritMeg: "Függőségőrző",
    kritNf: (f) => `Minden séma ${f}-ben`,
    jegyMiert: "Indoklás, az értékelő szavaival",
    ido: (mp) => `${mp} mp`,
    fazisVerdikt: "a döntéshez szükséges chase",
    fazisMagyarazat: "a magyarázat készítése",
    gorgess: "A táblázat szélesebb az oldalnál: görgesd oldalra.",
    elozo: "előző", kovetkezo: "következő", sorokSzo: "sorok", oszlopokSzo: "oszlopok",
    lapon: (mi, eleje, vege, db) => `${mi}: ${eleje}–${vege} / ${db}`,
    tobbi: (n) => `… és még ${n}; a letöltések mindet tartalmazzák.`,
    reszben: (egesz, resze) => `A fájl ${egesz}: a mező csak az első ${resze} részét mutatja, csak olvasásra; a futás, a link és a letöltések a teljes fájlt használják.`,
    egeszet: "Szerkesztés teljes egészében (ekkora fájlnál lassú)",
    linkTul: (mb) => `A bemenet (${mb} MB) tömörítve is túl nagy egy linkhez: az oldal címe csak a nyelvet tartalmazza. A fájlt magát oszd meg.`,
    jegyCim: "Megoldás értékelése",
    jegySugo: "A fenti reláció egy felbontása, soronként egy séma (A,B,C vagy R1(A, B, C)), úgy értékelve, ahogy a lossless-grade értékeli: a megnevezett attribútumok, veszteségmentesség, függőségmegőrzés, minden séma legalább a célformában, mindegyik egy pont, bármilyen alakú is a felbontás.",
    celCimke: "Cél",
    jegyez: "Értékelés",
    jegyFut: "Értékelés folyamatban…",
    jegyMemoria: "Az értékeléshez több memória kell, mint amennyit a böngésző ennek az oldalnak ad.",
    jegyNemOlvasott: (miert) => `Ehhez a feladathoz egy megoldás sem értékelhető: ${miert}`,
    jegyHibas: "Ennek a megoldásnak az értékelése hibával ért véget; az oldal tovább működik.",
    jegyPont: (p, max, cel) => `A megoldás pontszáma: ${p} / ${max}` + (cel ? ` (cél: ${cel}).` : "."),
    feladatCimke: "Részfeladat",
    feladatok: { decomposition: "Felbontás", keys: "Kulcsok", cover: "Minimális fedés",
      closure: "Halmaz lezártja", "normal-form": "Legmagasabb normálforma" },
    feladatSugo: {
      keys: "A fenti reláció összes kulcsa, soronként egy (A,B, {A, B} vagy K1(A, B)), bármilyen sorrendben, úgy értékelve, ahogy a lossless-grade értékeli: minden sor kulcs, minden kulcs szerepel, mindegyik egy pont.",
      cover: "A fenti függőségek egy minimális fedése, soronként egy függőség (A,B->C), úgy értékelve, ahogy a lossless-grade értékeli: ekvivalens velük, minden jobb oldal egyelemű (kanonikus fedésben minden bal oldal egyszer szerepel), nincs fölösleges attribútum, nincs redundáns függőség, mindegyik egy pont.",
      closure: "A „Lezárandó halmaz” mezőben megadott halmaz lezártja (ha a mező üres, a feladat closure: A,B sorában megadotté), egy vagy több sorban (A,B,C vagy {A}+ = {A, B, C}), úgy értékelve, ahogy a lossless-grade értékeli.",
      "normal-form": "A reláció legmagasabb normálformája (1NF, 2NF, 3NF vagy BCNF), és ha az nem BCNF, külön sorban egy függőség, amely a fölötte levő formát sérti (A->C), úgy értékelve, ahogy a lossless-grade értékeli: mindegyik egy pont.",
    },
    kanonikusCimke: "kanonikus (minden bal oldal egyszer)",
    mieCimke: "Lezárandó halmaz",
    jegyNincsHalmaz: "Add meg a lezárandó halmazt a „Lezárandó halmaz” mezőben, vagy írj a feladatba a függőségek után egy closure: A,B sort.",
    jegyPontFeladat: (p, max, feladat) => `A megoldás pontszáma: ${p} / ${max} (${feladat}).`,
    lezartNev: (x) => `lezárt: {${x}}+`,
    feladatLink: "Link ehhez a feladathoz a részfeladattal, megoldás nélkül",
    jegySorai: "A megoldás sorai, az értékelő sorszámaival",
    feladatVar: "A részfeladat lent, a „Megoldás értékelése” alatt van. A Magyarázat gomb az eszköz saját elemzését mutatja meg a feladatról, és ebben a részfeladat megoldása is benne lehet.",
    terv: "Tervezés",
    tervCim: "Tervezés",
    tervSugo: "A sémákban szereplő összes attribútumból álló reláció jó felbontásai: minimális fedés, 3NF szintézis és BCNF felbontás, mindegyiket az eszköz saját tesztjei bizonyítják. Egyetlen sémasor az egész relációt adja meg.",
    tervKeszul: "Tervezés folyamatban…",
    tervMemoria: "A tervezéshez több memória kell, mint amennyit a böngésző ennek az oldalnak ad.",
    tervTul: (mb) => `A tervezés szakaszai ${mb} MB-ot tesznek ki: ez túl sok ahhoz, hogy itt megjelenjenek. A javaslatok így is letölthetők.`,
    tervNemIrhato: "Az a javaslat, amelynek nevei nem állhatnak változatlanul egy bemeneti fájlban, nem tölthető le fájlként.",
    tervLetolt3nf: "A 3NF szintézis letöltése bemeneti fájlként",
    tervLink3nf: "A 3NF szintézis megnyitása ezen az oldalon",
    tervLetoltBcnf: "A BCNF felbontás letöltése bemeneti fájlként",
    tervLinkBcnf: "A BCNF felbontás megnyitása ezen az oldalon",
  },
};

// The Hungarian article "a" or "az" before a value as it is read aloud, as
// the tool's own sentences take it: "az" before a vowel, before 1, 5 and
// 1000 (egy, öt, ezer), and before a letter whose name begins with one (F is
// "ef", R "er"). Markup and quotes at the front are passed over; "" where the
// reading cannot be told, as for a name in another script.
function nevelo(ertek) {
  const s = String(ertek);
  let i = 0;
  while (i < s.length) {
    if (s[i] === "\\") {
      for (++i; i < s.length && /[A-Za-z]/.test(s[i]);) ++i;
    } else if (s[i] === "<" || s[i] === "&") {
      const vege = s.indexOf(s[i] === "<" ? ">" : ";", i);
      if (vege < 0) return "";
      i = vege + 1;
    } else if (" `'\"${(*_".includes(s[i])) {
      ++i;
    } else {
      break;
    }
  }
  const szam = /^[0-9]+/.exec(s.slice(i));
  if (szam) return szam[0][0] === "5" || (szam[0][0] === "1" && szam[0].length % 3 === 1) ? "az" : "a";
  const szo = /^[A-Za-z]+/.exec(s.slice(i));
  if (szo) {
    const w = szo[0];
    if ("aeiouAEIOU".includes(w[0])) return "az";
    const betunkent = w.length === 1 || !/[a-z]/.test(w);
    return betunkent && "FLMNRSXYflmnrsxy".includes(w[0]) ? "az" : "a";
  }
  const kod = s.codePointAt(i);
  if (kod === undefined) return "";
  if ("áéíóöőúüűÁÉÍÓÖŐÚÜŰ".includes(String.fromCodePoint(kod))) return "az";
  return kod >= 0xc0 && kod < 0x250 && kod !== 0xd7 && kod !== 0xf7 ? "a" : "";
}
const nagy = (s) => s[0].toUpperCase() + s.slice(1);

// One of the tool's sentences (M, from the worker) with {1}, {2}, ... filled in.
// A Hungarian "a(z)" before a value becomes the article the value takes.
const kitolt = (minta, ...ertekek) => (minta || "").replace(/(?:([aA])\(z\) )?\{(\d)\}/g, (jel, a, i) => {
  if (ertekek[i - 1] === undefined) return jel;
  const ertek = String(ertekek[i - 1]), az = a ? nevelo(ertek) : "";
  return (a ? (az ? a + az.slice(1) : a + "(z)") + " " : "") + ertek;
});

// "1, 2 and 3": a list of numbers in a sentence.
function felsorol(tagok, es) {
  if (tagok.length <= 1) return tagok.join("");
  return tagok.slice(0, -1).join(", ") + " " + es + " " + tagok[tagok.length - 1];
}

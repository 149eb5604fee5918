// The page: the input, the run in a worker, the verdict, the stepper and the
// downloads.

// The input box holds a file up to this many bytes: a larger one is shown in
// part, and read only, until the user asks to edit it in full, since a box of
// megabytes takes seconds for each key press. Of those bytes it holds only
// as far as FURCSA of them outside printable ASCII: the browser lays out a
// box of such characters (a binary file's, most often) many times slower
// than plain text, and a box of random bytes is no more readable whole.
const MUTATOTT = 32 * 1024;
const FURCSA = 2048;
const FORMAK = ["result", "json", "markdown", "latex", "text"];
// What every run makes: the verdict. The explanation the page draws from,
// the JSON, is made once it is shown; the other formats when they are
// asked for.
const MINDIG = ["result"];
// A tableau of at most this many cells has its explanation opened, and made,
// with its verdict: an exercise's has a few hundred. A larger one's is made
// when it is opened, since a class's files put together take the
// explanation a minute where the verdict takes a second.
const NYITOTT = 50000;
const KITERJESZTES = { result: ".result.txt", markdown: ".md", latex: ".tex", json: ".json", text: ".explain.txt" };

const $ = (id) => document.getElementById(id);
let nyelv = (navigator.language || "en").toLowerCase().startsWith("hu") ? "hu" : "en";
const T = () => SZOVEGEK[nyelv];

let munkas = null;     // the worker, kept between runs while none is stopped
let fut = false;       // a run is under way in it
let kimenetek = {};    // the run's outputs by format, as bytes
let magyarazat = null; // the explanation's JSON, parsed
let allapot = null;    // the stepper: the tableau shown and its step
let betoltott = null;  // an opened file: its bytes, kept until the box is edited
let nev = "input";     // the downloads' names start with it
let megtartott = 0;    // the step to show when the explanation comes
let M = {};            // the tool's own sentences in the language, from the worker
// In a Hungarian explanation, each column's place in the alphabet, in which
// the tool's text lists a set's names; null otherwise.
let abc = null;
// The last run: its number, input bytes and language, for the formats asked
// for later; `kell`, its explanation is shown; `kert`, it has been asked of
// the worker; `hianyzik`, the outputs memory ran out for.
let futott = null;
let rajzolva = Promise.resolve(); // the drawing under way
let dobozolva = Promise.resolve(); // an opened file's way into the box
let fajlKodolas = null; // an opened file not in UTF-8: {kodolas, vezerlo}, as szovegKent read it
let peldaBol = false;  // the box holds an example as it was chosen
// The user's own inputs that an example or an opened file replaced, the
// last on top, each brought back by the note's button: nothing typed is
// ever lost to a choice in a list.
const sajatBemenetek = [];

const motorUrl = URL.createObjectURL(new Blob([$("motor").textContent], { type: "text/javascript" }));

// The input as a Blob: the opened file itself until the box is edited (a
// file need not be UTF-8), otherwise the text as UTF-8. A Blob, so that the
// workers read a large file and the page's thread never copies it.
function bemenet() {
  return betoltott ? betoltott.blob : new Blob([$("input").value]);
}

// A size as a person reads it: KB below a megabyte, MB above.
const meret = (bajt) => (bajt < 1048576 ? `${Math.round(bajt / 1024)} KB` : `${(bajt / 1048576).toFixed(1)} MB`);

// How many of a file's first bytes the box shows: all of them, or whole
// lines up to MUTATOTT bytes and FURCSA bytes outside printable ASCII.
function dobozba(eleje, egesz) {
  let hatar = Math.min(eleje.length, MUTATOTT);
  let furcsa = 0;
  for (let i = 0; i < hatar; ++i) {
    const b = eleje[i];
    if ((b < 0x20 && b !== 9 && b !== 10 && b !== 13) || b > 0x7e) {
      if (++furcsa > FURCSA) hatar = i;
    }
  }
  if (hatar === egesz) return hatar;
  return eleje.lastIndexOf(10, hatar - 1) + 1 || hatar;
}

// A file's bytes as text: UTF-8 where they are valid UTF-8 (the bytes kept
// as they are), UTF-16 by its byte order mark, otherwise the single-byte
// code page `egybajtos` (Windows-1250, a Hungarian Windows default, unless
// the user picks another). A file that is not UTF-8 is run, linked and
// downloaded as the UTF-8 of its text: read as its raw bytes, its accented
// letters would all show as one replacement character, and editing the
// box would merge names that differ only in them. `kodolas`: null for
// UTF-8, otherwise the encoding assumed; `vezerlo`: it holds control
// characters, as a file that is not text does.
async function szovegKent(blob, egybajtos) {
  const bajtok = new Uint8Array(await blob.arrayBuffer());
  if (utf8e(bajtok) !== null) return { blob, kodolas: null };
  const bom = bajtok[0] === 0xff && bajtok[1] === 0xfe ? "utf-16le" : bajtok[0] === 0xfe && bajtok[1] === 0xff ? "utf-16be" : null;
  const kodolas = bom || egybajtos || "windows-1250";
  // A UTF-8 byte order mark before bytes that are not UTF-8 is dropped: as
  // Windows-1250 it would read as three letters.
  const utf8Bom = bajtok[0] === 0xef && bajtok[1] === 0xbb && bajtok[2] === 0xbf;
  const szoveg = new TextDecoder(kodolas).decode(!bom && utf8Bom ? bajtok.subarray(3) : bajtok);
  return { blob: new Blob([szoveg]), kodolas, vezerlo: /[\x00-\x08\x0b\x0c\x0e-\x1f\x7f]/.test(szoveg) };
}

// Says which encoding a file that is not UTF-8 was read as, and lets the
// user read it as another single-byte one.
function kodolasKiir() {
  const k = fajlKodolas && fajlKodolas.kodolas;
  $("encoding-note").hidden = !k;
  if (!k) return;
  $("encoding-note-text").textContent = T().kodolas(k, fajlKodolas.vezerlo);
  $("encoding-choice").hidden = k.startsWith("utf-16") || !betoltott;
  $("encoding").value = k.startsWith("utf-16") ? "windows-1250" : k;
}

// Puts an input in the box: a file (a Blob), or a text (`blob` null). Of a
// large file the box shows the lines of its first bytes (dobozba), once
// the page has met their characters (betukElore). `egybajtos`: the code
// page a file that is not UTF-8 is read in.
async function bemenetBe(blob, fajlnev, szoveg, egybajtos) {
  const doboz = $("input");
  $("example").value = "";
  nev = fajlnev;
  if (!blob) {
    doboz.readOnly = false;
    $("input-note").hidden = true;
    doboz.value = szoveg;
    betoltott = null;
    fajlKodolas = null;
    kodolasKiir();
    return;
  }
  const sajat = { blob, eredeti: blob };
  sajat.atirva = szovegKent(blob, egybajtos).then((k) => Object.assign(sajat, k));
  betoltott = sajat;
  await sajat.atirva;
  if (betoltott !== sajat) return;
  fajlKodolas = sajat.kodolas ? { kodolas: sajat.kodolas, vezerlo: sajat.vezerlo } : null;
  kodolasKiir();
  blob = sajat.blob;
  const eleje = new Uint8Array(await blob.slice(0, MUTATOTT + 1).arrayBuffer());
  const vege = dobozba(eleje, blob.size);
  const resze = vege < blob.size;
  const mutatott = new TextDecoder("utf-8", { ignoreBOM: true }).decode(eleje.subarray(0, vege));
  await betukElore([mutatott]);
  if (betoltott !== sajat) return;
  doboz.readOnly = resze;
  $("input-note").hidden = !resze;
  if (resze) $("input-note-text").textContent = T().reszben(meret(blob.size), meret(vege));
  doboz.value = mutatott;
}

// The whole of a large file into the box, for editing, when the user asks.
async function egeszBe() {
  const doboz = $("input");
  const szoveg = new TextDecoder("utf-8", { ignoreBOM: true }).decode(await betoltott.blob.arrayBuffer());
  await betukElore([szoveg]);
  doboz.value = szoveg;
  doboz.readOnly = false;
  $("input-note").hidden = true;
}

function szovegekKiir() {
  document.documentElement.lang = nyelv;
  $("lang").value = nyelv;
  const t = T();
  const ki = { cim: "cim", "nyelv-cimke": "nyelv", "bemenet-cim": "bemenetCim", "bemenet-sugo": "bemenetSugo",
    "pelda-cimke": "pelda", "megnyit-szoveg": "megnyit", explain: "explain", stop: "stop",
    "eredmeny-cim": "eredmenyCim", "letoltes-cimke": "letoltes", "download-result": "eredmenyfajl",
    "download-text": "szoveg", "lepteto-cim": "lepteto", "lepes-cimke": "lepes", "vegso-cim": "vegsoCim",
    "ellen-cim": "ellenCim", labjegyzet: "labjegyzet", "edit-full": "egeszet", "design-open": "terv",
    "terv-cim": "tervCim", "terv-sugo": "tervSugo", "design-download-3nf": "tervLetolt3nf",
    "design-link-3nf": "tervLink3nf", "design-download-bcnf": "tervLetoltBcnf", "design-link-bcnf": "tervLinkBcnf",
    "jegy-cim": "jegyCim", "cel-cimke": "celCimke", "grade-button": "jegyez",
    "encoding-label": "kodolasValaszt", "example-undo": "peldaVissza", "olvasat-cim": "olvasatCim",
    "magyarazat-cim": "magyarazatCim" };
  for (const [id, kulcs] of Object.entries(ki)) $(id).textContent = t[kulcs];
  document.title = `lossless: ${t.cim}`;
  for (const [id, kulcs] of [["step-first", "elso"], ["step-back", "vissza"], ["step-forward", "elore"], ["step-last", "utolso"]])
    $(id).setAttribute("aria-label", t[kulcs]);
  $("example").options[0].textContent = t.sajat;
  for (const o of [...$("example").options].slice(1)) {
    const fajl = o.value.replace(/\.txt$/, "");
    o.textContent = t.peldak[fajl] || fajl;
  }
  for (const f of FORMAK) $(`download-${f}`).setAttribute("aria-label", t.letoltesNevek[f]);
  for (const [k, n] of Object.entries(KODOLAS_LISTA[nyelv])) $("encoding").querySelector(`option[value="${k}"]`).textContent = n;
  feladatKiir();
}

// A result no longer true of the input (or of the answer) stays in sight,
// dimmed, under a note that says so, until it is made again: `resz` the
// result, `jel` its note.
function elavultJelol(resz, jel, szoveg) {
  if (resz.hidden) return;
  resz.classList.add("regi");
  jel.textContent = szoveg;
  jel.hidden = false;
}

function frissJelol(resz, jel) {
  resz.classList.remove("regi");
  jel.hidden = true;
}

// The input changed: everything made from it says it is out of date, and
// a run under way, of the input as it was, is stopped.
function bemenetValtozott() {
  const t = T();
  if (fut) {
    leall();
    magyarazatElmaradt();
    allapotKiir(t.valtozott, "stopped");
  }
  elavultJelol($("eredmeny"), $("eredmeny-elavult"), t.elavult);
  elavultJelol($("olvasat"), $("olvasat-elavult"), t.olvasatElavult);
  elavultJelol($("design"), $("terv-elavult"), t.tervElavult);
  elavultJelol($("grade"), $("grade-stale"), t.jegyElavult);
  if (!fut && $("eredmeny").classList.contains("regi")) $("status").textContent = t.valtozott;
}

// The run's state is also in the body's data-run, for scripts and styles:
// running, done, stopped or failed.
function allapotKiir(szoveg, futas) {
  $("status").textContent = szoveg;
  document.body.dataset.run = futas;
}

// How far the run is, said each second: the time it has taken, what it
// is making (the verdict first, then the explanation) and the chase's own
// count where the tool has told one. The count alone stood still through a
// long pass; the time always moves.
let haladas = null; // {kezdet, ora, hol, menet}: the run's progress, while it runs

function haladasKiir() {
  const h = haladas;
  const t = T();
  const mp = Math.floor((performance.now() - h.kezdet) / 1000);
  const hol = h.hol === "verdikt" ? t.fazisVerdikt : t.fazisMagyarazat;
  const szoveg = `${t.fut} ${t.ido(mp)}: ${hol}${h.menet ? `, ${t.halad(h.menet[0], h.menet[1])}` : ""}.`;
  allapotKiir(szoveg, "running");
  // Said where the explanation will be too, which may be far below the button.
  $("magyarazat-allapot").textContent = szoveg;
  $("magyarazat-allapot").hidden = h.hol === "verdikt";
}

function haladasIndul(hol = "verdikt") {
  haladasAll();
  haladas = { kezdet: performance.now(), hol, menet: null };
  haladas.ora = setInterval(haladasKiir, 1000);
}

function haladasAll() {
  if (haladas) clearInterval(haladas.ora);
  haladas = null;
  $("magyarazat-allapot").hidden = true;
}

// Stops the run under way; a worker mid-run cannot be told to stop, so it
// is ended, and the next run starts another.
function leall() {
  if (fut && munkas) {
    munkas.terminate();
    munkas = null;
  }
  fut = false;
  haladasAll();
  $("stop").disabled = true;
}

// Runs the tool on the input; `lepes`, when given, is the step to show;
// `nyit`, the explanation is made whatever the tableau's size.
function magyaraz(lepes, nyit = false) {
  leall();
  megtartott = lepes || 0;
  kimenetek = {};
  magyarazat = null;
  for (const f of FORMAK) $(`download-${f}`).disabled = true;
  $("eredmeny").hidden = true;
  frissJelol($("eredmeny"), $("eredmeny-elavult"));
  frissJelol($("olvasat"), $("olvasat-elavult"));
  $("stop").disabled = false;
  allapotKiir(T().fut, "running");
  haladasIndul();
  $("olvasat").hidden = true;
  $("bemenet-doboz").classList.remove("ketto");
  if (!munkas) munkas = ujMunkas();
  fut = true;
  futott = { szam: (futott ? futott.szam : 0) + 1, blob: bemenet(), nyelv, kell: nyit, kert: false, hianyzik: [] };
  munkas.postMessage({ bemenet: futott.blob, formak: MINDIG, nyelv });
  tervKeszit();
}

// The explanation opened: made now, from the verdict's input, in the
// worker that made the verdict. Opened over a verdict the input has
// changed since, it runs the input as it is.
function magyarazatNyit() {
  if (!$("magyarazat-resz").open || !futott || futott.kell) return;
  if ($("eredmeny").classList.contains("regi")) {
    magyaraz(0, true);
    return;
  }
  futott.kell = true;
  $("magyarazat-nagy").textContent = "";
  // A verdict still being made asks for it once it is there.
  if (fut || !kimenetek.result) return;
  fut = true;
  $("stop").disabled = false;
  haladasIndul("magyarazat");
  allapotKiir(T().fut, "running");
  magyarazatKer(munkas || (munkas = ujMunkas()));
}

// An explanation stopped before it was there: its section closes, and
// opening it asks for it again.
function magyarazatElmaradt() {
  if (!futott || magyarazat || !kimenetek.result) return;
  futott.kell = futott.kert = false;
  $("magyarazat-resz").open = false;
}

function magyarazatKer(w) {
  futott.kert = true;
  w.postMessage({ bemenet: futott.blob, formak: ["json"], nyelv: futott.nyelv });
}

// A worker for the runs, which posts each output as it is made; what a
// worker ended since still posts is not read.
function ujMunkas() {
  const w = new Worker(motorUrl);
  w.onmessage = (e) => {
    if (w !== munkas) return;
    const d = e.data;
    const hianyzik = futott.hianyzik;
    if (d.mondatok) {
      M = d.mondatok;
    } else if (d.halad) {
      if (haladas) {
        haladas.menet = d.halad;
        haladasKiir();
      }
    } else if (d.kesz) {
      // The verdict is there: the explanation next, where it is shown.
      if (futott.kell && !futott.kert && kimenetek.result) {
        magyarazatKer(w);
        return;
      }
      fut = false;
      leall();
      // No explanation came to say otherwise: lossless's verdict stands.
      if (tobbesVar !== null && !magyarazat) verdiktRajzol(tobbesVar);
      tobbesVar = null;
      const nevek = hianyzik.map((f) => $(`download-${f}`).textContent).join(", ");
      for (const f of FORMAK) if (!MINDIG.includes(f) && !kimenetek[f]) $(`download-${f}`).disabled = !kimenetek.result || hianyzik.includes(f);
      // Done once the page shows all of it, the box too.
      const szam = futott.szam;
      Promise.all([rajzolva, dobozolva]).then(() => {
        if (futott.szam !== szam || fut) return;
        if (hianyzik.length === 0) allapotKiir(T().kesz, "done");
        else if (!kimenetek.result) allapotKiir(T().memoriaVerdikt, "failed");
        else allapotKiir(hianyzik.includes("json") ? T().memoriaMagyarazat : T().memoria(nevek), "done");
      });
    } else if (d.hiba !== undefined) {
      leall();
      allapotKiir(T().hiba + d.hiba, "failed");
    } else if (d.statusz === 4) {
      hianyzik.push(d.forma);
      if (d.forma === "json") vagas(T().nincsMemoria);
    } else if (d.statusz === 2) {
      // A line the explanation cannot read: its sentence says which and
      // how to write it. The verdict above is lossless's own reading.
      kimenetek[d.forma] = null;
      vagas(T().nemOlvasott(new TextDecoder().decode(new Uint8Array(d.bajtok))), true);
    } else {
      if (d.forma === "json") abc = d.abc || null;
      kimenet(d.forma, new Uint8Array(d.bajtok), d.magyarazat, d.betuk, d.cellak, d.tobbes);
    }
  };
  w.onerror = (e) => {
    if (w !== munkas) return;
    leall();
    allapotKiir(T().hiba + (e.message || ""), "failed");
  };
  return w;
}

// lossless's verdict, held back while the explanation, which reads
// multivalued dependencies that lossless does not, may give another.
let tobbesVar = null;

// The result file comes first, and with it the verdict, unless `tobbes`, the
// input may have multivalued dependencies; the explanation shows the rest,
// when it is there and the page can hold it. `betuk`: the characters of its
// texts outside printable ASCII; `cellak`, the result's tableau's.
function kimenet(forma, bajtok, olvasott, betuk, cellak, tobbes) {
  kimenetek[forma] = bajtok;
  $(`download-${forma}`).disabled = false;
  if (forma === "result") {
    // With multivalued dependencies the verdict is the explanation's: it is
    // made whatever the size.
    if (cellak <= NYITOTT || tobbes) futott.kell = true;
    if (haladas && futott.kell) haladas.hol = "magyarazat";
    // The verdict is the file's last line; the rest is the input again.
    const verdikt = eredmenyVerdikt(bajtok);
    tobbesVar = tobbes ? verdikt : null;
    if (tobbes) urit($("verdict"));
    else verdiktRajzol(verdikt);
    $("cut").hidden = true;
    reszekRejt();
    $("magyarazat-nagy").textContent = futott.kell ? "" : T().magyarazatNagy(cellak);
    $("magyarazat-resz").open = futott.kell;
    $("eredmeny").hidden = false;
  } else if (forma === "json") {
    if (!olvasott) {
      vagas(T().vagott((bajtok.length / 1048576).toFixed(1)));
    } else {
      magyarazat = olvasott;
      allapot = { tabla: (olvasott.initial || []).map((s) => s.slice()), lepes: 0 };
      rajzolva = eredmenyRajzol(megtartott, betuk);
    }
  }
}

// Hides the parts of the page that the explanation fills; its drawing
// shows each again as it draws it.
function reszekRejt() {
  for (const id of ["summary", "adatok", "lepteto", "vegso-resz", "tanu", "tobbes-note", "warnings", "quality", "counterexample"])
    $(id).hidden = true;
}

// The verdict stands alone, with a note on why; `hibas`, a note of a fault
// in the input.
function vagas(miert, hibas = false) {
  $("cut").textContent = miert;
  $("cut").className = hibas ? "elavult" : "";
  $("cut").hidden = false;
  reszekRejt();
}

const eredmenyVerdikt = (bajtok) => new TextDecoder().decode(bajtok.subarray(bajtok.lastIndexOf(10) + 1));

// The verdict, or, where the bound on added rows stopped the chase first
// (`verdikt` null), the tool's sentence that it decides nothing.
function verdiktRajzol(verdikt, m) {
  if (verdikt === null) {
    urit($("verdict")).append(kitolt(M.korlatVerdikt, m.summary.rows_added));
    return;
  }
  urit($("verdict")).append(el("strong", {}, verdikt), " (",
    verdikt === "vesztesegmentes" ? T().igen : T().nem, ")");
}

// Draws the explanation, at step `lepes`, a portion at a time, once the
// page has met `betuk`, its texts' characters; another run stops it.
async function eredmenyRajzol(lepes, betuk) {
  const m = magyarazat;
  const ervenyes = () => magyarazat === m;
  await betukElore(betuk);
  if (ervenyes()) await adagonkent(eredmenyReszek(m, lepes), ervenyes);
}

// Each part is shown as it is drawn, none with what an earlier run left in it.
function* eredmenyReszek(m, lepes) {
  verdiktRajzol(m.verdict, m);
  // With multivalued dependencies the verdict is the explanation's: the
  // result file is lossless's, of the functional ones alone.
  const tobbes = (m.dependencies || []).some((d) => d.kind === "mvd");
  $("tobbes-note").textContent = tobbes && kimenetek.result ? T().tobbesEredmeny(eredmenyVerdikt(kimenetek.result)) : "";
  $("tobbes-note").hidden = !$("tobbes-note").textContent;
  tobbesVar = null;
  const tanu = $("tanu");
  const w = m.witness;
  // A row added has no scheme: the witness is said with the rows it came from.
  const uj = w && w.scheme === null ? (m.steps || []).find((s) => s.kind === "add" && s.row === w.row) : null;
  tanu.textContent = !w ? "" : uj ? kitolt(M.tanuUj, w.row, uj.dependency, uj.first, uj.second, w.pass, w.dependency)
    : T().tanu(w, semaNev(m, w.row), w.dependency, fuggosegSor(m, w.dependency));
  tanu.hidden = !w;
  // One count of steps everywhere: the stepper's, an equation each.
  $("summary").textContent = m.summary ? T().osszegzes({ ...m.summary, steps: Array.isArray(m.steps) ? m.steps.length : m.summary.steps }) : "";
  $("summary").hidden = false;
  $("eredmeny").hidden = false;
  $("warnings").hidden = false;
  olvasatRajzol(m);
  yield* figyelmeztetesekRajzol($("warnings"), m);
  adatokRajzol($("adatok"), m);
  $("adatok").hidden = false;
  yield;
  lepesre(lepes);
  $("lepteto").hidden = false;
  yield;
  tablaRajzol($("final"), fejlecNevek(m), m.final || []);
  $("vegso-resz").hidden = false;
  yield;
  yield* ellenpeldaRajzol($("ellenpelda"), m);
  $("quality").hidden = false;
  yield* minosegRajzol($("quality"), m);
}

// The stepper moves the shown tableau a step at a time, forward by the
// step's new symbols and back by its old ones; a row a multivalued
// dependency added comes after the others, and goes again.
function lepesre(cel) {
  const lepesek = magyarazat.steps || [];
  cel = Math.max(0, Math.min(lepesek.length, Math.trunc(cel) || 0));
  while (allapot.lepes < cel) {
    const l = lepesek[allapot.lepes];
    if (l.kind === "add") allapot.tabla.push(l.symbols.slice());
    else for (const c of lepesCellai(l)) allapot.tabla[c.sor - 1][c.oszlop - 1] = c.uj;
    ++allapot.lepes;
  }
  while (allapot.lepes > cel) {
    --allapot.lepes;
    const l = lepesek[allapot.lepes];
    if (l.kind === "add") allapot.tabla.pop();
    else for (const c of lepesCellai(l)) allapot.tabla[c.sor - 1][c.oszlop - 1] = c.regi;
  }
  lepesRajzol();
}

function lepesRajzol() {
  const m = magyarazat;
  const lepesek = m.steps || [];
  const i = allapot.lepes;
  $("step-number").max = String(lepesek.length);
  $("step-number").value = String(i);
  $("step-count").textContent = T().lepesbol(lepesek.length);
  // Marked, not disabled: a disabled button would drop the focus to the page
  // when the stepper reaches an end; a click there changes nothing anyway.
  for (const [id, veg] of [["step-first", i === 0], ["step-back", i === 0],
    ["step-forward", i === lepesek.length], ["step-last", i === lepesek.length]])
    $(id).setAttribute("aria-disabled", String(veg));
  const valt = new Set();
  let kiemelt = null;
  let mutat = null;
  if (i === 0) {
    $("step-text").textContent = lepesek.length === 0 ? `${T().kezdo} ${T().nincsLepes}` : T().kezdo;
  } else if (lepesek[i - 1].kind === "add") {
    // A row added: every cell of it new, the rows that agree on the left
    // side marked, and what it takes from each of its two rows told.
    const l = lepesek[i - 1];
    for (let c = 1; c <= l.symbols.length; ++c) valt.add(`${l.row},${c}`);
    const sorok = lepesSorai(l);
    kiemelt = new Set(sorok);
    mutat = { sor: l.row, oszlop: 1 };
    const nevek = oszlopNevek(m);
    const halmaz = (n) => `{${n.join(", ")}}`;
    const masodikbol = nevek.filter((_, c) => !l.from_first.includes(c + 1));
    $("step-text").textContent = T().ujSorSzoveg(l, fuggosegSor(m, l.dependency), T().egyezik(sorok),
      kitolt(M.ujSor, l.row, halmaz(l.from_first.map((c) => nevek[c - 1])), l.first, halmaz(masodikbol), l.second, l.symbols.join(", ")));
  } else {
    const l = lepesek[i - 1];
    const cellak = lepesCellai(l);
    for (const c of cellak) valt.add(`${c.sor},${c.oszlop}`);
    const sorok = lepesSorai(l);
    kiemelt = new Set(sorok);
    $("step-text").textContent = T().lepesSzoveg(l, fuggosegSor(m, l.dependency), T().egyezik(sorok),
      oszlopNevek(m)[l.column - 1], cellak.map((c) => c.sor).sort((a, b) => a - b), [...new Set(cellak.map((c) => c.regi))]);
  }
  const elso = i > 0 && !mutat ? lepesCellai(lepesek[i - 1])[0] : null;
  tablaRajzol($("tableau"), fejlecNevek(m), allapot.tabla,
    { valt, kiemelt, mutat: mutat || (elso ? { sor: elso.sor, oszlop: elso.oszlop } : null) });
}

// A format not made yet is made now, in a worker of its own, from the last
// run's bytes; the page goes on meanwhile.
function letolt(forma) {
  if (kimenetek[forma]) {
    ment(forma);
    return;
  }
  if (!futott || $(`download-${forma}`).getAttribute("aria-busy") === "true") return;
  const { szam, blob, nyelv: ny } = futott;
  const gomb = $(`download-${forma}`);
  const t = T();
  gomb.setAttribute("aria-busy", "true");
  allapotKiir(t.keszul(gomb.textContent), "preparing");
  const w = new Worker(motorUrl);
  // Once: a message the worker posted before it was ended may still come,
  // and would say "done" over a run begun since.
  let vegzett = false;
  const vege = (szoveg, futas) => {
    if (vegzett) return;
    vegzett = true;
    w.terminate();
    gomb.removeAttribute("aria-busy");
    if (futott.szam === szam && !fut) allapotKiir(szoveg, futas);
  };
  w.onmessage = (e) => {
    if (vegzett) return;
    const d = e.data;
    if (d.hiba !== undefined) {
      vege(t.hiba + d.hiba, "done");
    } else if (d.forma === forma && d.statusz === 4) {
      vege(t.memoria(gomb.textContent), "done");
    } else if (d.forma === forma && d.statusz === 2) {
      vege(t.nemOlvasott(new TextDecoder().decode(new Uint8Array(d.bajtok))), "done");
    } else if (d.forma === forma && futott.szam === szam) {
      kimenetek[forma] = new Uint8Array(d.bajtok);
      vege(t.kesz, "done");
      ment(forma);
    } else if (d.kesz) {
      vege(t.kesz, "done");
    }
  };
  w.postMessage({ bemenet: blob, formak: [forma], nyelv: ny });
}

function ment(forma) {
  const bajtok = kimenetek[forma];
  const url = URL.createObjectURL(new Blob([bajtok], { type: "application/octet-stream" }));
  const a = el("a", { href: url, download: nev + KITERJESZTES[forma] });
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

// Keeps the box's input, when it is the user's own (typed, opened or from
// a link, not an example as chosen), before `mivel` replaces it: {pelda}
// an example's file or {fajl} a file's name.
function sajatMent(mivel) {
  const doboz = $("input");
  if (peldaBol || (!betoltott && doboz.value === "")) return;
  sajatBemenetek.push({ szoveg: doboz.value, betoltott, nev, csakOlvas: doboz.readOnly, fajlKodolas,
    jegyzet: $("input-note").hidden ? null : $("input-note-text").textContent, mivel });
}

function peldaValaszt() {
  const fajl = $("example").value;
  if (!fajl) return;
  sajatMent({ pelda: fajl });
  bemenetBe(null, fajl.replace(/\.txt$/, ""), PELDAK[fajl]);
  $("example").value = fajl;
  peldaBol = true;
  jegyElavult();
  peldaJegyzet();
  linkFrissit();
}

function peldaJegyzet() {
  const s = sajatBemenetek[sajatBemenetek.length - 1];
  $("example-note").hidden = !s;
  if (!s) return;
  const t = T();
  const p = s.mivel.pelda;
  $("example-note-text").textContent = p ? t.peldaCsere(t.peldak[p.replace(/\.txt$/, "")] || p.replace(/\.txt$/, ""))
    : t.fajlCsere(s.mivel.fajl);
}

// The user's last input put aside back in the box, and run again.
function sajatVissza() {
  const s = sajatBemenetek.pop();
  if (!s) return;
  peldaBol = false;
  jegyElavult();
  const doboz = $("input");
  $("example").value = "";
  nev = s.nev;
  betoltott = s.betoltott;
  fajlKodolas = s.fajlKodolas;
  doboz.value = s.szoveg;
  doboz.readOnly = s.csakOlvas;
  $("input-note").hidden = s.jegyzet === null;
  if (s.jegyzet !== null) $("input-note-text").textContent = s.jegyzet;
  kodolasKiir();
  peldaJegyzet();
  linkFrissit();
  magyaraz();
}

// The run starts while the box is filled, once the file is read as text;
// `egybajtos`, given when the same file is read again in another code page.
function fajlBetolt(fajl, fajlnev, egybajtos) {
  if (!egybajtos) sajatMent({ fajl: fajl.name || fajlnev });
  peldaBol = false;
  jegyElavult();
  // Running from now: the run itself starts once the file is read.
  allapotKiir(T().fut, "running");
  peldaJegyzet();
  dobozolva = bemenetBe(fajl, fajlnev, undefined, egybajtos);
  const sajat = betoltott;
  sajat.atirva.then(() => {
    if (betoltott !== sajat) return;
    linkFrissit();
    magyaraz();
  });
}

const fajlNeve = (fajl) => fajl.name.replace(/\.[^.]*$/, "") || "input";

async function indul() {
  const valaszto = $("example");
  valaszto.append(el("option", { value: "" }, ""));
  for (const fajl of Object.keys(PELDAK)) valaszto.append(el("option", { value: fajl }, fajl.replace(/\.txt$/, "")));
  const linkbol = await linkOlvas();
  if (!linkbol) {
    valaszto.value = "road.txt";
    peldaValaszt();
  }
  peldaBol = !linkbol;
  szovegekKiir();
  if (linkbol) feladatLinkFrissit();

  valaszto.addEventListener("change", () => { peldaValaszt(); if (valaszto.value) magyaraz(); });
  // The explanation's own words are in the language too: it is made again,
  // at the same step.
  $("lang").addEventListener("change", () => {
    nyelv = $("lang").value;
    szovegekKiir();
    linkFrissit();
    peldaJegyzet();
    kodolasKiir();
    if (kimenetek.result) magyaraz(magyarazat ? allapot.lepes : 0, $("magyarazat-resz").open);
    if (jegyKert) jegyKer();
  });
  // The link follows the typing once it pauses: rewriting a long link costs
  // the browser more than a key press.
  let kesleltetes = 0;
  $("input").addEventListener("input", () => {
    if (valaszto.value) nev = "input";
    valaszto.value = "";
    peldaBol = false;
    // The text is the box's now, as UTF-8; the file it came from is not
    // read again.
    betoltott = null;
    kodolasKiir();
    bemenetValtozott();
    clearTimeout(kesleltetes);
    kesleltetes = setTimeout(linkFrissit, 300);
  });
  $("explain").addEventListener("click", () => magyaraz());
  $("magyarazat-resz").addEventListener("toggle", magyarazatNyit);
  $("stop").addEventListener("click", () => { leall(); magyarazatElmaradt(); allapotKiir(T().leallitva, "stopped"); });
  $("file").addEventListener("change", () => { if ($("file").files[0]) fajlBetolt($("file").files[0], fajlNeve($("file").files[0])); });
  $("encoding").addEventListener("change", () => { if (betoltott) fajlBetolt(betoltott.eredeti, nev, $("encoding").value); });
  $("input").addEventListener("dragover", (e) => e.preventDefault());
  $("input").addEventListener("drop", (e) => {
    if (!e.dataTransfer.files[0]) return;
    e.preventDefault();
    fajlBetolt(e.dataTransfer.files[0], fajlNeve(e.dataTransfer.files[0]));
  });
  for (const f of FORMAK) $(`download-${f}`).addEventListener("click", () => letolt(f));
  $("step-first").addEventListener("click", () => lepesre(0));
  $("step-back").addEventListener("click", () => lepesre(allapot.lepes - 1));
  $("step-forward").addEventListener("click", () => lepesre(allapot.lepes + 1));
  $("step-last").addEventListener("click", () => lepesre(Infinity));
  $("step-number").addEventListener("change", () => lepesre(Number($("step-number").value)));
  document.addEventListener("keydown", (e) => {
    if (!magyarazat || e.altKey || e.ctrlKey || e.metaKey) return;
    const hol = e.target.tagName;
    if (hol === "TEXTAREA" || hol === "INPUT" || hol === "SELECT") return;
    const cel = { ArrowLeft: allapot.lepes - 1, ArrowRight: allapot.lepes + 1, Home: 0, End: Infinity }[e.key];
    if (cel === undefined) return;
    e.preventDefault();
    lepesre(cel);
  });
  window.addEventListener("hashchange", async () => {
    const elotte = [$("input").value, JSON.stringify(kerdes())];
    if (await linkOlvas()) {
      peldaBol = false;
      // A link to a task waits for its answer: what is shown of another
      // exercise or task says it is out of date.
      if (!feladatLinkbol) magyaraz();
      else if ($("input").value !== elotte[0]) bemenetValtozott();
      else if (JSON.stringify(kerdes()) !== elotte[1]) jegyElavult();
      feladatLinkFrissit();
      if ($("answer").value && !feladatLinkbol) jegyKer();
    }
    szovegekKiir();
  });
  $("edit-full").addEventListener("click", egeszBe);
  $("example-undo").addEventListener("click", sajatVissza);
  tervIndul();
  jegyIndul();
  for (const g of document.querySelectorAll(".gorgeto")) szelesek.observe(g);
  if (!feladatLinkbol) magyaraz();
  if ($("answer").value) jegyKer();
}

indul();

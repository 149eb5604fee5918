// The page: the input, the run in a worker, the verdict, the stepper and the
// downloads.

// Past this size the explanation is not shown, only offered whole for download.
const KORLAT = 32 * 1024 * 1024;
// The input box holds a file up to this many bytes: a larger one is shown in
// part, and read only, until the user asks to edit it in full, since a box of
// megabytes takes seconds for each key press.
const MUTATOTT = 64 * 1024;
const FORMAK = ["result", "json", "markdown", "latex", "text"];
const KITERJESZTES = { result: ".result.txt", markdown: ".md", latex: ".tex", json: ".json", text: ".explain.txt" };

const $ = (id) => document.getElementById(id);
let nyelv = (navigator.language || "en").toLowerCase().startsWith("hu") ? "hu" : "en";
const T = () => SZOVEGEK[nyelv];

let munkas = null;     // the worker, kept between runs while none is stopped
let fut = false;       // a run is under way in it
let kimenetek = {};    // the run's outputs by format, as bytes
let magyarazat = null; // the explanation's JSON, parsed
let allapot = null;    // the stepper: the tableau shown and its step
let betoltott = null;  // an opened file: its bytes and its text, kept while the text is unchanged
let nev = "input";     // the downloads' names start with it
let megtartott = 0;    // the step to show when the explanation comes
let M = {};            // the tool's own sentences in the language, from the worker

const motorUrl = URL.createObjectURL(new Blob([$("motor").textContent], { type: "text/javascript" }));

// The input's bytes: those of the opened file while its text stands as it
// was opened (a file need not be UTF-8), otherwise the text as UTF-8.
function bemenetBajtok() {
  const szoveg = $("input").value;
  if (betoltott && betoltott.szoveg === szoveg) return betoltott.bajtok.slice();
  return new TextEncoder().encode(szoveg);
}

// Puts an input in the box: a file's bytes, or a text (`bajtok` null). Of a
// large file the box shows the lines of its first MUTATOTT bytes.
function bemenetBe(bajtok, fajlnev, szoveg) {
  const doboz = $("input");
  $("example").value = "";
  nev = fajlnev;
  const resze = bajtok && bajtok.length > MUTATOTT;
  doboz.readOnly = resze;
  $("input-note").hidden = !resze;
  if (!bajtok) {
    doboz.value = szoveg;
    betoltott = null;
    return;
  }
  let vege = bajtok.length;
  if (resze) {
    vege = bajtok.lastIndexOf(10, MUTATOTT) + 1 || MUTATOTT;
    $("input-note-text").textContent = T().reszben((bajtok.length / 1048576).toFixed(1), (vege / 1024).toFixed(0));
  }
  doboz.value = new TextDecoder("utf-8", { ignoreBOM: true }).decode(bajtok.subarray(0, vege));
  // The text area reads its line ends as LF: compare with what it holds.
  betoltott = { bajtok, szoveg: doboz.value };
}

// The whole of a large file into the box, for editing, when the user asks.
function egeszBe() {
  const doboz = $("input");
  doboz.value = new TextDecoder("utf-8", { ignoreBOM: true }).decode(betoltott.bajtok);
  doboz.readOnly = false;
  betoltott.szoveg = doboz.value;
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
    "ellen-cim": "ellenCim", labjegyzet: "labjegyzet", "edit-full": "egeszet" };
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
  if (magyarazat) eredmenyRajzol();
}

// The run's state is also in the body's data-run, for scripts and styles:
// running, done, stopped or failed.
function allapotKiir(szoveg, futas) {
  $("status").textContent = szoveg;
  document.body.dataset.run = futas;
}

// Stops the run under way; a worker mid-run cannot be told to stop, so it
// is ended, and the next run starts another.
function leall() {
  if (fut && munkas) {
    munkas.terminate();
    munkas = null;
  }
  fut = false;
  $("stop").disabled = true;
}

// Runs the tool on the input; `lepes`, when given, is the step to show.
function magyaraz(lepes) {
  leall();
  megtartott = lepes || 0;
  kimenetek = {};
  magyarazat = null;
  const hianyzik = [];
  for (const f of FORMAK) $(`download-${f}`).disabled = true;
  $("eredmeny").hidden = true;
  $("stop").disabled = false;
  allapotKiir(T().fut, "running");
  if (!munkas) munkas = new Worker(motorUrl);
  const w = munkas;
  fut = true;
  w.onmessage = (e) => {
    if (w !== munkas) return;
    const d = e.data;
    if (d.mondatok) {
      M = d.mondatok;
    } else if (d.halad) {
      allapotKiir(T().halad(d.halad[0], d.halad[1]), "running");
    } else if (d.kesz) {
      fut = false;
      leall();
      const nevek = hianyzik.map((f) => $(`download-${f}`).textContent).join(", ");
      if (hianyzik.length === 0) allapotKiir(T().kesz, "done");
      else allapotKiir(T().memoria(nevek), kimenetek.result ? "done" : "failed");
    } else if (d.hiba !== undefined) {
      leall();
      allapotKiir(T().hiba + d.hiba, "failed");
    } else if (d.statusz === 4) {
      hianyzik.push(d.forma);
      if (d.forma === "json") vagas(T().nincsMemoria);
    } else {
      kimenet(d.forma, new Uint8Array(d.bajtok));
    }
  };
  w.onerror = (e) => {
    if (w !== munkas) return;
    leall();
    allapotKiir(T().hiba + (e.message || ""), "failed");
  };
  const bajtok = bemenetBajtok();
  w.postMessage({ bajtok: bajtok.buffer, formak: FORMAK, nyelv }, [bajtok.buffer]);
}

// The result file comes first, and with it the verdict; the explanation
// shows the rest, when it is there and the page can hold it.
function kimenet(forma, bajtok) {
  kimenetek[forma] = bajtok;
  $(`download-${forma}`).disabled = false;
  if (forma === "result") {
    const szoveg = new TextDecoder().decode(bajtok);
    verdiktRajzol(szoveg.slice(szoveg.lastIndexOf("\r\n") + 2));
    $("cut").hidden = true;
    reszek(false);
    $("eredmeny").hidden = false;
  } else if (forma === "json") {
    if (bajtok.length > KORLAT) {
      vagas(T().vagott((bajtok.length / 1048576).toFixed(1)));
    } else {
      magyarazat = JSON.parse(new TextDecoder().decode(bajtok));
      allapot = null;
      eredmenyRajzol();
      lepesre(megtartott);
    }
    allapotKiir(T().letoltesek, "running");
  }
}

// The parts of the page that the explanation fills.
function reszek(lathato) {
  for (const id of ["summary", "adatok", "lepteto", "vegso-resz", "tanu", "warnings", "quality"]) $(id).hidden = !lathato;
  if (!lathato) $("counterexample").hidden = true;
}

// The verdict stands alone, with a note on why.
function vagas(miert) {
  $("cut").textContent = miert;
  $("cut").hidden = false;
  reszek(false);
}

function verdiktRajzol(verdikt) {
  urit($("verdict")).append(el("strong", {}, verdikt), " (",
    verdikt === "vesztesegmentes" ? T().igen : T().nem, ")");
}

function eredmenyRajzol() {
  const m = magyarazat;
  verdiktRajzol(m.verdict);
  reszek(true);
  const tanu = $("tanu");
  tanu.textContent = m.witness ? T().tanu(m.witness, semaNev(m, m.witness.row), m.witness.dependency, fuggosegSor(m, m.witness.dependency)) : "";
  $("summary").textContent = m.summary ? T().osszegzes(m.summary) : "";
  tanu.hidden = !m.witness;
  figyelmeztetesekRajzol($("warnings"), m);
  adatokRajzol($("adatok"), m);
  tablaRajzol($("final"), oszlopNevek(m), m.final || []);
  ellenpeldaRajzol($("ellenpelda"), m);
  minosegRajzol($("quality"), m);
  if (!allapot) allapot = { tabla: (m.initial || []).map((s) => s.slice()), lepes: 0 };
  lepesRajzol();
  $("eredmeny").hidden = false;
  szelesekJelol();
}

// The stepper moves the shown tableau a step at a time, forward by the
// step's new symbols and back by its old ones.
function lepesre(cel) {
  const lepesek = magyarazat.steps || [];
  cel = Math.max(0, Math.min(lepesek.length, Math.trunc(cel) || 0));
  while (allapot.lepes < cel) {
    for (const c of lepesCellai(lepesek[allapot.lepes])) allapot.tabla[c.sor - 1][c.oszlop - 1] = c.uj;
    ++allapot.lepes;
  }
  while (allapot.lepes > cel) {
    --allapot.lepes;
    for (const c of lepesCellai(lepesek[allapot.lepes])) allapot.tabla[c.sor - 1][c.oszlop - 1] = c.regi;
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
  if (i === 0) {
    $("step-text").textContent = lepesek.length === 0 ? `${T().kezdo} ${T().nincsLepes}` : T().kezdo;
  } else {
    const l = lepesek[i - 1];
    const cellak = lepesCellai(l);
    for (const c of cellak) valt.add(`${c.sor},${c.oszlop}`);
    kiemelt = new Set(l.rows || []);
    $("step-text").textContent = T().lepesSzoveg(l, fuggosegSor(m, l.dependency), T().egyezik(l.rows || []),
      oszlopNevek(m)[l.column - 1], cellak.map((c) => c.sor));
  }
  tablaRajzol($("tableau"), oszlopNevek(m), allapot.tabla, valt, kiemelt);
  szelesekJelol();
}

function letolt(forma) {
  const bajtok = kimenetek[forma];
  if (!bajtok) return;
  const url = URL.createObjectURL(new Blob([bajtok], { type: "application/octet-stream" }));
  const a = el("a", { href: url, download: nev + KITERJESZTES[forma] });
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

function peldaValaszt() {
  const fajl = $("example").value;
  if (!fajl) return;
  bemenetBe(null, fajl.replace(/\.txt$/, ""), PELDAK[fajl]);
  $("example").value = fajl;
  linkFrissit();
}

async function fajlBetolt(fajl) {
  bemenetBe(new Uint8Array(await fajl.arrayBuffer()), fajl.name.replace(/\.[^.]*$/, "") || "input");
  linkFrissit();
  magyaraz();
}

async function indul() {
  const valaszto = $("example");
  valaszto.append(el("option", { value: "" }, ""));
  for (const fajl of Object.keys(PELDAK)) valaszto.append(el("option", { value: fajl }, fajl.replace(/\.txt$/, "")));
  const linkbol = await linkOlvas();
  if (!linkbol) {
    valaszto.value = "road.txt";
    peldaValaszt();
  }
  szovegekKiir();

  valaszto.addEventListener("change", () => { peldaValaszt(); if (valaszto.value) magyaraz(); });
  // The explanation's own words are in the language too: it is made again,
  // at the same step.
  $("lang").addEventListener("change", () => {
    nyelv = $("lang").value;
    szovegekKiir();
    linkFrissit();
    if (magyarazat) magyaraz(allapot.lepes);
  });
  // The link follows the typing once it pauses: rewriting a long link costs
  // the browser more than a key press.
  let kesleltetes = 0;
  $("input").addEventListener("input", () => {
    valaszto.value = "";
    if (!betoltott) nev = "input";
    clearTimeout(kesleltetes);
    kesleltetes = setTimeout(linkFrissit, 300);
  });
  $("explain").addEventListener("click", () => magyaraz());
  $("stop").addEventListener("click", () => { leall(); allapotKiir(T().leallitva, "stopped"); });
  $("file").addEventListener("change", () => { if ($("file").files[0]) fajlBetolt($("file").files[0]); });
  $("input").addEventListener("dragover", (e) => e.preventDefault());
  $("input").addEventListener("drop", (e) => {
    if (!e.dataTransfer.files[0]) return;
    e.preventDefault();
    fajlBetolt(e.dataTransfer.files[0]);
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
    if (await linkOlvas()) magyaraz();
    szovegekKiir();
  });
  $("edit-full").addEventListener("click", egeszBe);
  window.addEventListener("resize", szelesekJelol);
  magyaraz();
}

indul();

// The page: the input, the run in a worker, the verdict, the stepper and the
// downloads.

// Past this size the explanation is not shown, only offered whole for download.
const KORLAT = 32 * 1024 * 1024;
// A link is for sharing an exercise: a longer input is left out of it.
const LINKKORLAT = 16 * 1024;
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

function szovegekKiir() {
  document.documentElement.lang = nyelv;
  $("lang").value = nyelv;
  const t = T();
  const ki = { cim: "cim", "nyelv-cimke": "nyelv", "bemenet-cim": "bemenetCim", "bemenet-sugo": "bemenetSugo",
    "pelda-cimke": "pelda", "megnyit-szoveg": "megnyit", explain: "explain", stop: "stop",
    "eredmeny-cim": "eredmenyCim", "letoltes-cimke": "letoltes", "download-result": "eredmenyfajl",
    "download-text": "szoveg", "lepteto-cim": "lepteto", "lepes-cimke": "lepes", "vegso-cim": "vegsoCim",
    "ellen-cim": "ellenCim", labjegyzet: "labjegyzet" };
  for (const [id, kulcs] of Object.entries(ki)) $(id).textContent = t[kulcs];
  document.title = `lossless: ${t.cim}`;
  for (const [id, kulcs] of [["step-first", "elso"], ["step-back", "vissza"], ["step-forward", "elore"], ["step-last", "utolso"]])
    $(id).setAttribute("aria-label", t[kulcs]);
  $("example").options[0].textContent = t.sajat;
  if (magyarazat) eredmenyRajzol();
}

// The link names the input and the language, so that an exercise can be shared.
function linkFrissit() {
  const szoveg = $("input").value;
  const resz = [];
  if (szoveg.length <= LINKKORLAT) resz.push("input=" + encodeURIComponent(szoveg));
  resz.push("lang=" + nyelv);
  history.replaceState(null, "", "#" + resz.join("&"));
}

function linkOlvas() {
  const resz = new URLSearchParams(location.hash.slice(1));
  const l = resz.get("lang");
  if (l === "hu" || l === "en") nyelv = l;
  if (!resz.has("input")) return false;
  // URLSearchParams reads '+' as a blank; encodeURIComponent never writes one.
  const nyers = location.hash.slice(1).split("&").find((r) => r.startsWith("input="));
  let szoveg;
  try {
    szoveg = decodeURIComponent(nyers.slice(6));
  } catch {
    szoveg = resz.get("input");
  }
  $("input").value = szoveg;
  $("example").value = "";
  betoltott = null;
  nev = "input";
  return true;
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
  tanu.textContent = m.witness ? T().tanu(m.witness, semaNev(m, m.witness.row), fuggosegNeve(m, m.witness.dependency)) : "";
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
  $("step-first").disabled = $("step-back").disabled = i === 0;
  $("step-forward").disabled = $("step-last").disabled = i === lepesek.length;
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
  $("input").value = PELDAK[fajl];
  betoltott = null;
  nev = fajl.replace(/\.txt$/, "");
  linkFrissit();
}

async function fajlBetolt(fajl) {
  const bajtok = new Uint8Array(await fajl.arrayBuffer());
  const szoveg = new TextDecoder("utf-8", { ignoreBOM: true }).decode(bajtok);
  $("input").value = szoveg;
  // The text area reads its line ends as LF: compare with what it holds.
  betoltott = { bajtok, szoveg: $("input").value };
  $("example").value = "";
  nev = fajl.name.replace(/\.[^.]*$/, "") || "input";
  linkFrissit();
  magyaraz();
}

function indul() {
  const valaszto = $("example");
  valaszto.append(el("option", { value: "" }, ""));
  for (const fajl of Object.keys(PELDAK)) valaszto.append(el("option", { value: fajl }, fajl.replace(/\.txt$/, "")));
  const linkbol = linkOlvas();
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
  window.addEventListener("hashchange", () => {
    if (linkOlvas()) magyaraz();
    szovegekKiir();
  });
  magyaraz();
}

indul();

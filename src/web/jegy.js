// Marking an answer in a task of the chapter: the student's decomposition of
// the input's relation, its candidate keys, a minimal cover, a closure or
// the highest normal form, marked as lossless-grade marks it, on its merits,
// in a worker of its own. The link carries the task and the answer, so that
// a marked exercise can be shared, and the task alone, so that a teacher
// can hand out an exercise with its task.

let jegyMunkas = null;  // the worker marking, while it works
let jegyKert = false;   // a mark was asked for: a change of language marks again
// Opened by a link to a task with no answer: the exercise waits for its
// answer, and is explained only when asked, since the explanation holds
// the task's answer (the keys, the normal form, ...).
let feladatLinkbol = false;

const FORMA_REND = ["1NF", "2NF", "3NF", "BCNF", "4NF"];
const FELADATOK = ["decomposition", "keys", "cover", "closure", "normal-form"];
// A line's verdicts that are a note, not a fault.
const MEGJEGYZES = ["repeated", "ignored"];
const kisbetus = (s) => s[0].toLowerCase() + s.slice(1);

// The task as the grader takes it: its name, and what it needs besides.
function kerdes() {
  return { feladat: $("task").value, cel: $("target").value, kanonikus: $("canonical").checked, mie: $("of").value.trim() };
}

// The link's part for the task, each option only where it is the task's.
function feladatResz() {
  const k = kerdes();
  return `task=${k.feladat}&` + (k.feladat === "decomposition" ? `target=${k.cel}&` : "") +
    (k.feladat === "cover" && k.kanonikus ? "canonical=1&" : "") +
    (k.feladat === "closure" && k.mie ? `of=${encodeURIComponent(k.mie)}&` : "");
}

// The task's own fields shown, and its hint, in the page's language.
function feladatKiir() {
  const t = T();
  const f = $("task").value;
  $("feladat-cimke").textContent = t.feladatCimke;
  for (const o of $("task").options) o.textContent = t.feladatok[o.value];
  $("kanonikus-cimke").textContent = t.kanonikusCimke;
  $("mie-cimke").textContent = t.mieCimke;
  $("task-link").textContent = t.feladatLink;
  $("cel-mezo").hidden = f !== "decomposition";
  $("kanonikus-mezo").hidden = f !== "cover";
  $("mie-mezo").hidden = f !== "closure";
  $("jegy-sugo").textContent = f === "decomposition" ? t.jegySugo : t.feladatSugo[f];
  if (feladatLinkbol && $("eredmeny").hidden && !fut) $("status").textContent = t.feladatVar;
}

// Reads the task from the link's parts `resz` (its raw `hash` for the set,
// where '+' is no blank); a link with an answer and no task is of a
// decomposition.
function feladatOlvas(resz, hash) {
  const f = resz.get("task");
  feladatLinkbol = FELADATOK.includes(f) && !resz.has("answer") && resz.get("design") !== "1";
  if (FELADATOK.includes(f)) $("task").value = f;
  else if (resz.has("answer")) $("task").value = "decomposition";
  if (["3nf", "bcnf", "4nf"].includes(resz.get("target"))) $("target").value = resz.get("target");
  $("canonical").checked = resz.get("canonical") === "1";
  const mie = hash.split("&").find((r) => r.startsWith("of="));
  let ertek = "";
  if (mie) {
    try {
      ertek = decodeURIComponent(mie.slice(3));
    } catch {
      ertek = resz.get("of");
    }
  }
  $("of").value = ertek;
}

function jegyKer() {
  if (jegyMunkas) jegyMunkas.terminate();
  jegyKert = true;
  const valasz = $("answer").value;
  linkFrissit();
  const w = new Worker(motorUrl);
  jegyMunkas = w;
  $("grade").hidden = true;
  frissJelol($("grade"), $("grade-stale"));
  $("grade-status").textContent = T().jegyFut;
  w.onmessage = (e) => {
    const d = e.data;
    if (w !== jegyMunkas || d.mondatok) return;
    w.terminate();
    jegyMunkas = null;
    if (d.hiba !== undefined || d.jegy.statusz !== undefined) {
      const s = d.hiba === undefined && d.jegy.statusz;
      $("grade-status").textContent = d.hiba !== undefined ? T().hiba + d.hiba : s === 4 ? T().jegyMemoria
        : s === 3 && !d.jegy.miert ? T().jegyNincsHalmaz
          : s === 2 || s === 3 ? T().jegyNemOlvasott(d.jegy.miert) : T().jegyHibas;
      return;
    }
    $("grade-status").textContent = "";
    jegyRajzol(d.jegy);
  };
  w.postMessage({ jegyez: { gyakorlat: bemenet(), valasz: new Blob([valasz]), kerdes: kerdes() }, nyelv });
}

// A dependency of the exercise by its line, with the line's text where the
// box holds it (a large file's box holds only its first lines).
function gyakorlatSora(sor) {
  const sorok = $("input").value.split("\n");
  const f = sor <= sorok.length && ($("input").readOnly ? sor < sorok.length : true) ? sorok[sor - 1].replace(/\r$/, "") : null;
  return { sor, f: f ? rovid(f) : null };
}

// The answer's marks: a heading that says whose they are, the score once,
// each criterion with yes or no and what it rests on, then the grader's
// sentences; an answer that could not be marked has its error alone.
function jegyRajzol(j) {
  const t = T();
  const g = $("grade");
  g.dataset.score = String(j.score);
  g.dataset.maxScore = String(j.max_score);
  $("grade-title").textContent = t.jegyEredmeny;
  const k = j.criteria || {};
  const hibas = j.error !== null && j.error !== undefined;
  $("grade-score").textContent = hibas ? "" : j.task
    ? t.jegyPontFeladat(j.score, j.max_score, j.task === "closure" ? t.lezartNev(rovid(j.of.split(",").join(", "))) : kisbetus(t.feladatok[j.task]))
    : t.jegyPont(j.score, j.max_score, k.normal_form ? k.normal_form.target : "");
  $("grade-score").hidden = hibas;
  const lista = urit($("grade-criteria"));
  lista.hidden = hibas;
  const sorok = urit($("grade-lines"));
  sorok.hidden = hibas || !j.task;
  $("grade-lines-title").hidden = sorok.hidden;
  $("grade-lines-title").textContent = t.jegySorai;
  const kriterium = (nev, jo, miert = []) => lista.append(el("li", { osztaly: jo ? "jo" : "rossz" },
    el("span", { osztaly: "jel", "aria-hidden": "true" }, jo ? "✓" : "✗"), " ",
    `${nev}: `, el("strong", {}, jo ? t.igenSzo : t.nemSzo),
    miert.length ? el("span", { osztaly: "ok" }, ` — ${miert.join("; ")}`) : null));
  if (!hibas && j.task) {
    // A task's criteria in the grader's words, and the answer's lines by
    // their numbers, which the grader's sentences name.
    for (const [nev, szo] of Object.entries(j.nevek)) kriterium(nagy(szo), k[nev] && k[nev].ok);
    for (const s of j.lines) {
      // A closure's line is right as read: the set is right or wrong as a whole.
      const olvasott = s.verdicts.length === 1 && s.verdicts[0] === "ok";
      const jel = olvasott ? (j.task === "closure" ? "semleges" : "jo")
        : s.verdicts.every((v) => MEGJEGYZES.includes(v)) ? "semleges" : "rossz";
      sorok.append(el("li", { osztaly: jel, value: String(s.line) },
        el("span", { osztaly: "jel", "aria-hidden": "true" }, { jo: "✓", rossz: "✗", semleges: "·" }[jel]), " ",
        el("code", {}, rovid(s.written))));
    }
  } else if (!hibas) {
    const idez = (nevek) => nevek.map((n) => t.idez(rovid(n))).join(", ");
    const a = k.attributes || {};
    const p = k.preserving || {};
    const nf = k.normal_form || {};
    const alatta = (nf.schemes || []).filter((s) => s.form === "below_4NF" ||
      (s.form !== null && FORMA_REND.indexOf(s.form) < FORMA_REND.indexOf(nf.target)));
    kriterium(t.kritAttr, a.ok, [a.missing && a.missing.length ? t.hianyzik(idez(a.missing)) : null,
      a.extra && a.extra.length ? t.tobblet(idez(a.extra)) : null].filter((o) => o));
    kriterium(t.kritVeszt, k.lossless && k.lossless.ok);
    kriterium(t.kritMeg, p.ok, p.lost && p.lost.length ? [t.elveszik(p.lost.map(gyakorlatSora))] : []);
    kriterium(t.kritNf(nf.target || ""), nf.ok,
      alatta.map((s) => s.form === "below_4NF" ? t.alatta4(s.line, rovid(s.scheme), rovid(s.violation))
        : t.alatta(s.line, rovid(s.scheme), s.form, s.violation && rovid(s.violation))));
  }
  $("grade-why-title").textContent = t.jegyMiert;
  const mondatok = urit($("grade-feedback"));
  for (const m of j.sentences || []) mondatok.append(el("li", {}, m));
  g.hidden = false;
}

// The mark shown is of another exercise or answer than the page's now.
const jegyElavult = () => elavultJelol($("grade"), $("grade-stale"), T().jegyElavult);

function jegyIndul() {
  $("grade-button").addEventListener("click", jegyKer);
  $("answer").addEventListener("input", jegyElavult);
  for (const id of ["task", "target", "canonical", "of"]) {
    $(id).addEventListener(id === "of" ? "input" : "change", () => {
      jegyElavult();
      feladatKiir();
      linkFrissit();
    });
  }
}

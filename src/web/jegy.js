// Marking an answer: the student's decomposition of the input's relation,
// marked as lossless-grade marks it, on its merits, in a worker of its own.
// The link carries the answer and the target, so that a marked exercise can
// be shared.

let jegyMunkas = null;  // the worker marking, while it works
let jegyKert = false;   // a mark was asked for: a change of language marks again

const FORMA_REND = ["1NF", "2NF", "3NF", "BCNF"];

function jegyKer() {
  if (jegyMunkas) jegyMunkas.terminate();
  jegyKert = true;
  const valasz = $("answer").value;
  const cel = $("target").value;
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
        : s === 2 ? T().jegyNemOlvasott(d.jegy.miert) : T().jegyHibas;
      return;
    }
    $("grade-status").textContent = "";
    jegyRajzol(d.jegy);
  };
  w.postMessage({ jegyez: { gyakorlat: bemenet(), valasz: new Blob([valasz]), cel }, nyelv });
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
  $("grade-score").textContent = hibas ? "" : t.jegyPont(j.score, j.max_score, k.normal_form ? k.normal_form.target : "");
  $("grade-score").hidden = hibas;
  const lista = urit($("grade-criteria"));
  lista.hidden = hibas;
  if (!hibas) {
    const idez = (nevek) => nevek.map((n) => t.idez(rovid(n))).join(", ");
    const a = k.attributes || {};
    const p = k.preserving || {};
    const nf = k.normal_form || {};
    const alatta = (nf.schemes || []).filter((s) => FORMA_REND.indexOf(s.form) < FORMA_REND.indexOf(nf.target));
    const sorok = [
      [t.kritAttr, a.ok, [a.missing && a.missing.length ? t.hianyzik(idez(a.missing)) : null,
        a.extra && a.extra.length ? t.tobblet(idez(a.extra)) : null]],
      [t.kritVeszt, k.lossless && k.lossless.ok, []],
      [t.kritMeg, p.ok, [p.lost && p.lost.length ? t.elveszik(p.lost.map(gyakorlatSora)) : null]],
      [t.kritNf(nf.target || ""), nf.ok, alatta.map((s) => t.alatta(s.line, rovid(s.scheme), s.form, s.violation && rovid(s.violation)))],
    ];
    for (const [nev, jo, okok] of sorok) {
      const miert = okok.filter((o) => o);
      lista.append(el("li", { osztaly: jo ? "jo" : "rossz" },
        el("span", { osztaly: "jel", "aria-hidden": "true" }, jo ? "✓" : "✗"), " ",
        `${nev}: `, el("strong", {}, jo ? t.igenSzo : t.nemSzo),
        miert.length ? el("span", { osztaly: "ok" }, ` — ${miert.join("; ")}`) : null));
    }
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
  $("target").addEventListener("change", jegyElavult);
}

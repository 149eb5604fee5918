// Marking an answer: the student's decomposition of the input's relation,
// marked as lossless-grade marks it, on its merits, in a worker of its own.
// The link carries the answer and the target, so that a marked exercise can
// be shared.

let jegyMunkas = null;  // the worker marking, while it works

function jegyKer() {
  if (jegyMunkas) jegyMunkas.terminate();
  const valasz = $("answer").value;
  const cel = $("target").value;
  linkFrissit();
  const w = new Worker(motorUrl);
  jegyMunkas = w;
  $("grade").hidden = true;
  $("grade-status").textContent = T().jegyFut;
  w.onmessage = (e) => {
    const d = e.data;
    if (w !== jegyMunkas || d.mondatok) return;
    w.terminate();
    jegyMunkas = null;
    if (d.hiba !== undefined || !d.jegy) {
      $("grade-status").textContent = d.hiba !== undefined ? T().hiba + d.hiba : T().jegyMemoria;
      return;
    }
    $("grade-status").textContent = "";
    const j = d.jegy;
    const g = $("grade");
    g.dataset.score = String(j.score);
    g.dataset.maxScore = String(j.max_score);
    // An answer that could not be marked has no score, only its error.
    $("grade-score").textContent = j.score === null ? T().hiba + j.error : T().jegyPont(j.score, j.max_score);
    $("grade-feedback").textContent = j.feedback;
    g.hidden = false;
  };
  w.postMessage({ jegyez: { gyakorlat: bemenet(), valasz: new Blob([valasz]), cel }, nyelv });
}

function jegyIndul() {
  $("grade-button").addEventListener("click", jegyKer);
}

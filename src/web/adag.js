// The page's larger drawing done in portions, so that no task holds its
// thread for long: each portion is laid out as soon as it is added, and
// once a task has used its share the browser has its turn before the next.

// A task's share of the thread, in milliseconds; a portion that starts
// within it may run past it, so portions are kept small.
const KERET = 16;

const szunet = () => new Promise((ok) => setTimeout(ok, 0));

// Lays out what has changed now, in this task, rather than all of it in
// the next frame.
const elrendez = () => document.body.offsetHeight;

// Runs a drawing, a generator that yields after each portion, a task's
// share at a time; false when `ervenyes` says, after a pause, that the
// drawing is no longer wanted.
async function adagonkent(rajz, ervenyes) {
  let kezdet = performance.now();
  for (const _ of rajz) {
    elrendez();
    if (performance.now() - kezdet > KERET) {
      await szunet();
      if (!ervenyes()) return false;
      kezdet = performance.now();
    }
  }
  elrendez();
  return true;
}

// Appends `elemek` to `hova` a portion at a time.
function* reszenkent(hova, elemek, db = 10) {
  for (let i = 0; i < elemek.length; i += db) {
    hova.append(...elemek.slice(i, i + db));
    yield;
  }
}

// The first time the browser lays out a character that the page's fonts
// lack, it asks the system for a font that has it, and waits for the
// answer; a binary file's names and lines bring hundreds of such characters
// from dozens of scripts, and met on the page's thread they held it for a
// second and more. The browser keeps the answers for all of the page's
// threads, for each language: a worker meets each new character first,
// measuring it on a canvas in the page's fonts and language, and the page
// shows it once the worker is done.
const latottBetuk = new Set(); // each as its language and itself
let betuMunkas = null;
const betuVarak = []; // what waits for the worker, in the order asked

// Run inside the worker, from its source text: `betuk`, a string, measured
// in each of `betutipusok`, CSS fonts, in the language `nyelv`. A browser
// without a canvas in its workers meets them on the page instead.
function betukMer(betuk, betutipusok, nyelv) {
  try {
    const vaszon = new OffscreenCanvas(1, 1).getContext("2d");
    vaszon.lang = nyelv;
    for (const b of betutipusok) {
      vaszon.font = b;
      for (const betu of betuk) vaszon.measureText(betu);
    }
  } catch {
    // Nothing met: the page's layout asks for itself.
  }
}

// The fonts the page shows names in: its text, the input box and a table's
// header, which is bold.
function betutipusok() {
  const tipus = (id, suly) => {
    const s = getComputedStyle(id ? document.getElementById(id) : document.body);
    return `${suly || s.fontWeight} ${s.fontSize} ${s.fontFamily}`;
  };
  return [tipus(null), tipus("input"), tipus("final"), tipus("final", 700)];
}

// Resolves once the characters of `szovegek` that the page has not met yet
// outside printable ASCII have been met by the worker.
function betukElore(szovegek) {
  const nyelv = document.documentElement.lang;
  let ujak = "";
  for (const s of szovegek) {
    for (const b of s.match(/[^\x20-\x7e\t\n\r]/gu) || []) {
      if (!latottBetuk.has(nyelv + b)) ujak += b;
      latottBetuk.add(nyelv + b);
    }
  }
  if (ujak === "") return Promise.resolve();
  if (!betuMunkas) {
    betuMunkas = new Worker(URL.createObjectURL(new Blob([`"use strict";
${betukMer}
onmessage = (e) => {
  betukMer(e.data.betuk, e.data.betutipusok, e.data.nyelv);
  postMessage(null);
};`], { type: "text/javascript" })));
    const kesz = () => betuVarak.shift()();
    betuMunkas.onmessage = kesz;
    betuMunkas.onerror = kesz;
  }
  return new Promise((ok) => {
    betuVarak.push(ok);
    betuMunkas.postMessage({ betuk: ujak, betutipusok: betutipusok(), nyelv });
  });
}

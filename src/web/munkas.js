// The worker: runs the tool on the input's bytes, once per output asked for,
// each run in a fresh instance of the module (a run's state is built for one
// run), and posts each output's bytes as soon as it is there. The
// explanation's JSON is read here too, so that the page's own thread never
// parses it; beyond LATHATO it is not read at all, only kept for download,
// since handing the page a larger one would take its thread as long.
"use strict";

const LATHATO = 4 * 1024 * 1024;

// An ASCII string into the module's memory, ended by a zero byte.
function cSzoveg(motor, s) {
  const hol = motor._malloc(s.length + 1);
  for (let i = 0; i < s.length; ++i) motor.HEAPU8[hol + i] = s.charCodeAt(i);
  motor.HEAPU8[hol + s.length] = 0;
  return hol;
}

// The module's code is compiled once per worker and shared by every fresh
// instance: compiling it is most of what an instance costs. It is the data
// URI inside the one classic script the build makes.
let leforditott = null;
function ujMotor() {
  if (!leforditott) {
    const kod = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/.exec(LosslessMotor.toString())[1];
    leforditott = WebAssembly.compile(Uint8Array.from(atob(kod), (c) => c.charCodeAt(0)));
  }
  return LosslessMotor({
    instantiateWasm(info, kesz) {
      leforditott.then((modul) => WebAssembly.instantiate(modul, info).then((p) => kesz(p, modul)))
        .catch((hiba) => self.postMessage({ hiba: String(hiba && hiba.message ? hiba.message : hiba) }));
      return {};
    },
  });
}

// The characters outside printable ASCII in the explanation's texts or the
// design's, each once: the page meets them before it shows them
// (betukElore), and finding them here costs its thread nothing.
function furcsaBetuk(ertek, betuk) {
  if (typeof ertek === "string") {
    for (const b of ertek.match(/[^\x20-\x7e\t\n\r]/gu) || []) betuk.add(b);
  } else if (ertek && typeof ertek === "object") {
    for (const e of Object.values(ertek)) furcsaBetuk(e, betuk);
  }
  return betuk;
}

// Whether the bytes hold ->> or ↠, so that the input may have multivalued
// dependencies, which lossless does not read: its verdict then waits for the
// explanation's.
function tobbesJel(b) {
  for (let i = 0; i + 2 < b.length; ++i) {
    if ((b[i] === 0x2d && b[i + 1] === 0x3e && b[i + 2] === 0x3e) || (b[i] === 0xe2 && b[i + 1] === 0x86 && b[i + 2] === 0xa0))
      return true;
  }
  return false;
}

const kimenet = (motor) => motor.HEAPU8.slice(motor._Kimenet(), motor._Kimenet() + motor._Kimenethossz());

async function futtat(bajtok, forma, nyelv) {
  const motor = await ujMotor();
  const be = motor._malloc(Math.max(bajtok.length, 1));
  motor.HEAPU8.set(bajtok, be);
  const statusz = motor._Futtat(be, bajtok.length, cSzoveg(motor, forma), cSzoveg(motor, nyelv));
  return { statusz, bajtok: kimenet(motor), motor };
}

// The design's two proposals as input files, from the run that made it.
function javaslatok(motor) {
  return [0, 1].map((i) => {
    motor._Javaslat(i);
    return kimenet(motor).buffer;
  });
}

// Each column's place in the Hungarian alphabet, in which Hungarian text
// lists a set's names, from the run that made the explanation.
function abc(motor) {
  motor._Abc();
  return JSON.parse(new TextDecoder().decode(kimenet(motor)));
}

// The tool's sentences that the page fills in, in the language.
async function mondatok(nyelv) {
  const motor = await ujMotor();
  motor._Mondatok(cSzoveg(motor, nyelv));
  return JSON.parse(new TextDecoder().decode(kimenet(motor)));
}

// An answer marked against the exercise, as lossless-grade marks it, in the
// task `feladat` (its target `cel`, `kanonikus` for a canonical cover, `mie`
// the set of a closure, "" for the exercise's own).
async function jegyez(gyakorlat, valasz, { feladat, cel, kanonikus, mie }, nyelv) {
  const motor = await ujMotor();
  const be = (b) => {
    const hol = motor._malloc(Math.max(b.length, 1));
    motor.HEAPU8.set(b, hol);
    return hol;
  };
  const halmaz = new TextEncoder().encode(mie);
  const statusz = motor._JegyezOldal(be(gyakorlat), gyakorlat.length, be(valasz), valasz.length,
    cSzoveg(motor, feladat), cSzoveg(motor, cel), kanonikus ? 1 : 0, be(halmaz), halmaz.length, cSzoveg(motor, nyelv));
  // Not marked: the status, and the sentence that says why where there is one.
  if (statusz !== 0) return { statusz, miert: new TextDecoder().decode(kimenet(motor)) };
  const { marks, sentences, criteria } = JSON.parse(new TextDecoder().decode(kimenet(motor)));
  return { ...marks[0], sentences, nevek: criteria };
}

self.onmessage = async (e) => {
  if (e.data.jegyez) {
    const { gyakorlat, valasz, kerdes } = e.data.jegyez;
    try {
      self.postMessage({ jegy: await jegyez(new Uint8Array(await gyakorlat.arrayBuffer()),
        new Uint8Array(await valasz.arrayBuffer()), kerdes, e.data.nyelv) });
    } catch (hiba) {
      self.postMessage({ hiba: String(hiba && hiba.message ? hiba.message : hiba) });
    }
    return;
  }
  const bajtok = new Uint8Array(await e.data.bemenet.arrayBuffer());
  try {
    self.postMessage({ mondatok: await mondatok(e.data.nyelv) });
  } catch (hiba) {
    self.postMessage({ hiba: String(hiba && hiba.message ? hiba.message : hiba) });
    return;
  }
  // Every format tells the same chase: where one ran out of memory, so
  // would the others.
  let elfogyott = false;
  for (const forma of e.data.formak) {
    if (elfogyott && forma !== "result") {
      self.postMessage({ forma, statusz: 4 });
      continue;
    }
    try {
      const { statusz, bajtok: ki, motor } = await futtat(bajtok, forma, e.data.nyelv);
      // Status 2, a line the reader cannot read, goes to the page as it is:
      // its bytes are the sentence that says which line, and how to write it.
      elfogyott = statusz === 4 && forma !== "result";
      const uzenet = { forma, statusz, bajtok: ki.buffer };
      if (forma === "result" && statusz === 0) uzenet.cellak = motor._Cellak();
      if (forma === "result") uzenet.tobbes = tobbesJel(bajtok);
      if (forma === "json" && statusz === 0 && ki.length <= LATHATO) {
        uzenet.magyarazat = JSON.parse(new TextDecoder().decode(ki));
        uzenet.betuk = [...furcsaBetuk(uzenet.magyarazat, new Set())];
        if (e.data.nyelv === "hu") uzenet.abc = abc(motor);
      }
      const atadott = [ki.buffer];
      if (forma === "design" && statusz === 0) {
        uzenet.betuk = [...furcsaBetuk(new TextDecoder().decode(ki), new Set())];
        uzenet.javaslatok = javaslatok(motor);
        atadott.push(...uzenet.javaslatok);
      }
      self.postMessage(uzenet, atadott);
    } catch (hiba) {
      self.postMessage({ forma, hiba: String(hiba && hiba.message ? hiba.message : hiba) });
    }
  }
  self.postMessage({ kesz: true });
};

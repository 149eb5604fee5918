// The worker: runs the tool on the input's bytes, once per output asked for,
// each run in a fresh instance of the module (a run's state is built for one
// run), and posts each output's bytes as soon as it is there.
"use strict";

// An ASCII string into the module's memory, ended by a zero byte.
function cSzoveg(motor, s) {
  const hol = motor._malloc(s.length + 1);
  for (let i = 0; i < s.length; ++i) motor.HEAPU8[hol + i] = s.charCodeAt(i);
  motor.HEAPU8[hol + s.length] = 0;
  return hol;
}

async function futtat(bajtok, forma, nyelv) {
  const motor = await LosslessMotor();
  const be = motor._malloc(Math.max(bajtok.length, 1));
  motor.HEAPU8.set(bajtok, be);
  const statusz = motor._Futtat(be, bajtok.length, cSzoveg(motor, forma), cSzoveg(motor, nyelv));
  const hol = motor._Kimenet();
  return { statusz, bajtok: motor.HEAPU8.slice(hol, hol + motor._Kimenethossz()) };
}

self.onmessage = async (e) => {
  const bajtok = new Uint8Array(e.data.bajtok);
  // Every format tells the same chase: where one ran out of memory, so
  // would the others.
  let elfogyott = false;
  for (const forma of e.data.formak) {
    if (elfogyott && forma !== "result") {
      self.postMessage({ forma, statusz: 4 });
      continue;
    }
    try {
      const { statusz, bajtok: ki } = await futtat(bajtok, forma, e.data.nyelv);
      elfogyott = statusz === 4 && forma !== "result";
      self.postMessage({ forma, statusz, bajtok: ki.buffer }, [ki.buffer]);
    } catch (hiba) {
      self.postMessage({ forma, hiba: String(hiba && hiba.message ? hiba.message : hiba) });
    }
  }
  self.postMessage({ kesz: true });
};

// The link: the input and the language in the address's fragment, so that an
// exercise can be shared and survives a reload. A short UTF-8 input stands
// there as text ("input="); any other is its bytes, deflated and in base64url
// ("z="), so that a long input fits and a file that is not UTF-8 keeps its
// bytes. The packing runs in a worker of its own: a large input costs the
// page's thread nothing.

// Readable in the address up to this many characters; packed beyond it.
const OLVASHATO_LINK = 2000;
// Browsers cut or refuse longer addresses (Firefox at 1 MB): beyond this the
// link keeps the language only, and says so.
const LINKKORLAT = 1000000;

// Run inside the link's worker, from their source text.
async function becsomagol(blob) {
  const folyam = blob.stream().pipeThrough(new CompressionStream("deflate-raw"));
  const kicsi = new Uint8Array(await new Response(folyam).arrayBuffer());
  let s = "";
  for (let i = 0; i < kicsi.length; i += 0x8000) s += String.fromCharCode(...kicsi.subarray(i, i + 0x8000));
  return btoa(s).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

async function kicsomagol(szoveg) {
  const b = atob(szoveg.replace(/-/g, "+").replace(/_/g, "/"));
  const kicsi = Uint8Array.from(b, (c) => c.charCodeAt(0));
  const folyam = new Blob([kicsi]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
  return new Uint8Array(await new Response(folyam).arrayBuffer());
}

const linkMunkas = new Worker(URL.createObjectURL(new Blob([`"use strict";
${becsomagol}
${kicsomagol}
onmessage = async (e) => {
  try {
    const ki = e.data.be ? await becsomagol(e.data.be) : await kicsomagol(e.data.ki);
    postMessage({ id: e.data.id, ki });
  } catch (hiba) {
    postMessage({ id: e.data.id, hiba: String(hiba) });
  }
};`], { type: "text/javascript" })));

const linkVarak = new Map();
let linkSorszam = 0;
linkMunkas.onmessage = (e) => {
  const v = linkVarak.get(e.data.id);
  linkVarak.delete(e.data.id);
  if (e.data.hiba !== undefined) v.nem(new Error(e.data.hiba));
  else v.igen(e.data.ki);
};

function linkMunka(uzenet) {
  return new Promise((igen, nem) => {
    const id = ++linkSorszam;
    linkVarak.set(id, { igen, nem });
    linkMunkas.postMessage({ id, ...uzenet });
  });
}

const utf8e = (bajtok) => {
  try {
    return new TextDecoder("utf-8", { fatal: true, ignoreBOM: true }).decode(bajtok);
  } catch {
    return null;
  }
};

// The fragment's part for an input's bytes: readable text while it is short
// UTF-8, packed otherwise.
async function linkResz(blob) {
  const szoveg = blob.size <= OLVASHATO_LINK ? utf8e(new Uint8Array(await blob.arrayBuffer())) : null;
  if (szoveg !== null && encodeURIComponent(szoveg).length <= OLVASHATO_LINK)
    return "input=" + encodeURIComponent(szoveg);
  return "z=" + await linkMunka({ be: blob });
}

// The fragment for the input's bytes, the design when it is asked for, and
// the language; the language alone when the input is too large for a link.
let linkUtolso = 0;
async function linkFrissit() {
  const sorszam = ++linkUtolso;
  const blob = bemenet();
  const resz = await linkResz(blob);
  if (sorszam !== linkUtolso) return;
  const tul = resz.length > LINKKORLAT;
  $("link-note").hidden = !tul;
  $("link-note").textContent = tul ? T().linkTul((blob.size / 1048576).toFixed(1)) : "";
  const valasz = $("answer").value;
  // The task only where there is an answer or a task other than the first.
  const feladat = valasz || feladatResz() !== "task=decomposition&target=3nf&" ? feladatResz() : "";
  const jegy = (valasz ? `answer=${encodeURIComponent(valasz)}&` : "") + feladat;
  history.replaceState(null, "", "#" + (tul ? "" : resz + "&") + jegy + (terv ? "design=1&" : "") + "lang=" + nyelv);
  feladatLinkKi(resz, tul);
}

// A teacher's link: the exercise and its task, for the students to answer;
// `resz` the input's part, none when `tul`.
function feladatLinkKi(resz, tul) {
  $("task-link").hidden = tul;
  $("task-link").href = "#" + resz + "&" + feladatResz() + "lang=" + nyelv;
}

// The teacher's link alone, for a page opened by a link, whose address
// stays as it was given.
let feladatLinkUtolso = 0;
async function feladatLinkFrissit() {
  const sorszam = ++feladatLinkUtolso;
  const resz = await linkResz(bemenet());
  if (sorszam === feladatLinkUtolso) feladatLinkKi(resz, resz.length > LINKKORLAT);
}

// Reads the link into the input; false when it holds none.
async function linkOlvas() {
  const hash = location.hash.slice(1);
  const resz = new URLSearchParams(hash);
  const l = resz.get("lang");
  if (l === "hu" || l === "en") nyelv = l;
  terv = resz.get("design") === "1";
  // The answer as its input is kept: '+' is no blank there either.
  const valasz = hash.split("&").find((r) => r.startsWith("answer="));
  if (valasz) {
    try {
      $("answer").value = decodeURIComponent(valasz.slice(7));
    } catch {
      $("answer").value = resz.get("answer");
    }
  }
  feladatOlvas(resz, hash);
  if (resz.has("z")) {
    let bajtok;
    try {
      bajtok = await linkMunka({ ki: resz.get("z") });
    } catch {
      return false;
    }
    await bemenetBe(new Blob([bajtok]), "input");
    return true;
  }
  if (!resz.has("input")) return false;
  // URLSearchParams reads '+' as a blank; encodeURIComponent never writes one.
  const nyers = hash.split("&").find((r) => r.startsWith("input="));
  let szoveg;
  try {
    szoveg = decodeURIComponent(nyers.slice(6));
  } catch {
    szoveg = resz.get("input");
  }
  bemenetBe(null, "input", szoveg);
  return true;
}

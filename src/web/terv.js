// The design section: good decompositions of the input's relation (a minimal
// cover, a 3NF synthesis, a BCNF decomposition), made when asked for, by the
// Design button or design=1 in the link, in a worker of their own so that
// the explanation goes on meanwhile. The sections are the tool's own HTML,
// every name in it escaped by the tool; each proposal is offered as an input
// file to download and as a link that opens it here.

const JAVASLATOK = ["3nf", "bcnf"];
// A design's sections longer than this are not drawn, only said to be there.
const TERV_LATHATO = 4 * 1024 * 1024;

let terv = false;       // the design is asked for
let tervMunkas = null;  // the worker making it, while it works
let javaslatok = [];    // the proposals as input files; empty where one cannot be written

// The Design button: the design of the input explained last, and the link
// keeps asking for it.
function tervKer() {
  terv = true;
  linkFrissit();
  tervKeszit();
  $("design").scrollIntoView({ block: "start" });
}

function tervAllapot(szoveg) {
  $("terv-allapot").textContent = szoveg;
  $("terv-allapot").hidden = !szoveg;
}

// Makes the design of the last run's input, when it is asked for.
function tervKeszit() {
  if (tervMunkas) tervMunkas.terminate();
  tervMunkas = null;
  $("design").hidden = !terv;
  frissJelol($("design"), $("terv-elavult"));
  if (!terv || !futott) return;
  const { szam, blob, nyelv: ny } = futott;
  urit($("terv-tartalom"));
  $("terv-fajlok").hidden = true;
  tervAllapot(T().tervKeszul);
  const w = new Worker(motorUrl);
  tervMunkas = w;
  const vege = (szoveg) => {
    w.terminate();
    if (tervMunkas === w) tervMunkas = null;
    tervAllapot(szoveg);
  };
  w.onmessage = (e) => {
    const d = e.data;
    if (w !== tervMunkas || futott.szam !== szam) return;
    if (d.hiba !== undefined) {
      vege(T().hiba + d.hiba);
    } else if (d.forma === "design" && d.statusz === 2) {
      vege(T().nemOlvasott(new TextDecoder().decode(new Uint8Array(d.bajtok))));
    } else if (d.forma === "design" && d.statusz !== 0) {
      vege(T().tervMemoria);
    } else if (d.forma === "design" && d.bajtok.byteLength > TERV_LATHATO) {
      javaslatok = d.javaslatok.map((b) => new Uint8Array(b));
      vege(T().tervTul((d.bajtok.byteLength / 1048576).toFixed(1)));
      tervFajlok();
    } else if (d.forma === "design") {
      // Read at once, shown a part at a time once the page has met its
      // characters: a garbage file's design holds hundreds of KB of names.
      javaslatok = d.javaslatok.map((b) => new Uint8Array(b));
      w.terminate();
      const sablon = document.createElement("template");
      sablon.innerHTML = new TextDecoder().decode(new Uint8Array(d.bajtok));
      faSzamoz(sablon.content);
      const ervenyes = () => w === tervMunkas && futott.szam === szam;
      betukElore(d.betuk)
        .then(() => ervenyes() && adagonkent(reszenkent($("terv-tartalom"), [...sablon.content.childNodes], 1), ervenyes))
        .then((kesz) => {
          if (!kesz) return;
          vege("");
          tervFajlok();
        });
    }
  };
  w.postMessage({ bemenet: blob, formak: ["design"], nyelv: ny });
}

// Each list of lists (the BCNF split tree) has its items numbered by their
// place in it, 1, 1.1, 1.2, ...: past a few levels its indentation stops
// growing (oldal.css), and the numbers tell the depth. Done on the parsed
// fragment, before any of it is laid out.
function faSzamoz(resz) {
  for (const ul of resz.querySelectorAll("ul")) {
    if ((ul.parentElement && ul.parentElement.closest("li")) || !ul.querySelector(":scope > li > ul")) continue;
    ul.classList.add("fa");
    const sorra = [[ul, ""]];
    while (sorra.length > 0) {
      const [lista, elotag] = sorra.pop();
      let i = 0;
      for (const li of lista.children) {
        if (li.tagName !== "LI") continue;
        const hely = `${elotag}${++i}`;
        // Deep in the tree the number keeps its first and last places.
        const reszek = hely.split(".");
        const rovidebb = reszek.length > 5 ? `${reszek[0]}.….${reszek.slice(-3).join(".")}` : hely;
        li.prepend(el("span", rovidebb === hely ? { osztaly: "hely" } : { osztaly: "hely", title: hely }, `${rovidebb}.`));
        for (const al of li.children) if (al.tagName === "UL") sorra.push([al, `${hely}.`]);
      }
    }
  }
}

async function tervFajlok() {
  const t = T();
  for (const [i, k] of JAVASLATOK.entries()) {
    const bajtok = javaslatok[i];
    $(`design-download-${k}`).disabled = bajtok.length === 0;
    const a = $(`design-link-${k}`);
    a.hidden = bajtok.length === 0;
    if (!a.hidden) a.href = "#" + await linkResz(new Blob([bajtok])) + "&lang=" + nyelv;
  }
  $("terv-nem-irhato").hidden = javaslatok.every((b) => b.length > 0);
  $("terv-nem-irhato").textContent = t.tervNemIrhato;
  $("terv-fajlok").hidden = false;
}

function tervLetolt(i) {
  const url = URL.createObjectURL(new Blob([javaslatok[i]], { type: "text/plain" }));
  const a = el("a", { href: url, download: `${nev}-${JAVASLATOK[i]}.txt` });
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

function tervIndul() {
  $("design-open").addEventListener("click", tervKer);
  JAVASLATOK.forEach((k, i) => $(`design-download-${k}`).addEventListener("click", () => tervLetolt(i)));
}

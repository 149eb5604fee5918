// The page's cost on one input file, in headless Chromium: the time from
// opening the file to the verdict shown, and, for each output, the time and
// the heap (the WebAssembly memory, which only grows) of one run of the
// page's worker code. Not a test: `node tests/web/meres.mjs FILE [OUTPUT...]`
// after `make web`, for doc/performance.md.
import path from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const [fajl, ...kimenetek] = process.argv.slice(2);
const oldal = path.resolve(process.env.LOSSLESS_SITE || "build-web/site", "index.html");
const bongeszo = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true,
  args: ["--headless", "--no-sandbox", "--disable-gpu"] });
const lap = await bongeszo.newPage();
await lap.goto(pathToFileURL(oldal).href);
await lap.waitForSelector("body[data-run=done]");

const kezdet = Date.now();
await lap.evaluate(() => { document.body.dataset.run = ""; document.getElementById("eredmeny").hidden = true; });
await lap.setInputFiles("#file", fajl);
await lap.waitForSelector("#eredmeny:not([hidden])", { timeout: 600000 });
const verdikt = (Date.now() - kezdet) / 1000;
await lap.waitForSelector("body[data-run=done], body[data-run=failed]", { timeout: 600000 });
console.log(`verdict shown: ${verdikt.toFixed(2)} s, ${await lap.textContent("#verdict")}; ` +
  `done: ${((Date.now() - kezdet) / 1000).toFixed(2)} s, ${await lap.textContent("#status")}`);

// One run of an output in a worker of the page's own code, its heap read
// from the instance that made it.
for (const forma of kimenetek.length ? kimenetek : ["result"]) {
  const [mp, statusz, mb, hossz] = await lap.evaluate(async (forma) => {
    const kod = document.getElementById("motor").textContent + `
      self.onmessage = async (e) => {
        const bajtok = new Uint8Array(await e.data.arrayBuffer());
        const t = performance.now();
        const { statusz, bajtok: ki, motor } = await futtat(bajtok, e.data.forma || "${forma}", "en");
        self.postMessage([(performance.now() - t) / 1000, statusz, motor.HEAPU8.length / 1048576, ki.length]);
      };`;
    const w = new Worker(URL.createObjectURL(new Blob([kod], { type: "text/javascript" })));
    const fajl = document.getElementById("file").files[0];
    // The tool posts its progress too: only the array is the answer.
    return new Promise((ok) => { w.onmessage = (e) => { if (Array.isArray(e.data)) { ok(e.data); w.terminate(); } }; w.postMessage(fajl); });
  }, forma);
  console.log(`${forma}: ${mp.toFixed(2)} s, status ${statusz}, heap ${mb.toFixed(0)} MB, output ${hossz} bytes`);
}
await bongeszo.close();

// The page in the browser LOSSLESS_BROWSER names (see bongeszo.mjs), opened
// from disk and served over HTTP: its verdicts, tableaux and downloads
// against the native programs' output on the same bytes. Screenshots of the
// road and a lossy example land in LOSSLESS_SHOTS, named after the browser.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { indit } from "./bongeszo.mjs";

const SITE = process.env.LOSSLESS_SITE;
const NATIVE = process.env.LOSSLESS_NATIVE;
const EXAMPLES = process.env.LOSSLESS_EXAMPLES;
const SHOTS = process.env.LOSSLESS_SHOTS || os.tmpdir();
const BROWSER = process.env.LOSSLESS_BROWSER || "chromium";

const HOSTILE = "<img src=x onerror=window.__hit=1>";
const FORMATS = ["result", "markdown", "latex", "json", "text"];

let tmp, browser, server, served;

// What the native programs make of these bytes: the result file lossless
// writes, or lossless-explain's output in a format and a language.
function native(bytes, format, lang = "en") {
  const input = path.join(tmp, "native-input");
  fs.writeFileSync(input, bytes);
  if (format === "result") {
    const result = path.join(tmp, "native-result");
    execFileSync(path.join(NATIVE, "lossless"), [input, result], { stdio: "ignore" });
    return fs.readFileSync(result);
  }
  return execFileSync(path.join(NATIVE, "lossless-explain"), [input, "--format", format, "--lang", lang],
    { maxBuffer: 1 << 30 });
}

const nativeJson = (bytes) => JSON.parse(native(bytes, "json").toString("utf8"));
const example = (name) => fs.readFileSync(path.join(EXAMPLES, name));

before(async () => {
  tmp = fs.mkdtempSync(path.join(os.tmpdir(), "lossless-web-"));
  browser = await indit(BROWSER, tmp);
  server = http.createServer((req, res) => {
    const file = path.join(SITE, decodeURIComponent(new URL(req.url, "http://x").pathname));
    if (!file.startsWith(SITE) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": "text/html; charset=utf-8" }).end(fs.readFileSync(file));
  });
  await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
  served = `http://127.0.0.1:${server.address().port}/index.html`;
});

after(async () => {
  await browser?.close();
  server?.close();
  fs.rmSync(tmp, { recursive: true, force: true });
});

// Records in window.__longest the longest time the page's thread was held,
// from the browser's long-task entries where it gives them, otherwise from
// the gaps in a chain of timers.
function watchLongTasks() {
  window.__longest = 0;
  window.__tasks = [];
  if (PerformanceObserver.supportedEntryTypes.includes("longtask")) {
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) {
        window.__longest = Math.max(window.__longest, e.duration);
        window.__tasks.push([Math.round(e.startTime), Math.round(e.duration), document.getElementById("status")?.textContent]);
      }
    }).observe({ type: "longtask" });
  } else {
    let last = performance.now();
    const tick = () => {
      const now = performance.now();
      window.__longest = Math.max(window.__longest, now - last);
      last = now;
      setTimeout(tick, 0);
    };
    tick();
  }
}

// How many times its CPU time a busy thread takes on this machine while
// `act` runs: 1 where a core is free for it, about 2.5 under a load of 37 on
// 15 cores. A child process spins for as long as `act` takes and says how
// much CPU it had. The page's thread is slowed as much: a limit on how long
// a task of the page holds it, which the page keeps by doing its work in
// short portions, is a limit in work, and grows by this.
const PROBE = `const t = process.hrtime.bigint(), c = process.cpuUsage();
let done = false;
process.stdin.on("end", () => { done = true; }).resume();
(function spin() {
  for (const end = Date.now() + 5; Date.now() < end;);
  if (!done) return setImmediate(spin);
  const u = process.cpuUsage(c);
  process.stdout.write(String(Number(process.hrtime.bigint() - t) / 1000 / (u.user + u.system)));
})();`;
async function slowdown(act) {
  const child = spawn(process.execPath, ["-e", PROBE], { stdio: ["pipe", "pipe", "inherit"] });
  let out = "";
  child.stdout.on("data", (d) => { out += d; });
  const ended = new Promise((ok) => child.on("close", ok));
  try {
    await act();
  } finally {
    child.stdin.end();
    await ended;
  }
  return Math.max(1, Number(out) || 1);
}

// Holds back what the page's workers answer, their progress aside, while
// window.__held is an array, until window.__release() hands it on: the test
// then acts while a run is under way, however fast the machine ends it.
function holdWorkers() {
  window.__held = null;
  window.Worker = class extends window.Worker {
    set onmessage(f) {
      super.onmessage = (e) => {
        if (window.__held && !e.data?.halad) window.__held.push(() => f.call(this, e));
        else f.call(this, e);
      };
    }
  };
  window.__release = () => {
    const held = window.__held || [];
    window.__held = null;
    for (const g of held) g();
  };
}

// A page that fails the test on any script error, dialog, or request for
// anything but the page itself and what it makes in memory; opened, unless
// `runs` is false, once its first run is done.
async function open(url, { longTasks = false, runs = true, hold = false } = {}) {
  const page = await browser.newPage();
  if (longTasks) await page.addInitScript(watchLongTasks);
  if (hold) await page.addInitScript(holdWorkers);
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  page.on("request", (r) => {
    const u = new URL(r.url());
    if (u.protocol !== "blob:" && u.protocol !== "data:" && u.href.split("#")[0] !== url.split("#")[0])
      page.errors.push(`request: ${u.href}`);
  });
  page.on("dialog", (d) => {
    page.errors.push(`dialog: ${d.message()}`);
    d.dismiss();
  });
  await page.goto(url);
  if (runs) await page.waitForSelector("body[data-run=done]");
  return page;
}

// Does what `act` does and waits until the run it starts is done.
async function run(page, act) {
  await page.evaluate(() => { document.body.dataset.run = ""; });
  await act();
  await page.waitForSelector("body[data-run=done]");
}

const cells = (page, table) => page.$$eval(`${table} tbody tr`,
  (rows) => rows.map((r) => [...r.querySelectorAll("td")].map((td) => td.textContent)));

async function close(page) {
  assert.deepEqual(page.errors, []);
  await page.close();
}

for (const [where, url] of [["from disk", () => pathToFileURL(path.join(SITE, "index.html")).href], ["served", () => served]]) {
  const shot = `${where === "from disk" ? "disk" : "served"}-${BROWSER}`;

  describe(`the page ${where}`, () => {
    test("the road: verdict and final tableau", async () => {
      const page = await open(url());
      const want = nativeJson(example("road.txt"));
      assert.equal(await page.textContent("#verdict"), "vesztesegmentes (lossless)");
      assert.deepEqual(await cells(page, "#final"), want.final);
      assert.deepEqual(await cells(page, "#tableau"), want.initial);
      assert.match(await page.textContent("#tanu"),
        /^Row 1, of the scheme A,B, became entirely distinguished in pass 1, at step 1, by dependency 1 \(B->C\)\.$/);
      await page.screenshot({ path: path.join(SHOTS, `road-${shot}.png`), fullPage: true });
      await close(page);
    });

    test("a lossy example: verdict, final tableau and counterexample", async () => {
      const page = await open(url());
      await run(page, () => page.selectOption("#example", "lossy.txt"));
      const want = nativeJson(example("lossy.txt"));
      assert.equal(await page.textContent("#verdict"), "nem vesztesegmentes (not lossless)");
      assert.deepEqual(await cells(page, "#final"), want.final);
      assert.equal(await page.isVisible("#counterexample"), true);
      // The join marks the tuple it holds and the instance lacks, as the text output stars it.
      // A projection's or the join's tuples are numbered as tuples, not as r's rows.
      const numbers = await page.$$eval("#ellenpelda table thead tr", (trs) => trs.map((tr) => tr.cells[0].textContent));
      assert.deepEqual(numbers, ["row", ...want.counterexample.projections.map(() => "tuple"), "tuple"]);
      const missing = await page.$$eval("#counterexample tr.hianyzo td", (tds) => tds.map((td) => td.textContent));
      assert.deepEqual(missing, want.counterexample.missing.map((v) => `${v}*`));
      assert.match(await page.textContent("#counterexample"), /\(\* marks the tuple r lacks\)/);
      const forms = await page.$$eval("#normal-forms tbody tr", (rows) => rows.map((r) => r.cells[2].textContent));
      assert.deepEqual(forms, want.normal_forms.map((f) => f.form));
      assert.match(await page.textContent("#normal-forms"), /C->E: not 2NF/);
      const keys = await page.$$eval("#keys li", (lis) => lis.map((li) => li.textContent));
      assert.deepEqual(keys, want.keys.map((k) => `{${k.map((c) => want.attributes[c - 1].name).join(", ")}}`));
      await page.click("#step-last");
      await page.screenshot({ path: path.join(SHOTS, `lossy-${shot}.png`), fullPage: true });
      await close(page);
    });

    test("stepping forward and back, by the buttons, the step's number and the keys", async () => {
      const page = await open(url());
      await run(page, () => page.selectOption("#example", "textbook.txt"));
      const want = nativeJson(example("textbook.txt"));
      assert.ok(want.steps.length > 3);
      for (let i = 1; i <= want.steps.length; ++i) {
        await page.click("#step-forward");
        assert.equal(await page.inputValue("#step-number"), String(i));
        const step = want.steps[i - 1];
        const marked = await page.$$eval("#tableau td.valt", (tds) => tds.map((td) =>
          [Number(td.parentElement.querySelector("th").textContent), td.cellIndex, td.textContent]));
        assert.deepEqual(marked, step.replaced.flatMap((r) => r.changed).sort((a, b) => a - b)
          .map((r) => [r, step.column, step.new]));
        assert.match(await page.textContent("#step-text"), new RegExp(`dependency ${step.dependency} `));
      }
      assert.deepEqual(await cells(page, "#tableau"), want.final);
      assert.equal(await page.getAttribute("#step-forward", "aria-disabled"), "true");
      // At the end the button keeps the focus: it is marked, not disabled.
      assert.equal(await page.evaluate(() => document.activeElement.id), "step-forward");
      for (let i = want.steps.length; i > 0; --i) await page.click("#step-back");
      assert.deepEqual(await cells(page, "#tableau"), want.initial);
      assert.equal(await page.getAttribute("#step-back", "aria-disabled"), "true");
      assert.equal(await page.evaluate(() => document.activeElement.id), "step-back");

      await page.fill("#step-number", "2");
      await page.press("#step-number", "Enter");
      await page.locator("#step-number").blur();
      assert.equal(await page.inputValue("#step-number"), "2");
      await page.keyboard.press("ArrowRight");
      assert.equal(await page.inputValue("#step-number"), "3");
      await page.keyboard.press("ArrowLeft");
      await page.keyboard.press("ArrowLeft");
      assert.equal(await page.inputValue("#step-number"), "1");
      await page.keyboard.press("End");
      assert.deepEqual(await cells(page, "#tableau"), want.final);
      await page.keyboard.press("Home");
      assert.deepEqual(await cells(page, "#tableau"), want.initial);
      await close(page);
    });

    test("a name that is markup is shown as text and never run", async () => {
      const text = `A,${HOSTILE}\n${HOSTILE},C\n\n${HOSTILE}->C`;
      const page = await open(`${url()}#input=${encodeURIComponent(text)}`);
      assert.equal(await page.inputValue("#input"), text);
      const want = nativeJson(Buffer.from(text));
      assert.deepEqual(await cells(page, "#final"), want.final);
      assert.equal(await page.textContent("#verdict"), `${want.verdict} (${want.lossless ? "" : "not "}lossless)`);
      const names = await page.$$eval("#final thead th", (ths) => ths.map((th) => th.textContent));
      assert.ok(names.includes(HOSTILE));
      assert.match(await page.textContent("#adatok"), /<img src=x onerror=window.__hit=1>->C/);
      assert.equal(await page.evaluate(() => document.querySelectorAll("img").length), 0);
      assert.equal(await page.evaluate(() => window.__hit), undefined);
      await close(page);
    });

    test("the link holds the input and the language, and opens the same page", async () => {
      const page = await open(url());
      const text = "A,B,C\nC,D\n\nC->A\nD->B";
      await page.fill("#input", text);
      const hash = `#input=${encodeURIComponent(text)}&lang=en`;
      await page.waitForFunction((h) => location.hash === h, hash);
      const link = await page.evaluate(() => location.href);
      await close(page);
      const again = await open(link);
      assert.equal(await again.inputValue("#input"), text);
      assert.deepEqual(await cells(again, "#final"), nativeJson(Buffer.from(text)).final);
      await close(again);
    });

    test("the link keeps an input of any size and a file's bytes that are not UTF-8", async () => {
      const page = await open(url());
      // Over 16 KB of text: packed into the link, not dropped from it.
      const big = "A,B\nB,C\n\n" + Array.from({ length: 3000 }, (_, i) => `B->C${" ".repeat(i % 7)}`).join("\n");
      await page.evaluate((text) => {
        const input = document.getElementById("input");
        input.value = text;
        input.dispatchEvent(new Event("input"));
      }, big);
      await page.waitForFunction(() => location.hash.startsWith("#z="));
      const bigLink = await page.evaluate(() => location.href);
      // A file that is not UTF-8 is linked as the UTF-8 of its text.
      const latin1 = Buffer.from("caf\xe9,B\nB,C\n\nB->caf\xe9", "latin1");
      await run(page, () => page.setInputFiles("#file", { name: "latin1.txt", mimeType: "text/plain", buffer: latin1 }));
      await page.waitForFunction(() => location.hash.startsWith("#input=caf%C3%A9"));
      const latin1Link = await page.evaluate(() => location.href);
      await close(page);

      const again = await open(bigLink);
      assert.equal(await again.inputValue("#input"), big);
      await close(again);
      const bytes = await open(latin1Link);
      const utf8 = Buffer.from(latin1.toString("latin1"));
      assert.ok((await bytes.download("#download-result")).bytes.equals(native(utf8, "result")));
      const want = nativeJson(utf8);
      assert.deepEqual(await bytes.$$eval("#final thead th", (ths) => ths.slice(1).map((th) => th.textContent)),
        want.attributes.map((a) => a.name));
      await close(bytes);
    });

    test("an input without dependencies is warned of", async () => {
      const page = await open(`${url()}#input=${encodeURIComponent("A,B\nB,C\n")}`);
      assert.match(await page.textContent("#warnings"), /The input has no dependencies/);
      await close(page);
    });

    test("the page in Hungarian", async () => {
      const page = await open(`${url()}#lang=hu`);
      assert.equal(await page.getAttribute("html", "lang"), "hu");
      assert.equal(await page.textContent("#explain"), "Magyarázat");
      assert.equal(await page.textContent("#verdict"), "vesztesegmentes (a felbontás nem veszít információt)");
      assert.equal(await page.textContent("#tanu"), "Az 1. sor, az A,B séma sora, az 1. menetben, az 1. lépésben az 1. (B->C) függőségtől lett teljesen megkülönböztetett.");
      assert.equal(await page.textContent("#example option[value='road.txt']"), "út");
      assert.equal(await page.getAttribute("#download-text", "aria-label"), "A magyarázat letöltése szövegként");
      assert.match(await page.textContent("footer"), /^lossless \d+\.\d+\.\d+\. Minden ezen az oldalon/);
      assert.match(await page.textContent("#step-text"), /^A kezdő tábla/);
      await page.click("#step-forward");
      assert.match(await page.textContent("#step-text"), /^1\. menet, 1\. függőség \(B->C\)/);
      await run(page, () => page.selectOption("#example", "lossy.txt"));
      assert.equal(await page.textContent("#verdict"), "nem vesztesegmentes (a felbontás információt veszít)");
      for (const format of ["markdown", "text"]) {
        const { bytes } = await page.download(`#download-${format}`);
        assert.ok(bytes.equals(native(example("lossy.txt"), format, "hu")), format);
      }
      await page.click("#step-forward");
      await run(page, () => page.selectOption("#lang", "en"));
      assert.equal(await page.inputValue("#step-number"), "1");
      assert.equal(await page.textContent("#explain"), "Explain");
      assert.equal(await page.textContent("#verdict"), "nem vesztesegmentes (not lossless)");
      assert.match(await page.evaluate(() => location.hash), /&lang=en$/);
      assert.equal(await page.getAttribute("#download-json", "aria-label"), "Download the explanation as JSON");
      assert.match(await page.textContent("footer"), /^lossless \d+\.\d+\.\d+\. Everything runs/);
      await close(page);
    });

    // The verdict comes alone, the explanation of so large a tableau
    // made only when it is opened: then with its progress, and Stop and an
    // edit end it. The worker's answers are held back while the test acts,
    // as if the explanation took minutes: a fast machine would end it first.
    test("a large tableau's explanation is made when opened, and Stop or an edit ends it", async () => {
      const page = await open(url(), { hold: true });
      // 1,000 schemes that all agree on A: a verdict at once, an
      // explanation of a million cells.
      const schemes = Array.from({ length: 1000 }, (_, i) => `A,C${i}`).join("\n");
      const deps = Array.from({ length: 40 }, (_, j) => `A->C${j}`).join("\n");
      const text = `${schemes}\n\n${deps}`;
      // Typed or pasted, this much text takes headless Chromium many seconds.
      const fill = (t) => page.evaluate((t) => {
        const input = document.getElementById("input");
        input.value = t;
        input.dispatchEvent(new Event("input"));
      }, t);
      await fill(text);
      await run(page, () => page.click("#explain"));
      assert.equal(await page.textContent("#verdict strong"), native(Buffer.from(text), "result").toString("latin1").split("\n").at(-1));
      assert.equal(await page.getAttribute("#magyarazat-resz", "open"), null);
      assert.equal(await page.evaluate(() => magyarazat), null);
      assert.match(await page.textContent("#magyarazat-nagy"), /a tableau of 1,001,000 cells: made when you open it/);
      // The section opens at once; the run starts when the browser says so.
      await page.evaluate(() => { window.__held = []; });
      await page.click("#magyarazat-resz > summary");
      await page.waitForFunction(() => document.body.dataset.run === "running");
      // The progress moves: the time, and what is being made, where the
      // explanation will be too.
      await page.waitForFunction(() => /^Running… [1-9]\d* s: making the explanation/.test(document.getElementById("status").textContent));
      assert.match(await page.textContent("#magyarazat-allapot"), /: making the explanation/);
      await page.click("#stop");
      assert.equal(await page.getAttribute("body", "data-run"), "stopped");
      assert.equal(await page.isDisabled("#stop"), true);
      assert.equal(await page.getAttribute("#magyarazat-resz", "open"), null);
      // What the stopped worker had made by then is not read.
      await page.evaluate(() => { window.__release(); window.__held = []; });
      assert.equal(await page.evaluate(() => magyarazat), null);
      // Opened again, it is made again; an edit of the input ends it, and
      // nothing of the run comes after.
      await page.click("#magyarazat-resz > summary");
      await page.waitForFunction(() => document.body.dataset.run === "running");
      await page.press("#input", "End");
      await page.keyboard.type("\nA->C41");
      assert.equal(await page.getAttribute("body", "data-run"), "stopped");
      assert.equal(await page.textContent("#status"), "The input has changed: press Explain to run it.");
      assert.equal(await page.isVisible("#eredmeny-elavult"), true);
      await page.evaluate(() => window.__release());
      assert.equal(await page.evaluate(() => magyarazat), null);
      assert.equal(await page.getAttribute("body", "data-run"), "stopped");
      await run(page, () => page.selectOption("#example", "lossy.txt"));
      assert.equal(await page.textContent("#verdict"), "nem vesztesegmentes (not lossless)");
      assert.deepEqual(await cells(page, "#final"), nativeJson(example("lossy.txt")).final);
      await close(page);
    });

    test("an explanation opened is lossless-explain's, and the JSON downloads before it is", async () => {
      const page = await open(url());
      // 300 schemes over 301 names: past the size whose explanation comes with its verdict.
      const text = Array.from({ length: 300 }, (_, i) => `A,C${i}`).join("\n") + "\n\nA->C1\nC1->C2";
      await page.evaluate((t) => { document.getElementById("input").value = t; }, text);
      await run(page, () => page.click("#explain"));
      assert.equal(await page.evaluate(() => magyarazat), null);
      const want = native(Buffer.from(text), "json");
      assert.ok((await page.download("#download-json")).bytes.equals(want));
      await run(page, () => page.click("#magyarazat-resz > summary"));
      assert.deepEqual(await page.evaluate(() => magyarazat), JSON.parse(want.toString("utf8")));
      assert.equal(await page.isVisible("#final"), true);
      assert.ok((await page.download("#download-json")).bytes.equals(want));
      await close(page);
    });

    test("a file dropped on the text area is explained", async () => {
      const page = await open(url());
      const text = "A,B\nB,C\n\nA->C";
      await run(page, () => page.evaluate((t) => {
        const files = new DataTransfer();
        files.items.add(new File([t], "dropped.txt"));
        document.getElementById("input").dispatchEvent(new DragEvent("drop", { dataTransfer: files, bubbles: true, cancelable: true }));
      }, text));
      assert.equal(await page.inputValue("#input"), text);
      assert.deepEqual(await cells(page, "#final"), nativeJson(Buffer.from(text)).final);
      assert.equal((await page.download("#download-result")).name, "dropped.result.txt");
      await close(page);
    });

    test("every download holds the native programs' bytes", async () => {
      // A UTF-8 file with CRLF line ends and a byte order mark is run as
      // its bytes; one that is not UTF-8, as the UTF-8 of its text, its
      // byte order mark dropped.
      const crlf = "caf\xe9,B\r\nB,C\r\n\r\nB->C\r\nB->caf\xe9";
      const inputs = [["lossy.txt", example("lossy.txt")],
        ["bom.txt", Buffer.from("\ufeff" + crlf)],
        ["latin1.txt", Buffer.from("\xef\xbb\xbf" + crlf, "latin1"), Buffer.from(crlf)]];
      // A page for each: in one tab of ten downloads and more, Chromium
      // now and then let the next one never come.
      for (const [name, bytes, read = bytes] of inputs) {
        const page = await open(url());
        await run(page, () => page.setInputFiles("#file", { name, mimeType: "text/plain", buffer: bytes }));
        for (const format of FORMATS) {
          const got = await page.download(`#download-${format}`);
          assert.ok(got.name.startsWith(name.replace(/\.txt$/, "")));
          assert.ok(got.bytes.equals(native(read, format)), `${name}: ${format}`);
        }
        await close(page);
      }
    });
  });
}

// A small random input: schemes over a few one-letter attributes and some
// dependencies among them, from a seeded generator so that a failure repeats.
function randomInput(seed) {
  let x = seed * 2654435761 >>> 0 || 1;
  const next = (n) => {
    x ^= x << 13; x >>>= 0; x ^= x >>> 17; x ^= x << 5; x >>>= 0;
    return x % n;
  };
  const names = "ABCDEF".slice(0, 3 + next(4)).split("");
  const subset = (min) => {
    const s = names.filter(() => next(2) === 1);
    while (s.length < min) s.push(names[next(names.length)]);
    return [...new Set(s)].sort();
  };
  const schemes = Array.from({ length: 2 + next(3) }, () => subset(1).join(","));
  const deps = Array.from({ length: next(5) }, () => `${subset(1).join(",")}->${names[next(names.length)]}`);
  return `${schemes.join("\n")}\n\n${deps.join("\n")}`;
}

test("the page's verdicts, keys and repair hints agree with lossless-explain on generated inputs", async () => {
  const page = await open(pathToFileURL(path.join(SITE, "index.html")).href);
  let lossy = 0;
  for (let seed = 1; seed <= 300; ++seed) {
    const text = randomInput(seed);
    const lang = seed % 3 === 0 ? "hu" : "en";
    if ((await page.inputValue("#lang")) !== lang) await run(page, () => page.selectOption("#lang", lang));
    await run(page, () => page.evaluate((t) => {
      document.getElementById("input").value = t;
      document.getElementById("explain").click();
    }, text));
    const want = JSON.parse(native(Buffer.from(text), "json", lang).toString("utf8"));
    const name = (c) => want.attributes[c - 1].name;
    const where = `${lang} ${JSON.stringify(text)}`;
    assert.equal(await page.textContent("#verdict strong"), want.verdict, where);
    assert.deepEqual(await page.$$eval("#keys li", (lis) => lis.map((li) => li.textContent)),
      want.keys.map((k) => `{${k.map(name).join(", ")}}`), where);
    if (want.counterexample) {
      ++lossy;
      const hint = native(Buffer.from(text), "text", lang).toString("utf8").split("\n")
        .find((line) => line.startsWith(lang === "hu" ? "Veszteségmentessé" : "To make it lossless"));
      assert.equal(await page.textContent("#hint"), hint, where);
    } else {
      assert.equal(await page.$("#hint"), null, where);
    }
  }
  assert.ok(lossy > 50, `only ${lossy} lossy inputs`);
  await close(page);
});

// Opens `bytes` as a file, from disk (a file given as bytes is built by a
// script in the page, whose time would count), and returns the longest time
// the page's thread was held from then until the run and the link are done,
// and the machine's slowdown meanwhile.
async function longestHold(page, name, bytes) {
  const file = path.join(tmp, name);
  fs.writeFileSync(file, bytes);
  await page.evaluate(() => { window.__longest = 0; window.__tasks = []; });
  const slower = await slowdown(async () => {
    await run(page, () => page.setInputFiles("#file", file));
    // The explanation too, of a tableau too large to have it with its verdict.
    if ((await page.getAttribute("#magyarazat-resz", "open")) === null) await run(page, () => page.click("#magyarazat-resz > summary"));
    await page.waitForFunction(() => location.hash.startsWith("#z=") || !document.getElementById("link-note").hidden);
    // The page answers: a table's pages move.
    if (await page.isVisible("#tableau caption button:not([disabled])")) await page.click("#tableau caption button:not([disabled])");
  });
  const [longest, tasks] = await page.evaluate(() => [window.__longest, JSON.stringify(window.__tasks)]);
  return [longest, slower, tasks];
}

// Whether the page's thread was held no longer than `ms` of a machine with
// a core to spare.
function heldAtMost(longest, slower, ms, tasks) {
  assert.ok(longest <= ms * slower,
    `the page's thread was held for ${longest} ms, past ${ms} ms times the machine's slowdown, ${slower.toFixed(2)}: ${tasks}`);
}

test("a 5 MB file never holds the page's thread for more than 200 ms", async () => {
  const page = await open(pathToFileURL(path.join(SITE, "index.html")).href, { longTasks: true });
  const line = Array.from({ length: 60 }, (_, i) => `Attr${i}`).join(",") + "\n";
  const big = Buffer.from(line.repeat(Math.ceil(5 * 1024 * 1024 / line.length)) + "\nAttr1->Attr2\n");
  const [longest, slower, tasks] = await longestHold(page, "big.txt", big);
  heldAtMost(longest, slower, 200, tasks);
  assert.equal(await page.isVisible("#input-note"), true);
  assert.equal(await page.getAttribute("#input", "readonly"), "");
  assert.ok((await page.inputValue("#input")).length <= 32 * 1024);
  assert.equal(await page.textContent("#verdict strong"), "vesztesegmentes");
  await close(page);
});

// Random bytes: names of hundreds of characters from dozens of scripts,
// controls among them, each new to the browser's fonts, in every section.
test("a 64 KB garbage file never holds the page's thread for more than 200 ms", async () => {
  const page = await open(pathToFileURL(path.join(SITE, "index.html")).href, { longTasks: true });
  let x = 7;
  const garbage = Buffer.from(Array.from({ length: 65536 }, () => (x = (x * 1103515245 + 12345) >>> 0) >>> 24));
  const [longest, slower, tasks] = await longestHold(page, "garbage.bin", garbage);
  assert.equal(await page.textContent("#verdict strong"), "nem vesztesegmentes");
  assert.equal(await page.isVisible("#input-note"), true);
  await close(page);
  heldAtMost(longest, slower, 200, tasks);
});

// The text output's sentences for a join or projection of more tuples than
// the explanation holds say it is a sample, and how large the whole is: the
// page says the same, in either language, over the sample's rows.
test("a join or projection shown in part says so, with its size, as the text output does", async () => {
  const page = await open(pathToFileURL(path.join(SITE, "index.html")).href);
  const egyesek = (n) => Array.from({ length: n }, (_, i) => `A${i + 1}`).join("\n");
  for (const [text, lang, minta] of [
    ["A\nB\nC\nD", "en", /^The join of the projections has 256 tuples; the first 10, /],
    ["A\nB\nC\nD", "hu", /^A vetületek összekapcsolásának 256 sora van; az első 10, /],
    [egyesek(7), "en", /^The join of the projections has more than 10000 tuples\./],
    [egyesek(41), "hu", / 1\. sor sémájára, A1: 41 sor, ezek közül az első 10:$/],
  ]) {
    if ((await page.inputValue("#lang")) !== lang) await run(page, () => page.selectOption("#lang", lang));
    await run(page, () => page.evaluate((t) => {
      document.getElementById("input").value = t;
      document.getElementById("explain").click();
    }, text));
    const where = `${lang} ${JSON.stringify(text)}`;
    const lines = native(Buffer.from(text), "text", lang).toString("utf8").split("\n");
    const headings = await page.$$eval("#ellenpelda h3", (hs) => hs.map((h) => h.textContent));
    assert.ok(headings.some((h) => minta.test(h)), `${where}: ${headings.join(" | ")}`);
    for (const h of headings) assert.ok(lines.includes(h), `${where}: ${h}`);
    const want = JSON.parse(native(Buffer.from(text), "json", lang).toString("utf8")).counterexample;
    assert.equal(want.join_truncated, true, where);
    const joined = await page.$$eval("#ellenpelda > .gorgeto:last-of-type tbody tr", (rows) => rows.length);
    assert.equal(joined, want.join.length, where);
  }
  await close(page);
});

test("a run past the browser's memory says so, keeps the verdict, and the page goes on", async () => {
  const page = await open(pathToFileURL(path.join(SITE, "index.html")).href);
  // 20,000 schemes of one attribute each: 400 million cells to show.
  const text = Array.from({ length: 20000 }, (_, i) => `A${i}`).join("\n");
  await page.evaluate((t) => {
    const input = document.getElementById("input");
    input.value = t;
    input.dispatchEvent(new Event("input"));
  }, text);
  await run(page, () => page.click("#explain"));
  assert.equal(await page.textContent("#status"), "Done.");
  await run(page, () => page.click("#magyarazat-resz > summary"));
  assert.match(await page.textContent("#status"), /^Done, in part: the step-by-step explanation does not fit in the memory/);
  assert.equal(await page.textContent("#verdict"), "nem vesztesegmentes (not lossless)");
  assert.ok((await page.download("#download-result")).bytes.equals(native(Buffer.from(text), "result")));
  assert.equal(await page.isDisabled("#download-json"), true);
  await run(page, () => page.selectOption("#example", "road.txt"));
  assert.equal(await page.textContent("#verdict"), "vesztesegmentes (lossless)");
  await close(page);
});

// 33,001 rows and 33,502 columns, whose chase makes 16.5 million equations:
// a dense tableau would take 2.2 GB, past the page's heap, where the sparse
// chase takes tens of MB. The page stays sparse, as lossless does where memory
// is short, and decides it as lossless does under a limit of 1.5 GB.
test("a tableau whose dense form would pass the page's heap is decided sparse, as lossless decides it short of memory", async () => {
  const page = await open(pathToFileURL(path.join(SITE, "index.html")).href);
  const n = 33000;
  const cs = Array.from({ length: 500 }, (_, j) => `C${j + 1}`).join(",");
  const text = [...Array.from({ length: n }, (_, i) => `K,A${i + 1}`), `Z,${cs}`, "", `K->${cs}`,
    ...Array.from({ length: n - 1 }, (_, i) => `A${i + 1}->A${i + 2}`)].join("\n");
  const file = path.join(tmp, "wide.txt");
  fs.writeFileSync(file, text);
  const result = path.join(tmp, "wide-result");
  execFileSync("sh", ["-c", 'ulimit -v 1500000 && exec "$0" "$1" "$2"', path.join(NATIVE, "lossless"), file, result],
    { stdio: "ignore" });
  // Waited for as failed too: the page that went dense said it had run out.
  await page.evaluate(() => { document.body.dataset.run = ""; });
  await page.setInputFiles("#file", file);
  await page.waitForSelector("body[data-run=done], body[data-run=failed]");
  assert.equal(await page.textContent("#status"), "Done.");
  assert.equal(await page.textContent("#verdict"), "nem vesztesegmentes (not lossless)");
  assert.ok((await page.download("#download-result")).bytes.equals(fs.readFileSync(result)));
  await close(page);
});

// The 3,000-scheme chain with its dependencies last first: an explanation
// of 900 MB, past what the page's heap can write. The page says that it
// has no memory for it, or, where it has made it, downloads it whole: it
// never offers a part of it as the whole.
test("an explanation larger than the page's memory is not offered cut short", async () => {
  const page = await open(pathToFileURL(path.join(SITE, "index.html")).href);
  const n = 3000;
  const text = [...Array.from({ length: n - 1 }, (_, i) => `c${i + 1},c${i + 2}`), "",
    ...Array.from({ length: n - 1 }, (_, i) => `c${n - 1 - i}->c${n - i}`)].join("\n");
  const file = path.join(tmp, "chain.txt");
  fs.writeFileSync(file, text);
  await run(page, () => page.setInputFiles("#file", file));
  await run(page, () => page.click("#magyarazat-resz > summary"));
  const cut = await page.textContent("#cut");
  if (await page.isDisabled("#download-json")) {
    assert.equal(cut, "The explanation needs more memory than the browser gives this page: the verdict above is whole.");
    assert.match(await page.textContent("#status"), /^Done, in part: the step-by-step explanation does not fit in the memory/);
  } else {
    const want = path.join(tmp, "chain.json");
    execFileSync("sh", ["-c", 'exec "$0" "$1" --format json >"$2"', path.join(NATIVE, "lossless-explain"), file, want]);
    assert.equal(cut, `The explanation is ${(fs.statSync(want).size / 1048576).toFixed(1)} MB, more than this page can show: ` +
      "the verdict above is whole, and the downloads hold the whole explanation.");
    assert.ok((await page.download("#download-json")).bytes.equals(fs.readFileSync(want)));
  }
  assert.equal(await page.textContent("#verdict"), "vesztesegmentes (lossless)");
  await close(page);
});

// The design section, opened by the link, says what lossless-explain --design
// says, with a hostile name kept as text; its proposals open as inputs, and
// the Design button opens it by hand.
test("the design section: from the link and by hand, as lossless-explain designs it", async () => {
  const text = `A,B,C,D,E,${HOSTILE}\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A`;
  const url = pathToFileURL(path.join(SITE, "index.html")).href;
  const input = path.join(tmp, "design-input");
  fs.writeFileSync(input, text);
  const want = JSON.parse(execFileSync(path.join(NATIVE, "lossless-explain"),
    [input, "--format", "json", "--design", "--brief", "--lang", "en"]).toString("utf8")).design;
  const page = await open(`${url}#input=${encodeURIComponent(text)}&design=1&lang=en`);
  await page.waitForSelector("#terv-fajlok:not([hidden])");
  const shown = await page.textContent("#design");
  assert.match(shown, /Design: a minimal cover/);
  assert.match(shown, /Design: a 3NF synthesis/);
  assert.match(shown, /Design: a BCNF decomposition/);
  assert.ok(shown.includes(HOSTILE));
  assert.equal(await page.evaluate(() => window.__hit), undefined);
  const opened = await page.getAttribute("#design-link-3nf", "href");
  assert.equal(decodeURIComponent(new URLSearchParams(opened.slice(1)).get("input")), want.synthesis.input);
  await run(page, () => page.click("#design-link-3nf"));
  assert.equal(await page.inputValue("#input"), want.synthesis.input);
  await close(page);

  const hand = await open(`${url}#input=${encodeURIComponent(text)}&lang=en`);
  assert.equal(await hand.isHidden("#design"), true);
  await hand.click("#design-open");
  await hand.waitForSelector("#terv-fajlok:not([hidden])");
  assert.match(await hand.evaluate(() => location.hash), /design=1/);
  await close(hand);
});

// An answer marked on the page as lossless-grade marks it, opened marked by
// its link: a right answer of any shape has full marks, a lossy one less.
test("an answer marked by the link, as lossless-grade marks it", async () => {
  const exercise = "A,B,C,D,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A";
  const url = pathToFileURL(path.join(SITE, "index.html")).href;
  fs.writeFileSync(path.join(tmp, "exercise"), exercise);
  for (const answer of ["B,C\nC,D,E\nA,C,E\nB,E\n", "R1(A, B, C, D, E)\n", "A,B\nC,D,E\n"]) {
    fs.writeFileSync(path.join(tmp, "answer.txt"), answer);
    const want = JSON.parse(execFileSync(path.join(NATIVE, "lossless-grade"),
      [path.join(tmp, "exercise"), path.join(tmp, "answer.txt"), "--format", "json", "--target", "3nf"],
      { stdio: ["ignore", "pipe", "ignore"] }).toString("utf8"))[0];
    const page = await open(`${url}#input=${encodeURIComponent(exercise)}&answer=${encodeURIComponent(answer)}&target=3nf&lang=en`);
    await page.waitForSelector("#grade:not([hidden])");
    assert.equal(await page.getAttribute("#grade", "data-score"), String(want.score));
    assert.equal(await page.getAttribute("#grade", "data-max-score"), String(want.max_score));
    // The score once, then each criterion with its yes or no, then the
    // grader's sentences but the score's.
    assert.equal(await page.textContent("#grade-score"), `The answer scores ${want.score} of ${want.max_score}, marked for 3NF.`);
    const marks = await page.$$eval("#grade-criteria li", (lis) => lis.map((li) => li.className));
    const c = want.criteria;
    assert.deepEqual(marks, [c.attributes.ok, c.lossless.ok, c.preserving.ok, c.normal_form.ok].map((ok) => (ok ? "jo" : "rossz")));
    const sentences = await page.$$eval("#grade-feedback li", (lis) => lis.map((li) => li.textContent));
    assert.equal([...sentences, `Score: ${want.score} of ${want.max_score}.`].join(" "), want.feedback);
    assert.doesNotMatch(await page.textContent("#grade"), /Score:/);
    await close(page);
  }
});

// Every task of the chapter, marked on the page by lossless-grade's own
// marking and opened by its link: an exercise as lossless-grade --generate
// writes it, with its closure line and task wording, explained as
// lossless-explain explains the lines before them; each answer's score,
// criteria, lines and sentences as lossless-grade gives them, in either
// language; and the teacher's link, which opens the exercise with its task,
// no answer and no explanation until one is asked for.
test("every task marked by the link, as lossless-grade marks it, and a teacher's link to a task", async () => {
  const before = "A,B,C,D,E\n\nA->B\nB->C\nC,D->E\n";
  const exercise = before + "closure: A\n# 3. Give the closure of this set: A.\n";
  const url = pathToFileURL(path.join(SITE, "index.html")).href;
  fs.writeFileSync(path.join(tmp, "exercise"), exercise);
  const cases = [
    ["keys", "{D, A}\n", {}],
    ["keys", "A,D\nA,B,D\nC,D\nA,D\n", { lang: "hu" }],
    ["cover", "A->B\nB->C\nC,D->E\n", {}],
    ["cover", "A->B,C\nB->C\nA,C,D->E\n", { canonical: true }],
    ["closure", "A,B,C\n", {}],
    ["closure", "{B}+ = {B, C}\n", { of: "B" }],
    ["closure", "A\nB\nX\n", { of: "B", lang: "hu" }],
    ["normal-form", "1NF\nA->B\n", {}],
    ["normal-form", "3NF\nB->C\n", { lang: "hu" }],
  ];
  for (const [task, answer, o] of cases) {
    const where = `${task} ${JSON.stringify(answer)} ${JSON.stringify(o)}`;
    const lang = o.lang || "en";
    fs.writeFileSync(path.join(tmp, "answer.txt"), answer);
    const args = [path.join(tmp, "exercise"), path.join(tmp, "answer.txt"), "--format", "json", "--task", task, "--lang", lang,
      ...(o.canonical ? ["--canonical"] : []), ...(o.of ? ["--of", o.of] : [])];
    const want = JSON.parse(spawnSync(path.join(NATIVE, "lossless-grade"), args).stdout.toString("utf8"))[0];
    const extra = (o.canonical ? "&canonical=1" : "") + (o.of ? `&of=${encodeURIComponent(o.of)}` : "");
    const page = await open(`${url}#input=${encodeURIComponent(exercise)}&answer=${encodeURIComponent(answer)}&task=${task}${extra}&lang=${lang}`);
    await page.waitForSelector("#grade:not([hidden])");
    assert.equal(await page.getAttribute("#grade", "data-score"), String(want.score), where);
    assert.equal(await page.getAttribute("#grade", "data-max-score"), String(want.max_score), where);
    const marks = await page.$$eval("#grade-criteria li", (lis) => lis.map((li) => li.className));
    assert.deepEqual(marks, Object.values(want.criteria).map((c) => (c.ok ? "jo" : "rossz")), where);
    const lines = await page.$$eval("#grade-lines li", (lis) => lis.map((li) => [li.value, li.querySelector("code").textContent]));
    assert.deepEqual(lines, want.lines.map((l) => [l.line, l.written]), where);
    const sentences = await page.$$eval("#grade-feedback li", (lis) => lis.map((li) => li.textContent));
    const score = lang === "hu" ? `Pontszám: ${want.score} / ${want.max_score}.` : `Score: ${want.score} of ${want.max_score}.`;
    assert.equal([...sentences, score].join(" "), want.feedback, where);
    // The teacher's link holds the exercise and the task, not the answer.
    const link = await page.getAttribute("#task-link", "href");
    assert.match(link, new RegExp(`&task=${task}&`), where);
    assert.doesNotMatch(link, /answer=/, where);
    if (o.of) assert.match(link, /&of=B&/, where);
    await close(page);
  }
  // Opened by the teacher's link: the task chosen, its own field shown, no
  // answer, and the exercise not explained until asked, since the
  // explanation tells the keys and the normal form.
  const page = await open(`${url}#input=${encodeURIComponent(exercise)}&task=closure&lang=en`, { runs: false });
  await page.waitForFunction(() => /The task is below/.test(document.getElementById("status").textContent));
  assert.equal(await page.isVisible("#eredmeny"), false);
  // The explanation is of the lines before the closure line, as
  // lossless-explain explains them.
  await run(page, () => page.click("#explain"));
  assert.equal(await page.isVisible("#cut"), false);
  assert.deepEqual(await page.evaluate(() => magyarazat), nativeJson(Buffer.from(before)));
  assert.equal(await page.inputValue("#task"), "closure");
  assert.equal(await page.isVisible("#of"), true);
  assert.equal(await page.isVisible("#target"), false);
  assert.equal(await page.inputValue("#answer"), "");
  await page.fill("#answer", "A,B,C");
  await page.click("#grade-button");
  await page.waitForSelector("#grade:not([hidden])");
  assert.equal(await page.getAttribute("#grade", "data-score"), "1");
  // A closure task with no set is said to need one.
  await run(page, async () => {
    await page.fill("#input", before);
    await page.click("#explain");
  });
  await page.click("#grade-button");
  await page.waitForFunction(() => /closure/.test(document.getElementById("grade-status").textContent));
  assert.match(await page.textContent("#grade-status"), /Name the set whose closure is asked/);
  await page.fill("#of", "Q");
  await page.click("#grade-button");
  await page.waitForFunction(() => /Q/.test(document.getElementById("grade-status").textContent));
  assert.match(await page.textContent("#grade-status"), /names no attribute of the exercise: Q/);
  // The teacher's link followed on the page itself changes nothing shown;
  // a link to another exercise's task leaves what is shown out of date.
  await page.click("#task-link");
  await page.waitForFunction(() => /task=closure&of=Q&/.test(location.hash));
  assert.equal(await page.isVisible("#eredmeny-elavult"), false);
  await page.evaluate((h) => { location.hash = h; }, `#input=${encodeURIComponent(exercise)}&task=keys&lang=en`);
  await page.waitForSelector("#eredmeny-elavult:not([hidden])");
  assert.equal(await page.inputValue("#task"), "keys");
  assert.equal(await page.inputValue("#input"), exercise);
  await close(page);
});

// An exercise with a multivalued dependency: a decomposition marked for 4NF
// and its keys as lossless-grade marks them, a cover refused in its words.
test("an exercise with multivalued dependencies marked for 4NF, as lossless-grade marks it", async () => {
  const exercise = "Course,Teacher,Book\n\nCourse->>Teacher\n";
  fs.writeFileSync(path.join(tmp, "exercise"), exercise);
  const url = pathToFileURL(path.join(SITE, "index.html")).href;
  for (const [answer, extra, args] of [["Course,Teacher\nCourse,Book\n", "target=4nf", ["--target", "4nf"]],
    ["Course,Teacher,Book\n", "target=4nf", ["--target", "4nf"]], ["Course,Book,Teacher\n", "task=keys", ["--task", "keys"]]]) {
    fs.writeFileSync(path.join(tmp, "answer.txt"), answer);
    const want = JSON.parse(execFileSync(path.join(NATIVE, "lossless-grade"),
      [path.join(tmp, "exercise"), path.join(tmp, "answer.txt"), "--format", "json", ...args],
      { stdio: ["ignore", "pipe", "ignore"] }).toString("utf8"))[0];
    const page = await open(`${url}#input=${encodeURIComponent(exercise)}&answer=${encodeURIComponent(answer)}&${extra}&lang=en`);
    await page.waitForSelector("#grade:not([hidden])");
    assert.equal(await page.getAttribute("#grade", "data-score"), String(want.score), answer);
    const sentences = await page.$$eval("#grade-feedback li", (lis) => lis.map((li) => li.textContent));
    assert.equal([...sentences, `Score: ${want.score} of ${want.max_score}.`].join(" "), want.feedback, answer);
    if (want.score < want.max_score && !want.task) assert.match(await page.textContent("#grade-criteria"), /not in 4NF \(violating dependency: Course->>Teacher\)/);
    await close(page);
  }
  const refused = spawnSync(path.join(NATIVE, "lossless-grade"), [path.join(tmp, "exercise"), path.join(tmp, "answer.txt"), "--task", "cover"]);
  assert.equal(refused.status, 2);
  const page = await open(`${url}#input=${encodeURIComponent(exercise)}&answer=A&task=cover&lang=en`);
  await page.waitForFunction(() => /multivalued/.test(document.getElementById("grade-status").textContent));
  const said = (await page.textContent("#grade-status")).replace(/^No answer can be marked against this exercise: /, "");
  assert.ok(refused.stderr.toString("utf8").includes(said), said);
  await close(page);
});

// A file that is not UTF-8 is read as text: UTF-16 by its byte order mark,
// otherwise Windows-1250 or the code page picked; the page says so, and
// names that differ only in an accented letter stay apart, edited or not.
test("a file in Windows-1250, another code page or UTF-16 is read as its text, and its names never merge", async () => {
  const page = await open(pathToFileURL(path.join(SITE, "index.html")).href);
  const text = "Szín,Hő\nSzén,Hő\n\nHő->Szín";
  const cp1250 = Buffer.from([...text].map((c) => ({ "í": 0xed, "é": 0xe9, "ő": 0xf5 }[c] ?? c.charCodeAt(0))));
  const want = nativeJson(Buffer.from(text));
  const header = () => page.$$eval("#final thead th", (ths) => ths.slice(1).map((th) => th.textContent));
  for (const [name, bytes] of [["cp1250.txt", cp1250], ["utf16.txt", Buffer.from("\ufeff" + text, "utf16le")]]) {
    await run(page, () => page.setInputFiles("#file", { name, mimeType: "text/plain", buffer: bytes }));
    assert.equal(await page.inputValue("#input"), text, name);
    assert.deepEqual(await header(), want.attributes.map((a) => a.name), name);
    assert.equal(await page.textContent("#verdict strong"), want.verdict, name);
    assert.match(await page.textContent("#encoding-note"), name === "cp1250.txt" ? /not UTF-8: the page read it as Windows-1250/ : /UTF-16/);
  }
  await run(page, () => page.setInputFiles("#file", { name: "cp1250.txt", mimeType: "text/plain", buffer: cp1250 }));
  await run(page, () => page.selectOption("#encoding", "windows-1252"));
  assert.equal(await page.inputValue("#input"), text.replace(/ő/g, "õ"));
  await run(page, () => page.selectOption("#encoding", "windows-1250"));
  // A blank typed and taken away again changes nothing.
  await page.press("#input", "End");
  await page.keyboard.type(" ");
  await page.keyboard.press("Backspace");
  await run(page, () => page.click("#explain"));
  assert.deepEqual(await header(), want.attributes.map((a) => a.name));
  assert.equal(await page.textContent("#verdict strong"), want.verdict);
  assert.equal(await page.isVisible("#encoding-note"), true);
  // A UTF-8 file says nothing of its encoding.
  await run(page, () => page.setInputFiles("#file", { name: "utf8.txt", mimeType: "text/plain", buffer: Buffer.from(text) }));
  assert.equal(await page.isVisible("#encoding-note"), false);
  await close(page);
});

// What no longer answers the input says so as soon as the input changes,
// the mark as soon as the answer does; running again clears it.
test("a verdict, a design and a mark out of date say so, and an example never takes typed input for good", async () => {
  const exercise = "A,B,C,D,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A";
  const page = await open(`${pathToFileURL(path.join(SITE, "index.html")).href}#input=${encodeURIComponent(exercise)}&answer=${encodeURIComponent("A,B\nC,D,E\n")}&target=3nf&design=1&lang=en`);
  await page.waitForSelector("#grade:not([hidden])");
  await page.waitForSelector("#terv-fajlok:not([hidden])");
  for (const id of ["#eredmeny-elavult", "#terv-elavult", "#grade-stale"]) assert.equal(await page.isVisible(id), false, id);
  await page.press("#input", "End");
  await page.keyboard.type("\nA->B");
  for (const id of ["#eredmeny-elavult", "#terv-elavult", "#grade-stale"]) assert.equal(await page.isVisible(id), true, id);
  assert.doesNotMatch(await page.textContent("#status"), /Done/);
  await run(page, () => page.click("#explain"));
  assert.equal(await page.isVisible("#eredmeny-elavult"), false);
  assert.equal(await page.isVisible("#terv-elavult"), false);
  await page.click("#grade-button");
  await page.waitForSelector("#grade:not([hidden])");
  assert.equal(await page.isVisible("#grade-stale"), false);
  await page.fill("#answer", "A,B,C,D,E");
  assert.equal(await page.isVisible("#grade-stale"), true);
  // The mark follows the language.
  await page.click("#grade-button");
  await page.waitForSelector("#grade:not([hidden])");
  await run(page, () => page.selectOption("#lang", "hu"));
  await page.waitForFunction(() => /^A megoldás pontszáma/.test(document.getElementById("grade-score").textContent));
  assert.match(await page.textContent("#grade-criteria"), /Veszteségmentes: igen/);
  await run(page, () => page.selectOption("#lang", "en"));
  // An answer that cannot be marked has its error alone: no score, no criteria.
  await page.fill("#answer", "");
  await page.click("#grade-button");
  await page.waitForSelector("#grade:not([hidden])");
  assert.equal(await page.isVisible("#grade-score"), false);
  assert.equal(await page.isVisible("#grade-criteria"), false);
  assert.match(await page.textContent("#grade-feedback"), /^The answer could not be marked: /);

  // The arrow keys on the focused list choose an example at once; the
  // typed input comes back by the note's button.
  const typed = await page.inputValue("#input");
  await page.evaluate(() => document.getElementById("example").focus());
  await run(page, () => page.keyboard.press("ArrowDown"));
  assert.notEqual(await page.inputValue("#input"), typed);
  assert.equal(await page.isVisible("#example-note"), true);
  await run(page, () => page.keyboard.press("ArrowDown"));
  await run(page, () => page.click("#example-undo"));
  assert.equal(await page.inputValue("#input"), typed);
  assert.equal(await page.isVisible("#example-note"), false);
  assert.deepEqual(await cells(page, "#final"), nativeJson(Buffer.from(typed)).final);
  // An example chosen over an example needs no way back.
  await run(page, () => page.selectOption("#example", "road.txt"));
  await run(page, () => page.selectOption("#example", "lossy.txt"));
  await run(page, () => page.click("#example-undo"));
  assert.equal(await page.inputValue("#input"), typed);
  await run(page, () => page.selectOption("#example", "road.txt"));
  await page.press("#input", "End");
  await page.keyboard.type("\n");
  await run(page, () => page.selectOption("#example", "lossy.txt"));
  assert.equal(await page.isVisible("#example-note"), true);
  await close(page);
});

// The summary counts steps as the stepper does: one per equation.
test("one count of steps: the summary's, the stepper's and the witness's", async () => {
  const page = await open(pathToFileURL(path.join(SITE, "index.html")).href);
  for (const name of ["textbook.txt", "suppliers.txt", "teaching.txt"]) {
    await run(page, () => page.selectOption("#example", name));
    const want = nativeJson(example(name));
    assert.match(await page.textContent("#summary"), new RegExp(`, ${want.steps.length} steps?\\.$`), name);
    assert.equal(await page.textContent("#step-count"), `of ${want.steps.length}`, name);
  }
  await close(page);
});

// Rows a multivalued dependency adds, in the stepper: each comes as the
// next row, every cell of it marked, said as the text output says it, and
// the steps end at the final tableau and go back to the initial one. The
// verdict is the explanation's; the result file's, lossless's of the
// functional dependencies alone, is said to be so.
test("rows added by multivalued dependencies, step by step, and the verdict they give", async () => {
  const fixtures = path.join(path.dirname(process.env.LOSSLESS_NOTATION), "explain_cases");
  for (const name of ["mvd_course", "mvd_fd", "mvd_lossy"]) {
    const bytes = fs.readFileSync(path.join(fixtures, name, "input"));
    const want = nativeJson(bytes);
    const text = native(bytes, "text").toString("utf8");
    const page = await open(`${pathToFileURL(path.join(SITE, "index.html")).href}#input=${encodeURIComponent(bytes.toString("utf8"))}&lang=en`);
    assert.deepEqual(await page.evaluate(() => magyarazat), want, name);
    assert.equal(await page.textContent("#verdict strong"), want.verdict, name);
    const lossless = native(bytes, "result").toString("utf8").split("\n").pop();
    assert.ok((await page.textContent("#tobbes-note")).includes(`“${lossless}”`), name);
    if (want.witness) assert.ok(text.includes(await page.textContent("#tanu")), name);
    assert.ok(want.steps.some((s) => s.kind === "add"), name);
    for (const [i, s] of want.steps.entries()) {
      await page.click("#step-forward");
      assert.equal(await page.inputValue("#step-number"), String(i + 1), name);
      if (s.kind !== "add") continue;
      const shown = await cells(page, "#tableau");
      assert.equal(shown.length, s.row, name);
      assert.deepEqual(shown[s.row - 1], s.symbols, name);
      const marked = await page.$$eval("#tableau tbody tr", (trs) => trs.map((tr) => tr.querySelectorAll("td.valt").length));
      assert.deepEqual(marked, shown.map((_, r) => (r === s.row - 1 ? s.symbols.length : 0)), name);
      const said = (await page.textContent("#step-text")).replace(/^.*?; (row \d+ added)/, "$1");
      assert.ok(text.includes(said), `${name}: ${said}`);
    }
    assert.deepEqual(await cells(page, "#tableau"), want.final, name);
    await page.click("#step-first");
    assert.deepEqual(await cells(page, "#tableau"), want.initial, name);
    await close(page);
  }
});

// A chain of dependencies splits the relation once per level: on a phone
// the tree's indentation stops growing, nothing runs off the page, and no
// task of its drawing holds the page's thread for more than 50 ms (on a
// machine with a core to spare: longer as much as the machine is slower).
test("the BCNF split tree at 390 px: indentation that stops growing, drawn in short tasks", async () => {
  const names = Array.from({ length: 40 }, (_, i) => `A${i + 1}`);
  const text = `${names.join(",")}\n\n${names.slice(1).map((n, i) => `${names[i]}->${n}`).join("\n")}`;
  const page = await open(`${pathToFileURL(path.join(SITE, "index.html")).href}#input=${encodeURIComponent(text)}&lang=en`, { longTasks: true });
  await page.setViewportSize({ width: 390, height: 800 });
  await page.evaluate(() => { window.__longest = 0; window.__tasks = []; });
  const slower = await slowdown(async () => {
    await page.click("#design-open");
    await page.waitForSelector("#terv-fajlok:not([hidden])");
  });
  const [longest, tasks] = await page.evaluate(() => [window.__longest, JSON.stringify(window.__tasks)]);
  const edges = await page.$$eval("#terv-tartalom .fa li", (lis) => lis.map((li) => {
    const r = li.getBoundingClientRect();
    return [r.left, r.right];
  }));
  // A1 is the key: each of the other 38 dependencies splits once.
  assert.equal(edges.length, 2 * 38 + 1);
  const lefts = edges.map((e) => e[0]);
  assert.ok(Math.max(...lefts) - Math.min(...lefts) < 80, `indented by ${Math.max(...lefts) - Math.min(...lefts)} px`);
  assert.ok(Math.max(...edges.map((e) => e[1])) <= 390, "the tree runs off the page");
  assert.match(await page.textContent("#terv-tartalom .fa"), /^\s*1\.\{A1, /);
  await page.screenshot({ path: path.join(SHOTS, `design-390-${BROWSER}.png`), fullPage: true });
  await close(page);
  heldAtMost(longest, slower, 50, tasks);
});

// The classic test for two schemes ends as the text output ends it: where
// the chase, which also used the dependencies left out, found otherwise,
// it says so, in either language.
test("the two-scheme test keeps the reason it differs from the chase", async () => {
  const page = await open(pathToFileURL(path.join(SITE, "index.html")).href);
  for (const [text, lang] of [["A,B\nB,C\n\nX->C", "en"], ["A,B\nB,C\n\nX->C", "hu"], ["A,B\nB,C\n\nB->C", "en"]]) {
    if ((await page.inputValue("#lang")) !== lang) await run(page, () => page.selectOption("#lang", lang));
    await run(page, () => page.evaluate((t) => {
      document.getElementById("input").value = t;
      document.getElementById("explain").click();
    }, text));
    const line = native(Buffer.from(text), "text", lang).toString("utf8").split("\n").find((l) => l.includes("R1 ∩ R2 ="));
    const last = /[^.]*\.$/.exec(line.replace(/\s+$/, ""))[0].trim();
    assert.ok((await page.textContent("#two-schemes")).endsWith(` ${last}`), `${lang} ${text}: ${last}`);
  }
  await close(page);
});

// The sentences the page fills in from the tool's patterns read as
// lossless-explain's text output reads them, in either language: the
// preservation section line for line, its rule in letters that name none of
// the relation's attributes (X, Y, Z and R taken; every stand-in taken),
// one dependency left out and two, and a set's names in the Hungarian
// alphabet, dependencies a scheme holds and one tested beside multivalued
// ones; and each sentence of the counterexample and the two-scheme test
// as a line of the text output.
test("the sentences the page fills in are lossless-explain's, in both languages", async () => {
  const page = await open(pathToFileURL(path.join(SITE, "index.html")).href);
  const inputs = [
    "X,Y,író\nY,Z,település,R\n\nX->Y\nY->Z\nZ->X\nQ->X\nY->település\nX,Y->R",
    "X,U,V,W,Y\nP,Q,Z,K,L,R,S,T\n\nX->P\nP,Q->Z",
    "A,B\nB,C\n\nA->C\nQ->A\nW->B",
    "ár,b\nb,év,c\n\nár->év\nc->ár",
    "A,B,C\nA\n\nA->B",
    "A,B,C\nC,D\nA,E\n\nA->>B\nA->B\nC->D\nA->D",
  ];
  for (const text of inputs) {
    for (const lang of ["en", "hu"]) {
      const where = `${lang} ${JSON.stringify(text)}`;
      if ((await page.inputValue("#lang")) !== lang) await run(page, () => page.selectOption("#lang", lang));
      await run(page, () => page.evaluate((t) => {
        document.getElementById("input").value = t;
        document.getElementById("explain").click();
      }, text));
      const lines = native(Buffer.from(text), "text", lang).toString("utf8").split("\n").map((l) => l.replace(/^\s*- /, ""));
      const from = lines.indexOf(lang === "hu" ? "Függőségmegőrzés" : "Dependency preservation") + 2;
      const shown = await page.$$eval("#preservation p, #preservation li", (es) => es.map((e) => e.textContent));
      assert.deepEqual(shown, lines.slice(from, lines.indexOf("", from)), where);
      for (const s of await page.$$eval("#ellenpelda p, #ellenpelda h3, #two-schemes", (es) => es.map((e) => e.textContent)))
        assert.ok(lines.includes(s), `${where}: ${s}`);
      // A witness from the start is said in the tool's words; a later one
      // adds the stepper's step.
      const tanu = await page.textContent("#tanu");
      if (!/at step|lépésben/.test(tanu)) assert.ok(lines.some((l) => l.startsWith(tanu)), `${where}: ${tanu}`);
    }
  }
  await close(page);
});

// The table of notations (tests/notation.table), as the reader's own test
// reads it: each case's bytes, and the reading it expects.
function notationCases(file) {
  const unescape = (s) => {
    const parts = [];
    for (let i = 0; i < s.length; ++i) {
      if (s[i] !== "\\" || i + 1 >= s.length) parts.push(Buffer.from(s[i]));
      else if (s[i + 1] === "t") parts.push(Buffer.from("\t")), ++i;
      else if (s[i + 1] === "\\") parts.push(Buffer.from("\\")), ++i;
      else if (s[i + 1] === "x") parts.push(Buffer.from([parseInt(s.slice(i + 2, i + 4), 16)])), i += 3;
      else if (s[i + 1] === "u") {
        const end = s.indexOf("}", i);
        parts.push(Buffer.from(String.fromCodePoint(parseInt(s.slice(i + 3, end), 16)))), i = end;
      } else parts.push(Buffer.from(s[i]));
    }
    return Buffer.concat(parts);
  };
  const cases = [];
  let reading = false;
  for (const [n, line] of fs.readFileSync(file, "utf8").split("\n").entries()) {
    if (line.startsWith("== ")) {
      cases.push({ line: n + 1, head: line.slice(3).trim().split(/\s+/), input: [], want: [] });
      reading = false;
    } else if (cases.length === 0) {
      continue;
    } else if (line === "=>") {
      reading = true;
    } else if (reading) {
      if (line !== "" && !line.startsWith("#")) cases.at(-1).want.push(line);
    } else {
      cases.at(-1).input.push(unescape(line));
    }
  }
  for (const c of cases) {
    const has = (o) => c.head.includes(o);
    const end = Buffer.from(has("cr") ? "\r" : has("crlf") ? "\r\n" : "\n");
    const text = Buffer.concat(c.input.flatMap((l, i) => (i === 0 ? [l] : [end, l])));
    c.bytes = Buffer.concat([Buffer.from(has("bom") ? "\ufeff" : ""), text]);
    if (has("utf16le") || has("utf16be")) {
      const le = Buffer.from("\ufeff" + text.toString("utf8"), "utf16le");
      c.bytes = has("utf16le") ? le : Buffer.from(le).swap16();
    }
    // What the page runs: a file's bytes while they are UTF-8, otherwise
    // the UTF-8 of its text (UTF-16 by its mark, Windows-1250 otherwise).
    const utf8 = (() => { try { return new TextDecoder("utf-8", { fatal: true }).decode(c.bytes), true; } catch { return false; } })();
    c.run = utf8 ? c.bytes : Buffer.from(new TextDecoder(has("utf16le") ? "utf-16le" : has("utf16be") ? "utf-16be" : "windows-1250")
      .decode(c.bytes[0] === 0xef && !has("utf16le") && !has("utf16be") ? c.bytes.subarray(3) : c.bytes));
    c.utf8 = utf8;
  }
  return cases;
}

// Every case of the table through the page: a problem opened as a file is
// explained as lossless-explain explains the bytes the page runs, each line
// read otherwise than written listed beside the input as the explanation
// reports it, and, where the page runs the table's own bytes, read as the
// table says; a line the reader refuses is refused with the tool's sentence.
// An answer is marked as lossless-grade marks it.
test("the table of notations, through the page", async () => {
  const page = await open(pathToFileURL(path.join(SITE, "index.html")).href);
  const cases = notationCases(process.env.LOSSLESS_NOTATION);
  assert.ok(cases.length > 40, `${cases.length} cases`);
  let checked = 0;
  for (const c of cases) {
    const where = `notation.table:${c.line}`;
    if (c.head[0] === "problem") {
      await run(page, () => page.setInputFiles("#file", { name: `case-${c.line}.txt`, mimeType: "text/plain", buffer: c.bytes }));
      const input = path.join(tmp, "notation-input");
      fs.writeFileSync(input, c.run);
      let want = null, refused = null;
      try {
        want = JSON.parse(execFileSync(path.join(NATIVE, "lossless-explain"), [input, "--format", "json"],
          { stdio: ["ignore", "pipe", "pipe"] }).toString("utf8"));
      } catch (e) {
        assert.equal(e.status, 2, where);
        refused = e.stderr.toString("utf8");
      }
      assert.equal(await page.isVisible("#encoding-note"), !c.utf8, where);
      if (refused) {
        // The page says what lossless-explain says, in the page's words around it.
        const shown = (await page.textContent("#cut")).replace(/^The explanation cannot read the input: /, "");
        assert.ok(refused.includes(`lossless-explain: ${shown} `), `${where}: ${shown} | ${refused}`);
        if (c.utf8) assert.match(c.want[0], /^error /, where);
        continue;
      }
      const notes = want.warnings.filter((w) => w.kind === "notation");
      const mvd = want.dependencies.some((d) => d.kind === "mvd");
      const got = await page.evaluate(() => magyarazat);
      assert.deepEqual(got, want, where);
      const rows = await page.$$eval("#olvasat-tabla tbody tr", (trs) => trs.map((tr) => tr.cells[0].textContent));
      assert.deepEqual(rows, notes.map((w) => String(w.line)).sort((a, b) => a - b), where);
      // A case without "mvd" is the reading of a reader that refuses them;
      // lossless-explain reads it as the same lines with "mvd" are read.
      if (c.utf8 && (!mvd || c.head.includes("mvd"))) {
        // A scheme's names as a set: the explanation numbers its columns in
        // natural order.
        const name = (col) => want.attributes[col - 1].name;
        const set = (line) => line.replace(/^(scheme \d+ )(.*)$/, (_, a, b) => a + b.split(",").sort().join(","));
        const reading = [
          ...notes.filter((w) => w.reason === "relation").map((w) => `relation ${w.line} ${w.read[0]}`),
          ...want.schemes.map((s) => `scheme ${s.line} ${s.columns.map(name).sort().join(",")}`),
          ...want.dependencies.map((d) => `dependency ${d.line} ${d.left}${d.kind === "mvd" ? "->>" : "->"}${d.right}`),
          ...notes.map((w) => `note ${w.line} ${w.reason}`)];
        assert.deepEqual(reading, c.want.map(set), where);
      }
    } else {
      // An answer goes in the answer box as text: the cases that are text.
      // A task's sets are marked as keys, its dependencies as a cover.
      if (!c.utf8 || c.bytes.includes(13)) continue;
      const task = c.head.includes("sets") ? "keys" : c.head.includes("dependencies") ? "cover" : "decomposition";
      const exercise = Buffer.from(c.head[1]);
      fs.writeFileSync(path.join(tmp, "exercise"), exercise);
      fs.writeFileSync(path.join(tmp, "answer.txt"), c.bytes);
      // Its status tells the class's marks apart; the marks are on its
      // output whatever it is.
      const graded = spawnSync(path.join(NATIVE, "lossless-grade"),
        [path.join(tmp, "exercise"), path.join(tmp, "answer.txt"), "--format", "json", "--target", "3nf", "--task", task]);
      const want = JSON.parse(graded.stdout.toString("utf8"))[0];
      await page.evaluate((t) => { document.getElementById("input").value = t; document.getElementById("input").dispatchEvent(new Event("input")); }, exercise.toString("utf8"));
      await run(page, () => page.click("#explain"));
      await page.selectOption("#task", task);
      await page.evaluate((t) => { document.getElementById("answer").value = t; document.getElementById("grade").hidden = true; }, c.bytes.toString("utf8"));
      await page.click("#grade-button");
      await page.waitForSelector("#grade:not([hidden])");
      assert.equal(await page.getAttribute("#grade", "data-score"), String(want.score), where);
      const sentences = await page.$$eval("#grade-feedback li", (lis) => lis.map((li) => li.textContent));
      assert.equal([...sentences, ...(want.score === null ? [] : [`Score: ${want.score} of ${want.max_score}.`])].join(" "), want.feedback, where);
    }
    ++checked;
  }
  assert.ok(checked > 40, `${checked} cases checked`);
  await close(page);
});

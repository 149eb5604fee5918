// The browsers the page is tested in, each behind the same few page
// operations, in Playwright's words: Debian's Chromium driven by
// playwright-core, Debian's Firefox ESR by puppeteer-core over WebDriver
// BiDi. Neither package downloads a browser, and neither browser is let
// reach past this machine. A page adds download(selector), which clicks and
// gives the file the click saved: { name, bytes }.
import fs from "node:fs";
import path from "node:path";
import { chromium } from "playwright-core";
import puppeteer from "puppeteer-core";

const VIEWPORT = { width: 1000, height: 800 };

// Starts the browser `nev` on a fresh profile in `mappa`.
export function indit(nev, mappa) {
  if (nev === "chromium") return krom(mappa);
  if (nev === "firefox") return roka(mappa);
  throw new Error(`no such browser: ${nev}`);
}

async function krom(mappa) {
  const context = await chromium.launchPersistentContext(path.join(mappa, "profile"), {
    executablePath: "/usr/bin/chromium",
    headless: true,
    acceptDownloads: true,
    viewport: VIEWPORT,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
  return {
    async newPage() {
      const page = await context.newPage();
      page.download = async (selector) => {
        const [d] = await Promise.all([page.waitForEvent("download"), page.click(selector)]);
        return { name: d.suggestedFilename(), bytes: fs.readFileSync(await d.path()) };
      };
      return page;
    },
    close: () => context.close(),
  };
}

async function roka(mappa) {
  const letoltes = path.join(mappa, "downloads");
  fs.mkdirSync(letoltes, { recursive: true });
  const browser = await puppeteer.launch({
    browser: "firefox",
    protocol: "webDriverBiDi",
    executablePath: "/usr/bin/firefox-esr",
    headless: true,
    userDataDir: path.join(mappa, "profile"),
    defaultViewport: VIEWPORT,
    // A release build honours puppeteer's stand-in server for its settings
    // only when it is told it runs under test, and it then refuses any
    // connection but to this machine; the stand-in's name is kept off DNS.
    env: { ...process.env, MOZ_DISABLE_NONLOCAL_CONNECTIONS: "1" },
    extraPrefsFirefox: {
      "network.dns.localDomains": "dummy.test",
      // Puppeteer lets one file on disk read another; a user's Firefox does not.
      "security.fileuri.strict_origin_policy": true,
    },
  });
  const context = await browser.createBrowserContext({
    downloadBehavior: { policy: "allow", downloadPath: letoltes },
  });
  // The pages download one at a time: the next download ended is the click's.
  let varo = null;
  browser.connection.on("browsingContext.downloadEnd", (e) => varo?.(e));
  const kovetkezo = () => new Promise((ok, fail) => {
    const ora = setTimeout(() => fail(new Error("no download came")), 30000);
    varo = (e) => {
      clearTimeout(ora);
      varo = null;
      ok(e);
    };
  });
  let feltoltes = 0;
  return {
    async newPage() {
      const p = await context.newPage();
      // Asks the page in one round trip: f's source is called there on
      // what `talal`, an expression of the selector s, finds. Puppeteer's
      // element handles take three, and made a run twice as long.
      const kerdez = (selector, talal, f, ...args) => p.evaluate(
        new Function("s", "...a", `const e = ${talal}; return e && { v: (${f})(e, ...a) };`), selector, ...args);
      const egy = "document.querySelector(s)";
      // As Playwright does, waits for the element if it is not there yet.
      const el = async (selector, f, ...args) => {
        const talalt = await kerdez(selector, egy, f, ...args);
        if (talalt) return talalt.v;
        await p.waitForSelector(selector);
        return (await kerdez(selector, egy, f, ...args)).v;
      };
      const page = {
        keyboard: p.keyboard,
        on: (event, f) => p.on(event, f),
        addInitScript: (f) => p.evaluateOnNewDocument(f),
        goto: (url) => p.goto(url),
        setViewportSize: (size) => p.setViewport(size),
        close: () => p.close(),
        // The shot is taken with the whole page in the viewport: beyond it,
        // Firefox leaves blank the sections the page lets skip their
        // rendering off screen.
        screenshot: (options) => p.screenshot({ ...options, captureBeyondViewport: false }),
        evaluate: (f, arg) => p.evaluate(f, arg),
        waitForFunction: (f, arg) => p.waitForFunction(f, {}, arg),
        waitForSelector: (selector) => p.waitForSelector(selector, { visible: true }),
        $: (selector) => p.$(selector),
        $$eval: async (selector, f) => (await kerdez(selector, "[...document.querySelectorAll(s)]", f)).v,
        textContent: (selector) => el(selector, (e) => e.textContent),
        inputValue: (selector) => el(selector, (e) => e.value),
        getAttribute: (selector, name) => el(selector, (e, n) => e.getAttribute(n), name),
        isDisabled: (selector) => el(selector, (e) => e.disabled === true),
        // As Playwright sees it: a box of some size, and not hidden by style.
        isVisible: (selector) => p.evaluate((s) => {
          const e = document.querySelector(s);
          const box = e?.getBoundingClientRect();
          return !!box && box.width > 0 && box.height > 0 && getComputedStyle(e).visibility === "visible";
        }, selector),
        isHidden: async (selector) => !(await page.isVisible(selector)),
        click: (selector) => p.locator(selector).click(),
        fill: (selector, text) => p.locator(selector).fill(text),
        async press(selector, key) {
          await p.focus(selector);
          await p.keyboard.press(key);
        },
        locator: (selector) => ({ blur: () => el(selector, (e) => e.blur()) }),
        selectOption: (selector, value) => p.select(selector, value),
        // Firefox takes files only by path: bytes given are written under
        // their name, each in a folder of its own.
        async setInputFiles(selector, file) {
          let hely = file;
          if (typeof file !== "string") {
            const mappaja = path.join(mappa, `upload-${++feltoltes}`);
            fs.mkdirSync(mappaja);
            hely = path.join(mappaja, file.name);
            fs.writeFileSync(hely, file.buffer);
          }
          const e = await p.waitForSelector(selector);
          try {
            await e.uploadFile(hely);
          } finally {
            await e.dispose();
          }
        },
        // The file is taken away once read, so that the next one of the
        // same name keeps its name rather than gaining a number.
        async download(selector) {
          const [e] = await Promise.all([kovetkezo(), page.click(selector)]);
          if (e.status !== "complete") throw new Error(`the download from ${selector} ended ${e.status}`);
          const bytes = fs.readFileSync(e.filepath);
          fs.rmSync(e.filepath);
          return { name: path.basename(e.filepath), bytes };
        },
      };
      return page;
    },
    close: () => browser.close(),
  };
}

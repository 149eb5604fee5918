// The views, built from the explanation's JSON with DOM methods that take
// text: a name is never read as markup, whatever bytes it holds.

// An element with attributes and children; a string child becomes a text node.
function el(tag, tulajdonsagok, ...gyerekek) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(tulajdonsagok || {})) {
    if (k === "osztaly") e.className = v;
    else e.setAttribute(k, v);
  }
  for (const gy of gyerekek) {
    if (gy === null || gy === undefined) continue;
    e.append(typeof gy === "string" || typeof gy === "number" ? document.createTextNode(String(gy)) : gy);
  }
  return e;
}

function urit(e) {
  while (e.firstChild) e.removeChild(e.firstChild);
  return e;
}

// A table shows this many rows and columns at a time, with buttons to page
// through the rest: drawing a tableau of a garbage file whole took the tab
// for seconds, and a page of 50 rows and 30 columns still held it for a
// tenth of a second at each step or turn of a page.
const LAPSOR = 25;
const LAPOSZLOP = 12;
const lapok = new WeakMap(); // a table: the first row and column it shows, from 0

// A tableau or relation into `tabla`: a header of column names (each cut
// to what its column shows, and whole in its title), a row number
// in front of each row. `valt` holds "row,column" of the cells to mark (from
// 1), `kiemelt` the row numbers to mark as agreeing, `hianyzo` those to mark
// as the tuple the relation lacks; `mutat`, a cell {sor, oszlop} (from 1)
// whose page to show; `szamCim`, the numbers' heading where they number
// something other than the tableau's rows.
function tablaRajzol(tabla, fejlec, sorok, { valt, kiemelt, hianyzo, mutat, szamCim } = {}) {
  const lap = lapok.get(tabla) || { sor: 0, oszlop: 0 };
  lapok.set(tabla, lap);
  if (mutat) {
    lap.sor = Math.floor((mutat.sor - 1) / LAPSOR) * LAPSOR;
    lap.oszlop = Math.floor((mutat.oszlop - 1) / LAPOSZLOP) * LAPOSZLOP;
  }
  lap.sor = Math.max(0, Math.min(lap.sor, Math.floor((sorok.length - 1) / LAPSOR) * LAPSOR));
  lap.oszlop = Math.max(0, Math.min(lap.oszlop, Math.floor((fejlec.length - 1) / LAPOSZLOP) * LAPOSZLOP));
  const c0 = lap.oszlop, c1 = Math.min(fejlec.length, c0 + LAPOSZLOP);
  const r0 = lap.sor, r1 = Math.min(sorok.length, r0 + LAPSOR);
  urit(tabla);
  const ujra = (sor, oszlop) => {
    lap.sor = sor;
    lap.oszlop = oszlop;
    tablaRajzol(tabla, fejlec, sorok, { valt, kiemelt, hianyzo, szamCim });
  };
  if (sorok.length > LAPSOR || fejlec.length > LAPOSZLOP) {
    const t = T();
    const lapozo = (cim, eleje, vege, db, lepes, hova) => el("span", { osztaly: "lapozo" },
      lapGomb(`${t.elozo}: ${cim}`, "◀", eleje === 0, () => hova(eleje - lepes)),
      ` ${t.lapon(cim, eleje + 1, vege, db)} `,
      lapGomb(`${t.kovetkezo}: ${cim}`, "▶", vege >= db, () => hova(eleje + lepes)));
    const felirat = el("caption");
    if (sorok.length > LAPSOR) felirat.append(lapozo(t.sorokSzo, r0, r1, sorok.length, LAPSOR, (r) => ujra(r, c0)));
    if (fejlec.length > LAPOSZLOP) felirat.append(lapozo(t.oszlopokSzo, c0, c1, fejlec.length, LAPOSZLOP, (c) => ujra(r0, c)));
    tabla.append(felirat);
  }
  const fej = el("tr", {}, el("th", { scope: "col" }, szamCim || T().sor));
  for (let c = c0; c < c1; ++c) fej.append(el("th", { scope: "col", title: `${c + 1}: ${fejlec[c]}` }, rovid(fejlec[c], FEJHOSSZ)));
  tabla.append(el("thead", {}, fej));
  const torzs = el("tbody");
  for (let r = r0; r < r1; ++r) {
    const szam = r + 1;
    const osztaly = hianyzo && hianyzo.has(szam) ? "hianyzo" : kiemelt && kiemelt.has(szam) ? "egyezo" : "";
    const tr = el("tr", osztaly ? { osztaly } : {}, el("th", { scope: "row" }, szam));
    for (let c = c0; c < c1; ++c)
      tr.append(el("td", valt && valt.has(`${szam},${c + 1}`) ? { osztaly: "valt" } : {}, String(sorok[r][c])));
    torzs.append(tr);
  }
  tabla.append(torzs);
}

function lapGomb(nev, jel, tiltott, mit) {
  const gomb = el("button", { type: "button", "aria-label": nev }, jel);
  gomb.disabled = tiltott;
  gomb.addEventListener("click", mit);
  return gomb;
}

// Of a long list, the first `db` items are shown; `tobbiek` notes how many
// more the downloads hold.
const elsok = (lista, db = 100) => lista.slice(0, db);
const tobbiek = (lista, db = 100) => (lista.length <= db ? null : el("p", { osztaly: "tobbi" }, T().tobbi(lista.length - db)));

// A table in its own scroller; `hianyzo` holds the numbers (from 1) of the
// rows to mark as the tuple the relation lacks.
function ujTabla(fejlec, sorok, hianyzo, szamCim) {
  const tabla = el("table");
  tablaRajzol(tabla, fejlec, sorok, { hianyzo, szamCim });
  return gorgeto(tabla);
}

// Each scroller wider than the page says so above it: on a phone a table cut
// at the edge looks whole. Told by the browser as it lays a scroller out,
// so that a table not yet scrolled into view costs nothing.
const szelesek = new ResizeObserver((bejegyzesek) => {
  for (const { target: g } of bejegyzesek) {
    const tobb = g.scrollWidth > g.clientWidth + 1;
    const elotte = g.previousElementSibling;
    const van = elotte && elotte.classList.contains("gorgess");
    if (tobb && !van) g.before(el("p", { osztaly: "gorgess" }, T().gorgess));
    else if (!tobb && van) elotte.remove();
    else if (van) elotte.textContent = T().gorgess;
  }
});

// A table too wide for the page scrolls sideways, by keyboard too.
function gorgeto(tabla) {
  const g = el("div", { osztaly: "gorgeto", tabindex: "0" }, tabla);
  szelesek.observe(g);
  return g;
}

// The cells one step changes, each with its symbol before and after: a step
// is one equation, each symbol it replaced with the rows where it stood (in
// the second JSON form, a step per symbol).
function lepesCellai(l) {
  const regiek = l.replaced || [{ old: l.old, changed: l.changed }];
  return regiek.flatMap((r) => (r.changed || []).map((sor) => ({ sor, oszlop: l.column, regi: r.old, uj: l.new })));
}

// The rows that agree on the step's left side, from its runs [first, last]
// (in the second JSON form, the rows themselves).
function lepesSorai(l) {
  return (l.rows || []).flatMap((r) => Array.isArray(r) ? Array.from({ length: r[1] - r[0] + 1 }, (_, i) => r[0] + i) : [r]);
}

// A name or line longer than this is shown cut, with an ellipsis, and whole
// in the title of a list's item: a name of 100,000 characters, or a garbage
// file's, would fill the page with itself. A column's header is cut shorter,
// to about what its width shows (16rem, in oldal.css): the rest would only
// be laid out to be hidden.
const NEVHOSSZ = 80;
const FEJHOSSZ = 40;
function rovid(s, hossz = NEVHOSSZ) {
  if (s.length <= hossz) return s;
  // Never half a character: a surrogate pair stays whole or goes.
  const vege = /[\uD800-\uDBFF]/.test(s[hossz - 2]) ? hossz - 2 : hossz - 1;
  return `${s.slice(0, vege)}…`;
}

// A list's item: `szoveg`, cut, with its whole in the title where it is.
function tetel(tulajdonsagok, szoveg) {
  const r = rovid(szoveg);
  return el("li", r === szoveg ? tulajdonsagok : { ...tulajdonsagok, title: szoveg }, r);
}

function oszlopNevek(m) {
  return (m.attributes || []).map((a) => rovid(a.name));
}

// The column names whole, for the tables, which cut them themselves.
const fejlecNevek = (m) => (m.attributes || []).map((a) => a.name);

function semaNev(m, sor) {
  const s = (m.schemes || []).find((x) => x.row === sor);
  return s ? rovid(s.scheme) : String(sor);
}

// A dependency as written: its `dependency`, or in the first JSON form, its `line`.
function fuggosegSor(m, index, hossz = NEVHOSSZ) {
  const f = (m.dependencies || []).find((x) => x.index === index);
  if (!f) return String(index);
  return typeof f.dependency === "string" ? rovid(f.dependency, hossz) : String(f.line);
}

// The columns, rows and dependencies as numbered, each list in a <details>.
function adatokRajzol(hova, m) {
  urit(hova);
  const lista = (cim, tagok) => el("details", {}, el("summary", {}, `${cim} (${tagok.length})`),
    el("ol", {}, ...elsok(tagok).map((t) => tetel({ value: String(t[0]) }, t[1]))), tobbiek(tagok));
  hova.append(
    lista(T().oszlopok, (m.attributes || []).map((a) => [a.column, a.name])),
    lista(T().sorok, (m.schemes || []).map((s) => [s.row, s.scheme])),
    lista(T().fuggosegek, (m.dependencies || []).map((f) => [f.index, fuggosegSor(m, f.index, Infinity)])));
}

// Each line read otherwise than written, beside the input: its number,
// what was written and what it was read as. The reader reports each as a
// warning of the kind "notation".
function olvasatRajzol(m) {
  const t = T();
  const olvasatok = (m.warnings || []).filter((w) => w.kind === "notation").sort((a, b) => a.line - b.line);
  const resz = $("olvasat");
  resz.hidden = olvasatok.length === 0;
  $("bemenet-doboz").classList.toggle("ketto", !resz.hidden);
  const tabla = urit($("olvasat-tabla"));
  if (resz.hidden) return;
  $("olvasat-cim").textContent = t.olvasatCim;
  tabla.append(el("thead", {}, el("tr", {}, ...[t.olvasatSor, t.olvasatIrva, t.olvasatOlvasva].map((c) => el("th", { scope: "col" }, c)))));
  const sor = (w) => el("tr", {}, el("th", { scope: "row" }, String(w.line)),
    el("td", { title: String(w.written) }, rovid(String(w.written ?? ""), FEJHOSSZ)),
    el("td", { title: String(w.read ?? "") }, w.as === "nothing" ? t.kihagyva : rovid(String(w.read ?? ""), FEJHOSSZ),
      t.olvasatOkok[w.reason] ? el("span", { osztaly: "ok" }, ` (${t.olvasatOkok[w.reason]})`) : null));
  tabla.append(el("tbody", {}, ...elsok(olvasatok).map(sor)));
  const tobb = tobbiek(olvasatok);
  if (tobb) tabla.append(el("caption", {}, tobb.textContent));
}

// Each warning: its line, what it is, and the name. A line read otherwise
// than written is shown beside the input instead.
// The page adds one of its own: an input without dependencies, which is
// most often a forgotten empty line or none given at all.
function* figyelmeztetesekRajzol(hova, m) {
  urit(hova);
  const t = T();
  const f = (m.warnings || []).filter((w) => w.kind !== "notation").map((w) => {
    const nev = String(w.name ?? w.written ?? "");
    return [t.figyelmeztetes(w.line, t.fajtak[w.kind] || w.kind, rovid(nev)), nev];
  });
  if ((m.dependencies || []).length === 0 && (m.schemes || []).length > 0) f.push([t.nincsFugges]);
  if (f.length === 0) return;
  const lista = el("ul");
  hova.append(el("h3", {}, t.figyelmeztetesek), lista);
  yield* reszenkent(lista, elsok(f).map(([w, nev]) => el("li", nev && rovid(nev) !== nev ? { title: nev } : {}, w)));
  hova.append(tobbiek(f) || "");
}

// In the tool's own sentences (M, from the worker): the counterexample
// reads as lossless-explain's text output reads it. A projection or join of
// more tuples than the explanation holds is shown as the sample it is, and
// its sentence says so, with its size.
function* ellenpeldaRajzol(hova, m) {
  const resz = hova.closest("section");
  urit(hova);
  const e = m.counterexample;
  resz.hidden = !e;
  if (!e) return;
  const nevek = fejlecNevek(m);
  hova.append(el("p", {}, kitolt(M.relacio)), ujTabla(nevek, e.relation || []), el("p", {}, kitolt((m.dependencies || []).some((d) => d.kind === "mvd") ? M.teljesulTobb : M.teljesul)),
    el("p", {}, kitolt(M.vetuletek)));
  yield;
  const vetuletek = e.projections || [];
  for (const v of elsok(vetuletek, 20)) {
    const sema = semaNev(m, v.row);
    hova.append(el("h3", {}, v.truncated ? kitolt(M.vetuletCsonka, v.row, sema, v.size, v.rows.length)
      : kitolt(M.vetulet, v.row, sema)), ujTabla(v.columns.map((c) => nevek[c - 1]), v.rows, null, T().rekord));
    yield;
  }
  const tobb = tobbiek(vetuletek, 20);
  if (tobb) hova.append(tobb);
  const illesztes = e.join || [];
  const cim = e.join_size === null ? kitolt(M.tulNagy, M.illesztesHatar, M.hianyJel)
    : e.join_truncated ? kitolt(M.illesztesCsonka, e.join_size, illesztes.length, M.hianyJel)
      : kitolt(M.illesztes, M.hianyJel);
  const csupaNulla = (sor) => sor.every((x) => x === 0);
  hova.append(el("h3", {}, cim), ujTabla(nevek, illesztes.map((sor) => csupaNulla(sor) ? sor.map((x) => `${x}*`) : sor),
    new Set(illesztes.flatMap((sor, r) => csupaNulla(sor) ? [r + 1] : [])), T().rekord));
  hova.append(el("p", {}, kitolt(M.hianyzik, `(${(e.missing || []).join(", ")})`)));
  if (e.hint) hova.append(el("p", { id: "hint" }, kitolt(M.tipp, oszlopokSzovege(m, e.hint.columns))));
}

function oszlopokSzovege(m, oszlopok) {
  const nevek = oszlopNevek(m);
  return (oszlopok || []).map((c) => nevek[c - 1] !== undefined ? nevek[c - 1] : String(c)).join(",");
}

// A set of columns as the text output writes it: {A, B}; in Hungarian in
// the order of the Hungarian alphabet.
function halmaz(m, oszlopok) {
  const nevek = oszlopNevek(m);
  const sorban = abc ? [...(oszlopok || [])].sort((a, b) => abc[a - 1] - abc[b - 1]) : oszlopok || [];
  return `{${sorban.map((c) => nevek[c - 1]).join(", ")}}`;
}

const novekvo = (oszlopok) => [...new Set(oszlopok || [])].sort((a, b) => a - b);

// Dependency preservation in the tool's own sentences (M), as the text
// output tells it: Z defined, then each dependency's Z growing row by row,
// in the letters the explanation gives for the rule, which no name of the
// relation's is.
function* megorzesResz(hova, m) {
  const p = m.preservation;
  if (!p) return;
  const t = T();
  const resz = el("section", { id: "preservation" }, el("h2", {}, t.megorzes));
  hova.append(resz);
  const kihagyott = m.left_out || [];
  if (kihagyott.length > 0)
    resz.append(el("p", {}, kitolt(kihagyott.length === 1 ? M.kihagyott1 : M.kihagyottT,
      felsorol(kihagyott.map((i) => kitolt(M.kihagyottFugg, i, fuggosegSor(m, i))), M.es.trim()))));
  const { x, y, z, r } = p.letters || { x: "X", y: "Y", z: "Z", r: "R" };
  const zr = `(${z} ∩ ${r})+ ∩ ${r}`;
  resz.append(el("p", {}, kitolt(M.megorzesMagyaraz, "->", zr, x, y, z, r)));
  if ((p.dependencies || []).some((d) => d.scheme)) resz.append(el("p", {}, kitolt(M.megorzesEgybenMagyaraz, r)));
  if ((m.dependencies || []).some((d) => d.kind === "mvd" && !kihagyott.includes(d.index)) && (p.dependencies || []).length > 0)
    resz.append(el("p", {}, kitolt(M.megorzesTobbes)));
  const lepesek = p.steps || [];
  for (const d of elsok(p.dependencies || [])) {
    if (d.scheme) {
      yield;
      resz.append(el("p", {}, kitolt(M.megorzesEgyben, d.dependency, fuggosegSor(m, d.dependency),
        halmaz(m, d.closure), d.scheme, semaNev(m, d.scheme))));
      continue;
    }
    const f = (m.dependencies || []).find((x) => x.index === d.dependency) || {};
    const bal = novekvo(f.left_columns);
    const jobb = novekvo(f.right_columns);
    const eleje = kitolt(M.megorzesFugg, d.dependency, fuggosegSor(m, d.dependency), halmaz(m, bal), z);
    const sajat = lepesek.filter((n) => n.dependency === d.dependency);
    yield;
    if (sajat.length === 0 && d.preserved) {
      resz.append(el("p", {}, `${eleje} ${kitolt(M.marMegvan, halmaz(m, jobb), z)}`));
      continue;
    }
    resz.append(el("p", {}, eleje));
    if (sajat.length > 0) resz.append(el("ul", {}, ...sajat.map((n) => el("li", {}, kitolt(M.noves, n.row,
      semaNev(m, n.row), " ∩ ", halmaz(m, n.from), zr, halmaz(m, novekvo([...n.from, ...n.added])),
      halmaz(m, n.added), z, r)))));
    const vegso = new Set(d.closure || []);
    resz.append(el("p", {}, d.preserved ? kitolt(M.megmarad, halmaz(m, jobb), z)
      : kitolt(M.elveszett, halmaz(m, d.closure), halmaz(m, jobb.filter((c) => !vegso.has(c))), z)));
  }
  const tobb = tobbiek(p.dependencies || []);
  if (tobb) resz.append(tobb);
  const elveszett = p.lost || [];
  resz.append(el("p", {}, (p.dependencies || []).length === 0 ? kitolt(M.nincsMegorzendo)
    : elveszett.length === 0 ? kitolt(M.mindMegmarad)
      : kitolt(elveszett.length === 1 ? M.elveszett1 : M.elveszettT,
        felsorol(elveszett.map((i) => kitolt(M.sorszam, i)), M.es.trim()))));
}

// The sections after the counterexample, in order; each draws itself into
// `hova` from the explanation, a portion at a time, or nothing where the
// tool gives nothing for it.
const MINOSEG_RESZEK = [megorzesResz, normalformakResz, kulcsokResz, ketSemaResz];

function* minosegRajzol(hova, m) {
  urit(hova);
  for (const resz of MINOSEG_RESZEK) yield* resz(hova, m);
}

function* normalformakResz(hova, m) {
  if (!Array.isArray(m.normal_forms)) return;
  const t = T();
  const tabla = el("table", {}, el("thead", {}, el("tr", {}, ...[t.sor, t.kulcsa, t.forma, t.sertes, t.eldontve]
    .map((cim) => el("th", { scope: "col" }, cim)))));
  const torzs = el("tbody");
  tabla.append(torzs);
  hova.append(el("section", { id: "normal-forms" }, el("h2", {}, t.normalformak), gorgeto(tabla), tobbiek(m.normal_forms)));
  yield* reszenkent(torzs, elsok(m.normal_forms).map((nf) => {
    const v = nf.violation;
    const fd = v ? `${oszlopokSzovege(m, v.left_columns)}->${oszlopokSzovege(m, v.right_columns)}` : "";
    return el("tr", {}, el("th", { scope: "row" }, `${nf.row} (${semaNev(m, nf.row)})`),
      el("td", {}, (nf.keys || []).map((k) => halmaz(m, k)).join(" ")),
      el("td", {}, nf.form || ""),
      el("td", {}, v ? (v.violates && t.miertek[v.reason] ? t.sertesSzoveg(fd, v.violates, t.miertek[v.reason]) : fd) : ""),
      el("td", {}, nf.decided === false ? t.nemSzo : t.igenSzo));
  }));
}

function* kulcsokResz(hova, m) {
  if (!Array.isArray(m.keys)) return;
  const t = T();
  const lista = el("ul");
  const resz = el("section", { id: "keys" }, el("h2", {}, t.kulcsok), lista);
  hova.append(resz);
  yield* reszenkent(lista, elsok(m.keys).map((k) => el("li", {}, halmaz(m, k))));
  resz.append(tobbiek(m.keys) || "", el("p", {}, m.keys_complete === false ? t.kulcsokReszleges : t.kulcsokTeljes));
}

// The classic test in the tool's sentences, as the text output tells it
// and ends it: with the chase's verdict beside its own, and where they
// differ, why.
function* ketSemaResz(hova, m) {
  const k = m.two_schemes;
  if (!k) return;
  const [r1, r2] = (m.schemes || []).map((s) => s.columns || []);
  const kivon = (a, b) => a.filter((c) => !b.includes(c));
  const itelet = k.lossless ? M.vesztesegmentes : M.veszteseges;
  const zaro = k.lossless === m.lossless ? M.ketMinta : (m.left_out || []).length > 0 ? M.ketMas : M.ketVeg;
  hova.append(el("section", { id: "ket-sema" }, el("h2", {}, kitolt(M.ketCim)), el("p", { id: "two-schemes" },
    kitolt(M.ket, " ∩ ", halmaz(m, k.intersection), halmaz(m, k.closure), halmaz(m, kivon(r1, r2)),
      k.first_minus_second_determined ? M.ketBenne : M.ketNincs, halmaz(m, kivon(r2, r1)),
      k.second_minus_first_determined ? M.ketBenne : M.ketNincs, "->", " - ") + " " + kitolt(zaro, itelet))));
}

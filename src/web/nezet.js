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

// A tableau or relation into `tabla`: a header of column names, a row number
// in front of each row. `valt` holds "row,column" of the cells to mark (from
// 1), `kiemelt` the row numbers to mark.
function tablaRajzol(tabla, fejlec, sorok, valt, kiemelt, sorszamok) {
  urit(tabla);
  const fej = el("tr", {}, el("th", { scope: "col" }, T().sor));
  fejlec.forEach((nev, i) => fej.append(el("th", { scope: "col", title: `${i + 1}: ${nev}` }, nev)));
  tabla.append(el("thead", {}, fej));
  const torzs = el("tbody");
  sorok.forEach((sor, r) => {
    const szam = sorszamok ? sorszamok[r] : r + 1;
    const tr = el("tr", kiemelt && kiemelt.has(szam) ? { osztaly: "egyezo" } : {}, el("th", { scope: "row" }, szam));
    sor.forEach((cella, c) => {
      const jelolt = valt && valt.has(`${szam},${c + 1}`);
      tr.append(el("td", jelolt ? { osztaly: "valt" } : {}, String(cella)));
    });
    torzs.append(tr);
  });
  tabla.append(torzs);
}

// A table in its own scroller; `jelolt` holds the numbers (from 1) of the
// rows to mark as the tuple the relation lacks.
function ujTabla(fejlec, sorok, jelolt) {
  const tabla = el("table");
  tablaRajzol(tabla, fejlec, sorok);
  if (jelolt) for (const r of jelolt) tabla.tBodies[0].rows[r - 1].className = "hianyzo";
  return gorgeto(tabla);
}

// Each scroller wider than the page says so above it: on a phone a table cut
// at the edge looks whole.
function szelesekJelol() {
  for (const g of document.querySelectorAll(".gorgeto")) {
    const tobb = g.offsetParent !== null && g.scrollWidth > g.clientWidth + 1;
    const elotte = g.previousElementSibling;
    const van = elotte && elotte.classList.contains("gorgess");
    if (tobb && !van) g.before(el("p", { osztaly: "gorgess" }, T().gorgess));
    else if (!tobb && van) elotte.remove();
    else if (van) elotte.textContent = T().gorgess;
  }
}

// A table too wide for the page scrolls sideways, by keyboard too.
const gorgeto = (tabla) => el("div", { osztaly: "gorgeto", tabindex: "0" }, tabla);

// The cells one step changes, each with its symbol before and after.
function lepesCellai(l) {
  return (l.changed || []).map((sor) => ({ sor, oszlop: l.column, regi: l.old, uj: l.new }));
}

function oszlopNevek(m) {
  return (m.attributes || []).map((a) => a.name);
}

function semaNev(m, sor) {
  const s = (m.schemes || []).find((x) => x.row === sor);
  return s ? s.scheme : String(sor);
}

// A dependency as written: its `dependency`, or in the first JSON form, its `line`.
function fuggosegSor(m, index) {
  const f = (m.dependencies || []).find((x) => x.index === index);
  if (!f) return String(index);
  return typeof f.dependency === "string" ? f.dependency : String(f.line);
}

// The columns, rows and dependencies as numbered, each list in a <details>.
function adatokRajzol(hova, m) {
  urit(hova);
  const lista = (cim, tagok) => el("details", {}, el("summary", {}, `${cim} (${tagok.length})`),
    el("ol", {}, ...tagok.map((t) => el("li", { value: String(t[0]) }, t[1]))));
  hova.append(
    lista(T().oszlopok, (m.attributes || []).map((a) => [a.column, a.name])),
    lista(T().sorok, (m.schemes || []).map((s) => [s.row, s.scheme])),
    lista(T().fuggosegek, (m.dependencies || []).map((f) => [f.index, fuggosegSor(m, f.index)])));
}

// Each warning: its line, what it is, and the name.
// The page adds one of its own: an input without dependencies, which is
// most often a forgotten empty line or none given at all.
function figyelmeztetesekRajzol(hova, m) {
  urit(hova);
  const t = T();
  const f = (m.warnings || []).map((w) => t.figyelmeztetes(w.line, t.fajtak[w.kind] || w.kind, w.name));
  if ((m.dependencies || []).length === 0 && (m.schemes || []).length > 0) f.push(t.nincsFugges);
  if (f.length === 0) return;
  hova.append(el("h3", {}, t.figyelmeztetesek), el("ul", {}, ...f.map((w) => el("li", {}, w))));
}

// In the tool's own sentences (M, from the worker): the counterexample
// reads as lossless-explain's text output reads it.
function ellenpeldaRajzol(hova, m) {
  const resz = hova.closest("section");
  urit(hova);
  const e = m.counterexample;
  resz.hidden = !e;
  if (!e) return;
  const nevek = oszlopNevek(m);
  hova.append(el("p", {}, kitolt(M.relacio)), ujTabla(nevek, e.relation || []), el("p", {}, kitolt(M.teljesul)),
    el("p", {}, kitolt(M.vetuletek)));
  for (const v of e.projections || [])
    hova.append(el("h3", {}, kitolt(M.vetulet, v.row, semaNev(m, v.row))), ujTabla(v.columns.map((c) => nevek[c - 1]), v.rows));
  const hianyzo = e.missing || [];
  if (e.join) {
    const csupaNulla = (sor) => sor.every((x) => x === 0);
    hova.append(el("h3", {}, kitolt(M.illesztes, M.hianyJel)),
      ujTabla(nevek, e.join.map((sor) => csupaNulla(sor) ? sor.map((x) => `${x}*`) : sor),
        new Set(e.join.flatMap((sor, r) => csupaNulla(sor) ? [r + 1] : []))));
  } else {
    hova.append(el("p", {}, M.tulNagy));
  }
  hova.append(el("p", {}, kitolt(M.hianyzik, `(${hianyzo.join(", ")})`)));
  if (e.hint) hova.append(el("p", { id: "hint" }, kitolt(M.tipp, oszlopokSzovege(m, e.hint.columns))));
}

function oszlopokSzovege(m, oszlopok) {
  const nevek = oszlopNevek(m);
  return (oszlopok || []).map((c) => nevek[c - 1] !== undefined ? nevek[c - 1] : String(c)).join(",");
}

function fuggosegNeve(m, i) {
  return `${i} (${fuggosegSor(m, i)})`;
}

// A set of columns as the text output writes it: {A, B}.
function halmaz(m, oszlopok) {
  const nevek = oszlopNevek(m);
  return `{${(oszlopok || []).map((c) => nevek[c - 1]).join(", ")}}`;
}

const novekvo = (oszlopok) => [...new Set(oszlopok || [])].sort((a, b) => a - b);

// Dependency preservation in the tool's own sentences (M), as the text
// output tells it: Z defined, then each dependency's Z growing row by row.
function megorzesResz(m) {
  const p = m.preservation;
  if (!p) return null;
  const t = T();
  const resz = el("section", { id: "preservation" }, el("h2", {}, t.megorzes));
  if (Array.isArray(m.left_out) && m.left_out.length > 0)
    resz.append(el("p", {}, t.kihagyott(m.left_out.map((i) => fuggosegNeve(m, i)).join(", "))));
  resz.append(el("p", {}, kitolt(M.megorzesMagyaraz, "->", "(Z ∩ R)+ ∩ R")));
  const lepesek = p.steps || [];
  for (const d of p.dependencies || []) {
    const f = (m.dependencies || []).find((x) => x.index === d.dependency) || {};
    const bal = novekvo(f.left_columns);
    const jobb = novekvo(f.right_columns);
    const eleje = kitolt(M.megorzesFugg, d.dependency, fuggosegSor(m, d.dependency), halmaz(m, bal));
    const sajat = lepesek.filter((n) => n.dependency === d.dependency);
    if (sajat.length === 0 && d.preserved) {
      resz.append(el("p", {}, `${eleje} ${kitolt(M.marMegvan, halmaz(m, jobb))}`));
      continue;
    }
    resz.append(el("p", {}, eleje));
    if (sajat.length > 0) resz.append(el("ul", {}, ...sajat.map((n) => el("li", {}, kitolt(M.noves, n.row,
      semaNev(m, n.row), " ∩ ", halmaz(m, n.from), "(Z ∩ R)+ ∩ R", halmaz(m, novekvo([...n.from, ...n.added])),
      halmaz(m, n.added))))));
    const z = new Set(d.closure || []);
    resz.append(el("p", {}, d.preserved ? kitolt(M.megmarad, halmaz(m, jobb))
      : kitolt(M.elveszett, halmaz(m, d.closure), halmaz(m, jobb.filter((c) => !z.has(c))))));
  }
  const elveszett = p.lost || [];
  resz.append(el("p", {}, (p.dependencies || []).length === 0 ? kitolt(M.nincsMegorzendo)
    : elveszett.length === 0 ? kitolt(M.mindMegmarad)
      : kitolt(elveszett.length === 1 ? M.elveszett1 : M.elveszettT,
        felsorol(elveszett.map((i) => kitolt(M.sorszam, i)), M.es.trim()))));
  return resz;
}

// The sections after the counterexample, in order; each makes its element
// from the explanation, or null where the tool gives nothing for it.
const MINOSEG_RESZEK = [megorzesResz, normalformakResz, kulcsokResz, ketSemaResz];

function minosegRajzol(hova, m) {
  urit(hova);
  for (const resz of MINOSEG_RESZEK) {
    const e = resz(m);
    if (e) hova.append(e);
  }
}

function normalformakResz(m) {
  if (!Array.isArray(m.normal_forms)) return null;
  const t = T();
  const tabla = el("table", {}, el("thead", {}, el("tr", {}, ...[t.sor, t.kulcsa, t.forma, t.sertes, t.eldontve]
    .map((cim) => el("th", { scope: "col" }, cim)))));
  const torzs = el("tbody");
  for (const nf of m.normal_forms) {
    const v = nf.violation;
    const fd = v ? `${oszlopokSzovege(m, v.left_columns)}->${oszlopokSzovege(m, v.right_columns)}` : "";
    torzs.append(el("tr", {}, el("th", { scope: "row" }, `${nf.row} (${semaNev(m, nf.row)})`),
      el("td", {}, (nf.keys || []).map((k) => halmaz(m, k)).join(" ")),
      el("td", {}, nf.form || ""),
      el("td", {}, v ? (v.violates && t.miertek[v.reason] ? t.sertesSzoveg(fd, v.violates, t.miertek[v.reason]) : fd) : ""),
      el("td", {}, nf.decided === false ? t.nemSzo : t.igenSzo)));
  }
  tabla.append(torzs);
  return el("section", { id: "normal-forms" }, el("h2", {}, t.normalformak), gorgeto(tabla));
}

function kulcsokResz(m) {
  if (!Array.isArray(m.keys)) return null;
  const t = T();
  return el("section", { id: "keys" }, el("h2", {}, t.kulcsok),
    el("ul", {}, ...m.keys.map((k) => el("li", {}, halmaz(m, k)))),
    el("p", {}, m.keys_complete === false ? t.kulcsokReszleges : t.kulcsokTeljes));
}

function ketSemaResz(m) {
  const k = m.two_schemes;
  if (!k) return null;
  return el("p", { id: "two-schemes" }, T().ketSema({ i: halmaz(m, k.intersection), z: halmaz(m, k.closure),
    a: k.first_minus_second_determined, b: k.second_minus_first_determined, ok: k.lossless }));
}

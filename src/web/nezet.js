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
  fejlec.forEach((nev, i) => fej.append(el("th", { scope: "col", title: `${i + 1}` }, nev)));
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

function ujTabla(fejlec, sorok) {
  const tabla = el("table");
  tablaRajzol(tabla, fejlec, sorok);
  return el("div", { osztaly: "gorgeto", tabindex: "0" }, tabla);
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
function figyelmeztetesekRajzol(hova, m) {
  urit(hova);
  const f = m.warnings || [];
  if (f.length === 0) return;
  const t = T();
  hova.append(el("h3", {}, t.figyelmeztetesek), el("ul", {}, ...f.map((w) =>
    el("li", {}, t.figyelmeztetes(w.line, t.fajtak[w.kind] || w.kind, w.name)))));
}

function ellenpeldaRajzol(hova, m) {
  const resz = hova.closest("section");
  urit(hova);
  const e = m.counterexample;
  resz.hidden = !e;
  if (!e) return;
  const t = T();
  const nevek = oszlopNevek(m);
  hova.append(el("p", {}, t.ellenSzoveg));
  hova.append(el("h3", {}, t.peldany), ujTabla(nevek, e.relation || e.instance || []));
  for (const v of e.projections || [])
    hova.append(el("h3", {}, t.vetulet(v.row, semaNev(m, v.row))), ujTabla(v.columns.map((c) => nevek[c - 1]), v.rows));
  if (e.join) hova.append(el("h3", {}, t.kapcsolat), ujTabla(nevek, e.join));
  if (e.missing) hova.append(el("h3", {}, t.hianyzo), ujTabla(nevek, [e.missing]));
  if (e.hint) hova.append(el("p", { id: "hint" }, t.javitas(oszlopokSzovege(m, e.hint.columns))));
}

function oszlopokSzovege(m, oszlopok) {
  const nevek = oszlopNevek(m);
  return (oszlopok || []).map((c) => nevek[c - 1] !== undefined ? nevek[c - 1] : String(c)).join(",");
}

function fuggosegNeve(m, i) {
  return `${i} (${fuggosegSor(m, i)})`;
}

// Dependency preservation, normal forms and keys, where the tool gives them.
function minosegRajzol(hova, m) {
  urit(hova);
  const t = T();
  if (Array.isArray(m.left_out) && m.left_out.length > 0)
    hova.append(el("p", {}, t.kihagyott(m.left_out.map((i) => fuggosegNeve(m, i)).join(", "))));
  const p = m.preservation;
  if (p) {
    const resz = el("section", { id: "preservation" }, el("h2", {}, t.megorzes),
      el("p", {}, p.preserved ? t.megorzott : t.elveszett((p.lost || []).map((i) => fuggosegNeve(m, i)).join(", "))));
    if (Array.isArray(p.dependencies)) resz.append(el("ul", {}, ...p.dependencies.map((d) =>
      el("li", {}, t.megorzesFugg(fuggosegNeve(m, d.dependency), d.preserved, oszlopokSzovege(m, d.closure))))));
    if (Array.isArray(p.steps) && p.steps.length > 0) resz.append(el("details", {}, el("summary", {}, `Z (${p.steps.length})`),
      el("ol", {}, ...p.steps.map((n) => el("li", {},
        t.noves(fuggosegNeve(m, n.dependency), n.row, oszlopokSzovege(m, n.from), oszlopokSzovege(m, n.added)))))));
    hova.append(resz);
  }
  if (Array.isArray(m.normal_forms)) {
    const tabla = el("table", {}, el("thead", {}, el("tr", {}, ...[t.sor, t.kulcsa, t.forma, t.sertes, t.eldontve]
      .map((cim) => el("th", { scope: "col" }, cim)))));
    const torzs = el("tbody");
    for (const nf of m.normal_forms) {
      const v = nf.violation;
      const fd = v ? `${oszlopokSzovege(m, v.left_columns)}->${oszlopokSzovege(m, v.right_columns)}` : "";
      torzs.append(el("tr", {}, el("th", { scope: "row" }, `${nf.row} (${semaNev(m, nf.row)})`),
        el("td", {}, (nf.keys || []).map((k) => `{${oszlopokSzovege(m, k)}}`).join(" ")),
        el("td", {}, nf.form || ""),
        el("td", {}, v ? (v.violates && t.miertek[v.reason] ? t.sertesSzoveg(fd, v.violates, t.miertek[v.reason]) : fd) : ""),
        el("td", {}, nf.decided === false ? t.nemSzo : t.igenSzo)));
    }
    tabla.append(torzs);
    hova.append(el("section", { id: "normal-forms" }, el("h2", {}, t.normalformak),
      el("div", { osztaly: "gorgeto", tabindex: "0" }, tabla)));
  }
  if (Array.isArray(m.keys)) {
    hova.append(el("section", { id: "keys" }, el("h2", {}, t.kulcsok),
      el("ul", {}, ...m.keys.map((k) => el("li", {}, `{${oszlopokSzovege(m, k)}}`))),
      el("p", {}, m.keys_complete === false ? t.kulcsokReszleges : t.kulcsokTeljes)));
  }
  const k = m.two_schemes;
  if (k) hova.append(el("p", { id: "two-schemes" }, t.ketSema({ i: oszlopokSzovege(m, k.intersection),
    z: oszlopokSzovege(m, k.closure), a: k.first_minus_second_determined, b: k.second_minus_first_determined, ok: k.lossless })));
}

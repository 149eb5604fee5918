// The Markdown explanations under the given cases folder read back by marked,
// a JavaScript renderer of GitHub-flavoured Markdown, as pandoc reads them in
// the fixture test: every table of the file comes out a table with all its
// rows, nothing a numbered list, and the initial tableau's header gives back
// the input's attribute names as written, whatever they hold (`|`, `\|`,
// backticks, `<`): all of them, or some where the tableau is shown in part.
import { readdirSync, readFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { marked } from 'marked';

const esetek = process.argv[2];
let jo = 0, rossz = 0;

const entitasok = { amp: '&', lt: '<', gt: '>', quot: '"', '#39': "'" };
// A cell as a reader sees it: the rendered text, tags dropped, entities read.
function Szoveg(cella) {
  return marked.Parser.parseInline(cella.tokens)
    .replace(/<[^>]*>/g, '')
    .replace(/&(#x?[0-9a-fA-F]+|[a-z]+|#39);/g, (egesz, e) => {
      if (e in entitasok) return entitasok[e];
      if (e[0] === '#') return String.fromCodePoint(e[1] === 'x' ? parseInt(e.slice(2), 16) : Number(e.slice(1)));
      return egesz;
    })
    .trim();
}

// The schemes' names, as the input writes them; null when it is not UTF-8.
function Nevek(bemenet) {
  let szoveg;
  try {
    szoveg = new TextDecoder('utf-8', { fatal: true }).decode(bemenet);
  } catch {
    return null;
  }
  const nevek = new Set();
  for (const sor of szoveg.split('\n')) {
    const s = sor.replace(/\r$/, '');
    if (s === '') break;
    for (const nev of s.split(',')) nevek.add(nev.trim());
  }
  return [...nevek].sort();
}

function Ellenoriz(ut, nevek) {
  const md = readFileSync(ut, 'utf8');
  const hibak = [];
  const sorok = md.split('\n');
  const szabalyok = sorok.filter((s) => s.startsWith('| ---')).length;
  const tablasorok = sorok.filter((s) => s.startsWith('|') && !s.startsWith('| ---')).length;
  const tablak = marked.lexer(md).filter((t) => t.type === 'table');
  if (tablak.length !== szabalyok) hibak.push(`${tablak.length} tables, not ${szabalyok}`);
  const kijott = tablak.reduce((db, t) => db + 1 + t.rows.length, 0);
  if (kijott !== tablasorok) hibak.push(`${kijott} table rows, not ${tablasorok}`);
  if (marked.parse(md).includes('<ol')) hibak.push('a numbered list');
  if (nevek !== null && tablak.length > 0) {
    // A tableau shown in part (--brief) has some of the names, each as written.
    const fej = tablak[0].header.slice(1).map(Szoveg).sort();
    const reszben = md.includes('too many to show whole') || md.includes('egészében túl nagy');
    if (reszben ? !fej.every((n) => nevek.includes(n)) : JSON.stringify(fej) !== JSON.stringify(nevek))
      hibak.push(`the initial tableau's names ${JSON.stringify(fej)}, not ${JSON.stringify(nevek)}`);
  }
  return hibak;
}

for (const eset of readdirSync(esetek).sort()) {
  const nevek = Nevek(readFileSync(join(esetek, eset, 'input')));
  for (const fajl of ['markdown', 'markdown.hu']) {
    const ut = join(esetek, eset, fajl);
    if (!existsSync(ut)) continue;
    const hibak = Ellenoriz(ut, nevek);
    if (hibak.length === 0) {
      ++jo;
    } else {
      ++rossz;
      console.log(`${eset}/${fajl}: ${hibak.join('; ')}`);
    }
  }
}
console.log(`${jo} passed, ${rossz} failed`);
process.exit(rossz === 0 && jo > 0 ? 0 : 1);

// The distinguished symbol spread a machine word of rows at a time, before
// the dense chase follows its equations one by one.
#include <algorithm>
#include <vector>

#include "engine/lossless.h"
#include "engine/munka.h"
#include "engine/sorrend.h"

namespace {

void Jelol(uint64_t* szo, int32_t r) { szo[r / 64] |= uint64_t{1} << (r % 64); }

// The rows 1..k whose cells read 0, a word at a time.
template <typename T>
void Nullasok(const T* cellak, uint64_t* szo) {
  for (int32_t eleje = 0; eleje <= run.k; eleje += 64) {
    const int32_t vege = std::min(eleje + 64, run.k + 1);
    uint64_t x = 0;
    for (int32_t r = eleje; r < vege; ++r) x |= uint64_t{cellak[r] == 0} << (r - eleje);
    szo[eleje / 64] = eleje == 0 ? x & ~uint64_t{1} : x;
  }
}

}  // namespace

tipBitek NullaBitek() {
  tipBitek z;
  z.szavak = static_cast<size_t>(run.k) / 64 + 1;
  z.bit.assign(static_cast<size_t>(run.n + 1) * z.szavak, 0);
  for (int32_t r = 1; r <= run.k; ++r) Jelol(z.oszlop(0), r);
  for (int32_t c = 1; c <= run.n; ++c) {
    uint64_t* szo = z.oszlop(c);
    if (run.S.suru()) {
      const tipOszlopMut oszlop = run.S.oszlop(c);
      if (oszlop.rovid) {
        Nullasok(oszlop.rovid, szo);
      } else {
        Nullasok(oszlop.hosszu, szo);
      }
      continue;
    }
    // A settled sparse column: its distinguished rows at set-up, which stay
    // so, and the cells stored as 0; a whole column read down, and one kept
    // as a single symbol all or nothing.
    const tipOszlop& o = run.S.oszlopok[c];
    if (o.egesz()) {
      for (int32_t r = 1; r <= run.k; ++r)
        if (o.Olvas(r) == 0) Jelol(szo, r);
    } else if (o.allando >= 0) {
      if (o.allando == 0)
        for (int32_t r = 1; r <= run.k; ++r) Jelol(szo, r);
    } else {
      for (int32_t p = o.kezd; p < o.veg; ++p) Jelol(szo, run.S.kezdo->sorok[p]);
      for (const auto& cella : o.ritka)
        if (cella.first != 0 && cella.second == 0) Jelol(szo, cella.first);
    }
  }
  return z;
}

// Rows that hold 0 in every column of a left side agree there; if one of
// them holds 0 on the right side too, they all must. That one rule, taken
// for all the rows of a dependency at once, 64 rows a word, leaves for the
// chase only what the non-distinguished symbols add. Where most of a large
// tableau ends distinguished, it does most of the chase's work: 230,000 rows
// of schemes drawn from 510 names, 91 million cells that become 0, each
// followed for every dependency with its column on the left, 600 a column,
// took minutes; as words, a dependency costs a sweep of its columns' bits.
//
// A dependency is taken again when a column on its left gains rows, or one
// on its right does after it found no row of its own there. It stops once a
// stretch of 2^22 words read finds fewer rows than a 64th of them, where
// following equations one by one costs less, or at four times what a look
// at every dependency reads: what the rule has found by then is sound, and
// the chase does the rest. A chain listed last first, whose zeros go down a
// row a dependency, or a cycle, a row a lap, would otherwise take a lap per
// row. The first stretch is 2^18 words: those find a row per 150 words or
// fewer, and a first stretch of 2^22 was up to four looks at every
// dependency of theirs at 4,000 rows, all of it for nothing; the many
// schemes over few names find one per 2 to 10 there.
bool Terit(tipBitek z) {
  const int32_t n = run.n, m = run.m;
  // Each column's bits as they were, copied when it is first written, from
  // hely[c] * szavak on: a copy of all of them was 32 MB for the cycle of
  // 16,000 rows, where a stretch that finds too little writes a few hundred.
  std::vector<uint64_t> kezdet;
  std::vector<int32_t> hely(n + 1, -1), irtak;
  tipListak bal, jobb;
  for (int32_t l = 1; l <= m; ++l) {
    initH(run.F[l].left);
    bal.hozzaad(run.H.begin() + 1, run.H.begin() + 1 + run.hmax);
    initL(run.F[l].right);
    jobb.hozzaad(run.L.begin() + 1, run.L.begin() + 1 + run.lmax);
  }
  const tipListak balon = Forditott(bal, n), jobbon = Forditott(jobb, n);
  const uint64_t keret =
      4 * z.szavak * (static_cast<uint64_t>(m) + bal.elem.size() + jobb.elem.size());
  // gatolt[l]: dependency l-1 last found rows agreeing on its left side but
  // none of them distinguished in some right-side column.
  std::vector<char> sorban(m, 1), gatolt(m, 0);
  std::vector<int32_t> sor(m);
  for (int32_t l = 0; l < m; ++l) sor[l] = l;
  std::vector<uint64_t> egyutt(z.szavak);
  const uint64_t utolso = z.szavak - 1;
  constexpr uint64_t kSzakasz = uint64_t{1} << 22;
  uint64_t olvasott = 0, talalt = 0, mikor = 0, osszes = 0, kovetkezo = kSzakasz / 16;
  for (size_t i = 0; i < sor.size() && olvasott <= keret; ++i) {
    if (olvasott >= kovetkezo) {
      if (64 * talalt < olvasott - mikor) break;
      mikor = olvasott;
      kovetkezo = mikor + kSzakasz;
      osszes += talalt;
      talalt = 0;
    }
    const int32_t l = sor[i];
    sorban[l] = 0;
    const int32_t *b = bal.eleje(l), *bv = bal.vege(l);
    olvasott += z.szavak * static_cast<uint64_t>(1 + (bv - b) + (jobb.vege(l) - jobb.eleje(l)));
    // The rows distinguished on the whole left side; an empty one, every row.
    uint64_t van = 0;
    for (size_t w = 0; w < z.szavak; ++w) {
      uint64_t x = ~uint64_t{0};
      for (const int32_t* c = b; c != bv; ++c) x &= z.oszlop(*c)[w];
      if (w == 0) x &= ~uint64_t{1};
      if (w == utolso && (run.k + 1) % 64 != 0) x &= (uint64_t{1} << ((run.k + 1) % 64)) - 1;
      egyutt[w] = x;
      van |= x;
    }
    gatolt[l] = 0;
    if (van == 0) continue;
    for (const int32_t* c = jobb.eleje(l); c != jobb.vege(l); ++c) {
      if (*c == 0) continue;
      uint64_t* szo = z.oszlop(*c);
      uint64_t benne = 0, uj = 0;
      for (size_t w = 0; w < z.szavak; ++w) {
        benne |= egyutt[w] & szo[w];
        uj |= egyutt[w] & ~szo[w];
      }
      if (uj == 0) continue;
      if (benne == 0) {
        gatolt[l] = 1;
        continue;
      }
      if (hely[*c] < 0) {
        hely[*c] = static_cast<int32_t>(irtak.size());
        irtak.push_back(*c);
        kezdet.insert(kezdet.end(), szo, szo + z.szavak);
      }
      for (size_t w = 0; w < z.szavak; ++w) {
        talalt += static_cast<uint64_t>(__builtin_popcountll(egyutt[w] & ~szo[w]));
        szo[w] |= egyutt[w];
      }
      auto sorba = [&](const tipListak& listak, bool csak_gatolt) {
        for (const int32_t* d = listak.eleje(*c); d != listak.vege(*c); ++d) {
          if (sorban[*d] || (csak_gatolt && !gatolt[*d])) continue;
          sorban[*d] = 1;
          sor.push_back(*d);
        }
      };
      sorba(balon, false);
      sorba(jobbon, true);
    }
  }
  // Found so sparsely that following the equations one by one costs less,
  // the rows are left to the chase, and S as it was, settled.
  osszes += talalt;
  if (64 * osszes < olvasott) return false;
  // Each row found is equated with 0 there: its symbol, through its root,
  // becomes 0, and so every row that holds it.
  std::sort(irtak.begin(), irtak.end());
  for (const int32_t c : irtak) {
    const uint64_t *szo = z.oszlop(c),
                   *volt = kezdet.data() + static_cast<size_t>(hely[c]) * z.szavak;
    const tipOszlopMut oszlop = run.S.oszlop(c);
    for (size_t w = 0; w < z.szavak; ++w)
      for (uint64_t x = szo[w] & ~volt[w]; x != 0; x &= x - 1) {
        const int32_t g = Gyoker(oszlop, static_cast<int32_t>(w * 64 + __builtin_ctzll(x)));
        if (g == 0) continue;
        oszlop[g] = 0;
        ++run.egyenletek;
      }
  }
  return true;
}

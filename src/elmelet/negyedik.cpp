// Fourth normal form: the dependency basis by Beeri's method, with every
// functional V -> W read as the multivalued V ->> A for each A of W - V, and
// from it the implication of both kinds, the 4NF test of a scheme and the
// decomposition into 4NF.
#include <algorithm>

#include "elmelet/elmelet.h"

int64_t negyedik_keret = int64_t{1} << 16;

namespace {

std::vector<tipKetHalmaz> Tobbesek(int32_t n, const std::vector<tipFuggo>& f,
                                   const std::vector<tipTobbes>& t) {
  std::vector<tipKetHalmaz> m;
  for (const tipTobbes& d : t) m.push_back({tipHalmaz(n, d.bal), tipHalmaz(n, d.jobb)});
  for (const tipFuggo& d : f) {
    const tipHalmaz bal(n, d.bal);
    for (int32_t a : d.jobb)
      if (!bal.van(a)) {
        tipHalmaz egy(n);
        egy.tesz(a);
        m.push_back({bal, egy});
      }
  }
  return m;
}

bool Metszi(const tipHalmaz& a, const tipHalmaz& b) {
  for (size_t i = 0; i < a.w.size(); ++i)
    if (a.w[i] & b.w[i]) return true;
  return false;
}

int32_t Elso(const tipHalmaz& h) {
  const tipOszlopok l = h.lista();
  return l.empty() ? 0 : l.front();
}

std::vector<tipHalmaz> Bazisa(int32_t n, const std::vector<tipKetHalmaz>& m, const tipHalmaz& x) {
  tipHalmaz maradek(n);
  for (int32_t c = 1; c <= n; ++c)
    if (!x.van(c)) maradek.tesz(c);
  std::vector<tipHalmaz> blokkok;
  if (!maradek.ures()) blokkok.push_back(maradek);
  for (bool valt = true; valt;) {
    valt = false;
    for (const tipKetHalmaz& d : m)
      for (size_t i = 0; i < blokkok.size(); ++i) {
        const tipHalmaz& b = blokkok[i];
        // Tested in place: most pairs split nothing, and a closure under
        // both kinds tries thousands of them.
        if (Metszi(b, d.bal) || !Metszi(b, d.jobb) || b.resze(d.jobb)) continue;
        tipHalmaz benne = b & d.jobb, kivul = b - d.jobb;
        blokkok[i] = std::move(benne);
        blokkok.push_back(std::move(kivul));
        valt = true;
      }
  }
  std::sort(blokkok.begin(), blokkok.end(),
            [](const tipHalmaz& a, const tipHalmaz& b) { return Elso(a) < Elso(b); });
  return blokkok;
}

// The columns some functional dependency has on its right side and not on
// its left.
tipHalmaz Meghatarozhato(int32_t n, const std::vector<tipFuggo>& f) {
  tipHalmaz h(n);
  for (const tipFuggo& d : f) {
    const tipHalmaz bal(n, d.bal);
    for (int32_t a : d.jobb)
      if (!bal.van(a)) h.tesz(a);
  }
  return h;
}

tipHalmaz Lezarja(const std::vector<tipHalmaz>& blokkok, const tipHalmaz& meghat, const tipHalmaz& x) {
  tipHalmaz z = x;
  for (const tipHalmaz& b : blokkok) {
    int hany = 0;
    for (uint64_t w : b.w) hany += __builtin_popcountll(w);
    if (hany != 1) continue;
    const int32_t c = Elso(b);
    if (meghat.van(c)) z.tesz(c);
  }
  return z;
}

}  // namespace

std::vector<tipHalmaz> Bazis(int32_t n, const std::vector<tipFuggo>& f, const std::vector<tipTobbes>& t,
                             const tipHalmaz& x) {
  return Bazisa(n, Tobbesek(n, f, t), x);
}

bool TobbKovet(int32_t n, const std::vector<tipFuggo>& f, const std::vector<tipTobbes>& t,
               const tipHalmaz& x, const tipHalmaz& y) {
  const tipHalmaz ym = y - x;
  for (const tipHalmaz& b : Bazis(n, f, t, x)) {
    const tipHalmaz benne = b & ym;
    if (!benne.ures() && !(benne == b)) return false;
  }
  return true;
}

tipHalmaz TLezar(int32_t n, const std::vector<tipFuggo>& f, const std::vector<tipTobbes>& t,
                 const tipHalmaz& x) {
  return Lezarja(Bazis(n, f, t, x), Meghatarozhato(n, f), x);
}

tipTLezaro::tipTLezaro(int32_t n, const std::vector<tipFuggo>& f, const std::vector<tipTobbes>& t)
    : n_(n), l_(n, f), m_(Tobbesek(n, f, t)), meghat_(Meghatarozhato(n, f)), minden_(n) {
  for (int32_t c = 1; c <= n; ++c) minden_.tesz(c);
}

tipHalmaz tipTLezaro::Lezar(const tipHalmaz& x) {
  const tipHalmaz y = l_.Lezar(x);
  return y == minden_ ? y : Lezarja(Bazisa(n_, m_, y), meghat_, y);
}

tipNegyedik Negyedik(int32_t n, const std::vector<tipFuggo>& f, const std::vector<tipTobbes>& t,
                     const tipOszlopok& sema) {
  const std::vector<tipKetHalmaz> m = Tobbesek(n, f, t);
  const tipHalmaz meghat = Meghatarozhato(n, f), s(n, sema);
  tipNegyedik e;
  int64_t keret = negyedik_keret;
  const size_t k = sema.size();
  // X by growing size, so that the violation shown has as small a left side
  // as any; within a size in the order of the columns.
  for (size_t meret = 0; meret < k; ++meret) {
    std::vector<char> valaszt(k, 0);
    std::fill(valaszt.begin(), valaszt.begin() + static_cast<std::ptrdiff_t>(meret), 1);
    do {
      if (--keret < 0) {
        e.eldontott = false;
        return e;
      }
      tipHalmaz x(n);
      for (size_t i = 0; i < k; ++i)
        if (valaszt[i]) x.tesz(sema[i]);
      const std::vector<tipHalmaz> blokkok = Bazisa(n, m, x);
      if (s.resze(Lezarja(blokkok, meghat, x))) continue;
      const tipHalmaz* elso = nullptr;
      int32_t hany = 0;
      for (const tipHalmaz& b : blokkok)
        if (!(b & s).ures() && hany++ == 0) elso = &b;
      if (hany < 2) continue;
      e.negyedik = false;
      e.bal = x.lista();
      e.jobb = (*elso & s).lista();
      // A multivalued dependency given with this left side reads better than
      // a block of the basis, its complement perhaps, when it is not trivial
      // on the scheme.
      for (const tipTobbes& d : t) {
        if (!(tipHalmaz(n, d.bal) == x)) continue;
        const tipHalmaz y = (tipHalmaz(n, d.jobb) & s) - x;
        if (y.ures() || (s - x - y).ures()) continue;
        e.jobb = y.lista();
        break;
      }
      return e;
    } while (std::prev_permutation(valaszt.begin(), valaszt.end()));
  }
  return e;
}

tipNegyBontas NegyBontas(int32_t n, const std::vector<tipFuggo>& f, const std::vector<tipTobbes>& t) {
  tipNegyBontas b;
  tipOszlopok minden;
  for (int32_t c = 1; c <= n; ++c) minden.push_back(c);
  struct tipVar {
    tipOszlopok sema;
    int32_t szulo, oldal;
  };
  std::vector<tipVar> verem{{minden, -1, 0}};
  while (!verem.empty()) {
    const tipVar v = verem.back();
    verem.pop_back();
    const tipNegyedik e = Negyedik(n, f, t, v.sema);
    if (!e.eldontott) b.teljes = false;
    if (e.negyedik) {
      b.semak.push_back(v.sema);
      b.eldontott.push_back(e.eldontott);
      b.helye.push_back(v.szulo);
      b.oldala.push_back(v.oldal);
      continue;
    }
    const tipHalmaz s(n, v.sema), y(n, e.jobb);
    tipHalmaz xy(n, e.bal);
    xy |= y;
    tipHasitas h{v.sema, e.bal, e.jobb, v.szulo, v.oldal, xy.lista(), (s - y).lista()};
    b.hasitasok.push_back(h);
    const int32_t hol = static_cast<int32_t>(b.hasitasok.size() - 1);
    verem.push_back({h.masodik, hol, 1});
    verem.push_back({h.elso, hol, 0});
  }
  return b;
}

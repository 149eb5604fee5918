#include "grade/tenyek.h"

#include "grade/tfeladat.h"

namespace {

// The entries each of the kept closures and tests may hold: past it they
// are forgotten and worked out again, so that a class of many different
// answers does not fill the memory.
constexpr size_t kTenyHatar = size_t{1} << 16;
constexpr size_t kSemaKulcsok = 64;

std::string Kulcs(const tipHalmaz& x) {
  return std::string(reinterpret_cast<const char*>(x.w.data()), x.w.size() * sizeof(uint64_t));
}

std::string Kulcs(const tipOszlopok& o) {
  return std::string(reinterpret_cast<const char*>(o.data()), o.size() * sizeof(int32_t));
}

template <typename T>
void Helyet(std::unordered_map<std::string, T>& m) {
  if (m.size() >= kTenyHatar) m.clear();
}

}  // namespace

tipTenyek::tipTenyek(const tipGyakorlat& g)
    : lezaro(g.feladat.n(), g.be.fuggosegek), tlezaro(g.feladat.n(), g.be.fuggosegek, g.tobbes) {}

const tipKulcsok& Kulcsok(const tipGyakorlat& g, tipTenyek& t) {
  if (t.kulcsok) return *t.kulcsok;
  auto k = std::make_unique<tipKulcsok>();
  const tipHalmaz minden = Minden(g);
  k->elsodleges = tipHalmaz(g.feladat.n());
  int64_t keret = g.tobbes.empty() ? kKulcsKeret : kTobbKulcsKeret;
  const auto talal = [&](const tipHalmaz& x) {
    k->kulcsok.push_back(x);
    k->elsodleges |= x;
    return true;
  };
  k->teljes = g.tobbes.empty() ? Minimalisak(t.lezaro, minden, minden, keret, talal)
                               : Minimalisak(t.tlezaro, minden, minden, keret, talal);
  t.kulcsok = std::move(k);
  return *t.kulcsok;
}

const tipMinoseg& RelacioForma(const tipGyakorlat& g, tipTenyek& t) {
  if (t.forma) return *t.forma;
  tipMinosegBe be = g.be;
  be.semak.assign(1, Minden(g).lista());
  t.forma = std::make_unique<tipMinoseg>(Minoseg(be));
  return *t.forma;
}

const tipLezartTeny& LezartTeny(const tipGyakorlat& g, tipTenyek& t, const tipOszlopok& mie) {
  if (t.lezart && t.lezart->mie == mie) return *t.lezart;
  // The closure step by step, each attribute with the functional dependency
  // that adds it, or, where none does, -1: the multivalued dependencies with
  // the functional ones give it (X ->> Y and Z -> A, A in Y, Z outside Y).
  const int32_t n = g.feladat.n();
  auto l = std::make_unique<tipLezartTeny>();
  l->mie = mie;
  tipHalmaz& x = l->x;
  x = tipHalmaz(n, mie);
  std::vector<int32_t>& ki = l->ki;
  ki.assign(static_cast<size_t>(n) + 1, 0);
  for (bool valt = true; valt;) {
    valt = false;
    for (const tipFuggo& f : g.be.fuggosegek) {
      if (!tipHalmaz(n, f.bal).resze(x)) continue;
      for (int32_t c : f.jobb)
        if (!x.van(c)) {
          x.tesz(c);
          ki[static_cast<size_t>(c)] = f.index;
          valt = true;
        }
    }
    if (valt || g.tobbes.empty()) continue;
    for (int32_t c : (t.tlezaro.Lezar(x) - x).lista()) {
      x.tesz(c);
      ki[static_cast<size_t>(c)] = -1;
      valt = true;
    }
  }
  t.lezart = std::move(l);
  return *t.lezart;
}

tipHalmaz TZar(tipTenyek& t, const tipHalmaz& x) {
  const std::string k = Kulcs(x);
  const auto hol = t.tlezartak.find(k);
  if (hol != t.tlezartak.end()) return hol->second;
  tipHalmaz z = t.tlezaro.Lezar(x);
  Helyet(t.tlezartak);
  t.tlezartak.emplace(k, z);
  return z;
}

tipSemaMinoseg SemaForma(const tipGyakorlat& g, tipTenyek& t, const tipOszlopok& sema) {
  const std::string k = Kulcs(sema);
  const auto hol = t.semak.find(k);
  if (hol != t.semak.end()) return hol->second;
  tipSemaMinoseg m = SemaMinoseg(g.feladat.n(), g.be.fuggosegek, sema);
  Helyet(t.semak);
  // A scheme of very many keys is worked out again rather than held.
  if (m.kulcsok.size() <= kSemaKulcsok) t.semak.emplace(k, m);
  return m;
}

tipNegyedik SemaNegyedik(const tipGyakorlat& g, tipTenyek& t, const tipOszlopok& sema) {
  const std::string k = Kulcs(sema);
  const auto hol = t.negyedikek.find(k);
  if (hol != t.negyedikek.end()) return hol->second;
  tipNegyedik q = Negyedik(g.feladat.n(), g.be.fuggosegek, g.tobbes, sema);
  Helyet(t.negyedikek);
  t.negyedikek.emplace(k, q);
  return q;
}

// Dependency theory on column numbers: attribute closures, keys, dependency
// preservation and normal forms, and from them the good decompositions of a
// relation: a minimal cover, a 3NF synthesis, a BCNF decomposition. Everything
// works on closures under the whole set of dependencies: the dependencies
// projected onto a scheme are never listed, since there can be exponentially
// many of them. lossless-explain and the page use it through this header
// alone.
#ifndef LOSSLESS_ELMELET_ELMELET_H_
#define LOSSLESS_ELMELET_ELMELET_H_

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

using tipOszlopok = std::vector<int32_t>;  // columns, ascending

// A dependency on columns.
struct tipFuggo {
  int32_t index;  // its number among the dependency lines, from 1
  tipOszlopok bal, jobb;
};

// A multivalued dependency X ->> Y on columns.
struct tipTobbes {
  int32_t index;  // its number among the dependency lines, from 1
  tipOszlopok bal, jobb;
};

// What the quality sections work on.
struct tipMinosegBe {
  int32_t n = 0;                     // columns 1..n, each held by some scheme
  std::vector<tipOszlopok> semak;    // the columns of row r at r-1
  std::vector<tipFuggo> fuggosegek;  // the dependencies that name only columns
  std::vector<tipTobbes> tobbesek;   // the multivalued ones that name only columns
  std::vector<int32_t> kihagyott;    // the numbers of those of either kind that name an attribute no scheme has
};

// The preservation test of one dependency X->Y: Z starts as X and grows by
// (Z ∩ R)+ ∩ R over the schemes R, round after round, until it holds Y or
// stops growing.
struct tipNoves {
  int32_t sor;          // the row whose scheme R made Z grow
  tipOszlopok metszet;  // Z ∩ R
  tipOszlopok uj;       // what (Z ∩ R)+ ∩ R added to Z
};
struct tipMegorzes {
  int32_t index;  // the dependency
  bool megmarad;  // preserved: the final Z holds Y
  std::vector<tipNoves> lepesek;
  tipOszlopok z;  // the final Z; X ∪ Y where `sema` holds the dependency
  // The first row whose scheme holds X ∪ Y, where Y is not within X: the
  // dependency is among those projected onto it, preserved without the
  // test. 0 when no scheme holds it, and the test runs.
  int32_t sema = 0;
};

enum class tipForma { k1NF = 1, k2NF, k3NF, kBCNF };

// Why X->A breaks a form.
enum class tipMiert {
  kNincs,           // no violation given
  kKulcsResze,      // X is a proper part of a key, A is not prime: not 2NF
  kNemSzuperkulcs,  // X is not a superkey, A is not prime: not 3NF
  kElsodleges,      // X is not a superkey, A is prime: not BCNF
  kNemTudott,       // X is not a superkey, whether A is prime is not known: not BCNF
};

struct tipSemaMinoseg {
  int32_t sor = 0;
  // When decided, the scheme's normal form; otherwise the highest form shown
  // to hold, which the scheme may exceed.
  tipForma forma = tipForma::k1NF;
  bool eldontott = true;
  std::vector<tipOszlopok> kulcsok;  // the keys found, as in tipMinoseg
  bool kulcsok_teljes = true;
  // A dependency X->A of the projection that breaks the form `sertett`.
  tipMiert miert = tipMiert::kNincs;
  tipOszlopok bal;
  int32_t jobb = 0;
  tipForma sertett = tipForma::kBCNF;
  tipOszlopok kulcs;   // for kKulcsResze, the key X is part of
  tipOszlopok lezart;  // the scheme's closure under all the dependencies
};

// The classic test for two schemes: the decomposition is lossless exactly
// when R1 ∩ R2 determines R1 - R2 or R2 - R1.
struct tipKetSema {
  tipOszlopok metszet, lezart;  // R1 ∩ R2 and its closure
  bool elso, masodik;           // R1 - R2, R2 - R1 within the closure
  // With multivalued dependencies too, the test is whether R1 ∩ R2 ->>
  // R1 - R2 follows: whether R1 - R2 is a union of blocks of the
  // dependency basis of R1 ∩ R2. The closure is then under both kinds.
  bool tobb = false;
  std::vector<tipOszlopok> bazis;  // the blocks, by their first columns
  bool tobbkovet = false;          // R1 ∩ R2 ->> R1 - R2 follows
};

struct tipMinoseg {
  std::vector<tipMegorzes> megorzes;  // one per dependency kept, in order
  std::vector<int32_t> elveszett;     // the dependencies not preserved
  std::vector<tipSemaMinoseg> semak;  // one per row
  // The candidate keys of the whole relation, each ascending, shortest first.
  std::vector<tipOszlopok> kulcsok;
  bool kulcsok_teljes = true;
  std::vector<tipKetSema> ket;  // the classic test, only for exactly two schemes
};

// The closures one key search may compute, and as many again for the search
// for a violation in a scheme, before it stops and says it did not finish.
extern int64_t minoseg_keret;

tipMinoseg Minoseg(const tipMinosegBe& be);
// The normal form of one scheme alone, as Minoseg finds it.
tipSemaMinoseg SemaMinoseg(int32_t n, const std::vector<tipFuggo>& f, const tipOszlopok& sema);

// A set of columns 1..n, one bit each.
struct tipHalmaz {
  std::vector<uint64_t> w;

  explicit tipHalmaz(int32_t n = 0) : w(static_cast<size_t>(n) / 64 + 1) {}
  tipHalmaz(int32_t n, const tipOszlopok& oszlopok);
  bool van(int32_t c) const { return (w[c >> 6] >> (c & 63)) & 1; }
  void tesz(int32_t c) { w[c >> 6] |= uint64_t{1} << (c & 63); }
  void vesz(int32_t c) { w[c >> 6] &= ~(uint64_t{1} << (c & 63)); }
  bool resze(const tipHalmaz& masik) const;  // a subset of masik
  bool ures() const;
  tipHalmaz& operator|=(const tipHalmaz& masik);
  tipHalmaz& operator&=(const tipHalmaz& masik);
  tipHalmaz& operator-=(const tipHalmaz& masik);
  bool operator==(const tipHalmaz& masik) const { return w == masik.w; }
  tipOszlopok lista() const;
};

tipHalmaz operator&(tipHalmaz a, const tipHalmaz& b);
tipHalmaz operator-(tipHalmaz a, const tipHalmaz& b);

// Attribute closures by the linear method: each dependency counts the
// attributes of its left side not yet reached, and fires when none is left.
// The closures of single columns are kept as they are met: X+ starts from
// the largest of them among X's columns, a closed set, so that only the
// columns outside it are followed, and it stops once it holds every column.
// Where most single columns reach most of the relation, a closure costs what
// it adds to that set, not the dependencies.
class tipLezaro {
 public:
  tipLezaro(int32_t n, const std::vector<tipFuggo>& fuggosegek);
  int32_t n() const { return n_; }
  // X+ under every dependency still in play.
  tipHalmaz Lezar(const tipHalmaz& x);
  // Dependency i, by its place in the list given, takes part in closures or
  // not: a cover tries each without it. The closures kept go, and no more
  // are kept.
  void Kapcsol(int32_t i, bool be);
  // Column c leaves the left side of dependency i; the same.
  void BalbolVesz(int32_t i, int32_t c);
  // The dependencies as they stand, by their place in the list given.
  size_t db() const { return bal_.size(); }
  const tipOszlopok& Bal(size_t i) const { return bal_[i]; }
  const tipOszlopok& Jobb(size_t i) const { return jobb_[i]; }
  // The dependencies with column c on the left, ascending.
  const std::vector<int32_t>& Hol(int32_t c) const { return hol_[static_cast<size_t>(c)]; }
  // The dependencies with an empty left side.
  const std::vector<int32_t>& Ures() const { return ures_; }

 private:
  int32_t n_;
  std::vector<tipOszlopok> bal_, jobb_;
  std::vector<std::vector<int32_t>> hol_;  // column -> the dependencies with it on the left
  std::vector<int32_t> ures_;              // the dependencies with an empty left side
  std::vector<char> ki_;                   // the dependencies left out of closures
  std::vector<int32_t> hany_, sor_;        // counters and queue, kept between calls
  std::vector<uint32_t> mikor_;            // the closure that last set each counter
  uint32_t ora_ = 0;
  std::vector<int32_t> egyes_;             // column -> its closure's place in lezartak_, or -1
  std::vector<tipHalmaz> lezartak_;        // the closures of single columns kept
  std::vector<int32_t> meret_;             // the columns each of them holds
  bool tart_ = true;                       // closures are kept: no dependency changed

  tipHalmaz Alapbol(const tipHalmaz& x, const tipHalmaz* alap);  // X+ from a closed set alap ⊆ X+
  const tipHalmaz* Alap(const tipHalmaz& x);  // the largest closure kept of a column of x
  void Felejt();  // a dependency changed: closures are no longer kept
};

// The search for every minimal X ⊆ u with cel ⊆ X+. `talal` gets each one and
// says whether to go on. Each closure takes one from `keret`; the search
// returns false when the budget ran out before it finished.
bool Minimalisak(tipLezaro& l, const tipHalmaz& u, const tipHalmaz& cel, int64_t& keret,
                 const std::function<bool(const tipHalmaz&)>& talal);

// y narrowed, column by column, to a minimal left side that still determines
// a; its closure only shrinks.
tipHalmaz Szukit(tipLezaro& l, tipHalmaz y, int32_t a);

// The test of scheme r for BCNF by pairs of its columns. A violation X -> a,
// with b of r outside X+, puts a in the closure of r - {a, b}: where no pair
// does so, r is in BCNF (0). A pair whose b stays outside that closure shows
// a violation at once (1: x a minimal left side that is no superkey, and a).
// Otherwise -1: only pairs whose r - {a, b} is a superkey, which the search
// for minimal left sides must settle, or the closures `keret` allows ran out.
int ParosBCNF(tipLezaro& l, const tipHalmaz& r, int64_t& keret, tipHalmaz& x, int32_t& a);

// Designing a decomposition of the relation of columns 1..n: a minimal
// cover, a 3NF synthesis from it, a BCNF decomposition. Each is made in the
// input's order, so that a student can follow it; another order may give
// another result, equally right.

// A dependency of a cover: X -> a, one attribute on the right.
struct tipEgyes {
  tipOszlopok bal;
  int32_t jobb = 0;
  bool operator==(const tipEgyes& m) const { return bal == m.bal && jobb == m.jobb; }
};

// One step of the cover, with the closure that justifies it.
struct tipFedoLepes {
  enum tipFajta {
    kTrivialis,   // X -> a with a in X: dropped as the right sides are split
    kFelesleges,  // `oszlop` is extraneous in X -> a: (X - oszlop)+ holds a
    kRedundans,   // X -> a follows from the others: X+ under them holds a
    kDuplikat,    // X -> a stands twice: the other copy, `masa`, stays
  } fajta;
  tipEgyes fuggo;      // the dependency as it stood before the step
  int32_t forras = 0;  // the dependency line it came from
  int32_t oszlop = 0;  // kFelesleges: the attribute left out
  tipOszlopok lezart;  // the closure of the step
  int32_t masa = 0;    // kDuplikat: the dependency line of the copy kept
};

struct tipFedes {
  std::vector<tipEgyes> fuggosegek;  // the minimal cover
  std::vector<int32_t> forras;       // for each, the dependency line it came from
  std::vector<tipFedoLepes> lepesek;
  // False when the closures allowed ran out: what is left is equivalent to
  // the dependencies but may still hold an extraneous attribute or a
  // redundant dependency.
  bool teljes = true;
};

tipFedes Fedes(int32_t n, const std::vector<tipFuggo>& f);

// The closures each search a design makes may compute: the cover, the key
// of a synthesis, the test of one scheme for BCNF.
extern int64_t terv_keret;

struct tipSzintezis {
  // One scheme per left side of the cover, in the cover's order: the left
  // side and all it determines there; `csoportbal` their left sides.
  std::vector<tipOszlopok> csoportok, csoportbal;
  // When no key was added, the first of csoportok that stays and holds a
  // key; otherwise -1.
  int32_t kulcsos = -1;
  // A key of the relation, added as a scheme when no scheme holds one;
  // empty when none was added.
  tipOszlopok kulcs;
  bool kulcs_teljes = true;  // the key search finished: the key is a shortest one
  // Schemes dropped because another holds them: (dropped, holder), as
  // places among csoportok, then the key's scheme.
  std::vector<std::pair<int32_t, int32_t>> benne;
  std::vector<tipOszlopok> semak;  // the result
};

tipSzintezis Szintezis(int32_t n, const std::vector<tipFuggo>& f, const tipFedes& fedes);

// One split of a BCNF decomposition: `sema` breaks BCNF by X -> Y (Y is
// X+ ∩ sema - X) and becomes X ∪ Y and sema - Y.
struct tipHasitas {
  tipOszlopok sema, bal, jobb;
  int32_t szulo = -1;  // the split that made `sema`, or -1 for the relation
  int32_t oldal = 0;   // which of its two parts `sema` is: 0 or 1
  tipOszlopok elso, masodik;
};

struct tipBontas {
  std::vector<tipHasitas> hasitasok;  // in the order made, depth first
  // The schemes in BCNF, left to right along the tree; `eldontott` false
  // for one whose test ran out of closures before it found a violation.
  std::vector<tipOszlopok> semak;
  std::vector<char> eldontott;
  std::vector<int32_t> helye;  // for each, the split that made it, or -1
  std::vector<int32_t> oldala;
  bool teljes = true;              // every scheme decided
  std::vector<int32_t> elveszett;  // the dependencies (their index) it does not preserve
};

// `egyenkent`: the other textbook rule, X -> A splitting S into X ∪ {A} and
// S - {A}, A the violation's right side (the cover's, or the first in
// column order of X+ ∩ S - X). `gyoker`, when given, is the violation the
// relation itself is split by, the one its normal form test shows, so that
// the design and the Normal forms section name the same.
tipBontas Bontas(int32_t n, const std::vector<tipFuggo>& f, const tipFedes& fedes,
                 bool egyenkent = false, const tipEgyes* gyoker = nullptr);

// The test of a scheme for BCNF that a design makes.
class tipBcnfTeszt {
 public:
  tipBcnfTeszt(int32_t n, const std::vector<tipFuggo>& f, const tipFedes& fedes);
  // 1 with a violation X -> a within r, 0 when r is in BCNF, -1 when the
  // closures `keret` allows ran out before either was shown. First the
  // cover's dependencies within r, the first to break BCNF there; r is in
  // BCNF when every left side of the cover within it is a superkey of it,
  // since the first dependency to fire in the closure of an X ⊆ r has its
  // left side within X. Those closures are counted but never stopped. Then
  // the test by pairs and the search over left sides.
  int Sertes(const tipHalmaz& r, int64_t& keret, tipHalmaz& x, int32_t& a);
  tipHalmaz Lezar(const tipHalmaz& x) { return l_.Lezar(x); }
  tipLezaro& lezaro() { return l_; }

 private:
  int32_t n_;
  tipLezaro l_;
  const tipFedes& fedes_;
};

// The canonical cover Fc: the minimal cover with the right sides of each
// left side merged, in the order the left sides first come.
struct tipKanonikus {
  tipOszlopok bal, jobb;
};
std::vector<tipKanonikus> Kanonikus(const tipFedes& fedes);

// Whether some lossless BCNF decomposition of the relation preserves every
// dependency, and one when it does. Every scheme of a BCNF decomposition is
// a BCNF subset of the relation, and a subset of a BCNF scheme is in BCNF:
// one exists exactly when the largest BCNF subsets preserve the
// dependencies (a key is a BCNF scheme, and a key added to a decomposition
// that preserves them makes it lossless).
struct tipMegorzo {
  enum tipHonnan {
    kRelacio,    // the relation is in BCNF: itself
    kSzintezis,  // the 3NF synthesis is in BCNF
    kHasitas,    // the splits already preserve every dependency
    kKereses,    // found by the search over the BCNF subsets
    kNincs,      // proven that none exists
    kNemTudni,   // the closures allowed ran out
  } honnan = kNemTudni;
  std::vector<tipOszlopok> semak;  // the decomposition proposed: the splits' for kNincs, kNemTudni
  int32_t vesztett = 0;            // kNincs: a dependency (its index) every one loses
  int64_t lezarasok = 0;           // the closures the search took
};
tipMegorzo Megorzo(int32_t n, const std::vector<tipFuggo>& f, const tipFedes& fedes,
                   const tipSzintezis& sz, const tipBontas& b);

// The preservation test of dependencies on `semak`, step by step. A
// dependency that lies within one scheme is preserved at once. A round
// looks only at the schemes that gained a column of Z since it last looked
// at them: for any other, (Z ∩ R)+ ∩ R is already within Z.
class tipMegorzoTeszt {
 public:
  // With multivalued dependencies `t`, (Z ∩ R)+ is taken under both kinds
  // (over `f`, the functional ones of `l`): the projections hold every
  // functional dependency that follows from both.
  tipMegorzoTeszt(tipLezaro& l, const std::vector<tipHalmaz>& semak, const std::vector<tipFuggo>* f = nullptr,
                  const std::vector<tipTobbes>* t = nullptr);
  tipMegorzes Megoriz(const tipFuggo& f);

 private:
  void Jelol(const tipOszlopok& oszlopok);  // marks the schemes that hold one of them
  int32_t Egyben(const tipOszlopok& oszlopok) const;  // the first row whose scheme holds them all, or 0
  tipHalmaz Lezar(const tipHalmaz& x);      // x+, under both kinds where t_ has some

  tipLezaro& l_;
  const std::vector<tipFuggo>* f_;         // the functional dependencies, where t_ is set
  const std::vector<tipTobbes>* t_;        // the multivalued ones, or none
  const std::vector<tipHalmaz>& semak_;
  std::vector<std::vector<int32_t>> hol_;  // column -> the schemes that hold it
  std::vector<tipOszlopok> oszlopai_;      // each scheme's columns
  bool ures_ = false;                      // the empty set's closure is not empty
  std::vector<uint64_t> jelolt_;           // the schemes to look at again, a bit each
  // Closures of Z ∩ R already taken, by its columns' bytes: the same
  // intersections come back from one dependency to the next.
  std::unordered_map<std::string, tipHalmaz> lezartak_;
};

tipMegorzes Megoriz(tipLezaro& l, const std::vector<tipHalmaz>& semak, const tipFuggo& f);

// Multivalued dependencies and fourth normal form. X ->> Y on columns, beside
// the functional dependencies; what follows from both kinds is worked out
// from the dependency basis, never by listing dependencies (tipTobbes above).

// The dependency basis of x under `f` and `t`: the blocks R - x falls into,
// R being columns 1..n. X ->> Y follows exactly when Y - X is a union of
// blocks. Blocks ordered by their first column.
std::vector<tipHalmaz> Bazis(int32_t n, const std::vector<tipFuggo>& f, const std::vector<tipTobbes>& t,
                             const tipHalmaz& x);
// X ->> Y follows from both kinds.
bool TobbKovet(int32_t n, const std::vector<tipFuggo>& f, const std::vector<tipTobbes>& t,
               const tipHalmaz& x, const tipHalmaz& y);
// X+ under both kinds: A is in it when A is in X, or A is a block of its own
// in the basis and some functional dependency has A on its right side and
// not on its left.
tipHalmaz TLezar(int32_t n, const std::vector<tipFuggo>& f, const std::vector<tipTobbes>& t,
                 const tipHalmaz& x);

// X ->> Y on sets; a functional X -> Y is read as X ->> A for each A of Y - X.
struct tipKetHalmaz {
  tipHalmaz bal, jobb;
};

// X+ under both kinds as TLezar finds it, the dependencies read once for the
// many closures of a search. X+ under the functional dependencies alone lies
// between X and X+ under both, so the closure of the one is that of the
// other: the basis is taken of it, which leaves fewer columns to split, and
// not at all when it holds every column.
class tipTLezaro {
 public:
  tipTLezaro(int32_t n, const std::vector<tipFuggo>& f, const std::vector<tipTobbes>& t);
  int32_t n() const { return n_; }
  tipHalmaz Lezar(const tipHalmaz& x);

 private:
  int32_t n_;
  tipLezaro l_;                  // the functional dependencies alone
  std::vector<tipKetHalmaz> m_;  // both kinds, as the basis splits blocks by them
  tipHalmaz meghat_;             // the columns some functional dependency determines
  tipHalmaz minden_;             // every column
};

// The search of Minimalisak under both kinds. X+ under both kinds is a
// closure (X within it, monotone, idempotent), and the search asks no more
// of a closure than that.
bool Minimalisak(tipTLezaro& l, const tipHalmaz& u, const tipHalmaz& cel, int64_t& keret,
                 const std::function<bool(const tipHalmaz&)>& talal);

// The 4NF test of one scheme S: a multivalued X ->> Y that holds on S (X and
// Y within S, Y - X the part in S of a union of blocks of X's basis), is not
// trivial there (Y not empty, X ∪ Y not S) and whose X is no superkey of S.
struct tipNegyedik {
  bool eldontott = true;  // the search finished, or found a violation
  bool negyedik = true;   // in 4NF
  // A violation X ->> Y, X and Y disjoint, X as small as any and first in
  // column order among those; Y a given one's right side within the scheme
  // where one has the left side X, otherwise the first block of X's basis
  // that meets the scheme.
  tipOszlopok bal, jobb;
};

// The bases one test of a scheme may compute before it stops undecided.
extern int64_t negyedik_keret;

tipNegyedik Negyedik(int32_t n, const std::vector<tipFuggo>& f, const std::vector<tipTobbes>& t,
                     const tipOszlopok& sema);

// The 4NF decomposition: a scheme that breaks 4NF by X ->> Y becomes X ∪ Y
// and S - Y, until every scheme is in 4NF; each split is lossless, since X
// ->> Y holds on S.
struct tipNegyBontas {
  std::vector<tipHasitas> hasitasok;  // in the order made, depth first
  // The schemes in 4NF, left to right; `eldontott` false for one whose test
  // ran out of bases before it found a violation.
  std::vector<tipOszlopok> semak;
  std::vector<char> eldontott;
  std::vector<int32_t> helye;  // for each, the split that made it, or -1
  std::vector<int32_t> oldala;  // which of its split's two parts it is
  bool teljes = true;           // every scheme's test finished
};

tipNegyBontas NegyBontas(int32_t n, const std::vector<tipFuggo>& f, const std::vector<tipTobbes>& t);

#endif  // LOSSLESS_ELMELET_ELMELET_H_

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iostream>
#include <string_view>
#include <vector>

#include "driver/driver.h"
#include "driver/platform.h"
#include "engine/lossless.h"

tipPuffer::tipPuffer(const std::string& bajtok) {
  char* p = const_cast<char*>(bajtok.data());
  setg(p, p, p + bajtok.size());
}

tipPuffer::pos_type tipPuffer::seekoff(off_type hova, std::ios_base::seekdir honnan,
                                       std::ios_base::openmode) {
  const off_type alap = honnan == std::ios_base::beg   ? 0
                        : honnan == std::ios_base::cur ? gptr() - eback()
                                                       : egptr() - eback();
  const off_type cel = alap + hova;
  if (cel < 0 || cel > egptr() - eback()) return pos_type(off_type(-1));
  setg(eback(), eback() + cel, egptr());
  return pos_type(cel);
}

tipPuffer::pos_type tipPuffer::seekpos(pos_type hova, std::ios_base::openmode mod) {
  return seekoff(off_type(hova), std::ios_base::beg, mod);
}

namespace {

// Many editors begin a UTF-8 file with a byte order mark; it is no part of
// the first name.
void Jelatugras(std::istream& be) {
  const std::istream::pos_type eleje = be.tellg();
  char jel[3];
  if (be.read(jel, 3) && std::memcmp(jel, "\xEF\xBB\xBF", 3) == 0) return;
  be.clear();
  be.seekg(eleje);
}

// The order of `db` byte strings, `szoveg(i)` the i-th, ascending as
// std::string orders them (bytes unsigned, a prefix first): by their first
// eight bytes read as one number, zeros past the end, and only where those
// agree by the whole strings. Where the numbers differ they order the
// strings alike. Sorted as strings, moved and compared whole, the names and
// scheme lines of a large file took a sixth of reading it.
template <typename Szoveg>
std::vector<int32_t> Sorrend(size_t db, Szoveg szoveg) {
  struct tipKulcs {
    uint64_t elol;  // the first eight bytes, the first the highest
    int32_t i;
  };
  std::vector<tipKulcs> kulcsok(db);
  for (size_t i = 0; i < db; ++i) {
    const std::string& s = szoveg(i);
    uint64_t elol = 0;
    for (size_t j = 0; j < 8 && j < s.size(); ++j)
      elol |= static_cast<uint64_t>(static_cast<unsigned char>(s[j])) << (56 - 8 * j);
    kulcsok[i] = {elol, static_cast<int32_t>(i)};
  }
  std::sort(kulcsok.begin(), kulcsok.end(), [&](const tipKulcs& a, const tipKulcs& b) {
    return a.elol != b.elol ? a.elol < b.elol : szoveg(a.i) < szoveg(b.i);
  });
  std::vector<int32_t> rend(db);
  for (size_t i = 0; i < db; ++i) rend[i] = kulcsok[i].i;
  return rend;
}

}  // namespace

void Beolvas(std::istream& be) {
  std::string sor;

  // The scheme block ends at the first empty line, or at the end of the file
  // when there is none; then there are no dependencies either. Most names
  // repeat: a hash keeps the distinct ones, and the ordered set is built once
  // from them sorted, each name going in at its end.
  std::deque<std::string> nevek;  // a deque's strings stay where they are
  tipNevtar lattak;
  Jelatugras(be);
  while (SorOlvas(be, sor) && !sor.empty()) {
    Nevenkent(sor, true, [&](std::string_view nev) { lattak.Elore(nev); });
    Nevenkent(sor, true, [&](std::string_view nev) {
      if (lattak[nev] != 0) return;
      nevek.emplace_back(nev);
      lattak.betesz(nevek.back(), 1);
    });
  }
  for (int32_t i : Sorrend(nevek.size(), [&](size_t i) -> const std::string& { return nevek[i]; }))
    run.att_set.insert(run.att_set.end(), std::move(nevek[i]));

  be.clear();
  be.seekg(0);
  Jelatugras(be);
  // The scheme lines go into their set likewise: sorted, each at the end.
  std::vector<std::string> semak;
  bool van = SorOlvas(be, sor);
  while (van && !sor.empty()) {
    semak.push_back(std::move(sor));
    van = SorOlvas(be, sor);
    std::cout << '\n';
  }
  std::cout.flush();
  for (int32_t i : Sorrend(semak.size(), [&](size_t i) -> const std::string& { return semak[i]; }))
    run.R_set.insert(run.R_set.end(), std::move(semak[i]));

  // An empty dependency line states nothing and is skipped. A line without
  // '-' has no determinant end, so its left side runs to the line's end.
  while (SorOlvas(be, sor)) {
    if (sor.empty()) continue;
    tipF f;
    f.left = sor.substr(0, sor.find('-'));
    size_t nyil = sor.find('>');
    f.right = nyil == std::string::npos ? sor : sor.substr(nyil + 1);
    run.F.push_back(std::move(f));
    ++run.m;
  }
}

void BeolvasCsendben(const std::string& tartalom) {
  tipPuffer puffer(tartalom);
  std::istream be(&puffer);
  std::streambuf* konzol = std::cout.rdbuf(nullptr);
  try {
    Beolvas(be);
  } catch (...) {
    std::cout.rdbuf(konzol);
    throw;
  }
  std::cout.rdbuf(konzol);
}

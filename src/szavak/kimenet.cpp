// Standard output written through a buffer of its own, which keeps why a
// write first failed: the stream's own state says only that one did.
#include <cerrno>
#include <cstring>
#include <ostream>
#include <streambuf>
#include <string>

#include "szavak/konzol.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

int hiba = 0;  // errno of the first failed write, 0 while none failed

class tipKimenetPuffer : public std::streambuf {
 public:
  tipKimenetPuffer() { setp(puffer_, puffer_ + sizeof puffer_); }

 protected:
  int_type overflow(int_type c) override {
    if (!Urit()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }
  int sync() override { return Urit() ? 0 : -1; }

 private:
  bool Urit() {
    const char* p = pbase();
    while (p < pptr()) {
#ifdef _WIN32
      const int irt = _write(1, p, static_cast<unsigned>(pptr() - p));
#else
      const ssize_t irt = write(1, p, static_cast<size_t>(pptr() - p));
#endif
      if (irt < 0 && errno == EINTR) continue;
      if (irt <= 0) {
        if (hiba == 0) hiba = irt < 0 && errno != 0 ? errno : EIO;
        setp(puffer_, puffer_ + sizeof puffer_);
        return false;
      }
      p += irt;
    }
    setp(puffer_, puffer_ + sizeof puffer_);
    return true;
  }

  char puffer_[1 << 16];
};

}  // namespace

void KimenetFigyel(std::ostream& ki) {
  // Kept to the end of the process: the stream flushes into it at exit.
  static tipKimenetPuffer* puffer = new tipKimenetPuffer();
  ki.rdbuf(puffer);
}

std::string KiirasHiba() { return std::strerror(hiba != 0 ? hiba : EIO); }

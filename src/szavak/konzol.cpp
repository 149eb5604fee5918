#include "szavak/konzol.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace {

using tipOra = std::chrono::steady_clock;
const tipOra::time_point indulas = tipOra::now();
tipOra::time_point utolso;
bool mutatta = false;

bool Terminal() {
#ifdef _WIN32
  static const bool igen = _isatty(_fileno(stderr)) != 0;
#else
  static const bool igen = isatty(STDERR_FILENO) != 0;
#endif
  return igen;
}

}  // namespace

tipNyelv AlapNyelv() {
#ifdef _WIN32
  if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_HUNGARIAN) return tipNyelv::kMagyar;
#endif
  for (const char* valtozo : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* ertek = std::getenv(valtozo);
    if (ertek == nullptr || *ertek == '\0') continue;
    return std::string(ertek).rfind("hu", 0) == 0 ? tipNyelv::kMagyar : tipNyelv::kAngol;
  }
  return tipNyelv::kAngol;
}

#ifdef __EMSCRIPTEN__
// In the page the run is a worker's: how far it is goes to the page.
EM_JS(void, OldalnakHalad, (int32_t menet, double lepesek),
      { postMessage({ halad : [ menet, lepesek ] }); });
#endif

void Halad(int32_t menet, int64_t lepesek) {
  const tipOra::time_point most = tipOra::now();
  if (most - indulas < std::chrono::seconds(1) || most - utolso < std::chrono::milliseconds(250))
    return;
#ifdef __EMSCRIPTEN__
  utolso = most;
  OldalnakHalad(menet, static_cast<double>(lepesek));
  return;
#endif
  if (!Terminal()) return;
  utolso = most;
  mutatta = true;
  std::cerr << '\r' << Szo(tipSzo::kHaladas, {std::to_string(menet), std::to_string(lepesek)})
            << "\x1b[K" << std::flush;
}

void HaladVege() {
  if (mutatta) std::cerr << "\r\x1b[K" << std::flush;
  mutatta = false;
}

#ifdef _WIN32

namespace {

// UTF-8 in, UTF-16 out to the console, a whole character at a time.
class tipKonzolPuffer : public std::streambuf {
 public:
  explicit tipKonzolPuffer(HANDLE h) : h_(h) {}

 protected:
  int_type overflow(int_type c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    puffer_ += static_cast<char>(c);
    if (puffer_.size() >= 4096 && Teljes() == puffer_.size()) Kiir();
    return c;
  }
  int sync() override { return Kiir() ? 0 : -1; }

 private:
  // How much of the buffer ends on a whole UTF-8 character.
  size_t Teljes() const {
    size_t i = puffer_.size();
    size_t vissza = 0;
    while (i > 0 && vissza < 4 && (static_cast<unsigned char>(puffer_[i - 1]) & 0xC0) == 0x80)
      --i, ++vissza;
    if (i == 0) return puffer_.size();
    const unsigned char elso = static_cast<unsigned char>(puffer_[i - 1]);
    const size_t hossz = elso >= 0xF0 ? 4 : elso >= 0xE0 ? 3 : elso >= 0xC0 ? 2 : 1;
    return vissza + 1 >= hossz ? puffer_.size() : i - 1;
  }
  bool Kiir() {
    const size_t db = Teljes();
    if (db == 0) return true;
    const int hossz = MultiByteToWideChar(CP_UTF8, 0, puffer_.data(), static_cast<int>(db), nullptr, 0);
    std::wstring szeles(static_cast<size_t>(hossz), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, puffer_.data(), static_cast<int>(db), szeles.data(), hossz);
    puffer_.erase(0, db);
    DWORD irt = 0;
    return WriteConsoleW(h_, szeles.data(), static_cast<DWORD>(szeles.size()), &irt, nullptr) != 0;
  }
  HANDLE h_;
  std::string puffer_;
};

}  // namespace

void KonzolraIr(std::ostream& ki) {
  const HANDLE h = GetStdHandle(&ki == &std::cerr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  DWORD mod;
  if (!GetConsoleMode(h, &mod)) return;
  // Kept to the end of the process: the streams flush into them at exit.
  static tipKonzolPuffer* puffer[2] = {nullptr, nullptr};
  tipKonzolPuffer*& p = puffer[&ki == &std::cerr ? 1 : 0];
  if (p == nullptr) p = new tipKonzolPuffer(h);
  ki.rdbuf(p);
}

#else

void KonzolraIr(std::ostream&) {}

#endif

std::string NyelvArg(int argc, char** argv) {
  nyelv = AlapNyelv();
  std::string nev;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") break;
    if (a == "--lang" && i + 1 < argc) nev = argv[i + 1];
    if (a.rfind("--lang=", 0) == 0) nev = a.substr(7);
  }
  if (nev == "hu") nyelv = tipNyelv::kMagyar;
  if (nev == "en") nyelv = tipNyelv::kAngol;
  return nev;
}

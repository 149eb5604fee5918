// Whole files on the platform: the input's snapshot and the result put in
// place at once.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <new>
#include <string>

#include "driver/platform.h"
#include "engine/tar.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

bool Pillanatkep(const char* ut, std::string& tartalom) {
  std::FILE* f = std::fopen(ut, "rb");
  if (f == nullptr) return false;
  // An endless input (a device, a pipe that never closes) must end in the
  // memory message, not in the system's out-of-memory killer: the buffer
  // grows only into memory that is there.
  const size_t blokk = size_t{1} << 20;
  size_t db = 0;
  for (;;) {
    if (db + blokk > tartalom.size()) {
      const size_t uj = std::max(2 * tartalom.size(), db + blokk);
      if (uj > tartalom.max_size() || !Elfer(uj)) {
        std::fclose(f);
        throw std::bad_alloc();
      }
      tartalom.resize(uj);
    }
    const size_t olvasott = std::fread(&tartalom[db], 1, tartalom.size() - db, f);
    db += olvasott;
    if (olvasott == 0) break;
  }
  const bool jo = !std::ferror(f);
  std::fclose(f);
  tartalom.resize(db);
  return jo;
}

#ifdef _WIN32

namespace {

bool Mind(HANDLE h, const std::string& tartalom) {
  for (size_t p = 0; p < tartalom.size();) {
    const DWORD db = static_cast<DWORD>(std::min<size_t>(tartalom.size() - p, 1u << 24));
    DWORD irt = 0;
    if (!WriteFile(h, tartalom.data() + p, db, &irt, nullptr) || irt == 0) return false;
    p += irt;
  }
  return true;
}

bool Helyben(const char* ut, const std::string& tartalom) {
  HANDLE h = CreateFileA(ut, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  const bool jo = Mind(h, tartalom);
  return CloseHandle(h) && jo;
}

}  // namespace

bool Csere(const char* ut, const std::string& tartalom) {
  // A device (NUL, CON) is written as it is.
  HANDLE h = CreateFileA(ut, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    const DWORD tipus = GetFileType(h);
    CloseHandle(h);
    if (tipus != FILE_TYPE_DISK) return Helyben(ut, tartalom);
  }
  const DWORD jellemzok = GetFileAttributesA(ut);
  const bool van = jellemzok != INVALID_FILE_ATTRIBUTES;
  if (van && (jellemzok & FILE_ATTRIBUTE_DIRECTORY)) return false;

  std::string mappa(ut);
  const size_t per = mappa.find_last_of("\\/:");
  mappa = per == std::string::npos ? "." : mappa.substr(0, per + 1);
  char ideiglenes[MAX_PATH];
  if (GetTempFileNameA(mappa.c_str(), "lsl", 0, ideiglenes) == 0)
    return van && Helyben(ut, tartalom);
  h = CreateFileA(ideiglenes, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL,
                  nullptr);
  bool jo = h != INVALID_HANDLE_VALUE;
  if (jo) {
    jo = Mind(h, tartalom) && FlushFileBuffers(h);
    jo = CloseHandle(h) && jo;
  }
  jo = jo && MoveFileExA(ideiglenes, ut, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!jo) DeleteFileA(ideiglenes);
  return jo;
}

#else

namespace {

// The temporary file while it exists, for the signal handler to remove.
const char* volatile ideiglenes = nullptr;

extern "C" void Megszakit(int jel) {
  if (const char* ut = ideiglenes) unlink(ut);
  std::signal(jel, SIG_DFL);
  std::raise(jel);
}

bool Mind(int fd, const std::string& tartalom) {
  for (size_t p = 0; p < tartalom.size();) {
    const ssize_t irt =
        write(fd, tartalom.data() + p, std::min<size_t>(tartalom.size() - p, 1 << 24));
    if (irt < 0 && errno == EINTR) continue;
    if (irt <= 0) return false;
    p += static_cast<size_t>(irt);
  }
  return true;
}

bool Helyben(const char* ut, const std::string& tartalom) {
  const int fd = open(ut, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool jo = Mind(fd, tartalom);
  return close(fd) == 0 && jo;
}

// The path a chain of symbolic links ends at, so that the link is kept and
// its target replaced.
std::string Celpont(std::string ut) {
  for (int i = 0; i < 40; ++i) {
    struct stat st;
    if (lstat(ut.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    std::string cel(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t db = readlink(ut.c_str(), &cel[0], cel.size());
    if (db < 0 || static_cast<size_t>(db) >= cel.size()) break;
    cel.resize(static_cast<size_t>(db));
    const size_t per = ut.rfind('/');
    ut = cel[0] == '/' || per == std::string::npos ? cel : ut.substr(0, per + 1) + cel;
  }
  return ut;
}

}  // namespace

bool Csere(const char* eredeti, const std::string& tartalom) {
  struct stat st, konzol;
  const bool van = stat(eredeti, &st) == 0;
  // The console itself, as /dev/stdout or a file it is redirected to, gets
  // the result after the console lines.
  if (van && fstat(STDOUT_FILENO, &konzol) == 0 && st.st_dev == konzol.st_dev &&
      st.st_ino == konzol.st_ino)
    return Mind(STDOUT_FILENO, tartalom);
  // A device or a pipe is written as it is: renaming a file over /dev/null
  // would put a plain file in its place.
  if (van && !S_ISREG(st.st_mode)) return Helyben(eredeti, tartalom);

  const std::string ut = Celpont(eredeti);
  const size_t per = ut.rfind('/');
  std::string minta = (per == std::string::npos ? std::string() : ut.substr(0, per + 1)) + "." +
                      ut.substr(per == std::string::npos ? 0 : per + 1) + ".XXXXXX";
  ideiglenes = nullptr;
  for (int jel : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(jel, Megszakit);
  const int fd = mkstemp(&minta[0]);
  if (fd < 0) {
    // A folder closed to new files still lets its existing file be written.
    return van && (errno == EACCES || errno == EPERM) && Helyben(eredeti, tartalom);
  }
  ideiglenes = minta.c_str();

  mode_t jogok = st.st_mode & 07777;
  if (!van) {
    const mode_t maszk = umask(0);
    umask(maszk);
    jogok = 0666 & ~maszk;
  }
  bool jo = fchmod(fd, jogok) == 0 && Mind(fd, tartalom) && fsync(fd) == 0;
  // Someone else's file stays theirs when it can.
  if (jo && van && (st.st_uid != geteuid() || st.st_gid != getegid()) &&
      fchown(fd, st.st_uid, st.st_gid) != 0)
    fchmod(fd, jogok & 0777);
  jo = close(fd) == 0 && jo;
  jo = jo && rename(minta.c_str(), ut.c_str()) == 0;
  if (!jo) unlink(minta.c_str());
  ideiglenes = nullptr;
  if (jo) {
    const int mappa = open(per == std::string::npos ? "." : ut.substr(0, per + 1).c_str(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mappa >= 0) {
      fsync(mappa);
      close(mappa);
    }
  }
  return jo;
}

#endif

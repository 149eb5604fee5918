// The result put in place on a POSIX system: a new file beside it renamed
// over it, or, where the folder or the file does not allow that, the file
// written in place with nothing left to fail halfway; and a file's identity.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <random>
#include <string>

#include "driver/platform.h"

namespace {

// The named temporary file while it exists, for the signal handler to remove.
const char* volatile ideiglenes = nullptr;

extern "C" void Megszakit(int jel) {
  if (const char* ut = ideiglenes) unlink(ut);
  std::signal(jel, SIG_DFL);
  std::raise(jel);
}

// Holds the signals that end a program on request; Elenged delivers what came
// meanwhile.
sigset_t Tart() {
  sigset_t jelek, regi;
  sigemptyset(&jelek);
  for (int jel : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&jelek, jel);
  sigprocmask(SIG_BLOCK, &jelek, &regi);
  return regi;
}

void Elenged(const sigset_t& regi) { sigprocmask(SIG_SETMASK, &regi, nullptr); }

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

// A device or a pipe: renaming a file over /dev/null would put a plain file
// in its place.
bool Eszkozre(const char* ut, const std::string& tartalom) {
  const int fd = open(ut, O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  const bool jo = Mind(fd, tartalom);
  return close(fd) == 0 && jo;
}

// Overwrites the existing file at `ut`. Whatever can be foreseen fails
// before the first byte changes: a file-size limit, and a full disk, by
// reserving the whole size first. Where nothing can be reserved, the input
// itself (`vedett`) is not risked. The catchable signals wait until the file
// is whole; a power loss or SIGKILL meanwhile can still leave it part old,
// part new.
bool Helyben(const char* ut, const std::string& tartalom, bool vedett) {
  rlimit r;
  if (getrlimit(RLIMIT_FSIZE, &r) == 0 && r.rlim_cur != RLIM_INFINITY &&
      tartalom.size() > r.rlim_cur) {
    errno = EFBIG;
    return false;
  }
  const int fd = open(ut, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool foglalt = tartalom.empty();
#ifdef __linux__
  if (!foglalt) {
    foglalt = fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(tartalom.size())) == 0;
    if (!foglalt && errno != EOPNOTSUPP && errno != ENOSYS) {
      close(fd);
      return false;
    }
  }
#endif
  if (!foglalt && vedett) {
    close(fd);
    return false;
  }
  const sigset_t regi = Tart();
  bool jo = true;
  for (size_t p = 0; jo && p < tartalom.size();) {
    const ssize_t irt = pwrite(fd, tartalom.data() + p,
                               std::min<size_t>(tartalom.size() - p, 1 << 24), static_cast<off_t>(p));
    jo = irt > 0 || (irt < 0 && errno == EINTR);
    if (irt > 0) p += static_cast<size_t>(irt);
  }
  jo = jo && ftruncate(fd, static_cast<off_t>(tartalom.size())) == 0 && fsync(fd) == 0;
  jo = close(fd) == 0 && jo;
  Elenged(regi);
  return jo;
}

// The path a chain of symbolic links ends at, so that the link is kept and
// its target replaced; false for a chain that never ends.
bool Celpont(std::string ut, std::string& cel) {
  for (int i = 0; i < 40; ++i) {
    struct stat st;
    if (lstat(ut.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      cel = ut;
      return true;
    }
    std::string kovetkezo(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t db = readlink(ut.c_str(), &kovetkezo[0], kovetkezo.size());
    if (db < 0 || static_cast<size_t>(db) >= kovetkezo.size()) return false;
    kovetkezo.resize(static_cast<size_t>(db));
    const size_t per = ut.rfind('/');
    ut = kovetkezo[0] == '/' || per == std::string::npos ? kovetkezo
                                                         : ut.substr(0, per + 1) + kovetkezo;
  }
  return false;
}

// A fresh random tail for the temporary name `nev`: its last 8 bytes. The
// name is short whatever the result's is, so it always fits.
void Sorsol(std::string& nev) {
  static std::minstd_rand veletlen(static_cast<unsigned>(getpid()) * 2654435761u ^
                                   static_cast<unsigned>(std::time(nullptr)) ^
                                   std::random_device{}());
  static const char betuk[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (size_t i = nev.size() - 8; i < nev.size(); ++i) nev[i] = betuk[veletlen() % 36];
}

// The content, then the old file's owner, then its mode: a change of owner
// clears the setuid and setgid bits, and so does a write by anyone but root.
bool Kitolt(int fd, const std::string& tartalom, const struct stat* regi, mode_t jogok) {
  if (!Mind(fd, tartalom) || fsync(fd) != 0) return false;
  if (regi != nullptr && (regi->st_uid != geteuid() || regi->st_gid != getegid()) &&
      fchown(fd, regi->st_uid, regi->st_gid) != 0)
    jogok &= 0777;
  return fchmod(fd, jogok) == 0;
}

// Makes a new name in `mappa` durable.
void Rogzit(const std::string& mappa) {
  const int fd = open(mappa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

// Renames the whole temporary file `nev` over `ut` and makes the rename
// durable; on failure removes `nev` and leaves why in `hiba` and errno.
bool Atnevez(const std::string& nev, const std::string& ut, const std::string& mappa, int& hiba) {
  if (rename(nev.c_str(), ut.c_str()) != 0) {
    hiba = errno;
    unlink(nev.c_str());
    errno = hiba;
    return false;
  }
  Rogzit(mappa);
  return true;
}

// Closes or removes what a failure leaves, keeping the failure's errno.
template <typename F>
bool Felad(F takarit) {
  const int hiba = errno;
  takarit();
  errno = hiba;
  return false;
}

}  // namespace

bool Csere(const char* eredeti, const std::string& tartalom, const char* bemenet) {
  struct stat st, masik;
  const bool van = stat(eredeti, &st) == 0;
  // A path the system cannot resolve (a loop of links, a folder that cannot
  // be searched) fails, as it fails for a shell's redirection.
  if (!van && errno != ENOENT) return false;
  errno = 0;
  // The console itself, as /dev/stdout or a file it is redirected to, gets
  // the result after the console lines.
  if (van && fstat(STDOUT_FILENO, &masik) == 0 && st.st_dev == masik.st_dev &&
      st.st_ino == masik.st_ino)
    return Mind(STDOUT_FILENO, tartalom);
  if (van && S_ISDIR(st.st_mode)) {
    errno = EISDIR;
    return false;
  }
  if (van && !S_ISREG(st.st_mode)) return Eszkozre(eredeti, tartalom);

  std::string ut;
  if (!Celpont(eredeti, ut)) {
    errno = ELOOP;
    return false;
  }
  const bool vedett = van && bemenet != nullptr && stat(bemenet, &masik) == 0 &&
                      masik.st_dev == st.st_dev && masik.st_ino == st.st_ino;
  const size_t per = ut.rfind('/');
  const std::string mappa = per == std::string::npos ? "." : ut.substr(0, per + 1);
  std::string nev = (per == std::string::npos ? std::string() : mappa) + ".lossless-XXXXXXXX";
  mode_t jogok = st.st_mode & 07777;
  if (!van) {
    const mode_t maszk = umask(0);
    umask(maszk);
    jogok = 0666 & ~maszk;
  }
  const struct stat* regi = van ? &st : nullptr;
  int hiba = 0;
  // Renaming over someone else's file in a sticky folder is refused, though
  // the file itself may be writable.
  const auto helyette = [&](bool jo) {
    if (jo) return true;
    if (!(hiba == EPERM || hiba == EACCES) || !van) return false;
    errno = 0;
    if (Helyben(ut.c_str(), tartalom, vedett)) return true;
    if (errno == 0) errno = hiba;
    return false;
  };

#ifdef O_TMPFILE
  // A file without a name vanishes with the process whatever ends it; it gets
  // a name only when it is whole. A new result gets its own name straight
  // away. Over an existing one, only a rename replaces a name in one step, so
  // the whole file is first linked to a temporary name and that is at once
  // renamed over the result: a SIGKILL or a power loss between the two leaves
  // that name behind.
  const int nevtelen = open(mappa.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (nevtelen >= 0) {
    if (!Kitolt(nevtelen, tartalom, regi, jogok)) return Felad([&] { close(nevtelen); });
    char sajat[64];
    std::snprintf(sajat, sizeof sajat, "/proc/self/fd/%d", nevtelen);
    if (!van && linkat(AT_FDCWD, sajat, AT_FDCWD, ut.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      close(nevtelen);
      Rogzit(mappa);
      return true;
    }
    const sigset_t elotte = Tart();
    bool kotott = false, jo = false;
    for (int i = 0; i < 100 && !kotott; ++i) {
      Sorsol(nev);
      kotott = linkat(AT_FDCWD, sajat, AT_FDCWD, nev.c_str(), AT_SYMLINK_FOLLOW) == 0;
      if (!kotott && errno != EEXIST) break;
    }
    if (kotott) jo = Atnevez(nev, ut, mappa, hiba);
    const int miert = errno;
    close(nevtelen);
    Elenged(elotte);
    errno = miert;
    if (kotott) return helyette(jo);
    // Without /proc the file cannot be given a name: a named one instead.
  }
#endif

  int fd = -1;
  for (int i = 0; i < 100 && fd < 0; ++i) {
    Sorsol(nev);
    fd = open(nev.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    // A folder closed to new files still lets its existing file be written.
    hiba = errno;
    return helyette(false);
  }
  ideiglenes = nev.c_str();
  for (int jel : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(jel, Megszakit);
  bool jo = Kitolt(fd, tartalom, regi, jogok);
  if (!jo) {
    Felad([&] { close(fd); });
  } else {
    jo = close(fd) == 0;
  }
  const sigset_t elotte = Tart();
  if (jo) {
    jo = Atnevez(nev, ut, mappa, hiba);
  } else {
    Felad([&] { unlink(nev.c_str()); });
  }
  const int miert = errno;
  ideiglenes = nullptr;
  Elenged(elotte);
  errno = miert;
  return helyette(jo);
}

bool Azonosit(const char* ut, tipAzonosito& a) {
  struct stat st;
  if (stat(ut, &st) != 0) return false;
  a.eszkoz = static_cast<uint64_t>(st.st_dev);
  a.szam = static_cast<uint64_t>(st.st_ino);
  return true;
}

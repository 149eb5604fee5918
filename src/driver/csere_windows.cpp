// The result put in place on Windows: a new file beside it moved over it, or
// a device written as it is; and a file's identity.
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "driver/platform.h"

namespace {

// The system's last error as errno, for strerror to word it.
bool Hiba() {
  switch (GetLastError()) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: errno = ENOSPC; break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: errno = EACCES; break;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE: errno = ENOENT; break;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME: errno = EINVAL; break;
    case ERROR_WRITE_PROTECT: errno = EROFS; break;
    default: errno = EIO; break;
  }
  return false;
}

bool Mind(HANDLE h, const std::string& tartalom) {
  for (size_t p = 0; p < tartalom.size();) {
    const DWORD db = static_cast<DWORD>(std::min<size_t>(tartalom.size() - p, 1u << 24));
    DWORD irt = 0;
    if (!WriteFile(h, tartalom.data() + p, db, &irt, nullptr) || irt == 0) return Hiba();
    p += irt;
  }
  return true;
}

bool Helyben(const char* ut, const std::string& tartalom) {
  HANDLE h = CreateFileA(ut, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Hiba();
  const bool jo = Mind(h, tartalom);
  return (CloseHandle(h) || Hiba()) && jo;
}

}  // namespace

bool Csere(const char* ut, const std::string& tartalom, const char*) {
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
  if (van && (jellemzok & FILE_ATTRIBUTE_DIRECTORY)) {
    errno = EISDIR;
    return false;
  }

  std::string mappa(ut);
  const size_t per = mappa.find_last_of("\\/:");
  mappa = per == std::string::npos ? "." : mappa.substr(0, per + 1);
  char ideiglenes[MAX_PATH];
  if (GetTempFileNameA(mappa.c_str(), "lsl", 0, ideiglenes) == 0)
    return van ? Helyben(ut, tartalom) : Hiba();
  h = CreateFileA(ideiglenes, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL,
                  nullptr);
  bool jo = h != INVALID_HANDLE_VALUE || Hiba();
  if (jo) {
    jo = Mind(h, tartalom) && (FlushFileBuffers(h) || Hiba());
    jo = CloseHandle(h) && jo;
  }
  jo = jo && (MoveFileExA(ideiglenes, ut, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ||
              Hiba());
  if (!jo) {
    const int miert = errno;
    DeleteFileA(ideiglenes);
    errno = miert;
  }
  return jo;
}

bool Azonosit(const char* ut, tipAzonosito& a) {
  // A folder opens only with backup semantics.
  HANDLE h = CreateFileA(ut, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Hiba();
  BY_HANDLE_FILE_INFORMATION i;
  const bool jo = GetFileInformationByHandle(h, &i) || Hiba();
  CloseHandle(h);
  if (!jo) return false;
  a.eszkoz = i.dwVolumeSerialNumber;
  a.szam = (uint64_t{i.nFileIndexHigh} << 32) | i.nFileIndexLow;
  return true;
}

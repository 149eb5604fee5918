// What the driver needs from the platform: lines of a stream, whole files
// read and written, signals, and the wait for a key press.
#ifndef LOSSLESS_DRIVER_PLATFORM_H_
#define LOSSLESS_DRIVER_PLATFORM_H_

#include <cstdint>
#include <istream>
#include <string>

// Reads the next line into `sor`, without its line end. A line feed ends a
// line, and a carriage return directly before it belongs to the line end. A
// final line end does not start another, empty, line: false means no line
// was left.
bool SorOlvas(std::istream& be, std::string& sor);

// Sets the process up so that a closed console or a file-size limit shows as
// a failed write, never as a kill.
void Indul();

// Reads the whole file at `ut` into `tartalom` (binary), whatever the file
// is: a regular file, a pipe, a device. False when it cannot be opened or
// read; std::bad_alloc when it does not fit in memory.
bool Pillanatkep(const char* ut, std::string& tartalom);

// Puts `tartalom` in the file at `ut` so that it holds either what it held
// or the whole new content, never a part: a new file beside it (where the
// system allows, one without a name until it is whole), synced and renamed
// over it. A symbolic link stays a link to the new content, and an existing
// file keeps its owner and permissions. A path that names a device or a pipe
// is written as it is. A file in a folder closed to new files, or one that
// may not be renamed over (a sticky folder), is written in place, its whole
// size reserved first and the catchable signals held meanwhile; when it is
// the file `bemenet` names and nothing can be reserved, it is left alone.
// False when the content could not be put there, errno saying why; the old
// file is then as it was and no temporary file is left.
bool Csere(const char* ut, const std::string& tartalom, const char* bemenet);

// A file's or folder's identity, whatever name reaches it: its device and
// inode, on Windows its volume and file index.
struct tipAzonosito {
  uint64_t eszkoz = 0, szam = 0;
  bool operator==(const tipAzonosito& a) const { return eszkoz == a.eszkoz && szam == a.szam; }
};

// The identity of what `ut` names, links followed; false when nothing there
// can be opened.
bool Azonosit(const char* ut, tipAzonosito& a);

// Waits for a key press when a person can give one. A signal that ends the
// wait ends the process with `statusz`.
void Szunet(int statusz);

#endif  // LOSSLESS_DRIVER_PLATFORM_H_

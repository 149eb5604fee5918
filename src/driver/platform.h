// What the driver needs from the platform: lines of a binary stream and the
// wait for a key press.
#ifndef LOSSLESS_DRIVER_PLATFORM_H_
#define LOSSLESS_DRIVER_PLATFORM_H_

#include <istream>
#include <string>

// Reads the next line into `sor`, without its line end. A line feed ends a
// line, and a carriage return directly before it belongs to the line end. A
// final line end does not start another, empty, line: false means no line
// was left.
bool SorOlvas(std::istream& be, std::string& sor);

// Waits for a key press when a person can give one.
void Szunet();

#endif  // LOSSLESS_DRIVER_PLATFORM_H_

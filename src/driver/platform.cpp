#include "driver/platform.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

bool SorOlvas(std::istream& be, std::string& sor) {
  if (!std::getline(be, sor)) return false;
  // Without eof, getline stopped at a line feed, so a carriage return left at
  // the end stood directly before it.
  if (!be.eof() && !sor.empty() && sor.back() == '\r') sor.pop_back();
  return true;
}

#ifdef _WIN32

void Indul() {}

// PAUSE reads standard input: from a file or NUL its prompt would land in the
// output, and from a pipe it would wait for ever. Only a console has a mode.
void Szunet() {
  DWORD mod;
  if (GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mod)) std::system("PAUSE");
}

#else

void Indul() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

// There is no PAUSE command here. A terminal gets a wait for one key, without
// echo or Enter; a pipe or a file gets none, so scripts never hang.
void Szunet() {
  if (!isatty(STDIN_FILENO)) return;
  termios regi;
  if (tcgetattr(STDIN_FILENO, &regi) != 0) return;
  termios nyers = regi;
  nyers.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  nyers.c_cc[VMIN] = 1;
  nyers.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &nyers) == 0) {
    char c;
    while (read(STDIN_FILENO, &c, 1) < 0 && errno == EINTR) {
    }
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &regi);
}

#endif

#include "driver/platform.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/tar.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

bool SorOlvas(std::istream& be, std::string& sor) {
  if (!std::getline(be, sor)) {
    // The stream swallows what failed while it read: over bytes in memory
    // only a line that did not fit can have, and that is no end of input.
    if (be.bad()) throw std::bad_alloc();
    return false;
  }
  // Without eof, getline stopped at a line feed, so a carriage return left at
  // the end stood directly before it.
  if (!be.eof() && !sor.empty() && sor.back() == '\r') sor.pop_back();
  return true;
}

#ifdef _WIN32

void Indul() { Keretez(); }

// PAUSE reads standard input: from a file or NUL its prompt would land in the
// output, and from a pipe it would wait for ever. Only a console has a mode.
// Ctrl-C is left to PAUSE, so that it cannot end the tool with another status.
void Szunet(int) {
  DWORD mod;
  if (!GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mod)) return;
  SetConsoleCtrlHandler(nullptr, TRUE);
  std::system("PAUSE");
}

#else

void Indul() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  Keretez();
}

namespace {

// The terminal's settings and the failure's status while the wait runs, for
// a signal that ends it to restore and use.
termios regi;
volatile sig_atomic_t vegso = 0;

extern "C" void Felbeszakit(int) {
  tcsetattr(STDIN_FILENO, TCSANOW, &regi);
  static const char sortores = '\n';
  if (write(STDOUT_FILENO, &sortores, 1) < 0) {
  }
  _exit(vegso);
}

}  // namespace

// There is no PAUSE command here. A terminal gets a prompt and a wait for one
// key, without echo or Enter; a pipe or a file gets none, so scripts never
// hang. Ctrl-C, or any signal that would end the wait, leaves the terminal as
// it was and the status the failure's.
void Szunet(int statusz) {
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &regi) != 0) return;
  vegso = statusz;
  for (int jel : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(jel, Felbeszakit);
  std::fputs("A folytatashoz nyomjon meg egy billentyut . . . ", stdout);
  std::fflush(stdout);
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
  std::fputs("\n", stdout);
  std::fflush(stdout);
}

#endif

#include "platform/terminal/curses_abort_guard.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "console/program_end.h"
#include "platform/terminal/terminal_rescue.h"

namespace {

// While a guard lives: where standard error really goes. The exit handler has no other way to it.
int gStandardError = -1;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// Runs at every exit(); only one from inside curses, under a guard, is turned into ours.
void EndAsInternalError() {
  if (gStandardError < 0) return;
  dup2(gStandardError, STDERR_FILENO);
  RescueTerminal();
  constexpr char kLine[] =
      "internal error: curses cannot set up the terminal: Cannot allocate memory\n";
  (void)!write(STDERR_FILENO, kLine, sizeof kLine - 1);
  _exit(kInternalErrorStatus);
}

}  // namespace

CursesAbortGuard::CursesAbortGuard() noexcept {
  // Registered once, with the first guard; atexit's first handlers need no allocation.
  static const bool registered = std::atexit(EndAsInternalError) == 0;
  if (!registered || gStandardError >= 0) return;
  const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) == STDERR_FILENO) {
    gStandardError = saved;
  } else if (saved >= 0) {
    close(saved);
  }
  if (nowhere >= 0) close(nowhere);
}

CursesAbortGuard::~CursesAbortGuard() {
  if (gStandardError < 0) return;
  dup2(gStandardError, STDERR_FILENO);
  close(gStandardError);
  gStandardError = -1;
}

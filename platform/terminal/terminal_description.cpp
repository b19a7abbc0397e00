#include "platform/terminal/terminal_description.h"

#include <curses.h>
#include <term.h>

#include <cerrno>

#include "platform/terminal/curses_abort_guard.h"

TerminalDescription LookUpTerminalDescription(const char* type, int fd) {
  // setupterm reads the description alone, and its error code says whether there is one; an
  // allocation that failed on the way leaves ENOMEM behind.
  int found = 0;
  errno = 0;
  bool read = false;
  bool noMemory = false;
  {
    const CursesAbortGuard guard;
    read = setupterm(type, fd, &found) == OK;
    noMemory = errno == ENOMEM;
  }
  if (read) {
    del_curterm(cur_term);
    return TerminalDescription::Found;
  }
  return noMemory ? TerminalDescription::NoMemory : TerminalDescription::Missing;
}

// curses ends the program itself (status 1, after a line of its own on standard error) when memory
// runs out while it reads a terminal's description. While a guard lives, that line goes nowhere and
// such an end is this program's internal error: the terminal restored, one line, status 70.
#pragma once

class CursesAbortGuard {
 public:
  CursesAbortGuard() noexcept;
  ~CursesAbortGuard();
  CursesAbortGuard(const CursesAbortGuard&) = delete;
  CursesAbortGuard& operator=(const CursesAbortGuard&) = delete;
};

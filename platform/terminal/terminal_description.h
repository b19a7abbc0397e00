// Whether terminfo describes a terminal type. Setting curses up fails alike for a type that is not
// described and for want of memory; only the first is a wrong TERM.
#pragma once

enum class TerminalDescription {
  Found,
  Missing,   // no description of the type, or no terminfo database at all
  NoMemory,  // the look-up itself ran out of memory: nothing is known of the type
};

// type nullptr: TERM's. fd is the terminal the type would drive.
TerminalDescription LookUpTerminalDescription(const char* type, int fd);

#pragma once
// Ending the program unwinds to the entry point, so destructors restore the terminal and tests can
// watch the end.

#include <stdexcept>
#include <string>

// The program ends normally (Esc at the menu, the break path, the end of stream input).
struct ProgramEnd {
  int exitStatus = 0;
};

// A program error such as "Illegal function call": shown after the terminal is restored, non-zero
// exit status. The program's own calls never raise it.
class ProgramError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kIllegalFunctionCall = "Illegal function call";

// Exit statuses beyond 0 (and 128 + a signal's number, from the terminal platform).
inline constexpr int kProgramErrorStatus = 1;
// Anything else went wrong inside (no memory, a failing system call): the sysexits.h convention.
inline constexpr int kInternalErrorStatus = 70;
// The program ended normally but its final screen could not be written to standard output.
inline constexpr int kFinalScreenLostStatus = 74;

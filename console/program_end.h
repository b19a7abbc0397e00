// How the program ends, and its exit statuses: an end unwinds to the entry point, so destructors
// restore the terminal and tests can watch the end.
#pragma once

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
// A standard stream failed, the sysexits.h convention for an input or output error: standard input
// could not be read, or what was due on standard output (the final screen, --help, --version)
// could not be written there.
inline constexpr int kStandardStreamFailedStatus = 74;
inline constexpr int kFinalScreenLostStatus = kStandardStreamFailedStatus;

#pragma once
// Running the program: from StartUp, or from the menu loop, to its end.

#include <exception>
#include <optional>
#include <string>

struct Program;

struct RunOutcome {
  int exitStatus = 0;
  std::optional<std::string> programError;  // "Illegal function call" and the like
};

// Runs the program from entry to its end and hands the final screen to the platform.
RunOutcome RunFrom(Program& program, void (*entry)(Program&));
// The same from StartUp, as the entry point runs it.
RunOutcome RunProgram(Program& program);

// What an internal failure says after "internal error: ": the exception's own text, but for
// std::bad_alloc, whose text names a C++ type rather than what happened. Allocates nothing.
const char* InternalErrorReason(const std::exception& error);

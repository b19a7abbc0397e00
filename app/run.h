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

// Runs the program from StartUp to its end and hands the final screen to the platform.
RunOutcome RunProgram(Program& program);
// The same, but entering the menu loop directly with the record as it stands (for tests).
RunOutcome RunMenuOnly(Program& program);

// What an internal failure says after "internal error: ": the exception's own text, but for
// std::bad_alloc, whose text names a C++ type rather than what happened. Allocates nothing.
const char* InternalErrorReason(const std::exception& error);

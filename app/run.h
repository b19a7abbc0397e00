// Running the program from StartUp to its end, and what its end comes to.
#pragma once

#include <exception>
#include <optional>
#include <string>

struct Program;

struct RunOutcome {
  int exitStatus = 0;
  std::optional<std::string> programError;  // "Illegal function call" and the like
};

// Runs the program from StartUp to its end, as the entry point runs it, through EndRun.
RunOutcome RunProgram(Program& program);

// The end of a run: the outcome of what the run ended by (nothing, or the exception that unwound
// it), after the final screen has been handed to the platform.
RunOutcome EndRun(Program& program, const std::exception_ptr& ending);

// What an internal failure says after "internal error: ": the exception's own text, but for
// std::bad_alloc, whose text names a C++ type rather than what happened. Allocates nothing.
const char* InternalErrorReason(const std::exception& error);

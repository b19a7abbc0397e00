#pragma once
// The run's state in one context object: no mutable globals, so tests run whole sessions
// in-process, side by side.

#include <optional>
#include <string>

#include "app/kart_setup.h"
#include "console/screen.h"

class Platform;

struct Program {
  explicit Program(Platform& platform) : platform(platform), console(platform) {}
  Platform& platform;
  Console console;
  KartSetup setup;
  RowCells rowCells{};
};

struct RunOutcome {
  int exitStatus = 0;
  std::optional<std::string> programError;  // "Illegal function call" and the like
};

// Runs the program from StartUp to its end and hands the final screen to the platform.
RunOutcome RunProgram(Program& program);
// The same, but entering the menu loop directly with the record as it stands (for tests).
RunOutcome RunMenuOnly(Program& program);

// The run's state in one context object: no mutable globals, so tests run whole sessions
// in-process, side by side. Every screen draws through it.
#pragma once

#include "console/console.h"
#include "gearing/kart_setup.h"

class Platform;

struct Program {
  explicit Program(Platform& runsOn) : platform(runsOn), console(runsOn) {}
  Platform& platform;
  Console console;
  KartSetup setup;
};

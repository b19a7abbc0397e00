// The menu loop entered directly with the record as it stands, the colours set as StartUp sets
// them: for scenarios and benchmarks that start from a given record.
#pragma once

#include <exception>

#include "app/menu_loop.h"
#include "app/run.h"
#include "screens/program.h"

inline RunOutcome RunMenuOnly(Program& program) {
  std::exception_ptr ending;
  try {
    program.console.SetColours(15, 0);
    MenuLoop(program);
  } catch (...) {
    ending = std::current_exception();
  }
  return EndRun(program, ending);
}

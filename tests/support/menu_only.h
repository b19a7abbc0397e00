#pragma once
// The menu loop entered directly with the record as it stands, the colours set as StartUp sets
// them: for scenarios and benchmarks that start from a given record.

#include "app/menu_loop.h"
#include "app/run.h"
#include "screens/program.h"

inline RunOutcome RunMenuOnly(Program& program) {
  return RunFrom(program, [](Program& entered) {
    entered.console.SetColours(15, 0);
    MenuLoop(entered);
  });
}

#include "app/run.h"

#include "app/menu_loop.h"
#include "app/start_up.h"
#include "console/platform.h"
#include "console/program_end.h"
#include "screens/program.h"

namespace {

template <typename Body>
RunOutcome Run(Program& program, Body body) {
  RunOutcome outcome;
  try {
    body();
  } catch (const ProgramEnd& end) {
    outcome.exitStatus = end.exitStatus;
  } catch (const ProgramError& error) {
    outcome.exitStatus = 1;
    outcome.programError = error.what();
  }
  program.platform.Finish(program.console.Screen());
  return outcome;
}

}  // namespace

RunOutcome RunProgram(Program& program) {
  return Run(program, [&] { StartUp(program); });
}

RunOutcome RunMenuOnly(Program& program) {
  return Run(program, [&] {
    program.console.SetColours(15, 0);
    MenuLoop(program);
  });
}

#include "app/run.h"

#include <exception>
#include <new>
#include <string>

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
    outcome.exitStatus = kProgramErrorStatus;
    outcome.programError = error.what();
  } catch (const std::exception& error) {
    // Whatever else escapes still ends with the terminal restored, below.
    outcome.exitStatus = kInternalErrorStatus;
    outcome.programError = std::string("internal error: ") + InternalErrorReason(error);
  } catch (...) {
    outcome.exitStatus = kInternalErrorStatus;
    outcome.programError = "internal error";
  }
  program.platform.Finish(program.console.Screen());
  if (program.platform.FinalScreenLost() && outcome.exitStatus == 0) {
    outcome.exitStatus = kFinalScreenLostStatus;
  }
  return outcome;
}

}  // namespace

const char* InternalErrorReason(const std::exception& error) {
  return dynamic_cast<const std::bad_alloc*>(&error) != nullptr ? "out of memory" : error.what();
}

RunOutcome RunProgram(Program& program) {
  return Run(program, [&] { StartUp(program); });
}

RunOutcome RunMenuOnly(Program& program) {
  return Run(program, [&] {
    program.console.SetColours(15, 0);
    MenuLoop(program);
  });
}

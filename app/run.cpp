/*
 * Turns whatever ends a run into an exit status and, for errors, a message. RunProgram catches
 * everything StartUp throws and passes it to EndRun, which sorts it by type and then finishes the
 * platform on every branch.
 */
#include "app/run.h"

#include <exception>
#include <new>
#include <string>

#include "app/start_up.h"
#include "console/platform.h"
#include "console/program_end.h"
#include "screens/program.h"

RunOutcome EndRun(Program& program, const std::exception_ptr& ending) {
  RunOutcome outcome;
  try {
    // A null pointer means nothing was thrown; it must not be rethrown, and the status stays 0.
    if (ending) std::rethrow_exception(ending);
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
  // A lost final screen replaces only status 0, so an earlier failure keeps its own status.
  if (program.platform.FinalScreenLost() && outcome.exitStatus == 0) {
    outcome.exitStatus = kFinalScreenLostStatus;
  }
  return outcome;
}

const char* InternalErrorReason(const std::exception& error) {
  return dynamic_cast<const std::bad_alloc*>(&error) != nullptr ? "out of memory" : error.what();
}

RunOutcome RunProgram(Program& program) {
  std::exception_ptr ending;
  try {
    StartUp(program);
  } catch (...) {
    ending = std::current_exception();
  }
  return EndRun(program, ending);
}

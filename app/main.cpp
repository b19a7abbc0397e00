// The entry point: picks the platform, runs the program, reports a program error after the
// terminal is restored.

#include <cstdio>
#include <exception>

#include "app/run.h"
#include "console/program_end.h"
#include "platform/terminal_or_stream.h"
#include "screens/program.h"

int main() {
  try {
    std::unique_ptr<Platform> platform = MakePlatformForStandardInput();
    Program program(*platform);
    const RunOutcome outcome = RunProgram(program);
    platform.reset();
    if (outcome.programError) std::fprintf(stderr, "%s\n", outcome.programError->c_str());
    return outcome.exitStatus;
  } catch (const std::exception& error) {
    // Before or after the run (setting up the platform, ending it): unwinding has destroyed the
    // platform, and so restored the terminal.
    std::fprintf(stderr, "internal error: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "internal error\n");
  }
  return kInternalErrorStatus;
}

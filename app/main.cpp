// The entry point: picks the platform, runs the program, reports a program error after the
// terminal is restored.

#include <cstdio>

#include "app/run.h"
#include "platform/terminal_platform.h"
#include "screens/program.h"

int main() {
  std::unique_ptr<Platform> platform = MakePlatformForStandardInput();
  Program program(*platform);
  const RunOutcome outcome = RunProgram(program);
  platform.reset();
  if (outcome.programError) std::fprintf(stderr, "%s\n", outcome.programError->c_str());
  return outcome.exitStatus;
}

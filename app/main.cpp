// The entry point: picks the platform, runs the program, reports a program error after the
// terminal is restored.

#include <unistd.h>

#include <cstdio>

#include "app/program.h"
#include "platform/stream_platform.h"
#include "platform/terminal_platform.h"

int main() {
  std::unique_ptr<Platform> platform = isatty(STDIN_FILENO)
                                           ? MakeTerminalPlatform()
                                           : MakeStreamPlatform(STDIN_FILENO, STDOUT_FILENO);
  Program program(*platform);
  const RunOutcome outcome = RunProgram(program);
  platform.reset();
  if (outcome.programError) std::fprintf(stderr, "%s\n", outcome.programError->c_str());
  return outcome.exitStatus;
}

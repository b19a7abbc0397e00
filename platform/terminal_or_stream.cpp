#include "platform/terminal_or_stream.h"

#include <unistd.h>

#include <cerrno>  // program_invocation_short_name
#include <cstdio>

#include "platform/stream_platform.h"
#include "platform/terminal_platform.h"
#include "platform/terminal_session.h"

std::unique_ptr<Platform> MakePlatformForStandardInput() {
  if (!isatty(STDIN_FILENO)) return MakeStreamPlatform(STDIN_FILENO, STDOUT_FILENO);
  try {
    return MakeTerminalPlatform();
  } catch (const TerminalUnavailable& problem) {
    std::fprintf(stderr, "%s: %s: keys are read as a stream of bytes\n",
                 program_invocation_short_name, problem.what());
    return MakeStreamPlatform(STDIN_FILENO, STDOUT_FILENO);
  }
}

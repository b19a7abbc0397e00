#include "platform/terminal_or_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>  // program_invocation_short_name
#include <cstdio>

#include "platform/stream_platform.h"
#include "platform/terminal_platform.h"
#include "platform/terminal_session.h"

namespace {

// A standard stream closed at start keeps its number taken, so that a file opened later (the
// terminal to draw on) cannot become standard output and receive the final screen: writing to it
// still fails, as it would have.
void KeepClosedStandardStreamsClosed() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int taken = open("/dev/null", O_RDONLY);  // the lowest free number: fd
    if (taken >= 0 && taken != fd) close(taken);
  }
}

}  // namespace

std::unique_ptr<Platform> MakePlatformForStandardInput() {
  KeepClosedStandardStreamsClosed();
  if (!isatty(STDIN_FILENO)) return MakeStreamPlatform(STDIN_FILENO, STDOUT_FILENO);
  try {
    return MakeTerminalPlatform();
  } catch (const TerminalUnavailable& problem) {
    std::fprintf(stderr, "%s: %s: keys are read as a stream of bytes\n",
                 program_invocation_short_name, problem.what());
    return MakeStreamPlatform(STDIN_FILENO, STDOUT_FILENO);
  }
}

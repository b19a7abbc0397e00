#include "platform/terminal/terminal_or_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/program_name.h"
#include "platform/stream_platform.h"
#include "platform/terminal/raw_keys_platform.h"
#include "platform/terminal/terminal_platform.h"
#include "platform/terminal/terminal_session.h"

namespace {

// What every current terminal emulator understands, and what every terminfo database has.
constexpr const char* kBasicTerminalType = "xterm";

// A standard stream closed at start keeps its number taken, so that a file opened later (the
// terminal to draw on) cannot become standard output and receive the final screen: writing to it
// still fails, as it would have. Returns whether standard input was closed.
bool KeepClosedStandardStreamsClosed() {
  bool inputClosed = false;
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDIN_FILENO) inputClosed = true;
    const int taken = open("/dev/null", O_RDONLY);  // the lowest free number: fd
    if (taken >= 0 && taken != fd) close(taken);
  }
  return inputClosed;
}

constexpr int kClosedInput = -1;

void Say(const std::string& problem, const std::string& consequence, bool aboutTerm = true) {
  std::fprintf(stderr, "%s: %s, so %s%s\n", kProgramName.data(), problem.c_str(),
               consequence.c_str(),
               aboutTerm ? "; set TERM to your terminal's type, for example: "
                           "export TERM=xterm-256color"
                         : "");
}

std::string TermProblem(TerminalUnavailable::Reason reason) {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') return "TERM is not set";
  const std::string type = std::string("terminal type '") + term + "' (TERM)";
  return reason == TerminalUnavailable::Reason::CannotMoveCursor ? type + " cannot move the cursor"
                                                                 : type + " is not known here";
}

constexpr const char* kKeysAtOnce =
    "nothing is shown while the program runs: keys act at once, and the last screen is written "
    "when it ends";

}  // namespace

std::unique_ptr<Platform> MakePlatformForStandardInput() {
  if (KeepClosedStandardStreamsClosed()) return MakeStreamPlatform(kClosedInput, STDOUT_FILENO);
  if (!isatty(STDIN_FILENO)) return MakeStreamPlatform(STDIN_FILENO, STDOUT_FILENO);
  try {
    return MakeTerminalPlatform();
  } catch (const TerminalUnavailable& problem) {
    // Said before anything is drawn, so it stays on the user's screen.
    if (problem.reason == TerminalUnavailable::Reason::NoTerminal) {
      Say(problem.what(), kKeysAtOnce, false);
    } else if (problem.reason == TerminalUnavailable::Reason::CannotMoveCursor) {
      Say(TermProblem(problem.reason), kKeysAtOnce);
    } else {
      Say(TermProblem(problem.reason),
          std::string("the screen is drawn for a basic terminal (") + kBasicTerminalType + ")");
      try {
        return MakeTerminalPlatform(kBasicTerminalType);
      } catch (const TerminalUnavailable&) {
        Say(std::string("no description of '") + kBasicTerminalType + "' either", kKeysAtOnce);
      }
    }
    return MakeRawKeysPlatform();
  }
}

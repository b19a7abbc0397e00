// The entry point: answers --help and --version, picks the platform, runs the program, reports a
// program error after the terminal is restored.

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/run.h"
#include "console/program_end.h"
#include "platform/terminal/terminal_or_stream.h"
#include "screens/program.h"

namespace {

// Exit status for a command line the program does not take, as the usual tools give it.
constexpr int kUsageStatus = 2;

int Print(std::FILE* stream, const std::string& text, int status) {
  std::fputs(text.c_str(), stream);
  return std::fflush(stream) == 0 ? status : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const CommandLine line = ParseCommandLine(arguments);
  switch (line.action) {
    case CommandLineAction::ShowHelp:
      return Print(stdout, HelpText(), 0);
    case CommandLineAction::ShowVersion:
      return Print(stdout, VersionText(), 0);
    case CommandLineAction::Refuse:
      return Print(stderr, RefusalText(line.refused), kUsageStatus);
    case CommandLineAction::Run:
      break;
  }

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

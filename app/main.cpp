// The entry point: answers --help and --version, picks the platform, runs the program, reports a
// program error after the terminal is restored.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/data_command.h"
#include "app/run.h"
#include "app/terminate_handler.h"
#include "console/program_end.h"
#include "platform/program_name.h"
#include "platform/terminal/terminal_or_stream.h"
#include "screens/program.h"

namespace {

// --help, --version and a subcommand's output: a text that cannot be written (a full device, a
// closed standard output) is said on standard error and is not success, as for the final screen.
// `speaker` begins the message: the program, or the program and its subcommand.
int PrintOnStandardOutput(const std::string& text, const char* what, const std::string& speaker) {
  if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  const int error = errno;
  std::fprintf(stderr, "%s: %s could not be written to standard output: %s\n", speaker.c_str(),
               what, std::strerror(error));
  return kStandardStreamFailedStatus;
}

// The refusal: where standard error cannot take it either, there is no one left to tell.
int Refuse(const CommandLine& refused) {
  std::fputs(RefusalText(refused).c_str(), stderr);
  std::fflush(stderr);
  return kUsageStatus;
}

}  // namespace

int main(int argc, char** argv) {
  InstallTerminateHandler();
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (!arguments.empty() && IsDataCommand(arguments.front())) {
    const DataOutcome data = RunDataCommand(arguments);
    std::fputs(data.error.c_str(), stderr);
    if (data.output.empty()) return data.status;
    // Said by the subcommand, as its refusals and notes are.
    const std::string speaker = std::string(kProgramName) + " " + std::string(arguments.front());
    return PrintOnStandardOutput(data.output, data.outputName, speaker) == 0
               ? data.status
               : kStandardStreamFailedStatus;
  }
  const CommandLine line = ParseCommandLine(arguments);
  switch (line.action) {
    case CommandLineAction::ShowHelp:
      return PrintOnStandardOutput(HelpText(), "the help", std::string(kProgramName));
    case CommandLineAction::ShowVersion:
      return PrintOnStandardOutput(VersionText(), "the version", std::string(kProgramName));
    case CommandLineAction::Refuse:
    case CommandLineAction::RefuseSubcommand:
      return Refuse(line);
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
    std::fprintf(stderr, "internal error: %s\n", InternalErrorReason(error));
  } catch (...) {
    std::fprintf(stderr, "internal error\n");
  }
  return kInternalErrorStatus;
}

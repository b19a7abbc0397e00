// The two options every Unix user tries, --help and --version. With no argument the program runs
// as it always has: full screen, with nothing else read from the command line.
#pragma once

#include <span>
#include <string>
#include <string_view>

enum class CommandLineAction { Run, ShowHelp, ShowVersion, Refuse };

struct CommandLine {
  CommandLineAction action = CommandLineAction::Run;
  std::string refused;  // the first argument that is not an option, for the message
  friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// Every argument must be an option: one that is not is refused, wherever it stands. Otherwise the
// first option decides.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// Exit status for a command line the program does not take, as the usual tools give it.
inline constexpr int kUsageStatus = 2;

std::string HelpText();
std::string VersionText();
// The lines for standard error when an argument is refused.
std::string RefusalText(std::string_view argument);

// The two options every Unix user tries, --help and --version. With no argument the program runs
// as it always has: full screen, with nothing else read from the command line.
#pragma once

#include <span>
#include <string>
#include <string_view>

// Refuse: an argument that is not an option; RefuseSubcommand: a word first, where a subcommand's
// name stands, that names none.
enum class CommandLineAction { Run, ShowHelp, ShowVersion, Refuse, RefuseSubcommand };

struct CommandLine {
  CommandLineAction action = CommandLineAction::Run;
  std::string refused;  // the first argument that is not an option, for the message
  friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// Every argument must be an option: one that is not is refused, wherever it stands (a word first
// as an unknown subcommand, as what the user meant it for). Otherwise the first option decides.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// Exit status for a command line the program does not take, as the usual tools give it.
inline constexpr int kUsageStatus = 2;

std::string HelpText();
std::string VersionText();
// The lines for standard error when an argument is refused, the argument shown in a safe form (it
// may hold anything: shown as it is, it could drive the terminal).
std::string RefusalText(const CommandLine& refused);

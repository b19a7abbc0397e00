/*
 * Reduces the program's arguments to one action and builds the text that goes with it. Parsing and
 * wording meet in CommandLine, which holds the action and, for a refusal, the argument at fault.
 * The help joins fixed text with lines made from the menu's key table and the data subcommands'
 * summary. Nothing here prints: the functions return strings.
 */
#include "app/command_line.h"

#include "app/data_help.h"
#include "app/menu_keys.h"
#include "app/version.h"
#include "platform/program_name.h"
#include "text/printable_text.h"

namespace {

CommandLineAction ActionOf(std::string_view argument) {
  if (argument == "--help" || argument == "-h") return CommandLineAction::ShowHelp;
  if (argument == "--version") return CommandLineAction::ShowVersion;
  return CommandLineAction::Refuse;
}

// "  7    Speed table", a line for each key of the menu.
std::string MenuKeysHelp() {
  // No key name may be longer than this: the padding is an unsigned subtraction and would wrap.
  // "7" gets 5 - 1 = 4 blanks.
  constexpr std::size_t kKeyColumn = 5;
  std::string lines;
  for (const MenuKey& entry : MenuKeys()) {
    lines += "  ";
    lines += entry.name;
    lines += std::string(kKeyColumn - entry.name.size(), ' ');
    lines += entry.words;
    lines += '\n';
  }
  return lines;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const CommandLineAction action = ActionOf(argument);
    if (action == CommandLineAction::Refuse) {
      // An empty argument is no word, so "" and "--foo" are refused as arguments even when first.
      // "foo" is a subcommand when first, but an argument after --help.
      const bool word = !argument.empty() && argument.front() != '-';
      return {i == 0 && word ? CommandLineAction::RefuseSubcommand : action, std::string(argument)};
    }
    // The first option is kept, but the loop goes on, so that a bad argument after it is still
    // refused.
    if (line.action == CommandLineAction::Run) line.action = action;
  }
  return line;
}

std::string HelpText() {
  return R"(sprocketmatic - a gearing calculator for go-kart racers

Usage: sprocketmatic              runs full-screen in this terminal
       sprocketmatic < KEYS       stream mode (see below)
       sprocketmatic --help       this text
       sprocketmatic --version    the name and version

Enter four of top speed, peak engine rpm, tire circumference, driver and driven
sprocket teeth, and the program calculates the fifth, the gear ratio and the
rollout, in metric (mm, kph) or imperial (inches, mph) units. Menu keys:
)" + MenuKeysHelp() +
         R"(
Stream mode: when standard input is not a terminal, its bytes are the keys and
the final screen is written to standard output as 25 lines of text at the end.

)" + DataCommandsHelp() +
         R"(
The manual: man sprocketmatic
)";
}

std::string VersionText() { return std::string(kProgramName) + " " + std::string(kVersion) + "\n"; }

std::string RefusalText(const CommandLine& refused) {
  const std::string name(kProgramName);
  const char* what =
      refused.action == CommandLineAction::RefuseSubcommand ? "subcommand" : "argument";
  return name + ": unknown " + what + " '" + PrintableText(refused.refused) + "'\nTry '" + name +
         " --help'.\n";
}

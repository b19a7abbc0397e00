#include "app/command_line.h"

#include "app/data_command.h"
#include "app/version.h"

namespace {

CommandLineAction ActionOf(std::string_view argument) {
  if (argument == "--help" || argument == "-h") return CommandLineAction::ShowHelp;
  if (argument == "--version") return CommandLineAction::ShowVersion;
  return CommandLineAction::Refuse;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  for (std::string_view argument : arguments) {
    const CommandLineAction action = ActionOf(argument);
    if (action == CommandLineAction::Refuse) return {action, std::string(argument)};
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
  1    enter the top speed
  2    enter the peak engine rpm
  3    enter the tire circumference
  4    enter the driver sprocket teeth
  5    enter the driven sprocket teeth
  6    calculate the missing value
  7    engine speed table
  8    gear ratio chart
  A    about page
  C    contact page
  H    help page
  R    register page
  Esc  quit

Stream mode: when standard input is not a terminal, its bytes are the keys and
the final screen is written to standard output as 25 lines of text at the end.

)" + DataCommandsHelp() +
         R"(
The manual: man sprocketmatic
)";
}

std::string VersionText() { return std::string(kProgramName) + " " + std::string(kVersion) + "\n"; }

std::string RefusalText(std::string_view argument) {
  const std::string name(kProgramName);
  return name + ": unknown argument '" + std::string(argument) + "'\nTry '" + name + " --help'.\n";
}

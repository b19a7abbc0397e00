/*
 * Checks what the program makes of its arguments and the texts it answers with. Parsing yields an
 * action and, for a refusal, the offending word; the refusal text is then built from such a pair.
 * The help text is checked for its line width and against the same menu key table that MenuKeys
 * returns, so a key without its help line fails.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/menu_keys.h"
#include "app/version.h"

namespace {

TEST(CommandLine, OptionsAndRefusals) {
  using enum CommandLineAction;
  const struct {
    std::vector<std::string_view> arguments;
    CommandLine expected;
  } cases[] = {
      {{}, {Run, ""}},
      {{"--help"}, {ShowHelp, ""}},
      {{"-h"}, {ShowHelp, ""}},
      {{"--version"}, {ShowVersion, ""}},
      {{"--version", "--help"}, {ShowVersion, ""}},  // the first option decides
      {{"-help"}, {Refuse, "-help"}},
      {{"--HELP"}, {Refuse, "--HELP"}},
      {{"-V"}, {Refuse, "-V"}},
      {{""}, {Refuse, ""}},
      {{"-"}, {Refuse, "-"}},
      {{"--"}, {Refuse, "--"}},
      // A word where a subcommand's name stands is refused as an unknown subcommand; after
      // an option it is an unknown argument, as an option is anywhere.
      {{"metric"}, {RefuseSubcommand, "metric"}},
      {{"chart", "--help"}, {RefuseSubcommand, "chart"}},
      {{"Solve", "-x"}, {RefuseSubcommand, "Solve"}},
      {{"-x", "chart"}, {Refuse, "-x"}},
      {{"--help", "x"}, {Refuse, "x"}},  // a refused argument wins wherever it stands
      {{"--version", "solve"}, {Refuse, "solve"}},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(ParseCommandLine(test.arguments), test.expected)
        << (test.arguments.empty() ? "(none)" : test.arguments.front());
  }
}

TEST(CommandLine, TextsNameTheProgramAndFitTheTerminal) {
  EXPECT_EQ(VersionText(), "sprocketmatic " + std::string(kVersion) + "\n");
  EXPECT_EQ(RefusalText({CommandLineAction::Refuse, "-x"}),
            "sprocketmatic: unknown argument '-x'\nTry 'sprocketmatic --help'.\n");
  // The ESC byte is written as the two characters \e, so the terminal prints the word instead of
  // obeying it and clearing its screen.
  EXPECT_EQ(RefusalText({CommandLineAction::RefuseSubcommand, "chart\x1b[2J"}),
            "sprocketmatic: unknown subcommand 'chart\\e[2J'\nTry 'sprocketmatic --help'.\n");
  const std::string help = HelpText();
  for (std::string_view needle : {"Esc  Quit", "man sprocketmatic", "Stream mode", "mm, kph"}) {
    EXPECT_NE(help.find(needle), std::string::npos) << needle;
  }
  std::size_t start = 0;
  while (start < help.size()) {
    const std::size_t end = help.find('\n', start);
    // At most 79 characters, so that a line does not reach the last column of an 80-column
    // terminal.
    EXPECT_LT(end - start, 80u) << help.substr(start, end - start);
    start = end + 1;
  }
}

TEST(CommandLine, HelpListsEveryMenuKeyWithWhatItDoes) {
  const std::string help = HelpText();
  EXPECT_NE(help.find("Menu keys:\n  1    Top speed\n  2    Peak rpm\n"), std::string::npos)
      << help;
  for (const MenuKey& entry : MenuKeys()) {
    // Builds the whole line, with the name padded to five columns: "1" gets four blanks before
    // "Top speed". Names may have at most five characters, since the subtraction is unsigned and
    // would wrap round.
    const std::string line = "\n  " + std::string(entry.name) +
                             std::string(5 - entry.name.size(), ' ') + std::string(entry.words) +
                             "\n";
    EXPECT_NE(help.find(line), std::string::npos) << line;
  }
}

}  // namespace

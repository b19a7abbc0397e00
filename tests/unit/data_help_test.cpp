#include "app/data_help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "app/data_options.h"

namespace {

constexpr DataCommand kCommands[] = {DataCommand::Solve, DataCommand::SpeedTable,
                                     DataCommand::RatioChart};

// A forgotten option: every option the subcommands take is in each subcommand's help.
TEST(DataHelp, EachSubcommandsHelpNamesEveryOption) {
  for (DataCommand command : kCommands) {
    const std::string help = DataCommandHelp(command);
    for (const DataOptionName& option : DataOptionNames()) {
      const std::string named =
          std::string(option.name) + (option.value.empty() ? "" : " " + std::string(option.value));
      EXPECT_NE(help.find(named), std::string::npos) << NameOf(command) << ": " << named;
    }
  }
}

// Each subcommand's help fits an 80-column terminal as the top level's does: no line reaches
// the last column, where a terminal may wrap.
TEST(DataHelp, EachSubcommandsHelpFitsTheTerminal) {
  for (DataCommand command : kCommands) {
    std::istringstream lines(DataCommandHelp(command));
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LT(line.size(), 80u) << NameOf(command) << ": " << line;
    }
  }
}

// Every range a help prints is the constant it comes from: "1 to N" and "(default N)" on the
// lines of --rows and --columns, and nowhere else.
TEST(DataHelp, EveryRangePrintedIsItsConstant) {
  const struct {
    std::string_view line;  // how the option's line in a help starts
    int most;
    int speedTable;  // the default of each table
    int ratioChart;
  } bounds[] = {
      {"  --rows N ", kMostTableRows, kSpeedTableSize.rows, kRatioChartSize.rows},
      {"  --columns N ", kMostTableColumns, kSpeedTableSize.columns, kRatioChartSize.columns},
  };
  const std::string helps[] = {HelpText(), DataCommandHelp(DataCommand::Solve),
                               DataCommandHelp(DataCommand::SpeedTable),
                               DataCommandHelp(DataCommand::RatioChart)};
  const std::regex range("([0-9]+) to ([0-9]+)");
  const std::regex defaults("default ([0-9]+)");
  for (std::size_t i = 0; i < std::size(helps); ++i) {
    std::istringstream lines(helps[i]);
    int ranges = 0;
    for (std::string line; std::getline(lines, line);) {
      const auto* bound = std::ranges::find_if(
          bounds, [&](const auto& candidate) { return line.starts_with(candidate.line); });
      const bool isBound = bound != std::end(bounds);
      std::smatch match;
      if (std::regex_search(line, match, range)) {
        ASSERT_TRUE(isBound) << line;
        EXPECT_EQ(match[1], "1") << line;
        EXPECT_EQ(match[2], std::to_string(bound->most)) << line;
        ++ranges;
      }
      if (std::regex_search(line, match, defaults)) {
        ASSERT_TRUE(isBound) << line;
        EXPECT_EQ(match[1], std::to_string(i == 2 ? bound->speedTable : bound->ratioChart)) << line;
      }
    }
    EXPECT_EQ(ranges, i >= 2 ? 2 : 0) << helps[i];  // the two tables' --rows and --columns
  }
}

}  // namespace

/*
 * Builds the help of the data subcommands from shared blocks, so that an option common to several
 * is described once. Each subcommand's text is its usage line, what it prints, the values, the
 * output options and an example, in that order. The table limits and default sizes are read from
 * the constants that the option parser and the commands themselves use, so those numbers follow a
 * change there. The rest is fixed text and has to be kept in step by hand.
 */
#include "app/data_help.h"

#include <string_view>

#include "platform/program_name.h"

namespace {

std::string Count(int value) { return std::to_string(value); }

// The values of the setup, the same for every subcommand.
std::string ValuesHelp() {
  // Descriptions start after 22 characters, as in the option lines of FormatHelp and SizeHelp; a
  // longer option name here means moving the text in all three.
  return R"(Values (leave out the one to be calculated):
  --speed V           top kart speed, mph or kph, above 0
  --rpm N             peak engine speed, rpm, above 0
  --tire C            tire circumference, inches or mm, above 0
  --tire-diameter D   or the tire's diameter: the circumference is pi x D
  --driver T          driver (engine) sprocket, whole teeth, at least 1
  --driven T          driven (axle) sprocket, whole teeth, at least 1
  --imperial          inches and mph
  --metric            mm and kph
)";
}

// Solve passes false: it prints no table, and its own text lists --layout among the options it
// ignores.
std::string FormatHelp(bool table) {
  std::string help = "  --format F          text, csv, json or svg (default text)\n";
  if (table) {
    help += "  --layout L          wide (the screen's, the default) or long (one row a cell)\n";
  }
  help +=
      "  --crlf              CSV lines end in CR LF, as RFC 4180 has it (default LF)\n"
      "  -h, --help          this text\n";
  return help;
}

// --rows and --columns of a table, each with its range and the screen's size as the default.
std::string SizeHelp(std::string_view rows, std::string_view columns, ChartSize size) {
  // The limits are those ReadCount enforces, and the size is the one the command falls back on
  // when the option is absent.
  return "  --rows N            " + std::string(rows) + ", 1 to " + Count(kMostTableRows) +
         " (default " + Count(size.rows) + ")\n" + "  --columns N         " + std::string(columns) +
         ", 1 to " + Count(kMostTableColumns) + " (default " + Count(size.columns) + ")\n";
}

std::string Usage(std::string_view line) {
  return "Usage: " + std::string(kProgramName) + " " + std::string(line) + "\n\n";
}

}  // namespace

std::string DataCommandHelp(DataCommand command) {
  const std::string name(kProgramName);
  switch (command) {
    case DataCommand::Solve:
      // The example and its "48 mph" belong together: 12000 rpm through 80/10 teeth is 1500 axle
      // turns a minute, times 33.5 inches is 50250 inches a minute, about 47.6 mph. Change one and
      // the other must be worked out again.
      return Usage("solve --imperial|--metric VALUES [OPTIONS]") +
             "From four of the five values, calculates the fifth as key 6 does and prints\n"
             "all seven: the five values, the gear ratio and the rollout, with the main\n"
             "screen's digits.\n\n" +
             ValuesHelp() + "Output:\n" + FormatHelp(false) +
             "  --rows N, --columns N, --layout L\n"
             "                      taken and ignored with a note (solve prints no table),\n"
             "                      so that one set of options serves all three\n\n"
             "Example (48 mph):\n  " +
             name +
             " solve --imperial --rpm 12000 --tire 33.5 --driver 10 \\\n"
             "      --driven 80\n";
    case DataCommand::SpeedTable:
      // The example gives all five values, which this command accepts and solve refuses.
      return Usage("speed-table --imperial|--metric VALUES [OPTIONS]") +
             "The engine speed table of key 7: engine rpm for kart speeds across and driven\n"
             "sprockets down, each cell the screen's times ten (whole tens of rpm, rounded\n"
             "down). From four of the five values the fifth is calculated first, as key 6\n"
             "does; all five need no calculation.\n\n" +
             ValuesHelp() + "Output:\n" +
             SizeHelp("driven sprockets down", "speeds across, 2 mph or 3 kph apart",
                      kSpeedTableSize) +
             FormatHelp(true) + "\nExample:\n  " + name +
             " speed-table --imperial --speed 48 --rpm 12000 --tire 33.5 \\\n"
             "      --driver 10 --driven 80 --format csv\n";
    case DataCommand::RatioChart:
      // The usage line names no unit system because the ratio needs none; the values block still
      // lists both, for the case where a tooth count has to be calculated.
      return Usage("ratio-chart --driver T --driven T [OPTIONS]") +
             "The gear ratio chart of key 8: driven sprockets across, driver sprockets down,\n"
             "each cell the ratio to two decimals. It needs only the teeth; a missing one is\n"
             "calculated first from four values and a unit system, as key 6 does.\n\n" +
             ValuesHelp() + "Output:\n" +
             SizeHelp("driver sprockets down", "driven sprockets across", kRatioChartSize) +
             FormatHelp(true) + "\nExample:\n  " + name +
             " ratio-chart --driver 10 --driven 80 --format svg > chart.svg\n";
  }
  return "";
}

std::string DataCommandsHelp() {
  // The statuses are typed as numbers here: 1 is kUnsolvableStatus and 2 is kUsageStatus, so a
  // change to either has to be made in this text too.
  return R"(Data out: the same numbers as text, CSV, JSON or an SVG picture:
  sprocketmatic solve --imperial|--metric FOUR OF THE FIVE VALUES
  sprocketmatic speed-table --imperial|--metric FOUR OR FIVE VALUES
  sprocketmatic ratio-chart --driver T --driven T
  The values: --speed V, --rpm N, --tire C (or --tire-diameter D), --driver T,
  --driven T; each subcommand's options: sprocketmatic SUBCOMMAND --help.
  Status 1: no answer for the values given; 2: a command line it does not take.
)";
}

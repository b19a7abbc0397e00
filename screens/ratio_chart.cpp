#include "screens/ratio_chart.h"

#include <string_view>

#include "gearing/gearing.h"
#include "screens/main_screen.h"
#include "screens/page_end.h"
#include "screens/program.h"
#include "screens/table_row.h"

namespace {

// 90 characters: it runs on into the first ten columns of the next row.
constexpr std::string_view kTitle =
    "                            GEAR RATIO"
    "                                                    ";
constexpr std::string_view kAxes =
    " Driver                       Driven                                        ";

}  // namespace

void ShowRatioChart(Program& program) {
  const std::optional<GearTable> chart = RatioChart(program.setup);
  if (!chart) return;
  Console& console = program.console;

  DrawStatusPanel(program);
  console.PrintLine("");
  console.PrintLine(kBlankLine);
  console.PrintLine(kTitle);
  console.PrintLine(kAxes);
  PrintTable(console, *chart, kRatioChartDigits);

  EndPage(console);
}

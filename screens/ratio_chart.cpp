#include "screens/ratio_chart.h"

#include <string_view>

#include "console/template.h"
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
constexpr std::string_view kCells =
    "   #.##  #.##  #.##  #.##  #.##  #.##  #.##  #.##  #.##  #.##  #.##  #.##   ";

// M / R to the nearest hundredth, halves upward; no value for a driver sprocket of 0 teeth.
Single Ratio(Extended M, Extended R) {
  if (R == 0) return kNoValue;
  return StoreSingle(FloorExtended(M / R * 100 + 0.5) / 100);
}

}  // namespace

void ShowRatioChart(Program& program) {
  const KartSetup& setup = program.setup;
  Console& console = program.console;
  if (setup.DriverTeeth == 0 && setup.DrivenTeeth == 0) return;

  const Single firstM = StoreSingle(Extended{setup.DrivenTeeth} - 5);
  const Single firstR = StoreSingle(Extended{setup.DriverTeeth} - 3);
  const Single lastR = StoreSingle(Extended{setup.DriverTeeth} + 3);

  DrawStatusPanel(program);
  console.PrintLine("");
  console.PrintLine(kBlankLine);
  console.PrintLine(kTitle);
  console.PrintLine(kAxes);

  PrintTemplated(console, kColumnHeadings, ColumnHeadingValues(firstM, 1), LineEnd::Yes);

  RowCells cells{};
  Single r = firstR;
  while (r <= lastR) {
    Single m = firstM;
    for (Single& cell : cells) {
      cell = Ratio(m, r);
      m = StoreSingle(Extended{m} + 1);
    }
    PrintTableRow(console, r, kCells, cells);
    if (!NextRowValue(r)) break;
  }

  EndPage(console);
}

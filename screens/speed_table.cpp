#include "screens/speed_table.h"

#include <string_view>

#include "gearing/gearing.h"
#include "screens/main_screen.h"
#include "screens/page_end.h"
#include "screens/program.h"
#include "screens/table_row.h"

namespace {

constexpr std::string_view kImperialHeading =
    " GEAR                     TOP SPEED, mph                                        ";
constexpr std::string_view kMetricHeading =
    " GEAR                     TOP SPEED, kph                                        ";

constexpr std::string_view kRpmNote =
    "      Engine speed displayed is RPM times ten                          ";

}  // namespace

void ShowSpeedTable(Program& program) {
  const std::optional<GearTable> table = SpeedTable(program.setup);
  if (!table) return;
  Console& console = program.console;

  DrawStatusPanel(program);
  console.PrintLine("");
  console.PrintLine(kRpmNote);
  console.PrintLine(kBlankLine);
  console.PrintLine(program.setup.UnitSystem == Units::Metric ? kMetricHeading : kImperialHeading);
  PrintTable(console, *table, kSpeedTableDigits);

  EndPage(console);
}

#include "screens/speed_table.h"

#include <string_view>

#include "console/template.h"
#include "screens/main_screen.h"
#include "screens/page_end.h"
#include "screens/program.h"
#include "screens/speed_factors.h"
#include "screens/table_row.h"

namespace {

struct UnitColumns {
  int belowTopSpeed;  // the first column speed is TopSpeed minus this
  int step;           // between columns
  std::string_view heading;
};

constexpr UnitColumns kImperialColumns = {
    18, 2, " GEAR                     TOP SPEED, mph                                        "};
constexpr UnitColumns kMetricColumns = {
    27, 3, " GEAR                     TOP SPEED, kph                                        "};

constexpr std::string_view kRpmNote =
    "      Engine speed displayed is RPM times ten                          ";
constexpr std::string_view kCells =
    "   ####  ####  ####  ####  ####  ####  ####  ####  ####  ####  ####  ####   ";

// The engine speed of one cell in rev/min, stored as a single; no value when the bracket is zero
// (no tire or no driver sprocket given).
Single EngineSpeed(Units units, Extended V, Extended N, Extended C, Extended Dr) {
  if (units == Units::Metric) {
    const Extended bracket = TenToMinusFive() * C * Dr * kMetricSpeedFactor;
    if (bracket == 0) return kNoValue;
    return StoreSingle(V / bracket * N);
  }
  const Extended bracket = C * Dr;
  if (bracket == 0) return kNoValue;
  return StoreSingle(V / bracket * N * kImperialSpeedFactor);
}

}  // namespace

void ShowSpeedTable(Program& program) {
  const KartSetup& setup = program.setup;
  Console& console = program.console;
  if (KnownCount(setup) < 4) return;

  const UnitColumns& columns =
      setup.UnitSystem == Units::Metric ? kMetricColumns : kImperialColumns;
  const Single firstN = StoreSingle(Extended{setup.DrivenTeeth} - 4);
  const Single lastN = StoreSingle(Extended{setup.DrivenTeeth} + 4);
  const Single firstSpeed = StoreSingle(Extended{setup.TopSpeed} - columns.belowTopSpeed);

  DrawStatusPanel(program);
  console.PrintLine("");
  console.PrintLine(kRpmNote);
  console.PrintLine(kBlankLine);
  console.PrintLine(columns.heading);

  PrintTemplated(console, kColumnHeadings, ColumnHeadingValues(firstSpeed, columns.step),
                 LineEnd::Yes);

  RowCells cells{};
  Single n = firstN;
  while (n <= lastN) {
    Single v = firstSpeed;
    for (Single& cell : cells) {
      cell = EngineSpeed(setup.UnitSystem, v, n, setup.TireCircumference, setup.DriverTeeth);
      // Whole tens of rev/min, rounded down, from the stored engine speed.
      cell = StoreSingle(FloorExtended(Extended{cell} / 10));
      v = StoreSingle(Extended{v} + columns.step);
    }
    PrintTableRow(console, n, kCells, cells);
    if (!NextRowValue(n)) break;
  }

  EndPage(console);
}

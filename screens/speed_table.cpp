/*
 * Computes the speed table from the current setup and passes it to ShowTablePage with the title
 * lines that suit the unit system. The marked words are found at compile time, and one set of
 * parts serves both headings.
 */
#include "screens/speed_table.h"

#include <array>
#include <string_view>

#include "gearing/gearing.h"
#include "gearing/quantities.h"
#include "screens/program.h"
#include "screens/table_page.h"
#include "screens/table_row.h"

namespace {

constexpr std::string_view kImperialHeading =
    " GEAR                     TOP SPEED, mph                                        ";
constexpr std::string_view kMetricHeading =
    " GEAR                     TOP SPEED, kph                                        ";

// A cell showing 850 therefore means 8500 rev/min.
constexpr std::string_view kRpmNote =
    "      Engine speed displayed is RPM times ten                          ";

// The words of the title lines: the table's title, what its rows and its columns are (in the same
// columns in both unit systems).
constexpr std::array<TitlePart, 1> kNoteParts = {
    PartOf(kRpmNote, "Engine speed displayed is RPM times ten", PlaceKind::Title)};
constexpr std::array<TitlePart, 2> kHeadingParts = {
    PartOf(kImperialHeading, "GEAR", PlaceKind::RowsTitle),
    PartOf(kImperialHeading, "TOP SPEED, mph", PlaceKind::ColumnsTitle),
};
// The parts are measured on the mph heading but also applied to the kph one, so the words must
// start at the same offset in both.
static_assert(PartOf(kMetricHeading, "TOP SPEED, kph", PlaceKind::ColumnsTitle).offset ==
              kHeadingParts[1].offset);

}  // namespace

void ShowSpeedTable(Program& program) {
  const std::optional<GearTable> table = SpeedTable(program.setup);
  // Without a table nothing is drawn and no key is awaited.
  if (!table) return;
  const std::string_view heading =
      program.setup.UnitSystem == Units::Metric ? kMetricHeading : kImperialHeading;
  ShowTablePage(program, *table, {{kRpmNote, kNoteParts}, {kBlankLine}, {heading, kHeadingParts}},
                kSpeedTableDigits);
}

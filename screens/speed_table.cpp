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

constexpr std::string_view kRpmNote =
    "      Engine speed displayed is RPM times ten                          ";
constexpr std::string_view kRpmNoteWords = "Engine speed displayed is RPM times ten";
constexpr std::string_view kGear = "GEAR";
constexpr std::string_view kImperialSpeeds = "TOP SPEED, mph";
constexpr std::string_view kMetricSpeeds = "TOP SPEED, kph";

// The words of the title lines: the table's title, what its rows and its columns are.
constexpr std::array<TitlePart, 1> kNoteParts = {
    {{kRpmNote.find(kRpmNoteWords), kRpmNoteWords.size(), PlaceKind::Title}}};
constexpr std::array<TitlePart, 2> kHeadingParts = {{
    {kImperialHeading.find(kGear), kGear.size(), PlaceKind::RowsTitle},
    {kImperialHeading.find(kImperialSpeeds), kImperialSpeeds.size(), PlaceKind::ColumnsTitle},
}};
static_assert(kMetricHeading.find(kGear) == kHeadingParts[0].offset &&
              kMetricHeading.find(kMetricSpeeds) == kHeadingParts[1].offset);

}  // namespace

void ShowSpeedTable(Program& program) {
  const std::optional<GearTable> table = SpeedTable(program.setup);
  if (!table) return;
  const std::string_view heading =
      program.setup.UnitSystem == Units::Metric ? kMetricHeading : kImperialHeading;
  ShowTablePage(program, *table, {{kRpmNote, kNoteParts}, {kBlankLine}, {heading, kHeadingParts}},
                kSpeedTableDigits);
}

#include "screens/ratio_chart.h"

#include <array>
#include <string_view>

#include "gearing/gearing.h"
#include "gearing/quantities.h"
#include "screens/program.h"
#include "screens/table_page.h"
#include "screens/table_row.h"

namespace {

// 90 characters: it runs on into the first ten columns of the next row.
constexpr std::string_view kTitle =
    "                            GEAR RATIO"
    "                                                    ";
constexpr std::string_view kAxes =
    " Driver                       Driven                                        ";

// The words of the title lines: the chart's title, what its rows and its columns are.
constexpr std::array<TitlePart, 1> kTitleParts = {PartOf(kTitle, "GEAR RATIO", PlaceKind::Title)};
constexpr std::array<TitlePart, 2> kAxesParts = {
    PartOf(kAxes, "Driver", PlaceKind::RowsTitle),
    PartOf(kAxes, "Driven", PlaceKind::ColumnsTitle),
};

}  // namespace

void ShowRatioChart(Program& program) {
  const std::optional<GearTable> chart = RatioChart(program.setup);
  if (!chart) return;
  ShowTablePage(program, *chart, {{kBlankLine}, {kTitle, kTitleParts}, {kAxes, kAxesParts}},
                kRatioChartDigits);
}

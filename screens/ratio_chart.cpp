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
constexpr std::string_view kTitleWords = "GEAR RATIO";
constexpr std::string_view kDriver = "Driver";
constexpr std::string_view kDriven = "Driven";

// The words of the title lines: the chart's title, what its rows and its columns are.
constexpr std::array<TitlePart, 1> kTitleParts = {
    {{kTitle.find(kTitleWords), kTitleWords.size(), PlaceKind::Title}}};
constexpr std::array<TitlePart, 2> kAxesParts = {{
    {kAxes.find(kDriver), kDriver.size(), PlaceKind::RowsTitle},
    {kAxes.find(kDriven), kDriven.size(), PlaceKind::ColumnsTitle},
}};

}  // namespace

void ShowRatioChart(Program& program) {
  const std::optional<GearTable> chart = RatioChart(program.setup);
  if (!chart) return;
  ShowTablePage(program, *chart, {{kBlankLine}, {kTitle, kTitleParts}, {kAxes, kAxesParts}},
                kRatioChartDigits);
}

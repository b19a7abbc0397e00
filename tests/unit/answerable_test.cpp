/*
 * Checks with worked cases which requests a kart setup can answer, which values a quantity may
 * have, and what is left of a gear table once unusable headings are taken out. The request cases
 * start from one complete setup and set chosen quantities to 0, which counts as not given.
 * KeepPossible changes its table in place, so those cases compare headings, cells and the current
 * row or column as well as the returned counts.
 */
#include "gearing/answerable.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using enum Quantity;

// The five inputs belong together: 12000 rpm through 80/10 teeth turns a 33.5 inch tire 1500 times
// a minute, about 47.6 mph. The last two fields stay 0 and do not count as missing.
constexpr KartSetup kWorked{Units::Imperial, 48, 12000, 33.5f, 10, 80, 0, 0};

// InputField gives a pointer to the quantity's member, so one loop can clear whichever inputs a
// case names. An empty list with Units::Unset takes away the unit system alone.
KartSetup Without(const std::vector<Quantity>& missing, Units units = Units::Imperial) {
  KartSetup setup = kWorked;
  setup.UnitSystem = units;
  for (Quantity quantity : missing) setup.*InputField(quantity) = 0;
  return setup;
}

// The number in more is how many values must still be given. One gap can be calculated, so three
// of five given makes it 1, and none given makes it 4, not 5. The chart counts its missing
// sprockets instead. It needs a unit system only to calculate a sprocket; with both sprockets
// given and no units it is answerable, and calculateFirst stays empty although PeakRpm is missing.
TEST(CanAnswer, EachRequestForEachGap) {
  const struct {
    const char* name;
    Request request;
    KartSetup setup;
    Verdict verdict;
    std::optional<Quantity> calculateFirst;
    std::vector<Quantity> missing;
    int more;
  } cases[] = {
      {"solve: four and a unit system",
       Request::Solve,
       Without({PeakRpm}),
       Verdict::Answerable,
       PeakRpm,
       {PeakRpm},
       0},
      {"solve: all five", Request::Solve, kWorked, Verdict::AllGiven, {}, {}, 0},
      {"solve: three",
       Request::Solve,
       Without({TopSpeed, DrivenTeeth}),
       Verdict::NeedsValues,
       {},
       {TopSpeed, DrivenTeeth},
       1},
      {"solve: none",
       Request::Solve,
       KartSetup{},
       Verdict::NeedsValues,
       {},
       {TopSpeed, PeakRpm, TireCircumference, DriverTeeth, DrivenTeeth},
       4},
      {"solve: four, no unit system",
       Request::Solve,
       Without({TopSpeed}, Units::Unset),
       Verdict::NeedsUnits,
       TopSpeed,
       {TopSpeed},
       0},
      {"speed table: all five", Request::SpeedTable, kWorked, Verdict::Answerable, {}, {}, 0},
      {"speed table: four",
       Request::SpeedTable,
       Without({TireCircumference}),
       Verdict::Answerable,
       TireCircumference,
       {TireCircumference},
       0},
      {"speed table: five, no unit system",
       Request::SpeedTable,
       Without({}, Units::Unset),
       Verdict::NeedsUnits,
       {},
       {},
       0},
      {"speed table: two",
       Request::SpeedTable,
       Without({TopSpeed, PeakRpm, DriverTeeth}),
       Verdict::NeedsValues,
       {},
       {TopSpeed, PeakRpm, DriverTeeth},
       2},
      {"chart: the teeth alone",
       Request::RatioChart,
       Without({TopSpeed, PeakRpm, TireCircumference}, Units::Unset),
       Verdict::Answerable,
       {},
       {TopSpeed, PeakRpm, TireCircumference},
       0},
      {"chart: four without a unit system, the teeth given",
       Request::RatioChart,
       Without({PeakRpm}, Units::Unset),
       Verdict::Answerable,
       {},
       {PeakRpm},
       0},
      {"chart: four, the teeth given",
       Request::RatioChart,
       Without({PeakRpm}),
       Verdict::Answerable,
       PeakRpm,
       {PeakRpm},
       0},
      {"chart: four, a sprocket to calculate",
       Request::RatioChart,
       Without({DriverTeeth}),
       Verdict::Answerable,
       DriverTeeth,
       {DriverTeeth},
       0},
      {"chart: a sprocket to calculate, no unit system",
       Request::RatioChart,
       Without({DrivenTeeth}, Units::Unset),
       Verdict::NeedsUnits,
       DrivenTeeth,
       {DrivenTeeth},
       0},
      {"chart: one sprocket alone",
       Request::RatioChart,
       Without({TopSpeed, PeakRpm, TireCircumference, DrivenTeeth}),
       Verdict::NeedsTeeth,
       {},
       {DrivenTeeth},
       1},
      {"chart: no sprocket",
       Request::RatioChart,
       Without({DriverTeeth, DrivenTeeth}),
       Verdict::NeedsTeeth,
       {},
       {DriverTeeth, DrivenTeeth},
       2},
  };
  for (const auto& test : cases) {
    const Answerability answer = CanAnswer(test.request, test.setup);
    EXPECT_EQ(answer.verdict, test.verdict) << test.name;
    EXPECT_EQ(answer.calculateFirst, test.calculateFirst) << test.name;
    // Vectors compare position by position, so the order of the missing quantities is checked too.
    EXPECT_EQ(answer.missing, test.missing) << test.name;
    EXPECT_EQ(answer.more, test.more) << test.name;
  }
}

// Speeds and the tire may have fractions, teeth may not. 16777216 is 2 to the 24th, the end of the
// range in which a float holds every whole number.
TEST(IsPossible, SpeedsAboveZeroAndWholeTeethFromOne) {
  EXPECT_TRUE(IsPossible(TopSpeed, 0.5f));
  EXPECT_FALSE(IsPossible(TopSpeed, 0));
  EXPECT_FALSE(IsPossible(PeakRpm, -12000));
  EXPECT_FALSE(IsPossible(TireCircumference, -33.5f));
  EXPECT_TRUE(IsPossible(DriverTeeth, 1));
  EXPECT_TRUE(IsPossible(DrivenTeeth, 16777216));
  EXPECT_FALSE(IsPossible(DriverTeeth, 10.5f));
  EXPECT_FALSE(IsPossible(DrivenTeeth, 0));
}

// Headings written as a table's are, whole numbers rounded halves away from zero ("-0" for -0.4).
std::string Whole(Single value) {
  // Room for the largest float, which has 39 digits before the point, with its sign and the
  // closing zero.
  std::array<char, 64> digits{};
  // The rounding comes first because "%.0f" alone takes halves to the even number: 0.5 would be
  // written "0" and 2.5 "2", where round makes them 1 and 3.
  std::snprintf(digits.data(), digits.size(), "%.0f", std::round(static_cast<double>(value)));
  return digits.data();
}

HeadingDigits WholeNumbers() { return {Whole, Whole}; }

// Two headings go before the current ones in both directions, so the current row moves from 3 to 1
// and the current column from 2 to 0. An empty cell in a kept column has to stay.
TEST(KeepPossible, LeavesOutRowsAndColumnsOfZeroOrLess) {
  GearTable table{{-2, 0, 2, 4}, {}, 3, 2};
  for (Single teeth : {-1.0f, 0.0f, 1.0f, 2.0f}) {
    table.rows.push_back({teeth, {TableCell{1}, TableCell{2}, TableCell{3}, std::nullopt}});
  }
  const LeftOut leftOut = KeepPossible(table, WholeNumbers());
  EXPECT_EQ(leftOut.rows, 2);
  EXPECT_EQ(leftOut.columns, 2);
  EXPECT_EQ(table.columns, (std::vector<Single>{2, 4}));
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0].teeth, 1);
  EXPECT_EQ(table.rows[1].cells, (std::vector<TableCell>{TableCell{3}, std::nullopt}));
  EXPECT_EQ(table.currentRow, 1u);  // still the row of 2 teeth and the column of 2
  EXPECT_EQ(table.currentColumn, 0u);
}

// The written text decides, not the value: 0.4 becomes "0" and goes, 0.5 becomes "1" and stays. Of
// equal headings the first is kept, and a current one that goes hands its place to that twin, so
// in 1, 2, 2, 3 index 2 becomes 1. Floats near 1E8 are 8 apart, which makes 1E8 + 1 the same
// number as 1E8.
TEST(KeepPossible, JudgesHeadingsAsWrittenAndLeavesOutOnesWrittenTwice) {
  constexpr Single kHuge = 3E38f;  // 2 more or less is the same number
  const struct {
    const char* name;
    std::vector<Single> headings;
    std::size_t current;
    std::vector<Single> kept;
    int zeroOrLess;
    int repeated;
    std::size_t keptCurrent;
  } cases[] = {
      {"0.4 is written 0", {-1.6f, 0.4f, 2.4f}, 1, {2.4f}, 2, 0, 0},
      {"0.5 is written 1", {0.5f, 2.5f}, 0, {0.5f, 2.5f}, 0, 0, 0},
      {"-0.4 is written -0", {-0.4f, 1.6f}, 1, {1.6f}, 1, 0, 0},
      {"past the precision", {kHuge, kHuge, kHuge, kHuge}, 3, {kHuge}, 0, 3, 0},
      {"one more tooth is the same number",
       {1E8f, 1E8f + 1, 1E8f + 8},
       1,
       {1E8f, 1E8f + 8},
       0,
       1,
       0},
      {"the current one after its twin", {1, 2, 2, 3}, 2, {1, 2, 3}, 0, 1, 1},
      {"both kinds", {-1, 0.2f, 1, 1, 2}, 4, {1, 2}, 2, 1, 1},
  };
  for (const auto& test : cases) {
    // As the columns of one row, each cell its column's heading, then as rows of one column.
    GearTable columns{test.headings, {{1, {}}}, 0, test.current};
    // With its heading as content, a cell that failed to move with its column would show up in the
    // comparison.
    for (Single heading : test.headings) columns.rows[0].cells.emplace_back(heading);
    const LeftOut byColumn = KeepPossible(columns, WholeNumbers());
    EXPECT_EQ(columns.columns, test.kept) << test.name;
    EXPECT_EQ(columns.rows[0].cells, std::vector<TableCell>(test.kept.begin(), test.kept.end()))
        << test.name;
    EXPECT_EQ(byColumn.columns, test.zeroOrLess) << test.name;
    EXPECT_EQ(byColumn.repeatedColumns, test.repeated) << test.name;
    EXPECT_EQ(columns.currentColumn, test.keptCurrent) << test.name;

    // The single column is headed 1, a possible heading, so only the rows can be left out here.
    GearTable rows{{1}, {}, test.current, 0};
    for (Single heading : test.headings) rows.rows.push_back({heading, {TableCell{heading}}});
    const LeftOut byRow = KeepPossible(rows, WholeNumbers());
    std::vector<Single> teeth;
    for (const TableRow& row : rows.rows) teeth.push_back(row.teeth);
    EXPECT_EQ(teeth, test.kept) << test.name;
    EXPECT_EQ(byRow.rows, test.zeroOrLess) << test.name;
    EXPECT_EQ(byRow.repeatedRows, test.repeated) << test.name;
    EXPECT_EQ(rows.currentRow, test.keptCurrent) << test.name;
  }
}

}  // namespace

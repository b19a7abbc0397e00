/*
 * Checks the gearing calculations from derived values up to whole tables. A setup's ratio is
 * driven over driver teeth and its rollout is the tire circumference over that ratio; solving
 * fills in the one missing input and then derives both. The ratio chart and the speed table are
 * laid out around the setup's own values and report where those stand. Most cases vary one worked
 * setup: 10 and 80 teeth, a 33.5 tire and 12000 rev/min.
 */
#include "gearing/gearing.h"

#include <gtest/gtest.h>

namespace {

TEST(UpdateDerived, DividesWhereTheDivisorsAllow) {
  // Close to the largest single, so dividing it by 0.5 or 0.25 goes out of range.
  const Single kHuge = 3e38f;
  // The ratio comes first and the rollout uses whatever ratio is then stored. With no driver teeth
  // the old ratio 2 stays and the rollout is 33.5 / 2 = 16.75; with a ratio of 0 the rollout is
  // left at its old 5.
  const struct {
    const char* name;
    Single tire, driver, driven, oldRatio, oldRollout;
    Single ratio, rollout;
  } cases[] = {
      {"both", 33.5f, 10, 80, 1, 1, 8, 4.1875f},
      {"no driver keeps the ratio, rollout from the old ratio", 33.5f, 0, 80, 2, 1, 2, 16.75f},
      {"a zero ratio keeps the rollout", 33.5f, 10, 0, 2, 5, 0, 5},
      {"rollout divides by the ratio rounded to single", 33.5f, 7, 1, 0, 0, 1.0f / 7,
       234.49998474121094f},  // not 234.5
      {"a ratio beyond single precision is not stored", 10, 0.5f, kHuge, 2, 1, 2, 5},
      {"a rollout beyond single precision is not stored", kHuge, 4, 1, 0, 7, 0.25f, 7},
      {"negative values divide like others", -33.5f, -10, 80, 0, 0, -8, 4.1875f},
  };
  for (const auto& test : cases) {
    KartSetup setup;
    setup.TireCircumference = test.tire;
    setup.DriverTeeth = test.driver;
    setup.DrivenTeeth = test.driven;
    // The old results go in before the update, since a skipped division must leave them in place.
    setup.GearRatio = test.oldRatio;
    setup.Rollout = test.oldRollout;
    UpdateDerived(setup);
    EXPECT_EQ(setup.GearRatio, test.ratio) << test.name;
    EXPECT_EQ(setup.Rollout, test.rollout) << test.name;
  }
}

TEST(SolveMissingValue, StatusAndRecordForEachCase) {
  // A zero input counts as not given, and here that is the top speed alone. At ratio 8 the wheel
  // turns 1500 times a minute, which at 33.5 inches is about 47.6 mph; the solved value is the
  // whole number 48.
  const KartSetup worked{Units::Imperial, 0, 12000, 33.5f, 10, 80, 0, 0};
  const struct {
    const char* name;
    KartSetup setup;
    SolveStatus status;
    std::optional<Quantity> missing;
    Single solved;  // the missing quantity's value afterwards
  } cases[] = {
      {"the top speed", worked, SolveStatus::Solved, Quantity::TopSpeed, 48},
      {"three given",
       {Units::Imperial, 0, 0, 33.5f, 10, 80, 0, 0},
       SolveStatus::TooFewGiven,
       std::nullopt,
       0},
      {"five given",
       {Units::Imperial, 48, 12000, 33.5f, 10, 80, 0, 0},
       SolveStatus::AllGiven,
       std::nullopt,
       48},
      {"no unit system",
       {Units::Unset, 0, 12000, 33.5f, 10, 80, 0, 0},
       SolveStatus::NoUnitSystem,
       std::nullopt,
       0},
      {"beyond single",
       {Units::Imperial, 3e38f, 1, 0, 1, 3e38f, 0, 0},
       SolveStatus::BeyondSingle,
       Quantity::TireCircumference,
       0},
  };
  for (const auto& test : cases) {
    const Solution solution = SolveMissingValue(test.setup);
    EXPECT_EQ(solution.status, test.status) << test.name;
    EXPECT_EQ(solution.missing, test.missing) << test.name;
    // Where nothing is named as missing, the top speed is looked at instead and must still hold
    // what was put in.
    const Quantity field = test.missing.value_or(Quantity::TopSpeed);
    EXPECT_EQ(solution.setup.*InputField(field), test.solved) << test.name;
    // The ratio needs no unit system, so it is derived even when the speed cannot be solved. The
    // other outcomes hand the setup back untouched, with its ratio still 0.
    if (test.status == SolveStatus::Solved || test.status == SolveStatus::NoUnitSystem) {
      EXPECT_EQ(solution.setup.GearRatio, 8) << test.name;  // UpdateDerived ran
    } else {
      EXPECT_EQ(solution.setup, test.setup) << test.name;
    }
  }
}

// Rows are driver teeth and columns driven teeth, in steps of one. Of n entries, (n - 1) / 2 in
// whole numbers lie below the current one: 12 columns around 80 put 5 below and 6 above, 75 to 86.
TEST(RatioChart, SizeAroundTheCurrentSprockets) {
  // Units, speeds and tire are left out because the chart needs nothing but the two sprockets.
  const KartSetup setup{Units::Unset, 0, 0, 0, 10, 80, 0, 0};
  const struct {
    ChartSize size;
    Single firstRow, lastRow, firstColumn, lastColumn;
  } cases[] = {
      {{7, 12}, 7, 13, 75, 86},  // the screen's chart
      {{1, 1}, 10, 10, 80, 80},
      {{2, 2}, 10, 11, 80, 81},  // the extra one above
      {{99, 99}, -39, 59, 31, 129},
  };
  for (const auto& test : cases) {
    const std::optional<GearTable> chart = RatioChart(setup, test.size);
    ASSERT_TRUE(chart);
    // The sizes are asserted, not just expected, because front() and back() below need a row and a
    // column to exist.
    ASSERT_EQ(chart->rows.size(), static_cast<std::size_t>(test.size.rows));
    ASSERT_EQ(chart->columns.size(), static_cast<std::size_t>(test.size.columns));
    EXPECT_EQ(chart->rows.front().teeth, test.firstRow);
    EXPECT_EQ(chart->rows.back().teeth, test.lastRow);
    EXPECT_EQ(chart->columns.front(), test.firstColumn);
    EXPECT_EQ(chart->columns.back(), test.lastColumn);
    EXPECT_EQ(chart->rows.at(chart->currentRow).teeth, 10);  // the setup's own sprockets
    EXPECT_EQ(chart->columns.at(chart->currentColumn), 80);
    for (const TableRow& row : chart->rows) {
      EXPECT_EQ(row.cells.size(), chart->columns.size());
      // The largest chart runs from -39 to 59 driver teeth and so passes through 0, where the
      // division has no result; negative counts still get a ratio.
      EXPECT_EQ(row.cells.front().has_value(), row.teeth != 0);  // no ratio for 0 teeth
    }
  }
  EXPECT_FALSE(RatioChart(KartSetup{}));
}

TEST(SpeedTable, CellsWithoutAValueAndTheGuard) {
  const KartSetup worked{Units::Imperial, 48, 12000, 33.5f, 10, 80, 0, 0};
  const std::optional<GearTable> table = SpeedTable(worked);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->rows.size(), 9u);
  EXPECT_EQ(table->rows[4].teeth, 80);
  // Row 4 of 76 to 84 is 80 teeth, and column 9 is 30 + 9 x 2 = 48. The cell holds tens of
  // rev/min.
  EXPECT_EQ(table->rows[4].cells[9], TableCell{1210});          // 48 mph: 12104.6 rev/min
  for (const Units units : {Units::Imperial, Units::Metric}) {  // the setup's own row and column
    KartSetup setup = worked;
    setup.UnitSystem = units;
    const std::optional<GearTable> shown = SpeedTable(setup);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->rows.at(shown->currentRow).teeth, 80);
    EXPECT_EQ(shown->columns.at(shown->currentColumn), 48);
  }

  KartSetup noDriver = worked;
  // Four inputs are still given without the driver teeth, enough for a table but not for a value
  // in its cells. Clearing the engine speed too leaves three, and then there is no table.
  noDriver.DriverTeeth = 0;
  const std::optional<GearTable> blank = SpeedTable(noDriver);
  ASSERT_TRUE(blank);
  for (const TableRow& row : blank->rows) {
    for (const TableCell& cell : row.cells) EXPECT_FALSE(cell);
  }
  noDriver.PeakRpm = 0;
  EXPECT_FALSE(SpeedTable(noDriver));  // three given
}

TEST(SpeedTable, SizeAroundTheCurrentSprocketAndSpeed) {
  const KartSetup imperial{Units::Imperial, 48, 12000, 33.5f, 10, 80, 0, 0};
  KartSetup metric = imperial;
  metric.UnitSystem = Units::Metric;
  metric.TopSpeed = 77;
  // Speeds step by 2 in imperial units and by 3 in metric, with 3n / 4 of the n columns below the
  // current speed. Five metric columns around 77 put 3 below: 77 - 9 = 68, up to 80.
  const struct {
    const KartSetup& setup;
    ChartSize size;
    Single firstRow, lastRow, firstColumn, lastColumn;
  } cases[] = {
      {imperial, kSpeedTableSize, 76, 84, 30, 52},  // the screen's table
      {metric, kSpeedTableSize, 76, 84, 50, 83},
      {imperial, {1, 1}, 80, 80, 48, 48},
      {imperial, {2, 4}, 80, 81, 42, 48},  // 3 x 4 / 4 speeds below the current one
      {metric, {3, 5}, 79, 81, 68, 80},
      {imperial, {99, 99}, 31, 129, -100, 96},
  };
  for (const auto& test : cases) {
    const std::optional<GearTable> table = SpeedTable(test.setup, test.size);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), static_cast<std::size_t>(test.size.rows));
    ASSERT_EQ(table->columns.size(), static_cast<std::size_t>(test.size.columns));
    EXPECT_EQ(table->rows.front().teeth, test.firstRow);
    EXPECT_EQ(table->rows.back().teeth, test.lastRow);
    EXPECT_EQ(table->columns.front(), test.firstColumn);
    EXPECT_EQ(table->columns.back(), test.lastColumn);
  }
}

// The diameter is not limited to positive values: 0 gives 0 and a negative one gives a negative
// circumference.
TEST(CircumferenceOfDiameter, PiTimesTheDiameterStoredToSingle) {
  EXPECT_EQ(CircumferenceOfDiameter(1), 3.14159274f);
  EXPECT_EQ(CircumferenceOfDiameter(10.66f), 33.4893761f);
  EXPECT_EQ(CircumferenceOfDiameter(0), 0);
  EXPECT_EQ(CircumferenceOfDiameter(-2), -6.28318548f);
}

}  // namespace

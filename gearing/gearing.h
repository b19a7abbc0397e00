// The gearing rules: which value is missing and its formula, the gear ratio and rollout, and every
// row, column and cell of the speed table and the ratio chart. Pure functions of the record that
// return values and draw nothing: the screens lay out what they return, and the command line's data
// subcommands print the same values, so a number is the same on the screen and in a file.
//
// The one-letter quantities of the formulas:
//   S   TopSpeed (mph or km/h)            R   PeakRpm (rev/min)
//   C   TireCircumference (inches or mm)  Dr  DriverTeeth       Dn  DrivenTeeth
//   P   10^-5, an extended power          Q   (6 x P)^-1, the reciprocal of 6 x 10^-5
//   V   the kart speed of a speed-table column, N the driven teeth of a speed-table row
//   M   the driven teeth of a ratio-chart column, T the driver teeth of a ratio-chart row
// Every expression is evaluated in extended precision, left to right as written, and rounded to
// single precision where it is stored.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "gearing/kart_setup.h"
#include "numbers/numbers.h"

// The five inputs, in the order the solver and KnownCount go through them.
enum class Quantity { TopSpeed, PeakRpm, TireCircumference, DriverTeeth, DrivenTeeth };
inline constexpr std::array<Quantity, 5> kInputOrder = {
    Quantity::TopSpeed, Quantity::PeakRpm, Quantity::TireCircumference, Quantity::DriverTeeth,
    Quantity::DrivenTeeth};

// The record's field of an input.
Single KartSetup::*InputField(Quantity quantity);

// How many of the five inputs are not zero, as a single-precision count.
float KnownCount(const KartSetup& setup);

// Recomputes GearRatio and Rollout as far as their divisors allow; a quotient that does not fit a
// single is not stored either, so the old value stays.
void UpdateDerived(KartSetup& setup);

// The circumference of a tire of diameter D: pi x D in extended precision, stored to single.
Single CircumferenceOfDiameter(Single diameter);

// ---- the missing-value solver (key "6")

enum class SolveStatus {
  TooFewGiven,   // fewer than four inputs given: nothing changes
  AllGiven,      // all five given: nothing changes, one must be zeroed first
  Solved,        // the missing value computed and stored, GearRatio and Rollout updated
  NoUnitSystem,  // four given but no unit system to pick the formula: only UpdateDerived ran
  BeyondSingle,  // the missing value does not fit a single: nothing changes
};

struct Solution {
  SolveStatus status = SolveStatus::TooFewGiven;
  std::optional<Quantity> missing;  // the quantity solved for (Solved, BeyondSingle)
  KartSetup setup;                  // the record after the solve
};

// Finds the one input that is zero when exactly four are given and computes it with the formula
// of the unit system, rounded to that quantity's precision (whole numbers, tenths or not at all).
Solution SolveMissingValue(const KartSetup& setup);

// ---- the two tables

// A table cell: no value where a divisor is zero or the value is not finite.
using TableCell = std::optional<Single>;

struct TableRow {
  Single teeth = 0;  // the row's sprocket: N (speed table) or T (ratio chart)
  std::vector<TableCell> cells;
};

struct GearTable {
  std::vector<Single> columns;  // V (speed table) or M (ratio chart), one per cell of a row
  std::vector<TableRow> rows;
  // The row and the column of the setup's own values: its sprocket (N or T) and its top speed or
  // driven sprocket (V or M), counted from 0.
  std::size_t currentRow = 0;
  std::size_t currentColumn = 0;
};

// A table's size: rows of teeth around the current sprocket, columns around the current speed
// (speed table) or driven sprocket (ratio chart). (rows - 1) / 2 rows lie below the current
// sprocket and the rest above. Of the ratio chart's columns (columns - 1) / 2 lie below the driven
// sprocket; of the speed table's, 3 x columns / 4, a step of 2 mph or 3 kph each, so the current
// speed stands where the screen puts it, ahead of the last quarter.
struct ChartSize {
  int rows = 7;
  int columns = 12;
};
inline constexpr ChartSize kSpeedTableSize{9, 12};  // the screens' sizes
inline constexpr ChartSize kRatioChartSize{7, 12};

// Kart speeds across, driven teeth down around DrivenTeeth, cells in whole tens of rev/min
// rounded down; the default runs from DrivenTeeth - 4 to + 4 and from TopSpeed - 18 to + 4 mph
// (- 27 to + 6 kph). Nothing when fewer than four inputs are given.
std::optional<GearTable> SpeedTable(const KartSetup& setup, ChartSize size = kSpeedTableSize);

// Driven teeth across around DrivenTeeth, driver teeth down around DriverTeeth, cells M / T rounded
// to the nearest hundredth, halves upward; the default runs from DriverTeeth - 3 to + 3 and from
// DrivenTeeth - 5 to + 6. Nothing when both teeth are zero.
std::optional<GearTable> RatioChart(const KartSetup& setup, ChartSize size = kRatioChartSize);

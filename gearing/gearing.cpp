#include "gearing/gearing.h"

#include <cmath>

#include "gearing/speed_factors.h"

namespace {

// ---- the solver's formulas

// The given values of one solve, widened once; every formula below reads them left to right.
struct Given {
  Extended S;
  Extended R;
  Extended C;
  Extended Dr;
  Extended Dn;
};

// Each formula is one relation solved for one term, written in the order it is evaluated; every
// intermediate is an extended value, and only the caller rounds to single.
Extended MetricTopSpeed(const Given& g, Extended P) {
  return Floor(P * g.R * g.Dr * g.C / g.Dn * kMetricSpeedFactor + 0.5);
}
Extended MetricPeakRpm(const Given& g, Extended P) {
  return g.S / (P * g.C * g.Dr * kMetricSpeedFactor) * g.Dn;
}
Extended MetricTireCircumference(const Given& g, Extended P) {
  return Floor(g.S / (P * g.Dr * g.R * kMetricSpeedFactor) * g.Dn * 10 + 0.5) / 10;
}
Extended MetricDriverTeeth(const Given& g, Extended P) {
  return Floor(g.S / (P * g.C * g.R * kMetricSpeedFactor) * g.Dn + 0.5);
}
Extended MetricDrivenTeeth(const Given& g, Extended Q) {
  return Floor(g.R / (Q * g.S) * g.Dr * g.C + 0.5);
}

Extended ImperialTopSpeed(const Given& g) {
  return Floor(g.R / (g.Dn * kImperialSpeedFactor) * g.Dr * g.C + 0.5);
}
Extended ImperialPeakRpm(const Given& g) {
  return g.S / (g.C * g.Dr) * g.Dn * kImperialSpeedFactor;
}
Extended ImperialTireCircumference(const Given& g) {
  return Floor(g.S / (g.Dr * g.R) * g.Dn * (kImperialSpeedFactor * 10) + 0.5) / 10;
}
Extended ImperialDriverTeeth(const Given& g) {
  return Floor(g.S / (g.C * g.R) * g.Dn * kImperialSpeedFactor + 0.5);
}
Extended ImperialDrivenTeeth(const Given& g) {
  return Floor(g.R / (g.S * kImperialSpeedFactor) * g.Dr * g.C + 0.5);
}

Extended Solve(Quantity missing, Units units, const Given& g) {
  const Extended P = TenToMinusFive();
  const Extended Q = 1 / (kMetricSpeedFactor * P);
  if (units == Units::Metric) {
    switch (missing) {
      case Quantity::TopSpeed:
        return MetricTopSpeed(g, P);
      case Quantity::PeakRpm:
        return MetricPeakRpm(g, P);
      case Quantity::TireCircumference:
        return MetricTireCircumference(g, P);
      case Quantity::DriverTeeth:
        return MetricDriverTeeth(g, P);
      case Quantity::DrivenTeeth:
        return MetricDrivenTeeth(g, Q);
    }
  }
  switch (missing) {
    case Quantity::TopSpeed:
      return ImperialTopSpeed(g);
    case Quantity::PeakRpm:
      return ImperialPeakRpm(g);
    case Quantity::TireCircumference:
      return ImperialTireCircumference(g);
    case Quantity::DriverTeeth:
      return ImperialDriverTeeth(g);
    case Quantity::DrivenTeeth:
      return ImperialDrivenTeeth(g);
  }
  return 0;
}

// A quotient that does not fit a single is not stored, like one with a zero divisor.
void StoreQuotient(Single& target, Single dividend, Single divisor) {
  if (divisor == 0) return;
  const Extended quotient = Extended{dividend} / Extended{divisor};
  if (FitsSingle(quotient)) target = StoreSingle(quotient);
}

// ---- the tables

// The engine speed of one cell in rev/min, stored as a single; no value when the bracket is zero
// (no tire or no driver sprocket given).
TableCell EngineSpeed(Units units, Extended V, Extended N, Extended C, Extended Dr) {
  if (units == Units::Metric) {
    const Extended bracket = TenToMinusFive() * C * Dr * kMetricSpeedFactor;
    if (bracket == 0) return std::nullopt;
    return StoreSingle(V / bracket * N);
  }
  const Extended bracket = C * Dr;
  if (bracket == 0) return std::nullopt;
  return StoreSingle(V / bracket * N * kImperialSpeedFactor);
}

// Whole tens of rev/min, rounded down, from the stored engine speed.
TableCell InTens(TableCell rpm) {
  if (!rpm) return std::nullopt;
  return StoreSingle(Floor(Extended{*rpm} / 10));
}

// M / T to the nearest hundredth, halves upward; no value for a driver sprocket of 0 teeth.
TableCell Ratio(Extended M, Extended T) {
  if (T == 0) return std::nullopt;
  return StoreSingle(Floor(M / T * 100 + 0.5) / 100);
}

TableCell Finite(TableCell cell) {
  if (cell && !std::isfinite(*cell)) return std::nullopt;
  return cell;
}

// first, first + step, ..., each rounded to single.
std::vector<Single> Columns(Single first, int step, int count) {
  std::vector<Single> columns;
  columns.reserve(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) columns.push_back(StoreSingle(Extended{first} + step * k));
  return columns;
}

// The next row value, or nothing when adding 1 no longer changes the stored value (teeth of
// magnitude 2^24 and beyond), so that a row loop always ends.
bool NextRowValue(Single& value) {
  const Single next = StoreSingle(Extended{value} + 1);
  if (next == value) return false;
  value = next;
  return true;
}

// The cells of one row: cellOf(x) for x = first, then each time step added to the stored x, with
// no value where the result is not finite.
template <typename CellOf>
std::vector<TableCell> Cells(Single first, int step, int count, CellOf cellOf) {
  std::vector<TableCell> cells;
  cells.reserve(static_cast<std::size_t>(count));
  Single x = first;
  for (int k = 0; k < count; ++k) {
    cells.push_back(Finite(cellOf(x)));
    x = StoreSingle(Extended{x} + step);
  }
  return cells;
}

// The rows from first while not above last, one added to the stored value each time; each row's
// cells by cellOf(teeth).
template <typename CellsOf>
std::vector<TableRow> Rows(Single first, Single last, CellsOf cellsOf) {
  std::vector<TableRow> rows;
  Single teeth = first;
  while (teeth <= last) {
    rows.push_back({teeth, cellsOf(teeth)});
    if (!NextRowValue(teeth)) break;
  }
  return rows;
}

// The first and the last row of `count` rows around the current sprocket: (count - 1) / 2 of them
// below it, the rest above.
struct RowRange {
  Single first;
  Single last;
  int below;
};
RowRange RowsAround(Single current, int count) {
  const int below = (count - 1) / 2;
  return {StoreSingle(Extended{current} - below),
          StoreSingle(Extended{current} + (count - 1 - below)), below};
}

}  // namespace

Single KartSetup::*InputField(Quantity quantity) {
  switch (quantity) {
    case Quantity::TopSpeed:
      return &KartSetup::TopSpeed;
    case Quantity::PeakRpm:
      return &KartSetup::PeakRpm;
    case Quantity::TireCircumference:
      return &KartSetup::TireCircumference;
    case Quantity::DriverTeeth:
      return &KartSetup::DriverTeeth;
    case Quantity::DrivenTeeth:
      return &KartSetup::DrivenTeeth;
  }
  return &KartSetup::TopSpeed;
}

float KnownCount(const KartSetup& setup) {
  float count = 0;
  for (Quantity quantity : kInputOrder) {
    if (setup.*InputField(quantity) != 0) count += 1;
  }
  return count;
}

void UpdateDerived(KartSetup& setup) {
  StoreQuotient(setup.GearRatio, setup.DrivenTeeth, setup.DriverTeeth);
  // Divides by the stored ratio: this quotient rounded to single, or the old value.
  StoreQuotient(setup.Rollout, setup.TireCircumference, setup.GearRatio);
}

Single CircumferenceOfDiameter(Single diameter) {
  // pi rounded to the 64-bit significand, to nearest.
  constexpr Extended kPi = Extended::FromBits(0x4000, 0xC90FDAA22168C235);
  return StoreSingle(kPi * diameter);
}

Solution SolveMissingValue(const KartSetup& setup) {
  Solution solution{SolveStatus::TooFewGiven, std::nullopt, setup};
  const float known = KnownCount(setup);
  if (known < 4) return solution;
  if (known == 5) {
    solution.status = SolveStatus::AllGiven;
    return solution;
  }
  KartSetup& solved = solution.setup;
  solution.status = SolveStatus::NoUnitSystem;
  if (setup.UnitSystem != Units::Unset) {
    const Given given{setup.TopSpeed, setup.PeakRpm, setup.TireCircumference, setup.DriverTeeth,
                      setup.DrivenTeeth};
    for (Quantity quantity : kInputOrder) {
      Single& field = solved.*InputField(quantity);
      if (field != 0) continue;
      solution.missing = quantity;
      const Extended value = Solve(quantity, setup.UnitSystem, given);
      // Only extreme entries get here; storing infinity would wreck every later screen.
      if (!FitsSingle(value)) {
        solution.status = SolveStatus::BeyondSingle;
        solution.setup = setup;
        return solution;
      }
      field = StoreSingle(value);
      solution.status = SolveStatus::Solved;
    }
  }
  UpdateDerived(solved);
  return solution;
}

std::optional<GearTable> SpeedTable(const KartSetup& setup, ChartSize size) {
  if (KnownCount(setup) < 4) return std::nullopt;
  // Under no unit system (not reachable from the keys) the imperial columns and formula apply.
  const bool metric = setup.UnitSystem == Units::Metric;
  const int step = metric ? 3 : 2;
  const int columnsBelow = 3 * size.columns / 4;
  const int belowTopSpeed = step * columnsBelow;
  const auto [firstN, lastN, rowsBelow] = RowsAround(setup.DrivenTeeth, size.rows);
  const Single firstSpeed = StoreSingle(Extended{setup.TopSpeed} - belowTopSpeed);

  GearTable table;
  table.columns = Columns(firstSpeed, step, size.columns);
  table.rows = Rows(firstN, lastN, [&](Single n) {
    return Cells(firstSpeed, step, size.columns, [&](Single v) {
      return InTens(
          EngineSpeed(setup.UnitSystem, v, n, setup.TireCircumference, setup.DriverTeeth));
    });
  });
  table.currentRow = static_cast<std::size_t>(rowsBelow);
  table.currentColumn = static_cast<std::size_t>(columnsBelow);
  return table;
}

std::optional<GearTable> RatioChart(const KartSetup& setup, ChartSize size) {
  if (setup.DriverTeeth == 0 && setup.DrivenTeeth == 0) return std::nullopt;
  const int columnsBelow = (size.columns - 1) / 2;
  const Single firstM = StoreSingle(Extended{setup.DrivenTeeth} - columnsBelow);
  const auto [firstT, lastT, rowsBelow] = RowsAround(setup.DriverTeeth, size.rows);

  GearTable table;
  table.columns = Columns(firstM, 1, size.columns);
  table.rows = Rows(firstT, lastT, [&](Single t) {
    return Cells(firstM, 1, size.columns, [&](Single m) { return Ratio(m, t); });
  });
  table.currentRow = static_cast<std::size_t>(rowsBelow);
  table.currentColumn = static_cast<std::size_t>(columnsBelow);
  return table;
}

#include "screens/missing_value_solver.h"

#include <optional>

#include "screens/main_screen.h"
#include "screens/program.h"
#include "screens/speed_factors.h"

namespace {

// The given values of one solve, widened once; every formula below reads them left to right.
struct Given {
  Extended S;   // TopSpeed
  Extended R;   // PeakRpm
  Extended C;   // TireCircumference
  Extended Dr;  // DriverTeeth
  Extended Dn;  // DrivenTeeth
};

// Each formula is one relation solved for one term, written in the order it is evaluated; every
// intermediate is an extended value, and only the caller rounds to single.
Extended MetricTopSpeed(const Given& g, Extended P) {
  return FloorExtended(P * g.R * g.Dr * g.C / g.Dn * kMetricSpeedFactor + 0.5);
}
Extended MetricPeakRpm(const Given& g, Extended P) {
  return g.S / (P * g.C * g.Dr * kMetricSpeedFactor) * g.Dn;
}
Extended MetricTireCircumference(const Given& g, Extended P) {
  return FloorExtended(g.S / (P * g.Dr * g.R * kMetricSpeedFactor) * g.Dn * 10 + 0.5) / 10;
}
Extended MetricDriverTeeth(const Given& g, Extended P) {
  return FloorExtended(g.S / (P * g.C * g.R * kMetricSpeedFactor) * g.Dn + 0.5);
}
Extended MetricDrivenTeeth(const Given& g, Extended Q) {
  return FloorExtended(g.R / (Q * g.S) * g.Dr * g.C + 0.5);
}

Extended ImperialTopSpeed(const Given& g) {
  return FloorExtended(g.R / (g.Dn * kImperialSpeedFactor) * g.Dr * g.C + 0.5);
}
Extended ImperialPeakRpm(const Given& g) {
  return g.S / (g.C * g.Dr) * g.Dn * kImperialSpeedFactor;
}
Extended ImperialTireCircumference(const Given& g) {
  return FloorExtended(g.S / (g.Dr * g.R) * g.Dn * (kImperialSpeedFactor * 10) + 0.5) / 10;
}
Extended ImperialDriverTeeth(const Given& g) {
  return FloorExtended(g.S / (g.C * g.R) * g.Dn * kImperialSpeedFactor + 0.5);
}
Extended ImperialDrivenTeeth(const Given& g) {
  return FloorExtended(g.R / (g.S * kImperialSpeedFactor) * g.Dr * g.C + 0.5);
}

enum class Quantity { TopSpeed, PeakRpm, TireCircumference, DriverTeeth, DrivenTeeth };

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

Single& Field(KartSetup& setup, Quantity quantity) {
  switch (quantity) {
    case Quantity::TopSpeed:
      return setup.TopSpeed;
    case Quantity::PeakRpm:
      return setup.PeakRpm;
    case Quantity::TireCircumference:
      return setup.TireCircumference;
    case Quantity::DriverTeeth:
      return setup.DriverTeeth;
    case Quantity::DrivenTeeth:
      return setup.DrivenTeeth;
  }
  return setup.TopSpeed;
}

constexpr Quantity kInputOrder[] = {Quantity::TopSpeed, Quantity::PeakRpm,
                                    Quantity::TireCircumference, Quantity::DriverTeeth,
                                    Quantity::DrivenTeeth};

}  // namespace

void MissingValueSolver(Program& program) {
  KartSetup& setup = program.setup;
  Console& console = program.console;
  const float known = KnownCount(setup);
  if (known < 4) return;
  if (known == 5) {
    console.Beep();
    console.MoveCursor(kQuestionRow, Column(1));
    console.PrintLine("  ZERO THE VALUE TO BE CALCULATED");
    console.PrintLine("  Press any key to continue.");
    console.WaitForKey();
    return;
  }
  if (setup.UnitSystem != Units::Unset) {
    const Given given{setup.TopSpeed, setup.PeakRpm, setup.TireCircumference, setup.DriverTeeth,
                      setup.DrivenTeeth};
    for (Quantity quantity : kInputOrder) {
      Single& field = Field(setup, quantity);
      if (field != 0) continue;
      const Extended value = Solve(quantity, setup.UnitSystem, given);
      // Only extreme entries get here; storing infinity would wreck every later screen.
      if (!FitsSingle(value)) {
        console.Beep();
        return;
      }
      field = StoreSingle(value);
    }
  }
  UpdateDerived(setup);
}

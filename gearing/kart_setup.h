// The one record of the program: the unit system, the five inputs and the two derived values. Its
// rules (KnownCount, UpdateDerived, the solver, the tables) are in gearing/gearing.h.
#pragma once

#include <cstdint>

#include "numbers/numbers.h"

enum class Units : std::int16_t { Imperial = -1, Unset = 0, Metric = 1 };

// Zero means "not given"; every other value, negative ones included, is given.
struct KartSetup {
  Units UnitSystem = Units::Unset;
  Single TopSpeed = 0;
  Single PeakRpm = 0;
  Single TireCircumference = 0;
  Single DriverTeeth = 0;
  Single DrivenTeeth = 0;
  Single GearRatio = 0;
  Single Rollout = 0;
  friend bool operator==(const KartSetup&, const KartSetup&) = default;
};

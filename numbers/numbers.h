// The number conventions of every formula: quantities are singles, expressions are evaluated in
// extended precision and rounded to single when stored; Floor (extended.h) is floor on the
// extended value.
#pragma once

#include <cmath>
#include <limits>

#include "numbers/extended.h"

using Single = float;

static_assert(std::numeric_limits<Single>::digits == 24, "single precision must be IEEE binary32");

// Rounds an extended value to single precision (to nearest, ties to even), as storing does.
inline Single StoreSingle(Extended value) { return static_cast<Single>(value); }

// True when the extended value rounds to a finite single, i.e. it can be stored.
inline bool FitsSingle(Extended value) { return std::isfinite(StoreSingle(value)); }

// 10 raised to -5 in extended precision: the power rounded once, 1 / 10^5 (10^5 is exact).
inline Extended TenToMinusFive() {
  static const Extended kPower = Extended{1} / Extended{100000};
  return kPower;
}

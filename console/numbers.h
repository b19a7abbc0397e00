#pragma once
// The number conventions of every formula: quantities are singles, expressions are evaluated in
// extended precision and rounded to single when stored.

#include <cmath>
#include <limits>

using Single = float;
using Extended = long double;

static_assert(std::numeric_limits<Single>::digits == 24, "single precision must be IEEE binary32");
static_assert(std::numeric_limits<Extended>::digits == 64,
              "extended precision must have a 64-bit significand (x86-64 long double)");

// Rounds an extended value to single precision (to nearest, ties to even), as storing does.
inline Single StoreSingle(Extended value) { return static_cast<Single>(value); }

// True when the extended value rounds to a finite single, i.e. it can be stored.
inline bool FitsSingle(Extended value) { return std::isfinite(StoreSingle(value)); }

// floor on the extended value.
inline Extended FloorExtended(Extended value) { return std::floor(value); }

// 10 raised to -5 with the general power operation, in extended precision.
inline Extended TenToMinusFive() { return std::pow(Extended{10}, Extended{-5}); }

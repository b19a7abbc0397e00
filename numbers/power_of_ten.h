// Powers of ten in extended precision for scaling typed numbers.
#pragma once

#include "numbers/numbers.h"

inline constexpr int kLargestPowerOfTen = 346;

// 10^n rounded once to the nearest extended value (ties to even), for 0 <= n <= 346.
// Up to 10^27 the power is exact. The library's powl is off by one unit in the last place for
// some n (10^43 among them), and chained products of exact powers drift from 10^59 on; either
// would move a typed number that lies near a rounding boundary to the other side of it.
Extended PowerOfTen(int n);

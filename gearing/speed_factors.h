// The unit conversions of the formulas that relate kart speed, engine speed, sprockets and tire.
#pragma once

// Imperial: mph = rev/min x inches of tire / 1056, where 1056 is 63360 inches a mile over 60
// minutes an hour (and 10560 is 1056 x 10, for a tire in tenths).
inline constexpr int kImperialSpeedFactor = 1056;

// Metric: km/h = rev/min x millimetres of tire x 6 x 10^-5, where 6 x 10^-5 is 60 minutes an hour
// over 10^6 millimetres a kilometre. The formulas take the 10^-5 from TenToMinusFive(), a power
// rounded on its own, and multiply by this 6 apart from it.
inline constexpr int kMetricSpeedFactor = 6;

// Decimal digit strings of values and their rounding, the first two steps of formatting a number
// into a field.
#pragma once

#include <string>

#include "numbers/numbers.h"

// A magnitude as 0.d1d2d3... times 10 to the power pointPosition, with its sign kept apart.
struct DecimalDigits {
  std::string digits;     // significant digits, no leading or trailing zeros; empty for zero
  int pointPosition = 0;  // how many of the digits stand before the point (may be negative)
  bool negative = false;  // kept when the magnitude rounds to zero

  bool IsZero() const { return digits.empty(); }
  // Digits before the point: 0 for a magnitude below 1.
  int IntegerDigitCount() const { return IsZero() || pointPosition < 0 ? 0 : pointPosition; }
  // The digit at the given place (0 the units, 1 the tens, -1 the tenths), 0 outside the string.
  char DigitAtPlace(int place) const;
  friend bool operator==(const DecimalDigits&, const DecimalDigits&) = default;
};

// The 16 significant digits of the value widened exactly to double, the 16th rounded half up on
// the 17th alone. A negative zero has no sign. The value must be finite.
DecimalDigits SixteenDigits(Single value);

// Keeps the first `kept` digits; a first cut-off digit of 5 or more adds 1 to the last kept digit,
// carrying to the left. Only that digit decides, so halves go away from zero. With `kept` 0 the
// first digit decides between zero and one unit of the place above it; below 0 the result is zero.
DecimalDigits RoundedToLength(DecimalDigits number, int kept);

// Rounded so that the last kept place is 10 to the power -fractionDigits.
inline DecimalDigits RoundedToPlaces(const DecimalDigits& number, int fractionDigits) {
  return RoundedToLength(number, number.pointPosition + fractionDigits);
}

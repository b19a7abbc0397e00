#include "numbers/number_parse.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "numbers/number_scan.h"
#include "numbers/power_of_ten.h"

namespace {

// The total decimal exponent is clamped to these limits, which changes no result and keeps the
// power within the table of PowerOfTen: the integer has at most nineteen digits, so from 10^-346
// down it stays below half the smallest double and rounds to zero, and any nonzero integer from
// 10^314 up lies beyond the largest double, an overflow.
constexpr int kSmallestTotalExponent = -346;
constexpr int kLargestTotalExponent = 314;
static_assert(-kSmallestTotalExponent <= kLargestPowerOfTen);

// Half-way between the largest single and 2^128: from here on a double rounds to infinity.
constexpr double kSingleOverflow = 0x1.ffffffp+127;

struct Conversion {
  Single value = 0;
  AnswerError error = AnswerError::None;
};

// Whether the written value times 10^shift is a whole number in -(limit + 1) .. limit.
bool ScaledValueFits(const ScannedNumber& number, int shift, std::uint64_t limit) {
  // 20 significant digits with no more fraction digits than shift is 10^19 or more.
  if (number.significantDigits > kKeptDigits) return false;
  int power = number.digitExponent + shift;
  if (power < 0) return false;
  std::uint64_t value = number.digits;
  for (; power > 0; --power) {
    if (value > limit / 10) return false;
    value *= 10;
  }
  return value <= limit + (number.negative ? 1 : 0);
}

bool DecimalTypeFits(const ScannedNumber& number) {
  const bool whole = !number.hasPoint && !number.hasExponent;
  switch (number.typeCharacter) {
    case '%':
      return whole && ScaledValueFits(number, 0, std::numeric_limits<std::int16_t>::max());
    case '&':
      return whole && ScaledValueFits(number, 0, std::numeric_limits<std::int32_t>::max());
    case '@':  // counted in ten-thousandths
      return !number.hasExponent && number.fractionDigits <= 4 &&
             ScaledValueFits(number, 4, std::numeric_limits<std::int64_t>::max());
    default:
      return true;
  }
}

Conversion ConvertDecimal(const ScannedNumber& number) {
  const int exponent = std::clamp(number.digitExponent + number.exponent, kSmallestTotalExponent,
                                  kLargestTotalExponent);
  Extended magnitude{number.digits};
  if (exponent >= 0) {
    magnitude *= PowerOfTen(exponent);
  } else {
    magnitude /= PowerOfTen(-exponent);
  }
  if (magnitude >= std::numeric_limits<double>::max()) return {0, AnswerError::Overflow};
  // Rounded to double first and only then to single, not straight to single: a number is read as
  // a double and stored as a single, and the two roundings give another single than one rounding
  // for values just beside a midpoint between two singles (a value a little above such a midpoint
  // can round to the midpoint as a double, and from there down to the even single).
  const double rounded = static_cast<double>(magnitude);
  if (rounded >= kSingleOverflow) return {0, AnswerError::Overflow};
  if (!DecimalTypeFits(number)) return {0, AnswerError::TypeMismatch};
  const Single single = static_cast<Single>(rounded);
  return {number.negative && single != 0 ? -single : single};
}

Conversion ConvertHexadecimalOrOctal(const ScannedNumber& number) {
  if (number.tooWide || (number.negative && number.bits != 0)) return {0, AnswerError::Overflow};
  const std::uint64_t bits = number.bits;
  // Below 65536 the digits are a 16-bit two's-complement number, otherwise a 32-bit one.
  const std::int64_t value =
      bits < 0x1'0000 ? static_cast<std::int16_t>(bits) : static_cast<std::int32_t>(bits);
  bool fits = true;
  if (number.typeCharacter == '%') fits = value >= -0x8000 && value <= 0x7FFF;
  if (number.typeCharacter == '&') fits = bits < 0x8000'0000;
  if (!fits) return {0, AnswerError::TypeMismatch};
  return {static_cast<Single>(value)};
}

}  // namespace

NumberAnswer ParseNumber(std::string_view line) {
  const ScannedNumber number = ScanNumber(line);
  if (number.stop != line.size()) return {0, AnswerError::Syntax, number.stop};
  const Conversion conversion = number.form == ScannedNumber::Form::Decimal
                                    ? ConvertDecimal(number)
                                    : ConvertHexadecimalOrOctal(number);
  return {conversion.value, conversion.error, number.stop};
}

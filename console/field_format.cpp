#include "console/field_format.h"

#include <cmath>

#include "console/program_end.h"
#include "numbers/decimal_digits.h"

namespace {

constexpr int kWidestField = 24;   // a wider field is an illegal function call
constexpr int kWidenedAtMost = 4;  // positions beyond the field's before the exponent form
constexpr char kWidenedMark = '%';

// The plain form: blanks, sign, digits before the point (a 0 when there are none and there is
// room), point and fraction digits. Short of room it drops the blanks, which is the widened form.
std::string Layout(const DecimalDigits& number, NumericField field) {
  const int integerDigits = number.IntegerDigitCount();
  const int room = field.integerPositions - integerDigits - (number.negative ? 1 : 0);
  const bool zeroBeforePoint = integerDigits == 0 && room >= 1;
  std::string text;
  if (room > 0) text.append(static_cast<std::size_t>(room - (zeroBeforePoint ? 1 : 0)), ' ');
  if (number.negative) text += '-';
  if (zeroBeforePoint) text += '0';
  for (int place = integerDigits - 1; place >= 0; --place) text += number.DigitAtPlace(place);
  if (field.hasPoint) {
    text += '.';
    for (int place = -1; place >= -field.fractionPositions; --place) {
      text += number.DigitAtPlace(place);
    }
  }
  return text;
}

// The mantissa gets one position less than the field before the point, so its sign always fits.
// It is rounded from the value's own digits, not from those rounded to the field.
std::string ExponentForm(const DecimalDigits& digits, NumericField field) {
  const int mantissaIntegerDigits = field.integerPositions - 1;
  DecimalDigits mantissa = RoundedToLength(digits, mantissaIntegerDigits + field.fractionPositions);
  const int exponent = mantissa.IntegerDigitCount() - mantissaIntegerDigits;
  mantissa.pointPosition -= exponent;
  std::string power = std::to_string(std::abs(exponent));
  if (power.size() < 2) power.insert(0, 1, '0');
  return Layout(mantissa, field) + 'E' + (exponent < 0 ? '-' : '+') + power;
}

std::string NonFinite(Single value) {
  if (std::isnan(value)) return "%NAN";
  return value < 0 ? "%-INF" : "%INF";
}

}  // namespace

NumericField FieldAt(std::string_view text, std::size_t start) {
  NumericField field;
  std::size_t at = text.find_first_not_of('#', start);
  field.integerPositions =
      static_cast<int>((at == std::string_view::npos ? text.size() : at) - start);
  if (at != std::string_view::npos && text[at] == '.') {
    field.hasPoint = true;
    const std::size_t end = text.find_first_not_of('#', at + 1);
    field.fractionPositions =
        static_cast<int>((end == std::string_view::npos ? text.size() : end) - (at + 1));
  }
  return field;
}

std::string FormatField(Single value, NumericField field) {
  if (field.Width() > kWidestField) throw ProgramError(kIllegalFunctionCall);
  if (!std::isfinite(value)) return NonFinite(value);
  const DecimalDigits digits = SixteenDigits(value);
  const DecimalDigits rounded = RoundedToPlaces(digits, field.fractionPositions);
  const int excess =
      rounded.IntegerDigitCount() + (rounded.negative ? 1 : 0) - field.integerPositions;
  if (excess <= 0) return Layout(rounded, field);
  // A one-position field without a point has no room for a mantissa digit: it stays widened.
  const bool mantissaHasRoom = field.integerPositions - 1 + field.fractionPositions > 0;
  if (excess <= kWidenedAtMost || !mantissaHasRoom) return kWidenedMark + Layout(rounded, field);
  return kWidenedMark + ExponentForm(digits, field);
}

std::string FieldDigits(Single value, NumericField field) {
  const DecimalDigits rounded = RoundedToPlaces(SixteenDigits(value), field.fractionPositions);
  const int integerDigits = rounded.IntegerDigitCount();
  // Room for every digit and the sign, and for the 0 when there is no digit before the point.
  field.integerPositions =
      integerDigits + (rounded.negative ? 1 : 0) + (integerDigits == 0 ? 1 : 0);
  return Layout(rounded, field);
}

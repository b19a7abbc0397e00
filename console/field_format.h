// Numeric fields: the "#" syntax of a template field and the text a single-precision value shows
// in one. Pure: nothing here writes to the screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "numbers/numbers.h"

// A run of "#" with an optional "." and further "#".
struct NumericField {
  int integerPositions = 1;   // I: the "#" before the point
  int fractionPositions = 0;  // F: the "#" after the point
  bool hasPoint = false;
  int Width() const { return integerPositions + (hasPoint ? 1 + fractionPositions : 0); }
};

// The field that starts at text[start], a "#": its "#", then an optional "." and further "#".
NumericField FieldAt(std::string_view text, std::size_t start);

// The value as the field shows it: plain, widened with "%", or in the exponent form.
std::string FormatField(Single value, NumericField field);

// The same digits as the plain form of the field, however many the value needs before the point:
// no blanks, no "%", no exponent, a 0 before the point when there is no other digit ("-0.50",
// "10.71", "123456"). For data written out of the program. The value must be finite.
std::string FieldDigits(Single value, NumericField field);

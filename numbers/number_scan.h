// The first step of reading a number answer: what the typed line says, before any value is
// computed from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr int kKeptDigits = 19;          // significant digits that form the exact integer
inline constexpr int kLargestExponent = 32767;  // where the exponent's digits stop growing

struct ScannedNumber {
  enum class Form { Decimal, Hexadecimal, Octal };
  Form form = Form::Decimal;
  bool negative = false;  // a "-" sign; in the "&" form, directly after the prefix

  // The decimal form.
  std::uint64_t digits = 0;   // the first 19 significant digits as an integer
  int significantDigits = 0;  // all of them, leading zeros not counted
  int digitExponent = 0;      // the digits are scaled by 10^digitExponent (point, dropped digits)
  bool hasPoint = false;
  int fractionDigits = 0;    // digits written after the point
  bool hasExponent = false;  // an exponent letter, with or without digits
  int exponent = 0;          // its value, the digits stopping at 32767

  // The "&" form.
  std::uint64_t bits = 0;  // the digits as an unsigned value, while they fit 32 bits
  bool tooWide = false;    // the digits need more than 32 bits

  char typeCharacter = '\0';  // one of ! # % & @, or none
  std::size_t stop = 0;       // index of the first character not taken; the length when all are
};

// Reads one number and the blanks after it; stops at the first character that does not fit.
ScannedNumber ScanNumber(std::string_view line);

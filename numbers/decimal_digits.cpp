#include "numbers/decimal_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace {

// Enough for every digit of every single: the longest exact expansion, of a denormal, has
// about 112 significant digits.
constexpr int kExactPrecision = 120;

void DropTrailingZeros(DecimalDigits& number) {
  const auto last = number.digits.find_last_not_of('0');
  number.digits.erase(last == std::string::npos ? 0 : last + 1);
  if (number.IsZero()) number.pointPosition = 0;
}

// value in scientific notation with kExactPrecision digits after the point. to_chars where the
// standard library has it for floating point, being several times faster than printf; printf where
// it has not (emscripten's). Both round correctly, so both give the same digits.
template <std::size_t N>
std::string_view ExactScientific(double value, std::array<char, N>& text) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value,
                                          std::chars_format::scientific, kExactPrecision);
  if (error != std::errc()) return {};
  return {text.data(), static_cast<std::size_t>(end - text.data())};
#else
  const int length = std::snprintf(text.data(), text.size(), "%.*e", kExactPrecision, value);
  if (length <= 0 || length >= static_cast<int>(text.size())) return {};
  return {text.data(), static_cast<std::size_t>(length)};
#endif
}

}  // namespace

char DecimalDigits::DigitAtPlace(int place) const {
  const int index = pointPosition - 1 - place;
  if (index < 0 || index >= static_cast<int>(digits.size())) return '0';
  return digits[static_cast<std::size_t>(index)];
}

DecimalDigits SixteenDigits(Single value) {
  const double wide = value;
  DecimalDigits number;
  if (wide == 0) return number;  // negative zero included: no sign
  number.negative = wide < 0;

  // Correctly rounded at 121 significant digits, which is every digit there is: exact.
  std::array<char, kExactPrecision + 16> text{};
  const std::string_view written = ExactScientific(std::fabs(wide), text);
  if (written.empty()) return number;  // cannot happen with this buffer
  const auto e = written.find('e');
  number.digits.reserve(e);
  number.digits.push_back(written[0]);
  number.digits.append(written.substr(2, e - 2));
  std::string_view exponent = written.substr(e + 1);
  if (exponent.front() == '+') exponent.remove_prefix(1);
  int power = 0;
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
  number.pointPosition = power + 1;
  DropTrailingZeros(number);
  return RoundedToLength(number, 16);
}

DecimalDigits RoundedToLength(DecimalDigits number, int kept) {
  if (kept >= static_cast<int>(number.digits.size())) return number;
  // Before the first digit the first cut-off digit is a leading zero.
  const char firstCut = kept < 0 ? '0' : number.digits[static_cast<std::size_t>(kept)];
  number.digits.resize(static_cast<std::size_t>(kept < 0 ? 0 : kept));
  if (firstCut >= '5') {
    // Carry: trailing nines become zeros, which are dropped.
    while (!number.digits.empty() && number.digits.back() == '9') number.digits.pop_back();
    if (number.digits.empty()) {
      number.digits.push_back('1');  // all nines: one unit of the place above
      number.pointPosition += 1;
    } else {
      ++number.digits.back();
    }
  }
  DropTrailingZeros(number);
  return number;
}

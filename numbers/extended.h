// Extended precision that gives the same bits on every machine: a 64-bit significand with an
// explicit integer bit, a 15-bit exponent and subnormals, every operation rounded once to nearest
// with ties to even. The value is held in the layout of the x87 80-bit format, so that a test on
// x86-64 can hold it against the hardware bit for bit.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

// The 80-bit encoding's sign bit and exponent field, and the exponent's bias.
inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr int kExponentMask = 0x7FFF;
inline constexpr int kExponentBias = 16383;

// The integer types an Extended is made from exactly: the standard signed and unsigned ones,
// none wider than 64 bits. Named one by one, so that a compiler's extension (__int128, which
// std::integral takes in GNU dialects), bool and the character types are not among them.
template <typename T>
concept ExactInteger =
    std::same_as<T, signed char> || std::same_as<T, short> || std::same_as<T, int> ||
    std::same_as<T, long> || std::same_as<T, long long> || std::same_as<T, unsigned char> ||
    std::same_as<T, unsigned short> || std::same_as<T, unsigned> ||
    std::same_as<T, unsigned long> || std::same_as<T, unsigned long long>;

class Extended {
 public:
  constexpr Extended() = default;  // +0
  // Exact: every integer of up to 64 bits, every single and every double has a 64-bit form.
  // Implicit, so that the formulas mix singles and literals with extended values as written.
  template <ExactInteger Integer>
  constexpr Extended(Integer value) {
    static_assert(sizeof(Integer) <= sizeof(std::uint64_t));
    const bool negative = value < 0;
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (negative) magnitude = 0 - magnitude;
    *this = FromInteger(negative, magnitude);
  }
  Extended(float value);
  Extended(double value);
  // Any other type (a wider integer, long double, bool, a character) is refused, rather than
  // converted to a float or a double on the way.
  template <typename Other>
  Extended(Other value) = delete;

  // Rounded to nearest, ties to even, as storing does; beyond the range the result is infinite.
  explicit operator float() const;
  explicit operator double() const;

  // The 80-bit encoding: sign and biased exponent, and the significand with its integer bit.
  // Only the canonical encodings are values of this type (no unnormals or pseudo-denormals).
  static constexpr Extended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    Extended value;
    value.signAndExponent_ = signAndExponent;
    value.significand_ = significand;
    return value;
  }
  constexpr std::uint16_t SignAndExponent() const { return signAndExponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }

  friend Extended operator+(Extended a, Extended b);
  friend Extended operator-(Extended a, Extended b);
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);
  friend constexpr Extended operator-(Extended a) {
    a.signAndExponent_ ^= kSignBit;
    return a;
  }
  Extended& operator+=(Extended b) { return *this = *this + b; }
  Extended& operator-=(Extended b) { return *this = *this - b; }
  Extended& operator*=(Extended b) { return *this = *this * b; }
  Extended& operator/=(Extended b) { return *this = *this / b; }

  // IEEE comparisons: -0 equals +0, NaN is unordered with everything.
  friend bool operator==(Extended a, Extended b);
  friend std::partial_ordering operator<=>(Extended a, Extended b);

  // The greatest whole number not above the value (floor(-0.5) is -1, floor(-0) is -0).
  friend Extended Floor(Extended value);
  // value * 2^exponent, rounded where the result is subnormal.
  friend Extended ScaledByPowerOfTwo(Extended value, int exponent);

  bool IsNaN() const {
    return (signAndExponent_ & kExponentMask) == kExponentMask && (significand_ << 1) != 0;
  }

 private:
  static constexpr Extended FromInteger(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return FromBits(negative ? kSignBit : 0, 0);
    int shift = 0;
    // The analyzer cannot see that a magnitude that is not zero has a top bit to find.
    while ((magnitude >> 63) == 0) {  // NOLINT(clang-analyzer-core.UndefinedBinaryOperatorResult)
      magnitude <<= 1;
      ++shift;
    }
    const int biased = kExponentBias + 63 - shift;
    return FromBits(static_cast<std::uint16_t>((negative ? kSignBit : 0) | biased), magnitude);
  }

  std::uint64_t significand_ = 0;
  std::uint16_t signAndExponent_ = 0;
};

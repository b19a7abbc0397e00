#include "numbers/extended.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// A compiler extension (GCC and clang), marked as one so that -Wpedantic accepts it.
__extension__ using Uint128 = unsigned __int128;

// std::bit_cast, which not every standard library has yet (emscripten's): the same bits as another
// type of the same size.
template <typename To, typename From>
To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// A binary format to round to: its precision, the weight of its smallest subnormal's bit, the
// largest biased exponent of a finite value and the width of its exponent field.
struct Format {
  int precision;
  int smallestBit;
  int exponentBias;
  int largestBiasedExponent;
  int exponentBits;
};
constexpr Format kExtended = {64, -16445, kExponentBias, 32766, 15};
constexpr Format kDouble = {53, -1074, 1023, 2046, 11};
constexpr Format kSingle = {24, -149, 127, 254, 8};

// A finite, non-zero value as significand * 2^exponent, the significand's top bit set.
struct Unpacked {
  bool negative;
  int exponent;
  std::uint64_t significand;
};

// The result of rounding: significand * 2^lowestBit, or too large for the format.
struct Rounded {
  bool overflow;
  std::uint64_t significand;  // below 2^precision; below 2^(precision-1) only when subnormal
  int lowestBit;
};

int BitLength(Uint128 m) {
  const auto high = static_cast<std::uint64_t>(m >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(m));
}

// Rounds m * 2^exponent, plus less than one unit of m's last bit when sticky, to the format's
// precision, to nearest with ties to even. m is not zero.
Rounded RoundToNearestEven(Uint128 m, int exponent, bool sticky, const Format& format) {
  int lowestBit = std::max(exponent + BitLength(m) - format.precision, format.smallestBit);
  const int drop = lowestBit - exponent;
  Uint128 kept = 0;
  bool half = false;
  bool rest = sticky;
  if (drop <= 0) {
    kept = m << -drop;
  } else if (drop > 128) {
    kept = 0;
    rest = true;
  } else {
    kept = drop == 128 ? 0 : m >> drop;
    half = ((m >> (drop - 1)) & 1) != 0;
    const Uint128 below = (Uint128{1} << (drop - 1)) - 1;
    rest = rest || (m & below) != 0;
  }
  if (half && (rest || (kept & 1) != 0)) ++kept;
  if (kept >> format.precision != 0) {  // the carry made one more bit
    kept >>= 1;
    ++lowestBit;
  }
  const int topBit = lowestBit + format.precision - 1;
  const bool overflow = topBit + format.exponentBias > format.largestBiasedExponent;
  return {overflow, static_cast<std::uint64_t>(kept), lowestBit};
}

// The biased exponent of a rounded value: 0 where it is subnormal (or zero).
int BiasedExponent(const Rounded& r, const Format& format) {
  if ((r.significand >> (format.precision - 1)) == 0) return 0;
  return r.lowestBit + format.precision - 1 + format.exponentBias;
}

Extended Infinity(bool negative) {
  return Extended::FromBits(negative ? kSignBit | kExponentMask : kExponentMask, kIntegerBit);
}

// The value the hardware gives for an invalid operation (0/0, inf - inf, 0 * inf).
Extended DefaultNaN() {
  return Extended::FromBits(kSignBit | kExponentMask, kIntegerBit | kQuietBit);
}

// (m, plus less than one unit of its last bit when sticky) * 2^exponent as an extended value.
Extended Pack(bool negative, Uint128 m, int exponent, bool sticky) {
  const std::uint16_t sign = negative ? kSignBit : 0;
  if (m == 0) return Extended::FromBits(sign, 0);  // an exact zero; sticky comes with m > 0
  const Rounded r = RoundToNearestEven(m, exponent, sticky, kExtended);
  if (r.overflow) return Infinity(negative);
  return Extended::FromBits(static_cast<std::uint16_t>(sign | BiasedExponent(r, kExtended)),
                            r.significand);
}

bool IsNegative(Extended x) { return (x.SignAndExponent() & kSignBit) != 0; }
int BiasedOf(Extended x) { return x.SignAndExponent() & kExponentMask; }
bool IsInfinity(Extended x) { return BiasedOf(x) == kExponentMask && !x.IsNaN(); }
bool IsZero(Extended x) { return BiasedOf(x) == 0 && x.Significand() == 0; }

// Of a finite, non-zero value; a subnormal's significand is shifted up to its top bit.
Unpacked Unpack(Extended x) {
  const int biased = BiasedOf(x);
  std::uint64_t significand = x.Significand();
  int exponent = std::max(biased, 1) - kExtended.exponentBias - 63;
  const int shift = std::countl_zero(significand);  // 0 but for subnormals
  significand <<= shift;
  exponent -= shift;
  return {IsNegative(x), exponent, significand};
}

Extended Quiet(Extended x) {
  return Extended::FromBits(x.SignAndExponent(), x.Significand() | kQuietBit);
}

// The result of an operation with a NaN operand, chosen as the x87 unit chooses it: a quiet NaN
// before a signalling one, else the larger significand, each returned quiet.
Extended PropagateNaN(Extended a, Extended b) {
  if (!a.IsNaN()) return Quiet(b);
  if (!b.IsNaN()) return Quiet(a);
  const bool aQuiet = (a.Significand() & kQuietBit) != 0;
  const bool bQuiet = (b.Significand() & kQuietBit) != 0;
  if (aQuiet != bQuiet) return aQuiet ? a : b;
  if (a.Significand() != b.Significand()) return Quiet(a.Significand() > b.Significand() ? a : b);
  return Quiet(IsNegative(a) ? b : a);
}

// The sum of two finite, non-zero values whose signs may differ.
Extended AddFinite(Unpacked a, Unpacked b) {
  if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
    std::swap(a, b);
  }
  // 63 bits of room below both significands; bits of b shifted out are kept as one sticky bit
  // in the lowest place, which lies far below any rounding boundary of the result.
  const Uint128 big = Uint128{a.significand} << 63;
  const unsigned distance = static_cast<unsigned>(a.exponent - b.exponent);
  Uint128 small = 0;
  if (distance >= 127) {
    small = 1;
  } else {
    const Uint128 shifted = Uint128{b.significand} << 63;
    small = shifted >> distance;
    if ((small << distance) != shifted) small |= 1;
  }
  const int exponent = a.exponent - 63;
  if (a.negative == b.negative) return Pack(a.negative, big + small, exponent, false);
  const Uint128 difference = big - small;
  if (difference == 0) return Extended{};  // x - x is +0 when rounding to nearest
  return Pack(a.negative, difference, exponent, false);
}

Rounded RoundForStore(Extended x, const Format& format) {
  const Unpacked u = Unpack(x);
  return RoundToNearestEven(u.significand, u.exponent, false, format);
}

// Single and double, which have no explicit integer bit: the fraction field is precision - 1 bits
// wide, the exponent field above it all ones for infinities and NaNs.
int FractionBits(const Format& format) { return format.precision - 1; }
std::uint64_t FractionMask(const Format& format) {
  return (std::uint64_t{1} << FractionBits(format)) - 1;
}
std::uint64_t SignOf(const Format& format) {
  return std::uint64_t{1} << (FractionBits(format) + format.exponentBits);
}
std::uint64_t InfinityOf(const Format& format) {
  return static_cast<std::uint64_t>(format.largestBiasedExponent + 1) << FractionBits(format);
}

// The value of a single's or double's encoding, exactly.
Extended FromEncoding(std::uint64_t bits, const Format& format) {
  const int fractionBits = FractionBits(format);
  const bool negative = (bits & SignOf(format)) != 0;
  const std::uint16_t sign = negative ? kSignBit : 0;
  const int biased = static_cast<int>((bits & ~SignOf(format)) >> fractionBits);
  const std::uint64_t fraction = bits & FractionMask(format);
  if (biased == format.largestBiasedExponent + 1) {
    return fraction == 0
               ? Infinity(negative)
               : Extended::FromBits(sign | kExponentMask,
                                    kIntegerBit | kQuietBit | fraction << (63 - fractionBits));
  }
  if (biased == 0) return Pack(negative, fraction, format.smallestBit, false);
  return Pack(negative, fraction | std::uint64_t{1} << fractionBits,
              biased - format.exponentBias - fractionBits, false);
}

// The encoding of x rounded to a single or double, to nearest with ties to even.
std::uint64_t ToEncoding(Extended x, const Format& format) {
  const int fractionBits = FractionBits(format);
  const std::uint64_t sign = IsNegative(x) ? SignOf(format) : 0;
  if (x.IsNaN()) {
    return sign | InfinityOf(format) | std::uint64_t{1} << (fractionBits - 1) |
           (x.Significand() >> (63 - fractionBits) & FractionMask(format));
  }
  if (IsInfinity(x)) return sign | InfinityOf(format);
  if (IsZero(x)) return sign;
  const Rounded r = RoundForStore(x, format);
  if (r.overflow) return sign | InfinityOf(format);
  const auto biased = static_cast<std::uint64_t>(BiasedExponent(r, format));
  return sign | biased << fractionBits | (r.significand & FractionMask(format));
}

}  // namespace

Extended::Extended(float value) { *this = FromEncoding(BitCast<std::uint32_t>(value), kSingle); }

Extended::Extended(double value) { *this = FromEncoding(BitCast<std::uint64_t>(value), kDouble); }

Extended::operator float() const {
  return BitCast<float>(static_cast<std::uint32_t>(ToEncoding(*this, kSingle)));
}

Extended::operator double() const { return BitCast<double>(ToEncoding(*this, kDouble)); }

Extended operator+(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  if (IsInfinity(a) || IsInfinity(b)) {
    if (IsInfinity(a) && IsInfinity(b) && IsNegative(a) != IsNegative(b)) return DefaultNaN();
    return IsInfinity(a) ? a : b;
  }
  if (IsZero(a) && IsZero(b)) return IsNegative(a) && IsNegative(b) ? a : Extended{};
  if (IsZero(a)) return b;
  if (IsZero(b)) return a;
  return AddFinite(Unpack(a), Unpack(b));
}

Extended operator-(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  return a + -b;
}

Extended operator*(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  const bool negative = IsNegative(a) != IsNegative(b);
  if (IsInfinity(a) || IsInfinity(b)) {
    if (IsZero(a) || IsZero(b)) return DefaultNaN();
    return Infinity(negative);
  }
  if (IsZero(a) || IsZero(b)) return negative ? -Extended{} : Extended{};
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  return Pack(negative, Uint128{x.significand} * y.significand, x.exponent + y.exponent, false);
}

Extended operator/(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  const bool negative = IsNegative(a) != IsNegative(b);
  if (IsInfinity(a)) return IsInfinity(b) ? DefaultNaN() : Infinity(negative);
  if (IsInfinity(b)) return negative ? -Extended{} : Extended{};
  if (IsZero(b)) return IsZero(a) ? DefaultNaN() : Infinity(negative);
  if (IsZero(a)) return negative ? -Extended{} : Extended{};
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  // 64 or 65 quotient bits from one wide division, two more by long division of the remainder,
  // then what remains as the sticky bit.
  const Uint128 numerator = Uint128{x.significand} << 64;
  Uint128 quotient = numerator / y.significand;
  Uint128 remainder = numerator - quotient * y.significand;
  for (int bit = 0; bit < 2; ++bit) {
    remainder <<= 1;
    quotient <<= 1;
    if (remainder >= y.significand) {
      remainder -= y.significand;
      quotient |= 1;
    }
  }
  return Pack(negative, quotient, x.exponent - y.exponent - 66, remainder != 0);
}

bool operator==(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return false;
  if (IsZero(a) && IsZero(b)) return true;
  return a.SignAndExponent() == b.SignAndExponent() && a.Significand() == b.Significand();
}

std::partial_ordering operator<=>(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
  if (IsZero(a) && IsZero(b)) return std::partial_ordering::equivalent;
  const auto magnitude = [](Extended x) {
    return Uint128{static_cast<std::uint64_t>(BiasedOf(x))} << 64 | x.Significand();
  };
  const bool aNegative = IsNegative(a) && !IsZero(a);
  const bool bNegative = IsNegative(b) && !IsZero(b);
  if (aNegative != bNegative) {
    return aNegative ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  const auto order = magnitude(a) <=> magnitude(b);
  if (order == std::strong_ordering::equal) return std::partial_ordering::equivalent;
  return (order == std::strong_ordering::less) != aNegative ? std::partial_ordering::less
                                                            : std::partial_ordering::greater;
}

Extended Floor(Extended value) {
  if (value.IsNaN()) return Quiet(value);
  if (IsInfinity(value) || IsZero(value)) return value;
  const Unpacked u = Unpack(value);
  if (u.exponent >= 0) return value;  // already whole
  if (u.exponent <= -64) return u.negative ? Extended{-1} : Extended{};
  const std::uint64_t whole = u.significand >> -u.exponent;
  const bool fraction = (whole << -u.exponent) != u.significand;
  if (!u.negative) return Extended{whole};
  return -Extended{whole + (fraction ? 1 : 0)};
}

Extended ScaledByPowerOfTwo(Extended value, int exponent) {
  if (value.IsNaN()) return Quiet(value);
  if (IsInfinity(value) || IsZero(value)) return value;
  // Beyond the span of every finite value, from the smallest subnormal's bit to the largest
  // value's top bit, any scale gives zero or infinity: clamped there, the sums below stay far
  // from int's limits.
  constexpr int kSaturating = 2 * (kExtended.exponentBias - kExtended.smallestBit);
  exponent = std::clamp(exponent, -kSaturating, kSaturating);
  const Unpacked u = Unpack(value);
  return Pack(u.negative, u.significand, u.exponent + exponent, false);
}

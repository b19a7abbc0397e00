// Operands for the differential tests: random values of every class, and the crafted ones where a
// rounding is decided (exact halves, far-apart sums, single and double midpoints, overflow).
// Each draw is a statement of its own (never two in one argument list, whose order of evaluation
// is the compiler's), so that every machine draws the same cases from the same seed.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "numbers/extended.h"

using Random = std::mt19937_64;

// How many cases each differential test runs: DIFFERENTIAL_CASES, or the short run of `make test`.
inline long CasesToRun(long shortRun) {
  const char* text = std::getenv("DIFFERENTIAL_CASES");
  return text != nullptr ? std::atol(text) : shortRun;
}

inline std::uint64_t Bits(Random& random, int count) {
  return count == 0 ? 0 : random() >> (64 - count);
}
inline int Between(Random& random, int low, int high) {  // low..high inclusive
  return low + static_cast<int>(random() % static_cast<std::uint64_t>(high - low + 1));
}
inline bool OneIn(Random& random, int n) { return random() % static_cast<std::uint64_t>(n) == 0; }

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr int kBias = 16383;

inline Extended Make(bool negative, int biased, std::uint64_t significand) {
  return Extended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased),
                            significand);
}

// A significand with its integer bit: uniform, with few bits set (exact results and ties), or
// close to all ones (carries).
inline std::uint64_t RandomSignificand(Random& random) {
  switch (random() % 4) {
    case 0: {
      const int kept = Between(random, 1, 64);
      return kIntegerBit | (random() >> (64 - kept) << (64 - kept));
    }
    case 1:
      return ~Bits(random, Between(random, 0, 8));
    default:
      return kIntegerBit | random();
  }
}

// A biased exponent of a normal value: anywhere, or near 1 where the program's numbers live.
inline int RandomExponent(Random& random) {
  if (OneIn(random, 3)) return Between(random, 1, 0x7FFE);
  return Between(random, kBias - 150, kBias + 150);
}

// Any canonical value: mostly normal, some zeros, subnormals, infinities and NaNs.
inline Extended RandomExtended(Random& random) {
  const bool negative = OneIn(random, 2);
  switch (random() % 64) {
    case 0:
      return Make(negative, 0, 0);
    case 1:
      return Make(negative, 0x7FFF, kIntegerBit);
    case 2:
      return Make(negative, 0x7FFF, kIntegerBit | std::uint64_t{1} << 62 | Bits(random, 62));
    case 3:
    case 4:
      return Make(negative, 0, random() >> Between(random, 1, 63));
    default: {
      const int biased = RandomExponent(random);
      return Make(negative, biased, RandomSignificand(random));
    }
  }
}

// A value whose exponent lies a chosen distance from x's: equal, a few apart, around the width of
// the significand (where a sum needs its sticky bit) or far apart.
inline Extended Near(Random& random, Extended x) {
  const int biased = x.SignAndExponent() & 0x7FFF;
  if (biased == 0 || biased == 0x7FFF) return RandomExtended(random);
  int distance;
  switch (random() % 4) {
    case 0:
      distance = Between(random, 0, 3);
      break;
    case 1:
      distance = Between(random, 60, 68);
      break;
    case 2:
      distance = Between(random, 0, 200);
      break;
    default:
      distance = Between(random, 0, 70);
  }
  const int other = biased + (OneIn(random, 2) ? distance : -distance);
  if (other < 1 || other > 0x7FFE) return RandomExtended(random);
  const bool negative = OneIn(random, 2);
  return Make(negative, other, RandomSignificand(random));
}

// A second operand for a + b that lies within a few units of half of a's last place, or exactly
// there: the cases that round on the sticky bits.
inline Extended HalfUnitOf(Random& random, Extended a) {
  const int biased = a.SignAndExponent() & 0x7FFF;
  if (biased < 70 || biased == 0x7FFF) return RandomExtended(random);
  const int below = Between(random, 64, 66);  // half a unit, a quarter, an eighth
  std::uint64_t significand = kIntegerBit;
  switch (random() % 3) {
    case 0:
      break;  // exactly a power of two
    case 1:
      significand |= Bits(random, Between(random, 1, 63));  // just above
      break;
    default:
      significand = ~Bits(random, Between(random, 0, 63)) | kIntegerBit;  // just below the next
  }
  return Make(OneIn(random, 2), biased - below, significand);
}

// An odd significand of the given width, placed at the top: products of two such have exactly
// the width for a tie when the widths add up to 65.
inline Extended OddOfWidth(Random& random, int width, int biased) {
  // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult): widths are 1 to 64
  std::uint64_t m = Bits(random, width) | 1 | std::uint64_t{1} << (width - 1);
  return Make(OneIn(random, 2), biased, m << (64 - width));
}

// A value at, or within two units of its last place of, the midpoint between two neighbouring
// values of a binary format with `precision` bits and the given exponent range of its leading bit.
inline Extended AroundMidpoint(Random& random, int precision, int lowestLead, int highestLead) {
  const int lead = Between(random, lowestLead - precision, highestLead);
  // The leading bit's place; below lowestLead the neighbours are subnormal, with fewer bits.
  const int bits = lead >= lowestLead ? precision : precision - (lowestLead - lead);
  const bool negative = OneIn(random, 2);
  if (bits < 1) return Make(negative, kBias + lead, kIntegerBit | Bits(random, 63));
  std::uint64_t significand = kIntegerBit | (Bits(random, bits - 1) << (64 - bits));
  significand |= std::uint64_t{1} << (63 - bits);  // the midpoint
  const int offset = Between(random, -2, 2);
  significand += static_cast<std::uint64_t>(static_cast<std::int64_t>(offset));
  return Make(negative, kBias + lead, significand);
}

inline float RandomFloat(Random& random) {
  if (OneIn(random, 8)) {
    const float kCrafted[] = {0.0f, -0.0f, 1.0f, 0.5f, 3.4028235e38f, 1.4e-45f, 1.1754944e-38f};
    return kCrafted[random() % 7];
  }
  return std::bit_cast<float>(static_cast<std::uint32_t>(random()));
}

inline double RandomDouble(Random& random) { return std::bit_cast<double>(random()); }

// The roundings that decide digits, with the bits the x86 hardware gives for them, checked on every
// platform (the differential tests hold the type against the hardware itself on x86-64).

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

#include "numbers/numbers.h"
#include "support/extended_hex.h"

namespace {

// Exact down to n = -16445, the smallest subnormal. The cases below build halves and small parts
// of a last place from it.
Extended TwoTo(int n) { return ScaledByPowerOfTwo(Extended{1}, n); }

// The expected text is sign and exponent in four hex digits, then the 64-bit significand with its
// leading one stored. Near 1 the last place is 2^-63, so adding 2^-64 is exactly a tie.
TEST(Extended, RoundsEveryOperationOnceToNearestWithTiesToEven) {
  // 10^20 lies between 2^66 and 2^67, which makes its last place 2^(66-63) = 8. Hence 2.88 is 0.36
  // of it and rounds away, while 4.08 is 0.51 and moves to the next value.
  const Extended t = Extended{100000000000000000000.0};  // 10^20, exact; its last place is 8
  const struct {
    const char* what;
    Extended value;
    const char* bits;
  } cases[] = {
      {"1 + half a unit: the tie stays even", Extended{1} + TwoTo(-64), "3fff:8000000000000000"},
      {"odd + half a unit: the tie goes up", Extended{1} + TwoTo(-63) + TwoTo(-64),
       "3fff:8000000000000002"},
      {"t + 0.36 of its last unit keeps t", t + 2.88, "4041:ad78ebc5ac620000"},
      {"t - 0.36 of its last unit keeps t", t - 2.88, "4041:ad78ebc5ac620000"},
      {"t + 0.51 of its last unit is the next", t + 4.08, "4041:ad78ebc5ac620001"},
      {"1 + 2^-200 far below: stays 1", Extended{1} + TwoTo(-200), "3fff:8000000000000000"},
      {"1 - 2^-200 far below: stays 1", Extended{1} - TwoTo(-200), "3fff:8000000000000000"},
      {"1 - (just over half a unit below 1): the one below",
       Extended{1} - (TwoTo(-65) + TwoTo(-128)), "3ffe:ffffffffffffffff"},
      {"1 / 3", Extended{1} / 3, "3ffd:aaaaaaaaaaaaaaab"},
      {"-2 / 3", Extended{-2} / 3, "bffe:aaaaaaaaaaaaaaab"},
      {"(2^32 + 1)^2 needs 65 bits: a tie", Extended{4294967297u} * 4294967297u,
       "403f:8000000100000000"},
      {"x - x is +0", Extended{0.1} - Extended{0.1}, "0000:0000000000000000"},
      {"the smallest subnormal", TwoTo(-16445), "0000:0000000000000001"},
      {"half of it rounds to even: 0", TwoTo(-16445) / 2, "0000:0000000000000000"},
      {"the largest value times 2 overflows", Extended::FromBits(0x7FFE, ~std::uint64_t{0}) * 2,
       "7fff:8000000000000000"},
      {"1 / 0", Extended{1} / 0, "7fff:8000000000000000"},
      {"1 / -0", Extended{1} / -Extended{}, "ffff:8000000000000000"},
      {"0 / 0", Extended{} / 0, "ffff:c000000000000000"},
      {"floor(-0.5)", Floor(Extended{-0.5}), "bfff:8000000000000000"},
      {"floor(-0)", Floor(-Extended{}), "8000:0000000000000000"},
      {"floor(2^62 + 0.5)", Floor(TwoTo(62) + 0.5), "403d:8000000000000000"},
      {"10^-5 as the power gives it", TenToMinusFive(), "3fee:a7c5ac471b478423"},
  };
  // Comparing bits instead of values tells +0 from -0 and lets a NaN be checked, which equality of
  // numbers cannot do.
  for (const auto& c : cases) EXPECT_EQ(Hex(c.value), c.bits) << c.what;
}

// A store must round once, straight from the 64-bit significand. For 1 + 2^-24 + 2^-63, a detour
// through double would drop the 2^-63, leave a tie and give 1 instead of the next single.
TEST(Extended, StoresToSingleToNearestWithTiesToEvenAndDetectsOverflow) {
  const Extended one = 1;
  const Extended largestSingle = FLT_MAX;
  // FLT_MAX is 2^128 - 2^104, so half its last place more gives 2^128 - 2^103. The tie goes to the
  // even neighbour, which is 2^128 and out of range. One extended unit less, 2^64 at this size,
  // rounds back to FLT_MAX.
  const Extended halfwayToInfinity = largestSingle + TwoTo(103);  // midway to 2^128
  const struct {
    const char* what;
    Extended value;
    float stored;
  } cases[] = {
      {"1 + half a single's unit: even", one + TwoTo(-24), 1.0f},
      {"just above the midpoint: up", one + TwoTo(-24) + TwoTo(-63), std::nextafter(1.0f, 2.0f)},
      {"odd + half a unit: up", one + TwoTo(-23) + TwoTo(-24), 1.0f + 2 * 0x1p-23f},
      {"the midpoint to 2^128 overflows", halfwayToInfinity, INFINITY},
      {"one unit below it fits", halfwayToInfinity - TwoTo(127 - 63), FLT_MAX},
      {"a negative midpoint", -(one + TwoTo(-24)), -1.0f},
      {"half the smallest subnormal: even", TwoTo(-150), 0.0f},
      {"just above it: the smallest subnormal", TwoTo(-150) + TwoTo(-200), FLT_TRUE_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StoreSingle(c.value), c.stored) << c.what;
    // Fitting means that the rounded result is finite, so a value that underflows to 0 still fits,
    // and one below 2^128 may not.
    EXPECT_EQ(FitsSingle(c.value), std::isfinite(c.stored)) << c.what;
  }
  EXPECT_EQ(static_cast<double>(one + TwoTo(-53)), 1.0);  // a tie at double precision
  // The added 2^-63 is the last place of an Extended at 1 and is enough to break the tie upwards.
  EXPECT_EQ(static_cast<double>(one + TwoTo(-53) + TwoTo(-63)), 1.0 + 0x1p-52);
}

TEST(Extended, ComparesAsNumbers) {
  const Extended nan = Extended{} / 0;
  EXPECT_TRUE(Extended{} == -Extended{});
  EXPECT_FALSE(nan == nan);
  // Both comparisons with a NaN are false, so >= cannot be written as the negation of <.
  EXPECT_FALSE(nan < 1 || nan >= 1);
  EXPECT_TRUE(Extended{-2} < Extended{-1});
  // Subnormals must not be treated as zero in a comparison.
  EXPECT_TRUE(TwoTo(-16445) > 0);
  // 0.1 rounds differently as a double and as a float, and widening to Extended keeps that
  // difference.
  EXPECT_TRUE(Extended{0.1} != Extended{0.1f});
}

// Adding an exponent near INT_MIN or INT_MAX to the value's own could overflow an int, so the
// scaling has to saturate first. Zeros, infinities and NaN come back unchanged, and the sign
// survives a result of zero.
TEST(Extended, ScalingSaturatesForEveryExponentAnIntCanHold) {
  // The highest finite exponent with a full significand, half a last place short of 2^16384 in
  // relative terms of the next binade. Scaled by -32766 it lies half a subnormal unit below the
  // smallest normal, and the tie goes up to that even value.
  const Extended largest = Extended::FromBits(0x7FFE, ~std::uint64_t{0});
  const Extended smallest = TwoTo(-16445);
  const Extended nan = Extended{} / 0;
  const struct {
    const char* what;
    Extended value;
    int exponent;
    const char* bits;
  } cases[] = {
      {"3 by INT_MIN is +0", 3, INT_MIN, "0000:0000000000000000"},
      {"-3 by INT_MIN is -0", -3, INT_MIN, "8000:0000000000000000"},
      {"3 by INT_MAX is +infinity", 3, INT_MAX, "7fff:8000000000000000"},
      {"-3 by INT_MAX is -infinity", -3, INT_MAX, "ffff:8000000000000000"},
      {"the largest by INT_MIN + 1 is +0", largest, INT_MIN + 1, "0000:0000000000000000"},
      {"the smallest subnormal by INT_MAX - 1 is +infinity", smallest, INT_MAX - 1,
       "7fff:8000000000000000"},
      {"the smallest subnormal up to the largest power", smallest, 16445 + 16383,
       "7ffe:8000000000000000"},
      {"the largest down below the normals rounds up to the smallest normal", largest, -32766,
       "0001:8000000000000000"},
      {"1 by 2^14 overflows", 1, 16384, "7fff:8000000000000000"},
      {"1 by -16446 is half the smallest: the tie goes to 0", 1, -16446, "0000:0000000000000000"},
      {"3 by -16446 is 1.5 units: the tie goes to 2", 3, -16446, "0000:0000000000000002"},
      {"infinity by INT_MIN stays", Extended{1} / 0, INT_MIN, "7fff:8000000000000000"},
      {"-0 by INT_MAX stays", -Extended{}, INT_MAX, "8000:0000000000000000"},
      {"NaN by INT_MAX stays NaN", nan, INT_MAX, "ffff:c000000000000000"},
  };
  for (const auto& c : cases) {
    // The result must be rounded once, at its final place: 3 by 2^-16446 is 1.5 subnormal units
    // and becomes 2.
    EXPECT_EQ(Hex(ScaledByPowerOfTwo(c.value, c.exponent)), c.bits) << c.what;
  }
}

}  // namespace

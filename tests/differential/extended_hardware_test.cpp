// Every operation of Extended against the x87 hardware, bit for bit, on random and crafted
// operands. DIFFERENTIAL_CASES sets the number of cases of each test (make bench runs millions).

#include <gtest/gtest.h>

#include <cmath>
#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "differential/extended_cases.h"
#include "differential/hardware.h"
#include "numbers/numbers.h"
#include "support/extended_hex.h"

namespace {

// Each test draws operands from its own fixed seed, runs an Extended operation and its long double
// counterpart on them, and passes the verdict to a Tally, whose Report at the end is what fails
// the test. Operands cross to the hardware through ToHardware and numeric results come back
// through FromHardware, so both sides are compared as bit patterns. Random draws cover the whole
// range, while the crafted ones aim at ties, subnormal results, overflow and NaNs. The last test
// compares a single constant and needs no Tally.
constexpr long kShortRun = 300'000;

// Counts the cases and the mismatches, and keeps the first few mismatches for the message.
class Tally {
 public:
  // The describe callback runs inside this call and only for the first five mismatches, so passing
  // cases build no text and callers may capture their locals by reference.
  void Check(bool same, const std::function<std::string()>& describe) {
    ++cases_;
    if (same) return;
    if (++mismatches_ <= 5) first_ += describe() + "\n";
  }
  // Mismatches fail nothing until this is called, so each Tally needs its Report after the last
  // Check.
  void Report(const char* what) const {
    std::printf("%s: %ld cases, %ld mismatches\n", what, cases_, mismatches_);
    EXPECT_EQ(mismatches_, 0) << first_;
  }

 private:
  long cases_ = 0;
  long mismatches_ = 0;
  std::string first_;
};

using Operation = Extended (*)(Extended, Extended);
using HardwareOperation = long double (*)(long double, long double);

struct Arithmetic {
  const char* name;
  Operation portable;
  HardwareOperation hardware;
};
// ProductsThatTieAndSubnormalResults picks the product and the quotient by position, as entries 2
// and 3, so the order here matters.
const Arithmetic kArithmetic[] = {
    {"+", [](Extended a, Extended b) { return a + b; },
     [](long double a, long double b) { return a + b; }},
    {"-", [](Extended a, Extended b) { return a - b; },
     [](long double a, long double b) { return a - b; }},
    {"*", [](Extended a, Extended b) { return a * b; },
     [](long double a, long double b) { return a * b; }},
    {"/", [](Extended a, Extended b) { return a / b; },
     [](long double a, long double b) { return a / b; }},
};

void CheckArithmetic(Tally& tally, const Arithmetic& op, Extended a, Extended b) {
  const Extended mine = op.portable(a, b);
  const Extended hardware = FromHardware(op.hardware(ToHardware(a), ToHardware(b)));
  // Bits are compared rather than values, since a floating-point == takes +0 and -0 as equal and a
  // NaN as different from itself. The sign of a zero and the payload of a NaN therefore count too.
  tally.Check(SameBits(mine, hardware), [&] {
    return Hex(a) + " " + op.name + " " + Hex(b) + " = " + Hex(mine) + ", hardware " +
           Hex(hardware);
  });
}

// The second operand for a pair: anything, near in exponent, or around half a unit of the first.
Extended Partner(Random& random, Extended a) {
  switch (random() % 3) {
    case 0:
      return RandomExtended(random);
    case 1:
      return Near(random, a);
    default:
      return HalfUnitOf(random, a);
  }
}

TEST(ExtendedAgainstHardware, SumsDifferencesProductsQuotients) {
  Random random(1);
  const long cases = CasesToRun(kShortRun);
  // The generator is not reseeded between operators, so each one meets different operands.
  for (const Arithmetic& op : kArithmetic) {
    Tally tally;
    for (long i = 0; i < cases; ++i) {
      const Extended a = RandomExtended(random);
      const Extended b = Partner(random, a);
      CheckArithmetic(tally, op, a, b);
      // The swapped order makes the smaller operand come first as well, which matters for
      // differences and quotients. It also doubles the count: 300,000 draws give 600,000 cases per
      // operator.
      CheckArithmetic(tally, op, b, a);
    }
    tally.Report((std::string("random ") + op.name).c_str());
  }
}

TEST(ExtendedAgainstHardware, ProductsThatTieAndSubnormalResults) {
  Random random(2);
  const long cases = CasesToRun(kShortRun);
  Tally tally;
  for (long i = 0; i < cases; ++i) {
    // Widths adding up to 65 or 66: the product has one or two bits beyond 64, the last one set.
    const int width = Between(random, 2, 63);
    const Extended a = OddOfWidth(random, width, RandomExponent(random));
    // The second width stays between 2 and 64, within what OddOfWidth accepts. With widths 2 and
    // 63, for example, 3 times 2^63 - 1 is an odd number of 65 bits, so the one bit that must go
    // is exactly half a unit: a tie.
    const Extended b =
        OddOfWidth(random, 65 - width + Between(random, 0, 1), RandomExponent(random));
    CheckArithmetic(tally, kArithmetic[2], a, b);
    // Near the bottom of the range the results are subnormal and round at a higher place.
    const Extended tiny = Make(OneIn(random, 2), Between(random, 1, 80), RandomSignificand(random));
    const Extended small =
        Make(OneIn(random, 2), Between(random, kBias - 80, kBias), RandomSignificand(random));
    // The biased exponents add up less one bias: 10 for tiny and kBias - 30 for small give -20,
    // which is 21 below the lowest normal exponent, so only about 43 of the 64 bits remain.
    CheckArithmetic(tally, kArithmetic[2], tiny, small);
    // Dividing by a power of two leaves the significand as it was, so the only rounding is the
    // subnormal one. The quotient after it usually has a remainder too, which must still count in
    // that rounding.
    CheckArithmetic(tally, kArithmetic[3], tiny,
                    Make(false, kBias + Between(random, 0, 70), kIntegerBit));
    CheckArithmetic(tally, kArithmetic[3], tiny,
                    Make(false, kBias + Between(random, 0, 70), RandomSignificand(random)));
  }
  tally.Report("crafted products and quotients");
}

TEST(ExtendedAgainstHardware, ZeroNegativeAndNonFiniteOperands) {
  const Extended kSpecial[] = {
      Make(false, 0, 0),
      Make(true, 0, 0),
      Make(false, 0x7FFF, kIntegerBit),
      Make(true, 0x7FFF, kIntegerBit),
      Make(false, 0x7FFF, kIntegerBit | std::uint64_t{3} << 61),  // quiet NaN
      Make(true, 0x7FFF, kIntegerBit | std::uint64_t{1} << 62 | 7),
      Make(false, 0x7FFF, kIntegerBit | 5),  // signalling NaN
      Make(false, 0, 1),                     // the smallest subnormal
      Make(true, 1, kIntegerBit),            // the smallest normal
      Make(false, 0x7FFE, ~std::uint64_t{0}),
      Extended{1},
      Extended{-1},
      Extended{-3},
      Extended{0.1},
  };
  Tally tally;
  for (const Arithmetic& op : kArithmetic) {
    for (Extended a : kSpecial) {
      // Each value also meets itself and both orders of a pair occur, which covers cases such as
      // infinity minus infinity, zero over zero and two NaNs with different payloads.
      for (Extended b : kSpecial) CheckArithmetic(tally, op, a, b);
    }
  }
  Random random(3);
  const long cases = CasesToRun(kShortRun);
  for (long i = 0; i < cases; ++i) {
    const Extended special = kSpecial[random() % std::size(kSpecial)];
    const Extended x = RandomExtended(random);
    const Arithmetic& op = kArithmetic[random() % 4];
    CheckArithmetic(tally, op, special, x);
    CheckArithmetic(tally, op, x, special);
  }
  tally.Report("zeros, negatives, infinities, NaNs");
}

TEST(ExtendedAgainstHardware, Comparisons) {
  Random random(4);
  const long cases = CasesToRun(kShortRun);
  Tally tally;
  for (long i = 0; i < cases; ++i) {
    const Extended a = RandomExtended(random);
    // Independent draws would hardly ever be equal, so a quarter of the pairs are identical,
    // another quarter (a third of the remaining three) differ only in sign, and half are near in
    // exponent.
    const Extended b = OneIn(random, 4) ? a : OneIn(random, 3) ? -a : Near(random, a);
    const long double x = ToHardware(a);
    const long double y = ToHardware(b);
    // All six operators are checked on their own because a NaN is unordered: a < b and a >= b are
    // then both false, so neither follows from the other.
    const bool same = (a == b) == (x == y) && (a != b) == (x != y) && (a < b) == (x < y) &&
                      (a <= b) == (x <= y) && (a > b) == (x > y) && (a >= b) == (x >= y);
    tally.Check(same, [&] { return "compare " + Hex(a) + " with " + Hex(b); });
  }
  tally.Report("comparisons");
}

TEST(ExtendedAgainstHardware, FloorAndScaling) {
  Random random(5);
  const long cases = CasesToRun(kShortRun);
  Tally tally;
  for (long i = 0; i < cases; ++i) {
    Extended x = RandomExtended(random);
    if (OneIn(random, 2)) {  // near a whole number, or a half: within a few units of its place
      // The shift varies the size of the whole number: by 1 it can reach about 2^62, by 63 it
      // leaves only 0 or -1. Negative ones matter because floor goes down, not towards zero: -3 +
      // 0.5 is -2.5, whose floor is -3.
      const std::int64_t whole = static_cast<std::int64_t>(random()) >> Between(random, 1, 63);
      const Extended half = OneIn(random, 2) ? Extended{0.5} : Extended{};
      const Extended nudge =
          Make(OneIn(random, 2), Between(random, kBias - 70, kBias), RandomSignificand(random));
      // The sums may round, which does no harm: x is only an operand, and both sides get the same
      // one.
      x = Extended{whole} + half + (OneIn(random, 3) ? Extended{} : nudge);
    }
    const Extended mine = Floor(x);
    const Extended hardware = FromHardware(std::floor(ToHardware(x)));
    tally.Check(SameBits(mine, hardware), [&] {
      return "floor " + Hex(x) + " = " + Hex(mine) + ", hardware " + Hex(hardware);
    });
    // Undivided, the exponent can carry 1 past either end of the range, to infinity or to zero.
    // Divided by 200 it stays within -85 to 85, where ordinary values stay finite.
    int exponent = Between(random, -17000, 17000) / (OneIn(random, 2) ? 1 : 200);
    // Adding the operand's own exponent to one of these in an int could overflow, so this checks
    // that the scaling copes with the limits.
    if (OneIn(random, 100)) {  // far beyond every finite value, up to int's limits
      exponent = OneIn(random, 2) ? std::numeric_limits<int>::max() - Between(random, 0, 40000)
                                  : std::numeric_limits<int>::min() + Between(random, 0, 40000);
    }
    const Extended scaled = ScaledByPowerOfTwo(x, exponent);
    const Extended hardwareScaled = FromHardware(std::ldexp(ToHardware(x), exponent));
    tally.Check(SameBits(scaled, hardwareScaled), [&] {
      return "scale " + Hex(x) + " by 2^" + std::to_string(exponent) + " = " + Hex(scaled) +
             ", hardware " + Hex(hardwareScaled);
    });
  }
  tally.Report("floor and scaling");
}

// Both overloads return 64 bits, so std::to_string can print either pattern. Comparing patterns
// keeps -0 and NaN payloads distinct.
std::uint64_t BitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }
std::uint64_t BitsOf(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST(ExtendedAgainstHardware, ConversionsToSingleAndDouble) {
  Random random(6);
  const long cases = CasesToRun(kShortRun);
  Tally tally;
  for (long i = 0; i < cases; ++i) {
    Extended x;
    switch (random() % 4) {
      case 0:
        x = RandomExtended(random);
        break;
      case 1:
        // The exponent range is that of normal singles, but AroundMidpoint also goes 24 places
        // below it, so midpoints between subnormal singles, and values that round to zero or the
        // smallest one, are drawn too.
        x = AroundMidpoint(random, 24, -126, 127);
        break;
      case 2:
        x = AroundMidpoint(random, 53, -1022, 1023);
        break;
      default: {
        // A quotient of singles that may not fit a single, as UpdateDerived divides.
        const float dividend =
            std::ldexp(static_cast<float>(Between(random, 1, 1 << 24)), Between(random, 80, 104));
        // The divisor is between 2^-64 and 2^4 and the dividend at least 2^80, so quotients start
        // at 2^76 and can pass 2^128, where singles end.
        const float divisor =
            std::ldexp(static_cast<float>(Between(random, 1, 1 << 24)), Between(random, -64, -20));
        x = Extended{dividend} / Extended{OneIn(random, 2) ? divisor : -divisor};
      }
    }
    const long double h = ToHardware(x);
    const float single = static_cast<float>(x);
    const float hardwareSingle = static_cast<float>(h);
    // FitsSingle is held to the rounded result: a finite x that rounds up to infinity does not
    // fit, and neither does an infinity or a NaN.
    tally.Check(
        BitsOf(single) == BitsOf(hardwareSingle) && FitsSingle(x) == std::isfinite(hardwareSingle),
        [&] { return "to single " + Hex(x); });
    const double wide = static_cast<double>(x);
    const double hardwareWide = static_cast<double>(h);
    tally.Check(BitsOf(wide) == BitsOf(hardwareWide), [&] { return "to double " + Hex(x); });
  }
  tally.Report("conversions to single and double");
}

TEST(ExtendedAgainstHardware, ExactConversionsFromSinglesDoublesAndIntegers) {
  Random random(7);
  const long cases = CasesToRun(kShortRun);
  Tally tally;
  for (long i = 0; i < cases; ++i) {
    const float single = RandomFloat(random);
    // Passing the single to FromHardware widens it to long double, and that conversion is the
    // reference. A 64-bit significand holds every finite single, double and 64-bit integer
    // exactly, so nothing is rounded in this test.
    tally.Check(SameBits(Extended{single}, FromHardware(single)),
                [&] { return "from single " + std::to_string(BitsOf(single)); });
    const double wide = RandomDouble(random);
    tally.Check(SameBits(Extended{wide}, FromHardware(wide)),
                [&] { return "from double " + std::to_string(BitsOf(wide)); });
    // The shift makes short integers as common as long ones: by 60, for example, it leaves 0 to
    // 15.
    const std::uint64_t bits = random() >> Between(random, 0, 63);
    const auto integer = static_cast<std::int64_t>(bits) * (OneIn(random, 2) ? 1 : -1);
    tally.Check(SameBits(Extended{bits}, FromHardware(static_cast<long double>(bits))),
                [&] { return "from unsigned " + std::to_string(bits); });
    tally.Check(SameBits(Extended{integer}, FromHardware(static_cast<long double>(integer))),
                [&] { return "from integer " + std::to_string(integer); });
  }
  // Random draws can miss these. The minimum has a magnitude of 2^63, which its own type cannot
  // hold, and zero has no leading bit to normalise.
  for (std::int64_t extreme : {std::numeric_limits<std::int64_t>::min(),
                               std::numeric_limits<std::int64_t>::max(), std::int64_t{0}}) {
    tally.Check(SameBits(Extended{extreme}, FromHardware(static_cast<long double>(extreme))),
                [&] { return "from integer " + std::to_string(extreme); });
  }
  tally.Report("conversions from single, double and integers");
}

TEST(ExtendedAgainstHardware, TenToMinusFiveIsThePowerOfTheHardware) {
  // Volatile keeps the compiler from working out the power itself, so std::pow really runs.
  volatile long double ten = 10;
  volatile long double minusFive = -5;
  const Extended hardware = FromHardware(std::pow(ten, minusFive));
  EXPECT_TRUE(SameBits(TenToMinusFive(), hardware))
      << Hex(TenToMinusFive()) << " against " << Hex(hardware);
  // The reference itself is pinned, so a std::pow that rounds differently shows up here. The
  // exponent 3fee is 17 below the bias 3fff and the significand is about 1.31, which gives 1.31 *
  // 2^-17, or about 0.00001.
  EXPECT_EQ(Hex(hardware), "3fee:a7c5ac471b478423");
}

}  // namespace

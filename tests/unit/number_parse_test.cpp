/*
 * Table tests for ParseNumber, which reads a whole answer line as one single, and for PowerOfTen.
 * Value, Fails and SyntaxAt build the rows; Check parses each line and compares the error, the
 * position where reading stopped and, on success, the exact bits of the value. The rows also pin
 * the order of the failures: syntax first, then overflow, then the type character.
 */
#include "numbers/number_parse.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include "numbers/power_of_ten.h"

// gtest finds this by argument-dependent lookup, which looks beside AnswerError and would miss it
// in the unnamed namespace below. The names are indexed by the enumerator's value, so their order
// must follow the enum.
static void PrintTo(AnswerError error, std::ostream* out) {
  constexpr const char* kNames[] = {"None", "Syntax", "Overflow", "TypeMismatch"};
  *out << kNames[static_cast<int>(error)];
}

namespace {

// Expected values are written as the single's bits wherever rounding decides the result.
constexpr Single FromBits(std::uint32_t bits) { return std::bit_cast<Single>(bits); }

// Comparing this text instead of the singles keeps 0 and -0 apart: they are equal as numbers, but
// print as 0x00000000 and 0x80000000.
std::string Bits(Single value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", std::bit_cast<std::uint32_t>(value));
  return text;
}

struct Case {
  std::string_view line;
  AnswerError error;
  Single value;      // checked bit for bit when error is None
  std::size_t stop;  // where reading stopped
};

// Success means the whole line was read, trailing blanks included: "  35  " stops at 6.
Case Value(std::string_view line, Single value) {
  return {line, AnswerError::None, value, line.size()};
}
// Overflow and type mismatch are reported with the whole line read, so stop is its length.
Case Fails(std::string_view line, AnswerError error) { return {line, error, 0, line.size()}; }
// stop is the index, from 0, of the character that cannot belong to the number: 2 in "12abc".
Case SyntaxAt(std::string_view line, std::size_t stop) {
  return {line, AnswerError::Syntax, 0, stop};
}

void Check(std::initializer_list<Case> cases) {
  for (const Case& expected : cases) {
    const NumberAnswer answer = ParseNumber(expected.line);
    SCOPED_TRACE("line \"" + std::string(expected.line) + "\"");
    EXPECT_EQ(answer.error, expected.error);
    if (expected.error == AnswerError::None) {
      EXPECT_EQ(Bits(answer.value), Bits(expected.value));
    }
    EXPECT_EQ(answer.stop, expected.stop);
  }
}

constexpr Single kLargestSingle = FromBits(0x7F7FFFFF);
constexpr Single kSmallestDenormal = FromBits(0x00000001);

// Blanks may stand even between digits. Missing parts count as 0: "12E-" is 12 times 10^0, and
// "E5" or a lone sign gives 0 without an error.
TEST(ParseNumber, DecimalForm) {
  Check({
      Value("35", 35),
      Value("  35  ", 35),
      Value("3 5", 35),
      Value("1 2.5", 12.5f),
      Value("- 2 . 5", -2.5f),
      Value("-2.5", -2.5f),
      Value("+7", 7),
      Value(".5", 0.5f),
      Value("5.", 5),
      Value("1e3", 1000),
      Value("1D3", 1000),
      Value("1E+3", 1000),
      Value("1 E - 3", FromBits(0x3A83126F)),  // 0.001
      Value("1d-3", FromBits(0x3A83126F)),
      Value("12E", 12),
      Value("12E-", 12),
      Value("E5", 0),
      Value("", 0),
      Value("   ", 0),
      Value("-", 0),
      Value("+", 0),
      Value(".", 0),
      Value("0.1", FromBits(0x3DCCCCCD)),
  });
}

TEST(ParseNumber, ZeroIsNeverNegative) {
  Check({
      Value("-0", 0),
      Value("-", 0),
      Value("-0.000E+99999", 0),
      Value("-1E-50", 0),
  });
}

// The largest single is 2^128 - 2^104, so 2^128 - 2^103 is halfway to the next step, and whatever
// reaches it after rounding to double overflows. 1E400 is beyond double as well and must end in
// the same error.
TEST(ParseNumber, LargestSingleAndOverflow) {
  Check({
      Value("3.4028235E38", kLargestSingle),
      Value("-3.4028235E38", -kLargestSingle),
      Value("3.40282356E38", kLargestSingle),
      // The double nearest to this is still below 2^128 - 2^103.
      Value("3.4028235677973364E38", kLargestSingle),
      Fails("3.4028236E38", AnswerError::Overflow),
      Fails("-3.4028236E38", AnswerError::Overflow),
      Fails("3.40282357E38", AnswerError::Overflow),
      // Below 2^128 - 2^103, but its nearest double is 2^128 - 2^103 itself.
      Fails("3.4028235677973365E38", AnswerError::Overflow),
      Fails("1E39", AnswerError::Overflow),
      Fails("1.8E308", AnswerError::Overflow),
      Fails("1E400", AnswerError::Overflow),
      Fails("99999999999999999999999999999999999999999", AnswerError::Overflow),
  });
}

// The smallest denormal is 2^-149, about 1.401E-45, and half of it is about 7.006E-46: 7.1E-46
// rounds up to it and 7E-46 down to 0, which is not an error.
TEST(ParseNumber, SmallestSinglesAndDenormals) {
  Check({
      // The smallest normal single, the largest denormal, one in between, the smallest.
      Value("1.17549435E-38", FromBits(0x00800000)),
      Value("1.1754942E-38", FromBits(0x007FFFFF)),
      Value("1E-40", FromBits(0x000116C2)),
      Value("1.4E-45", kSmallestDenormal),
      Value("-1.4E-45", -kSmallestDenormal),
      Value("7.1E-46", kSmallestDenormal),
      // Below half the smallest denormal.
      Value("7E-46", 0),
  });
}

// D = 18446745173221181440 is a double midpoint just above the single midpoint 2^64 + 2^40: as
// the double nearest to it (ties to even) it ends on 2^64, anything above it on 2^64 + 2^41.
TEST(ParseNumber, NineteenSignificantDigitsThenRoundingToDoubleAndSingle) {
  // The number ending in 449 has 20 digits; keeping 19 of them gives D again, so the result is
  // 2^64. The one ending in 145E1 has only 19, keeps its 5 and is D + 10, which ends on the next
  // single.
  Check({
      Value("18446745173221181440", FromBits(0x5F800000)),
      // The 20th digit is dropped, not rounded.
      Value("18446745173221181449", FromBits(0x5F800000)),
      Value("1844674517322118145E1", FromBits(0x5F800001)),
      // Leading zeros are not significant, before the point or after it.
      Value("000000000000000000000018446745173221181449", FromBits(0x5F800000)),
      Value("0.00000000000000000000000018446745173221181449E44", FromBits(0x5F800000)),
      Value("0000000000000000000000001234.5", 1234.5f),
      // 2^24 + 1 is a single midpoint; a little more than half a double step above it rounds up.
      Value("16777217", 16777216),
      Value("16777217.000000002", 16777218),
  });
}

// Leading zeros in the exponent carry no weight, and an exponent of twenty digits must not wrap
// round: its sign decides between 0 and overflow, except that a zero mantissa stays 0.
TEST(ParseNumber, LongExponents) {
  Check({
      Value("1E000003", 1000),
      Value("1.4E-0000045", kSmallestDenormal),
      Value("1E-99999999999999999999", 0),
      Value("0E99999999999999999999", 0),
      Fails("1E99999999999999999999", AnswerError::Overflow),
  });
}

// % takes the 16-bit integer range, & the 32-bit one, and @ up to four decimals within a 64-bit
// count of ten-thousandths; ! and # leave the value as it is. A bare E is enough for % to refuse,
// so "12E%" fails although "12E" is 12. The range is judged before rounding to single: 2147483647&
// passes and then becomes 2147483648.
TEST(ParseNumber, TypeCharacters) {
  Check({
      Value("5!", 5),
      Value("5 #", 5),
      Value("1.5E3!", 1500),
      Value("1.5E3#", 1500),
      Fails("1E39!", AnswerError::Overflow),
      Fails("1E39%", AnswerError::Overflow),  // read first, then checked

      Value("12%", 12),
      Value("12 % ", 12),
      Value("32767%", 32767),
      Value("-32768%", -32768),
      Value("000032767%", 32767),
      Value("%", 0),
      Fails("12.5%", AnswerError::TypeMismatch),
      Fails("12.%", AnswerError::TypeMismatch),
      Fails("12E0%", AnswerError::TypeMismatch),
      Fails("12E%", AnswerError::TypeMismatch),
      Fails("32768%", AnswerError::TypeMismatch),
      Fails("-32769%", AnswerError::TypeMismatch),

      Value("2147483647&", 2147483648.0f),
      Value("-2147483648&", -2147483648.0f),
      Fails("2147483648&", AnswerError::TypeMismatch),
      Fails("-2147483649&", AnswerError::TypeMismatch),
      Fails("1.0&", AnswerError::TypeMismatch),
      Fails("99999999999999999999&", AnswerError::TypeMismatch),

      Value("12.5@", 12.5f),
      Value("1.2345@", FromBits(0x3F9E0419)),
      Value("0.0001@", FromBits(0x38D1B717)),
      Value("922337203685477.5807@", FromBits(0x5851B717)),
      Value("-922337203685477.5808@", FromBits(0xD851B717)),
      Fails("922337203685477.5808@", AnswerError::TypeMismatch),
      Fails("1.00000@", AnswerError::TypeMismatch),
      Fails("1E2@", AnswerError::TypeMismatch),
      Fails("12345678901234567890@", AnswerError::TypeMismatch),
  });
}

TEST(ParseNumber, AnythingButOneNumberIsASyntaxFailure) {
  Check({
      SyntaxAt("1,5", 1),
      SyntaxAt("12abc", 2),
      SyntaxAt("1.2.3", 3),
      SyntaxAt("1E5E5", 3),
      SyntaxAt("1E5.3", 3),
      SyntaxAt("--5", 1),
      SyntaxAt("1e3 x", 4),
      SyntaxAt("12%%", 3),
      SyntaxAt("12!5", 3),
      SyntaxAt("12 &H1F", 4),
      // Checked before the overflow.
      SyntaxAt("1E39,", 4),
  });
}

// Values up to FFFF are read as 16-bit two's complement, larger ones as 32-bit: FFFF is 65535 -
// 65536 = -1, but 10000 is 65536. The value decides, not the number of digits, so 00000000FFFF is
// -1 too. Unlike in decimal form, a blank ends the digits: in "&H1 F" reading stops at 4, on the
// F.
TEST(ParseNumber, HexadecimalAndOctalForm) {
  Check({
      Value("&H1F", 31),
      Value("  &h1f  ", 31),
      Value("&HE5", 229),  // E and D are digits here
      Value("&H7FFF", 32767),
      Value("&H8000", -32768),
      Value("&HFFFF", -1),
      Value("&H10000", 65536),
      Value("&H18000", 98304),
      Value("&H7FFFFFFF", 2147483648.0f),
      Value("&H80000000", -2147483648.0f),
      Value("&HFFFFFFFF", -1),
      Value("&H00000000FFFF", -1),
      Value("&H1000001", 16777216),  // rounded to the nearest single
      Value("&17", 15),
      Value("&O17", 15),
      Value("&o17", 15),
      Value("&O177777", -1),
      Value("&O37777777777", -1),
      Value("&", 0),
      Value("&H", 0),
      Value("&O", 0),
      Value("&H+1F", 31),
      Value("&H-0", 0),
      Value("&-", 0),

      Fails("&H100000000", AnswerError::Overflow),
      Fails("&O40000000000", AnswerError::Overflow),
      Fails("&H-5", AnswerError::Overflow),
      Fails("&-7", AnswerError::Overflow),

      SyntaxAt("&H 1F", 3),
      SyntaxAt("&H1 F", 4),
      SyntaxAt("& 17", 2),
      SyntaxAt("&18", 2),
      SyntaxAt("&O9", 2),
      SyntaxAt("&O78", 3),
      SyntaxAt("&HG", 2),
      SyntaxAt("&H1F,", 4),
      SyntaxAt("&H+-1", 3),
  });
}

// FFFFFFFF passes with % because its value is -1, while 10000 fails as 65536. With & the limit is
// 7FFFFFFF: 80000000 and FFFFFFFF are refused.
TEST(ParseNumber, TypeCharactersAfterHexadecimalAndOctal) {
  Check({
      Value("&H1F!", 31),
      Value("&H1F #", 31),
      Value("&H8000%", -32768),
      Value("&HFFFFFFFF%", -1),  // judged on the value read
      Value("&H7FFFFFFF&", 2147483648.0f),
      Value("&HFFFF&", -1),
      Value("&H1F@", 31),  // every value of this form fits ten-thousandths
      Value("&HFFFFFFFF@", -1),
      Value("&O17@", 15),
      Fails("&H10000%", AnswerError::TypeMismatch),
      Fails("&H80000000&", AnswerError::TypeMismatch),
      Fails("&HFFFFFFFF&", AnswerError::TypeMismatch),
      Fails("&H100000000%", AnswerError::Overflow),
      SyntaxAt("&H1F%%", 5),
  });
}

// Expected values are a 64-bit significand times a power of two. 10^27 is 5^27 * 2^27, and 5^27
// still fits in 64 bits; 5^28 does not, so from 28 on the result is rounded. Multiplying two
// rounded powers can miss the last bit, which the exact comparison would show.
TEST(PowerOfTen, IsTheExactPowerRoundedOnce) {
  const struct {
    int n;
    Extended expected;
  } cases[] = {
      {0, 1},
      {27, ScaledByPowerOfTwo(Extended{0xCECB8F27F4200F3Au}, 26)},  // the largest exact one
      {28, ScaledByPowerOfTwo(Extended{0x813F3978F8940984u}, 30)},
      {43, ScaledByPowerOfTwo(Extended{0xE596B7B0C643C719u}, 79)},
      {59, ScaledByPowerOfTwo(Extended{0xFEE50B7025C36A08u}, 132)},
      {308, ScaledByPowerOfTwo(Extended{0x8E679C2F5E44FF8Fu}, 960)},
      {346, ScaledByPowerOfTwo(Extended{0xA7655D1D2103911Fu}, 1086)},
  };
  for (const auto& c : cases) EXPECT_EQ(PowerOfTen(c.n), c.expected) << "10^" << c.n;
}

}  // namespace

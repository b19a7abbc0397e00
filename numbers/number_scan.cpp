/*
 * Reads a typed line from left to right, in one pass, into the parts of a number, converting
 * nothing to floating point and reporting no error. ScanNumber picks the form by the first
 * non-blank character, and both scanners advance one shared LineReader and fill in the same
 * ScannedNumber. Whatever they cannot take stays unread, and ParseNumber finds a syntax error by
 * comparing stop with the line's length.
 */
#include "numbers/number_scan.h"

#include <algorithm>

namespace {

class LineReader {
 public:
  explicit LineReader(std::string_view line) : line_(line) {}

  bool AtEnd() const { return position_ == line_.size(); }
  // Must not be called at the end of the line; callers test AtEnd() first.
  char Peek() const { return line_[position_]; }
  void Advance() { ++position_; }
  std::size_t Position() const { return position_; }
  // Takes the next character when it is one of the given ones.
  bool Take(std::string_view choices) {
    if (AtEnd() || choices.find(Peek()) == std::string_view::npos) return false;
    Advance();
    return true;
  }
  void SkipBlanks() {
    while (Take(" ")) {
    }
  }
  // Gives -1 at the end or for a character that is no digit in this base, so 'A' is 10 in base 16
  // but ends a decimal number.
  int DigitValue(int base) const {
    if (AtEnd()) return -1;
    const char c = Peek();
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    return value < base ? value : -1;
  }

 private:
  std::string_view line_;
  std::size_t position_ = 0;
};

// Keeps the value as digits times 10^digitExponent: "0.05" gives digits 5 and digitExponent -2.
void TakeMantissaDigit(ScannedNumber& number, int digit) {
  if (number.hasPoint) ++number.fractionDigits;
  if (number.significantDigits == 0 && digit == 0) {  // a leading zero
    if (number.hasPoint) --number.digitExponent;
    return;
  }
  if (number.significantDigits < kKeptDigits) {
    number.digits = number.digits * 10 + static_cast<unsigned>(digit);
    if (number.hasPoint) --number.digitExponent;
  } else if (!number.hasPoint) {
    ++number.digitExponent;  // a dropped digit before the point still counts as a place
  }
  // Dropped digits are counted too, which lets ScaledValueFits refuse a number longer than
  // kKeptDigits.
  ++number.significantDigits;
}

// Blanks anywhere inside the decimal form are ignored.
void ScanDecimal(LineReader& reader, ScannedNumber& number) {
  if (reader.Take("-")) {
    number.negative = true;
  } else {
    reader.Take("+");
  }
  for (reader.SkipBlanks(); !reader.AtEnd(); reader.SkipBlanks()) {
    if (const int digit = reader.DigitValue(10); digit >= 0) {
      TakeMantissaDigit(number, digit);
    } else if (!number.hasPoint && reader.Peek() == '.') {
      number.hasPoint = true;  // a second point ends the number
    } else {
      break;
    }
    reader.Advance();
  }
  // An exponent letter without digits after it is accepted and leaves the exponent 0.
  if (!reader.Take("EeDd")) return;
  number.hasExponent = true;
  reader.SkipBlanks();
  bool negativeExponent = false;
  if (reader.Take("-")) {
    negativeExponent = true;
  } else {
    reader.Take("+");
  }
  int value = 0;
  for (reader.SkipBlanks(); reader.DigitValue(10) >= 0; reader.SkipBlanks()) {
    // Clamped at every digit, so a long exponent cannot overflow the int while its digits are
    // still consumed.
    value = std::min(value * 10 + reader.DigitValue(10), kLargestExponent);
    reader.Advance();
  }
  number.exponent = negativeExponent ? -value : value;
}

// No blanks inside the "&" form: a blank ends it.
void ScanHexadecimalOrOctal(LineReader& reader, ScannedNumber& number) {
  reader.Take("&");
  number.form = reader.Take("Hh") ? ScannedNumber::Form::Hexadecimal : ScannedNumber::Form::Octal;
  // The letter is optional: "&17" and "&O17" both give 15.
  if (number.form == ScannedNumber::Form::Octal) reader.Take("Oo");
  const int base = number.form == ScannedNumber::Form::Hexadecimal ? 16 : 8;
  if (reader.Take("-")) {
    number.negative = true;
  } else {
    reader.Take("+");
  }
  for (int digit = reader.DigitValue(base); digit >= 0; digit = reader.DigitValue(base)) {
    // Once past 32 bits the value is left alone but digits are still taken, so "&H100000000" ends
    // as an Overflow, not a Syntax error.
    if (!number.tooWide) {
      number.bits = number.bits * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
      number.tooWide = number.bits > 0xFFFF'FFFF;
    }
    reader.Advance();
  }
}

}  // namespace

ScannedNumber ScanNumber(std::string_view line) {
  ScannedNumber number;
  LineReader reader(line);
  reader.SkipBlanks();
  if (!reader.AtEnd() && reader.Peek() == '&') {
    ScanHexadecimalOrOctal(reader, number);
  } else {
    ScanDecimal(reader, number);
  }
  reader.SkipBlanks();
  if (!reader.AtEnd() && std::string_view("!#%&@").find(reader.Peek()) != std::string_view::npos) {
    number.typeCharacter = reader.Peek();
    reader.Advance();
    reader.SkipBlanks();
  }
  number.stop = reader.Position();
  return number;
}

// Number and text answers on arbitrary lines. Besides "no crash": the stop position lies in the
// line and only a syntax failure stops short of its end; a value handed back is finite and never
// minus zero; blanks inside a decimal number change nothing; a plain decimal number short enough to
// be scaled exactly gives the single nearest to its decimal value, as the C library reads it; a
// text answer is part of the line, and quoting any text without quotes gives that text back.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/text_answer.h"
#include "fuzz/fuzz_support.h"
#include "numbers/number_parse.h"

namespace {

constexpr std::size_t kLongestLine = 255;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The line without its blanks.
std::string WithoutBlanks(std::string_view line) {
  std::string text;
  for (char c : line) {
    if (c != ' ') text += c;
  }
  return text;
}

// For a line such as "-12.5e3 !" with at most 18 digits and a one-digit exponent, whose value the
// parser computes with one rounding of an exact product or quotient: that text in the C library's
// notation. Empty for every other line.
std::string PlainDecimal(std::string_view line) {
  std::string text = WithoutBlanks(line);
  if (!text.empty() && (text.back() == '!' || text.back() == '#')) text.pop_back();
  std::size_t i = 0;
  std::string plain;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
  int digits = 0;
  bool point = false;
  for (; i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
    if (text[i] == '.') point = true;
    if (IsDigit(text[i])) ++digits;
    plain += text[i];
  }
  if (digits == 0 || digits > 18) return {};
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    plain += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    if (i + 1 != text.size() || !IsDigit(text[i])) return {};
    plain += text[i++];
  }
  return i == text.size() ? plain : std::string();
}

void CheckNumber(std::string_view line) {
  const NumberAnswer answer = ParseNumber(line);
  INVARIANT(answer.stop <= line.size());
  INVARIANT((answer.error == AnswerError::Syntax) == (answer.stop < line.size()));
  if (answer.error == AnswerError::None) {
    INVARIANT(std::isfinite(answer.value));
    INVARIANT(!(answer.value == 0 && std::signbit(answer.value)));
  } else {
    INVARIANT(answer.value == 0);
  }

  const std::size_t first = line.find_first_not_of(' ');
  if (first != std::string_view::npos && line[first] == '&') return;
  const NumberAnswer packed = ParseNumber(WithoutBlanks(line));
  INVARIANT(packed.error == answer.error && packed.value == answer.value);

  const std::string plain = PlainDecimal(line);
  if (plain.empty()) return;
  // 18 digits and an exponent of at most 9 either way scale by at most 10^27, which extended
  // precision holds exactly: one rounding to extended, then to double, then to single.
  const long double exact = std::strtold(plain.c_str(), nullptr);
  const auto expected = static_cast<float>(static_cast<double>(exact));
  if (std::isinf(expected)) {
    INVARIANT(answer.error == AnswerError::Overflow);
  } else {
    INVARIANT(answer.error == AnswerError::None);
    INVARIANT(answer.value == expected);
  }
}

void CheckText(std::string_view line) {
  const TextAnswer answer = ParseText(line);
  if (answer.error != AnswerError::None) {
    INVARIANT(answer.text.empty());
    INVARIANT(line.find(',') != std::string_view::npos || line.find('"') != std::string_view::npos);
    return;
  }
  INVARIANT(line.find(answer.text) != std::string_view::npos);
  if (line.find('"') == std::string_view::npos) {
    // Without quotes the answer is the line without its outer blanks, and a comma refuses it.
    INVARIANT(line.find(',') == std::string_view::npos);
    const std::size_t from = line.find_first_not_of(' ');
    const std::string_view trimmed = from == std::string_view::npos
                                         ? std::string_view()
                                         : line.substr(from, line.find_last_not_of(' ') - from + 1);
    INVARIANT(answer.text == trimmed);
    const std::string quoted = "  \"" + std::string(line) + "\"  ";
    const TextAnswer requoted = ParseText(quoted);
    INVARIANT(requoted.error == AnswerError::None && requoted.text == line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kLongestLine) return 0;
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  CheckNumber(line);
  CheckText(line);
  return 0;
}

/*
 * Takes a typed line by one of two paths, quoted or plain; a blank line gives empty text without
 * error.
 */
#include "console/text_answer.h"

namespace {

constexpr char kQuote = '"';
constexpr char kBlank = ' ';

}  // namespace

TextAnswer ParseText(std::string_view line) {
  const std::size_t start = line.find_first_not_of(kBlank);
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start);

  if (line.front() == kQuote) {
    line.remove_prefix(1);
    const std::size_t close = line.find(kQuote);
    // An unclosed quote keeps the rest, commas and trailing blanks included.
    if (close == std::string_view::npos) return {std::string(line)};
    if (line.find_first_not_of(kBlank, close + 1) != std::string_view::npos) {
      return {{}, AnswerError::Syntax};
    }
    return {std::string(line.substr(0, close))};
  }

  if (line.find(',') != std::string_view::npos) return {{}, AnswerError::Syntax};
  // A non-blank is certain here; "ab  " drops 4 - 1 - 1 = 2.
  line.remove_suffix(line.size() - 1 - line.find_last_not_of(kBlank));
  return {std::string(line)};
}

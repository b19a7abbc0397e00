// The conversion of a typed line into a text answer.
#pragma once

#include <string>
#include <string_view>

#include "numbers/answer.h"

struct TextAnswer {
  std::string text;  // meaningful only when error is None
  AnswerError error = AnswerError::None;
  friend bool operator==(const TextAnswer&, const TextAnswer&) = default;
};

// Leading blanks are skipped; a double-quoted answer is taken without its quotes, anything else
// up to the end without trailing blanks. A comma outside quotes, or text after the closing quote,
// is a second value: a syntax failure.
TextAnswer ParseText(std::string_view line);

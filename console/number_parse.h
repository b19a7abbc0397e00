#pragma once
// The conversion of a typed line into one single-precision number.

#include <string_view>

#include "console/answer.h"
#include "console/numbers.h"

struct NumberAnswer {
  Single value = 0;  // meaningful only when error is None
  AnswerError error = AnswerError::None;
  friend bool operator==(const NumberAnswer&, const NumberAnswer&) = default;
};

NumberAnswer ParseNumber(std::string_view line);

// The conversion of a typed line into one single-precision number.
#pragma once

#include <cstddef>
#include <string_view>

#include "numbers/answer.h"
#include "numbers/numbers.h"

struct NumberAnswer {
  Single value = 0;  // meaningful only when error is None; never minus zero
  AnswerError error = AnswerError::None;
  // Index of the first character not taken: the line's length unless the error is Syntax.
  std::size_t stop = 0;
  friend bool operator==(const NumberAnswer&, const NumberAnswer&) = default;
};

// The line must hold exactly one number, with blanks around it and at most one type character.
// A line with something else is a Syntax failure; one that is read but cannot be stored an
// Overflow; one whose type character's condition fails a TypeMismatch, in that order of checks.
NumberAnswer ParseNumber(std::string_view line);

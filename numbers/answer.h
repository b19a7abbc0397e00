// What the conversion step of a question makes of an accepted line.
#pragma once

enum class AnswerError {
  None,          // the line holds a valid answer
  Syntax,        // anything but one answer: a comma, text after the number or the closing quote
  Overflow,      // a number that does not fit a single, or a hex/octal one beyond 32 bits
  TypeMismatch,  // a type character whose condition fails
};

#include "console/text_answer.h"

#include <gtest/gtest.h>

namespace {

TEST(TextAnswer, LinesAndTheirAnswers) {
  const struct {
    const char* line;
    TextAnswer expected;
  } cases[] = {
      {"  mm  ", {"mm"}},
      {"Metric  Units ", {"Metric  Units"}},  // case and inner blanks stay
      {"m ", {"m"}},                          // the blank added by Right at the end
      {"m,i", {"", AnswerError::Syntax}},
      {"m,", {"", AnswerError::Syntax}},
      {",", {"", AnswerError::Syntax}},
      {"\"m,i\"", {"m,i"}},
      {"  \" m \"  ", {" m "}},  // inside quotes everything stays
      {"\"ab\"x", {"", AnswerError::Syntax}},
      {"\"ab\",", {"", AnswerError::Syntax}},
      {"\"ab", {"ab"}},
      {"\"\"", {""}},
      {"a\"b\"", {"a\"b\""}},  // a quote that does not open the answer is an ordinary character
      {"", {""}},
      {"     ", {""}},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(ParseText(test.line), test.expected) << '[' << test.line << ']';
  }
}

}  // namespace

#include "console/line_input.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "support/screen_rows.h"
#include "support/scripted_platform.h"

namespace {

struct Question {
  explicit Question(std::vector<KeyPress> keys, int row = 10)
      : platform(std::move(keys)), console(platform) {
    console.SetColours(15, 0);
    console.ClearScreen();
    console.MoveCursor(Row(row), Column(1));
  }
  ScriptedPlatform platform;
  Console console;
};

TEST(QuestionFlow, PromptAnswerAndTheRowAfter) {
  Question q(Keys("mm  \r"));
  EXPECT_EQ(ReadText(q.console, "  TOP KART SPEED IN mph"), "mm");
  EXPECT_EQ(TrimmedRow(q.console.Screen(), 10), "  TOP KART SPEED IN mph? mm");
  EXPECT_EQ(q.console.Screen().At(Row(10), Column(24)).character, '?');
  EXPECT_EQ(q.console.Screen().At(Row(10), Column(26)).character, 'm');  // typed from column 26
  EXPECT_EQ(q.console.Screen().cursorRow, 11);
  EXPECT_EQ(q.console.Screen().cursorColumn, 1);
  EXPECT_FALSE(q.console.Screen().cursorVisible);
}

TEST(QuestionFlow, PromptEndingInColumn80StartsTheFieldOnTheNextRow) {
  // On row 24 the blank scrolls, and so does the line end after the answer.
  for (const auto& [row, answerRow] : {std::pair{10, 11}, std::pair{24, 23}}) {
    Question q(Keys("ab\r"), row);
    const std::string prompt(78, 'p');
    EXPECT_EQ(ReadText(q.console, prompt), "ab");
    EXPECT_EQ(TrimmedRow(q.console.Screen(), answerRow - 1), prompt + "?") << row;
    EXPECT_EQ(TrimmedRow(q.console.Screen(), answerRow), "ab") << row;
  }
}

TEST(QuestionFlow, LineEndFromTheRowOfTheCursorAtEnter) {
  // A refused answer over two rows, accepted with the cursor on its first row: the message row
  // follows that row, and the second row of the answer stays.
  const std::string answer = "a," + std::string(80, 'b');
  std::vector<KeyPress> keys = Keys(answer);
  keys.push_back(KeyPress::ScanCode(scan::Home));
  for (KeyPress key : Keys("\rok\r")) keys.push_back(key);
  Question q(keys);
  EXPECT_EQ(ReadText(q.console, "Q"), "ok");
  EXPECT_EQ(TrimmedRow(q.console.Screen(), 10), "Q? a," + std::string(75, 'b'));
  EXPECT_EQ(TrimmedRow(q.console.Screen(), 11), "bbbbb");
  EXPECT_EQ(TrimmedRow(q.console.Screen(), 12), "Redo from start");
  EXPECT_EQ(TrimmedRow(q.console.Screen(), 13), "Q? ok");
  EXPECT_EQ(q.console.Screen().cursorRow, 14);
}

TEST(QuestionFlow, RefusalsNearTheBottomScroll) {
  Question q(Keys("a,\rb\r"), 22);
  EXPECT_EQ(ReadText(q.console, "Q"), "b");
  // Answer on 22, one row kept, the message on 24; the new prompt and its line end scroll.
  const char* rows[] = {"Q? a,", "", "Redo from start", "Q? b", ""};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TrimmedRow(q.console.Screen(), 20 + i), rows[i]) << 20 + i;
  EXPECT_EQ(q.console.Screen().cursorRow, 24);
}

}  // namespace

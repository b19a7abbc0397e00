/*
 * Runs the program on scripted keystrokes and checks how it asks for units, reads the answer and
 * moves on to the menu. Each scenario is built from its keys, run, and then inspected through its
 * screen and program.setup, so the point where the keys run out decides which screen is seen. The
 * prompt text is shared by the layout, retry and answer-table tests.
 */
#include "screens/unit_question.h"

#include "harness.h"

namespace {

const std::string kUnitPrompt = "  ENTER 'm' FOR millimeters OR 'i' FOR inches?";

TEST(UnitQuestion, AskedOnRow11BelowTheBanner) {
  Scenario s({});  // the input ends while the question waits
  s.Run();
  ExpectRows(s, 1, kBannerRows);
  ExpectRows(s, 10, {"SELECT UNITS", kUnitPrompt, ""});
  EXPECT_EQ(s.Screen().cursorRow, 11);
  // The prompt fills columns 1 to 46 and a blank follows, so typing starts in column 48.
  EXPECT_EQ(s.Screen().cursorColumn, 48);
  EXPECT_TRUE(s.Screen().cursorVisible);
  EXPECT_EQ(s.Screen().attribute, 15);  // bright white on black
}

TEST(UnitQuestion, FirstCharacterOfTheAnswerPicksTheUnits) {
  const struct {
    const char* keys;
    Units units;
  } cases[] = {
      {"i\r", Units::Imperial},   {"I\r", Units::Imperial},      {"inch\r", Units::Imperial},
      {"M\r", Units::Metric},     {"m\r", Units::Metric},        {"millimeters\r", Units::Metric},
      {"   m\r", Units::Metric},  {"\"m\"\r", Units::Metric},    {"x\r", Units::Unset},
      {"5\r", Units::Unset},      {"\r", Units::Unset},          {"   \r", Units::Unset},
      {" \"\" \r", Units::Unset}, {"m,i\ri\r", Units::Imperial},
  };
  for (const auto& test : cases) {
    Scenario s(Keys(test.keys));
    s.Run();
    EXPECT_EQ(s.program.setup.UnitSystem, test.units) << test.keys;
    // The menu follows, with the screen cleared; status rows stay empty without units.
    EXPECT_EQ(s.RowText(13), "  PRESS KEY TO SELECT") << test.keys;
    EXPECT_EQ(s.RowText(11), "") << test.keys;
    if (test.units == Units::Unset) {
      for (int row = 4; row <= 7; ++row) EXPECT_EQ(s.RowText(row), "") << test.keys;
    }
  }
}

TEST(UnitQuestion, ACommaIsRefusedAndTheQuestionAskedAgain) {
  Scenario s(Keys("m,i\r"));
  s.Run();
  ExpectRows(s, 10, {"SELECT UNITS", kUnitPrompt + " m,i", "", "Redo from start", kUnitPrompt, ""});
  EXPECT_EQ(s.Screen().cursorRow, 14);
  EXPECT_EQ(s.Screen().cursorColumn, 48);
  EXPECT_EQ(s.program.setup.UnitSystem, Units::Unset);
}

TEST(UnitQuestion, FunctionKeyLineStaysAfterTheLineAndIsRedrawnByClearing) {
  const std::string labels =
      "1       2       3       4       5       6       7       8       9       10";
  Scenario on(Keys("\x14i\r"));
  on.Run();
  EXPECT_EQ(on.RowText(25), labels);
  EXPECT_EQ(on.RowText(13), "  PRESS KEY TO SELECT");

  // The literal is split because a hex escape takes in all hex digits after it: "\x1410" would be
  // read as a single escape. The second \x14 arrives while the driver teeth are being entered, and
  // the value still comes out as 10.
  Scenario off(Keys("\x14i\r4\x14") + Keys("10\r"));
  off.Run();
  EXPECT_EQ(off.RowText(25), "");
  EXPECT_EQ(off.program.setup.DriverTeeth, 10);
}

TEST(UnitQuestion, EveryAnswerOfTheTableIsOfferedAndSelectsItsUnits) {
  // Stops the test on a wrong count, since an empty table would let the loop pass without checking
  // anything.
  ASSERT_EQ(UnitAnswers().size(), 2u);
  for (const UnitAnswer& unit : UnitAnswers()) {
    const std::string offer =
        "'" + std::string(1, unit.letter) + "' FOR " + std::string(unit.words);
    EXPECT_NE(kUnitPrompt.find(offer), std::string::npos) << offer;
    // The uppercase form relies on a lowercase ASCII letter: 'm' gives 109 - 97 + 65 = 77, which
    // is 'M'.
    for (char typed : {unit.letter, static_cast<char>(unit.letter - 'a' + 'A')}) {
      Scenario s(Keys(std::string(1, typed) + "\r"));
      s.Run();
      EXPECT_EQ(s.program.setup.UnitSystem, unit.units) << typed;
    }
  }
}

}  // namespace

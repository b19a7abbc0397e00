/*
 * Drives the menu's value entries with scripted keys: the prompt, the stored number, the ratio and
 * rollout worked out from it, and the retry after a bad answer. One table pairs unit choices with
 * menu keys and feeds both the prompt test and the storage test. Keys must come in program order,
 * first the units answer, then a menu key, then the value; the circumference test skips the units
 * answer by starting at the menu with a prepared setup.
 */
#include <cmath>

#include "harness.h"

namespace {

struct UnitAnswer {
  const char* keys;
  Units units;
};
const UnitAnswer kImperial{"i\r", Units::Imperial};
const UnitAnswer kMetric{"m\r", Units::Metric};
const UnitAnswer kUnset{"\r", Units::Unset};

struct EntryCase {
  UnitAnswer units;
  char key;
  // A pointer to member lets one loop check whichever setup value the key edits, read as
  // setup.*field.
  Single KartSetup::*field;
  std::string prompt;  // empty: nothing is asked
};

// Speed and circumference are asked for only once units are chosen, so their unset rows have an
// empty prompt. Rpm and the tooth counts ask the same question under all three choices.
const EntryCase kEntries[] = {
    {kImperial, '1', &KartSetup::TopSpeed, "  TOP KART SPEED IN mph"},
    {kMetric, '1', &KartSetup::TopSpeed, "  TOP KART SPEED IN kph"},
    {kUnset, '1', &KartSetup::TopSpeed, ""},
    {kImperial, '2', &KartSetup::PeakRpm, "  PEAK ENGINE RPM IN rpm"},
    {kMetric, '2', &KartSetup::PeakRpm, "  PEAK ENGINE RPM IN rpm"},
    {kUnset, '2', &KartSetup::PeakRpm, "  PEAK ENGINE RPM IN rpm"},
    {kImperial, '3', &KartSetup::TireCircumference, "  TIRE CIRCUMFERENCE IN inches"},
    {kMetric, '3', &KartSetup::TireCircumference, "  TIRE CIRCUMFERENCE IN mm"},
    {kUnset, '3', &KartSetup::TireCircumference, ""},
    {kImperial, '4', &KartSetup::DriverTeeth, "  DRIVER TEETH"},
    {kMetric, '4', &KartSetup::DriverTeeth, "  DRIVER TEETH"},
    {kUnset, '4', &KartSetup::DriverTeeth, "  DRIVER TEETH"},
    {kImperial, '5', &KartSetup::DrivenTeeth, "  DRIVEN TEETH"},
    {kMetric, '5', &KartSetup::DrivenTeeth, "  DRIVEN TEETH"},
    {kUnset, '5', &KartSetup::DrivenTeeth, "  DRIVEN TEETH"},
};

TEST(ValueEntry, PromptOnRow10AfterTheMainScreen) {
  for (const EntryCase& test : kEntries) {
    const std::string name = std::string(1, test.key) + " with " + test.units.keys;
    Scenario s(Keys(test.units.keys) + Keys(std::string(1, test.key)));
    s.Run();  // the input ends where the program waits next
    EXPECT_EQ(s.RowText(13), "  PRESS KEY TO SELECT") << name;  // nothing was cleared
    if (test.prompt.empty()) {
      EXPECT_EQ(s.RowText(10), "") << name;
      EXPECT_FALSE(s.Screen().cursorVisible) << name;  // back at the menu
    } else {
      EXPECT_EQ(s.RowText(10), test.prompt + "?") << name;
      EXPECT_EQ(s.Screen().cursorRow, 10) << name;
      // The extra 3 covers the question mark, a blank and the cursor's own column: "  DRIVER
      // TEETH" has 14 characters, so the cursor waits in column 17.
      EXPECT_EQ(s.Screen().cursorColumn, static_cast<int>(test.prompt.size()) + 3) << name;
      EXPECT_TRUE(s.Screen().cursorVisible) << name;
    }
  }
}

TEST(ValueEntry, AnswerIsStoredAsTyped) {
  for (const EntryCase& test : kEntries) {
    const std::string name = std::string(1, test.key) + " with " + test.units.keys;
    // Without a prompt nothing is read: the menu takes "4" and the answer goes to DriverTeeth.
    const std::string menuKeys = std::string(1, test.key) + (test.prompt.empty() ? "4" : "");
    // A negative, fractional answer shows that the entry neither rounds nor limits the range.
    // -10.5 is exact in binary, so the comparisons below need no tolerance.
    Scenario s(Keys(test.units.keys) + Keys(menuKeys) + Keys("-10.5\r"));
    s.Run();
    if (test.prompt.empty()) {
      EXPECT_EQ(s.program.setup.*test.field, 0) << name;
      EXPECT_EQ(s.program.setup.DriverTeeth, -10.5f) << name;
    } else {
      EXPECT_EQ(s.program.setup.*test.field, -10.5f) << name;
    }
    EXPECT_EQ(s.RowText(10), "") << name;  // the main screen was drawn again
  }
}

TEST(ValueEntry, RatioAndRolloutFollowTheEntries) {
  const struct {
    const char* name;
    UnitAnswer units;
    // Each answer directly follows its menu key: "410\r" is key 4 and then 10, "333.5\r" is key 3
    // and then 33.5. A key followed at once by \r gives an empty answer, which clears the value.
    const char* keys;
    Single gearRatio, rollout;
  } cases[] = {
      {"driver alone", kImperial, "410\r", 0, 0},
      {"then driven", kImperial, "410\r580\r", 8, 0},
      {"then circumference", kImperial, "410\r580\r333.5\r", 8, 4.1875f},
      {"metric", kMetric, "410\r580\r3860\r", 8, 107.5f},
      {"clearing the driver keeps the ratio", kImperial, "410\r580\r333.5\r4\r", 8, 4.1875f},
      {"clearing the driven sets the ratio to 0", kImperial, "410\r580\r333.5\r5\r", 0, 4.1875f},
      {"speed and rpm leave both alone", kImperial, "410\r580\r333.5\r150\r29000\r", 8, 4.1875f},
      {"the ratio can lag behind the inputs", kImperial, "410\r580\r333.5\r4\r520\r", 8, 4.1875f},
      {"fractional teeth", kImperial, "410.5\r521\r", 2, 0},
  };
  for (const auto& test : cases) {
    Scenario s(Keys(test.units.keys) + Keys(test.keys));
    s.Run();
    // Exact comparison works because 80 / 10 = 8, 33.5 / 8 = 4.1875 and 860 / 8 = 107.5 have exact
    // binary forms. With the driver cleared, entering 20 driven teeth leaves the ratio at 8.
    EXPECT_EQ(s.program.setup.GearRatio, test.gearRatio) << test.name;
    EXPECT_EQ(s.program.setup.Rollout, test.rollout) << test.name;
  }
}

TEST(ValueEntry, CircumferenceWithoutUnitsStillUpdates) {
  KartSetup setup;  // Unset, with values no entry could have given it
  setup.TireCircumference = 860;
  setup.DriverTeeth = 10;
  setup.DrivenTeeth = 80;
  // Key 3 asks nothing while units are unset, yet it still recalculates: 80 / 10 = 8, then 860 / 8
  // = 107.5, with the circumference untouched.
  Scenario s(Keys("3"));
  s.RunMenu(setup);
  EXPECT_EQ(s.program.setup.GearRatio, 8);
  EXPECT_EQ(s.program.setup.Rollout, 107.5f);
  EXPECT_EQ(s.program.setup.TireCircumference, 860);
}

TEST(ValueEntry, BadAnswersAreAskedAgainBelow) {
  const struct {
    const char* answer;
    // Leftover menu text is part of the expected rows. "  DRIVER TEETH? " covers 16 columns of "
    // PRESS KEY TO SELECT" and leaves "ELECT", while "Redo from start" covers 15 and leaves
    // "SELECT".
    std::vector<std::string> rows;  // from row 10
  } cases[] = {
      {"1,5", {"  DRIVER TEETH? 1,5", "", "Redo from start", "  DRIVER TEETH? ELECT"}},
      {"12abc", {"  DRIVER TEETH? 12abc", "", "Redo from start", "  DRIVER TEETH? ELECT"}},
      {"1.2.3", {"  DRIVER TEETH? 1.2.3", "", "Redo from start", "  DRIVER TEETH? ELECT"}},
      // Messages and the prompt overwrite the menu rows without clearing the rest of them.
      {"1E39",
       {"  DRIVER TEETH? 1E39", "", "Overflow", "Redo from startSELECT",
        "  DRIVER TEETH? SPEED                          (A)  ABOUT"}},
      {"12.5%",
       {"  DRIVER TEETH? 12.5%", "", "Type mismatch", "Redo from startSELECT",
        "  DRIVER TEETH? SPEED                          (A)  ABOUT"}},
  };
  for (const auto& test : cases) {
    Scenario s(Keys("i\r4") + Keys(test.answer) + kEnter);
    s.Run();
    ExpectRows(s, 10, test.rows);
    // The last expected row is the repeated prompt, so four rows put the cursor on row 13 and five
    // put it on row 14.
    EXPECT_EQ(s.Screen().cursorRow, 9 + static_cast<int>(test.rows.size())) << test.answer;
    EXPECT_EQ(s.Screen().cursorColumn, 17) << test.answer;
    EXPECT_EQ(s.program.setup.DriverTeeth, 0) << test.answer;

    // The first run ends at the repeated prompt, so a second one goes on to answer it. Getting
    // exactly 12 shows that nothing of the refused text carries over.
    Scenario again(Keys("i\r4") + Keys(test.answer) + kEnter + Keys("12\r"));
    again.Run();
    EXPECT_EQ(again.program.setup.DriverTeeth, 12) << test.answer;
  }
}

}  // namespace

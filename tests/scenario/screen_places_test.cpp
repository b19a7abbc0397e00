// The places of each screen: which cells hold the values, the question and the answer, the
// messages, a page's text and a table's parts, read back from the screen as the page reads them.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "support/place_texts.h"

namespace {

using enum PlaceKind;
using Texts = std::map<PlaceKind, std::vector<std::string>>;

// Typed from the unit question on: i picks imperial, then 4 takes 10, 5 takes 80, 3 takes 33.5, 2
// takes 12000, and 6 solves for the missing top speed. A menu digit acts without Return, so it
// stands directly before its answer. The speed is 12000 x 33.5 / 8 / 1056 = 47.6, stored as 48.
const std::string kWorked = "i\r410\r580\r333.5\r212000\r6";

// A kind mapped to an empty list must have no place on the screen, which is stricter than leaving
// the kind out.
struct PlacesCase {
  const char* name;
  std::string keys;
  Texts texts;  // every place of these kinds, in the order marked; other kinds unchecked
};

// A Value place spans label, number and unit, while a Field place covers the number alone with its
// leading blanks: "TOP KART SPEED =  48 mph" against " 48". The solver's message and the speed
// table leave the status panel standing, so their cases expect this same list.
const std::vector<std::string> kWorkedValues = {
    "TOP KART SPEED =  48 mph", "PEAK ENGINE RPM = 12000 rpm", "TIRE CIRCUMFERENCE = 33.50 inches",
    "DRIVER = 10 teeth",        "DRIVEN =  80 teeth",          "GEAR RATIO = 8.00",
    "ROLLOUT =  4.19 in/rev"};

// Each key string leaves the program in the state to be read. After "i\r41x\r1.5.\r2" the answers
// 1x and 1.5. have been refused and 2 is being typed, so only the newest question, answer and
// message count. 1E99 is too large for a single and adds the Overflow line. In the solver's case
// all five inputs are typed, so 6 has nothing to solve and asks for a zero instead.
const PlacesCase kCases[] = {
    {"the unit question",
     "",
     {{Title, {"SELECT UNITS"}},
      {Question, {"  ENTER 'm' FOR millimeters OR 'i' FOR inches? "}},
      {Answer, {""}},
      {Value, {}}}},
    {"the main screen after the worked example",
     kWorked,
     {{Value, kWorkedValues},
      {Field, {" 48", "12000", "33.50", "10", " 80", "8.00", " 4.19"}},
      {Question, {}},
      {Cell, {}}}},
    {"a metric value, and one wider than its field pushing the line on",
     "m\r21234567\r3860\r",
     {{Value,
       {"TOP KART SPEED =   0 kph", "PEAK ENGINE RPM = %1234567 rpm",
        "TIRE CIRCUMFERENCE = 860.0 mm", "DRIVER =  0 teeth", "DRIVEN =   0 teeth",
        "GEAR RATIO = 0.00", "ROLLOUT =    0 mm/rev"}},
      {Field, {"  0", "%1234567", "860.0", " 0", "  0", "0.00", "   0"}}}},
    {"no unit system: no values", "x\r", {{Value, {}}, {Field, {}}}},
    {"an answer being typed",
     "i\r412",
     {{Question, {"  DRIVER TEETH? "}}, {Answer, {"12"}}, {Message, {}}}},
    {"asked again: the last question, its answer and the message",
     "i\r41x\r1.5.\r2",
     {{Question, {"  DRIVER TEETH? "}}, {Answer, {"2"}}, {Message, {"Redo from start"}}}},
    {"an overflow's two lines",
     "i\r41E99\r",
     {{Message, {"Overflow", "Redo from start"}}, {Answer, {""}}}},
    {"the solver's message",
     "i\r148\r212000\r333.5\r410\r580\r6",
     {{Message, {"  ZERO THE VALUE TO BE CALCULATED", "  Press any key to continue."}},
      {Value, kWorkedValues}}},
    {"the break path",
     "i\r412\x03",
     {{Message, {"*Break*", "Press any key to return to system"}}, {Answer, {"12"}}}},
    {"the speed table's titles and headings",
     kWorked + "7",
     {{Title, {"Engine speed displayed is RPM times ten"}},
      {RowsTitle, {"GEAR"}},
      {ColumnsTitle, {"TOP SPEED, mph"}},
      {ColumnHeading,
       {" 30", " 32", " 34", " 36", " 38", " 40", " 42", " 44", " 46", " 48", " 50", " 52"}},
      {RowHeading, {" 76", " 77", " 78", " 79", " 80", " 81", " 82", " 83", " 84"}},
      {Value, kWorkedValues}}},
    {"the ratio chart's titles and headings",
     kWorked + "8",
     {{Title, {"GEAR RATIO"}},
      {RowsTitle, {"Driver"}},
      {ColumnsTitle, {"Driven"}},
      {ColumnHeading,
       {" 75", " 76", " 77", " 78", " 79", " 80", " 81", " 82", " 83", " 84", " 85", " 86"}},
      {RowHeading, {"  7", "  8", "  9", " 10", " 11", " 12", " 13"}}}},
    {"a page's lines, the empty ones too",
     "i\rH",
     {{Text,
       {"Items are selected by depressing the indicated key once.  The <return>",
        "key is not required when selecting a menu item.  An input line will appear",
        "above the menu items requesting the data.  Enter the appropriate number",
        "press return.  When all but one item is defined, the CALCULATE MISSING",
        "VALUE key, (6), may be pressed.  The software will determine the missing",
        "and update appropriately.  Any value may be zeroed by pressing its menu",
        "key and immediately pressing the <return> key.", "",
        "There are two table that may be displayed which are centered around the",
        "user entered data.  A gear ratio table which is centered on the current",
        "gear ratio and a speed/gear/rpm table which provides insight into gear",
        "changes on the track.", "",
        "I wish there was some magic formula to use to pick the 'right' gear, but",
        "there isn't.  Everything affects everything else and you can't make one",
        "change and think it won't affect most everything.  The right gear is the",
        "one that puts you up front and the only way to find is testing and more",
        "testing.  Good luck."}},
      {Value, {}}}},
};

TEST(ScreenPlaces, EachScreenMarksWhatTheRacerReads) {
  for (const PlacesCase& test : kCases) {
    Scenario s(Keys(test.keys));
    // Run starts at the unit question, not at the menu with a ready setup, so each case must type
    // its own unit answer first.
    s.Run();
    for (const auto& [kind, texts] : test.texts) {
      EXPECT_EQ(PlaceTexts(s.Screen(), kind), texts)
          << test.name << ", places of kind " << static_cast<int>(kind);
    }
  }
}

// The names are compared along with the texts, in the order the places were marked, so two values
// that swapped names would fail even with the right text on the screen.
struct NamedValuesCase {
  const char* name;
  std::string keys;
  std::vector<std::pair<std::string, std::string>> values;  // each value's name and its text
};

// Each value says which quantity it holds, whatever its unit system and however wide its digits;
// no other place carries a name.
TEST(ScreenPlaces, EachValueIsNamedByTheQuantityItHolds) {
  const NamedValuesCase cases[] = {
      {"the worked example, imperial",
       kWorked,
       {{"top_speed", "TOP KART SPEED =  48 mph"},
        {"peak_rpm", "PEAK ENGINE RPM = 12000 rpm"},
        {"tire_circumference", "TIRE CIRCUMFERENCE = 33.50 inches"},
        {"driver_teeth", "DRIVER = 10 teeth"},
        {"driven_teeth", "DRIVEN =  80 teeth"},
        {"gear_ratio", "GEAR RATIO = 8.00"},
        {"rollout", "ROLLOUT =  4.19 in/rev"}}},
      {"metric, a widened value pushing the line on",
       "m\r21234567\r3860\r",
       {{"top_speed", "TOP KART SPEED =   0 kph"},
        {"peak_rpm", "PEAK ENGINE RPM = %1234567 rpm"},
        {"tire_circumference", "TIRE CIRCUMFERENCE = 860.0 mm"},
        {"driver_teeth", "DRIVER =  0 teeth"},
        {"driven_teeth", "DRIVEN =   0 teeth"},
        {"gear_ratio", "GEAR RATIO = 0.00"},
        {"rollout", "ROLLOUT =    0 mm/rev"}}},
  };
  for (const NamedValuesCase& test : cases) {
    Scenario s(Keys(test.keys));
    s.Run();
    std::vector<std::pair<std::string, std::string>> values;
    // Places of all kinds are visited: values are collected, and for the rest an empty name is
    // required on the spot.
    for (const ScreenPlace& place : s.Screen().places) {
      if (place.kind == Value) {
        values.emplace_back(place.name, PlaceText(s.Screen(), place));
      } else {
        EXPECT_EQ(place.name, "") << test.name << ", a place of kind "
                                  << static_cast<int>(place.kind);
      }
    }
    EXPECT_EQ(values, test.values) << test.name;
  }
}

// The place of a kind that is marked once on the screen.
ScreenPlace OnlyPlace(const TextScreen& screen, PlaceKind kind) {
  // A wrong count is reported but does not stop the test, so the empty case returns a default
  // place; front() on an empty vector would be undefined.
  std::vector<ScreenPlace> found;
  for (const ScreenPlace& place : screen.places) {
    if (place.kind == kind) found.push_back(place);
  }
  EXPECT_EQ(found.size(), 1u) << "places of kind " << static_cast<int>(kind);
  return found.empty() ? ScreenPlace{} : found.front();
}

// 1x is refused and the question is printed again further down. Both places must move with it: a
// place left behind on the old row would either give a second one of its kind or the wrong row.
TEST(ScreenPlaces, TheQuestionAskedAgainIsTheOneOnItsNewRow) {
  Scenario s(Keys("i\r41x\r2"));
  s.Run();
  const ScreenPlace question = OnlyPlace(s.Screen(), Question);
  const ScreenPlace answer = OnlyPlace(s.Screen(), Answer);
  EXPECT_EQ(question.row, 13);  // below the refused answer and the message
  EXPECT_EQ(answer.row, 13);
  // The answer starts right after the question's trailing blank: "  DRIVER TEETH? " is 16
  // characters long, so the answer lies 16 columns further right.
  EXPECT_EQ(answer.column, question.column + question.length);
}

struct CellCase {
  const char* name;
  std::string keys;
  // Both count from 0 and leave the headings out. In the speed table, row 4 and column 9 are 76 +
  // 4 = 80 teeth and 30 + 9 x 2 = 48 mph; in the ratio chart, row 3 and column 5 are driver 10 and
  // driven 80. With driver 1 the chart starts at -2, so its row 2 is the driver of 0 teeth.
  int tableRow, tableColumn;
  std::string text;
};

// Cells by their row and column in the table, the widened ones running on into the next row, the
// empty ones blanks.
const CellCase kCells[] = {
    {"the worked example at 48 mph and 80 teeth", kWorked + "7", 4, 9, "1210"},
    {"the first speed table cell", kWorked + "7", 0, 0, " 718"},
    {"a widened ratio at the end of a row runs on", kWorked + "8", 0, 11, "%12.29"},
    {"a ratio that fits", kWorked + "8", 3, 5, "8.00"},
    {"no driver: no engine speed", "i\r150\r212000\r333.5\r580\r7", 4, 9, "    "},
    {"no ratio for a driver of 0 teeth", "i\r41\r580\r8", 2, 0, "    "},
};

TEST(ScreenPlaces, TableCellsByRowAndColumn) {
  for (const CellCase& test : kCells) {
    Scenario s(Keys(test.keys));
    s.Run();
    int cells = 0;
    for (const ScreenPlace& place : s.Screen().places) {
      if (place.kind != Cell) continue;
      ++cells;
      if (place.tableRow == test.tableRow && place.tableColumn == test.tableColumn) {
        // An empty cell still has a place of four blanks, and a widened one covers its percent
        // sign and every digit, even across the end of a screen row.
        EXPECT_EQ(PlaceText(s.Screen(), place), test.text) << test.name;
      }
    }
    // The comparison runs only on a matching cell, so a screen with no cells would otherwise go
    // unnoticed.
    EXPECT_GT(cells, 0) << test.name;
  }
}

// The current marks belong to headings, not to the cell where they cross. The column heading is
// marked before the row heading, so the speed table gives 48 then 80, and the ratio chart gives
// driven 80 then driver 10.
TEST(ScreenPlaces, TheSetupsOwnRowAndColumnAreMarked) {
  for (const std::string& keys : {kWorked + "7", kWorked + "8"}) {
    Scenario s(Keys(keys));
    s.Run();
    std::vector<std::string> current;
    for (const ScreenPlace& place : s.Screen().places) {
      if (place.current) current.push_back(PlaceText(s.Screen(), place));
    }
    // The last key typed tells which of the two tables is on the screen.
    const bool speedTable = keys.back() == '7';
    EXPECT_EQ(current,
              (std::vector<std::string>{speedTable ? " 48" : " 80", speedTable ? " 80" : " 10"}))
        << keys;
  }
}

}  // namespace

// The page's rules that need no browser: its keys as PC keys, a row as markup, the touch keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/menu_keys.h"
#include "app/run.h"
#include "console/console.h"
#include "screens/program.h"
#include "screens/unit_question.h"
#include "support/scripted_platform.h"
#include "web/browser_keys.h"
#include "web/places_json.h"
#include "web/row_markup.h"
#include "web/touch_keys.h"

namespace {

KeyPress Char(std::uint8_t c) { return KeyPress::Char(c); }

struct KeyCase {
  // The braces in the table fill key, ctrl, alt and shift in that order, so {"F4", false, true} is
  // Alt+F4.
  BrowserKey event;
  KeyPress expected;
};

// clang-format off
const KeyCase kKeyCases[] = {
    {{"a"}, Char('a')},
    {{"A", false, false, true}, Char('A')},
    {{" "}, Char(' ')},
    {{"é"}, Char(130)},
    {{"░"}, Char(176)},
    {{"€"}, kUnusedKey},                        // no code page 437 form
    {{"♪"}, kUnusedKey},                        // the glyph of a control code is not Enter
    {{"Enter"}, Char(13)},
    {{"Backspace"}, Char(8)},
    {{"Tab"}, Char(9)},
    {{"Tab", false, false, true}, Ext(scan::ShiftTab)},
    {{"Escape"}, Char(27)},
    {{"ArrowUp"}, Ext(scan::Up)},
    {{"ArrowLeft", false, false, true}, Ext(scan::Left)},  // Shift with a cursor key: the key
    {{"ArrowLeft", true}, Ext(scan::CtrlLeft)},
    {{"ArrowRight", true}, Ext(scan::CtrlRight)},
    {{"Home", true}, Ext(scan::CtrlHome)},
    {{"End", true}, Ext(scan::CtrlEnd)},
    {{"PageDown"}, Ext(scan::PgDn)},
    {{"Insert"}, Ext(scan::Ins)},
    {{"Delete"}, Ext(scan::Del)},
    {{"F1"}, Ext(scan::F1)},
    {{"F10"}, Ext(scan::F10)},
    {{"F12"}, Ext(scan::F12)},
    {{"F1", false, false, true}, Ext(84)},
    {{"F2", true}, Ext(95)},
    {{"F4", false, true}, Ext(107)},
    {{"c", true}, Char(3)},                     // Ctrl+C, the break key at an answer
    {{"C", true, false, true}, Char(3)},
    {{"t", true}, Char(20)},
    {{"]", true}, Char(29)},
    {{" ", true}, Ext(scan::Ctrl2)},
    {{"x", false, true}, Ext(45)},              // Alt+letter: no character, never Esc and x
    {{"1", false, true}, Ext(120)},
    {{"ArrowUp", false, true}, Ext(152)},
    {{"Pause", true}, kCtrlBreak},
    {{"AudioVolumeUp"}, kUnusedKey},
    {{"F13"}, kUnusedKey},
    {{""}, kUnusedKey},
};
// clang-format on

// The names the page is given are each a key, and only those: a name the page lets through
// unknown here would be a key the racer pressed that does nothing.
TEST(BrowserKeys, EveryNameThePageSendsIsAKey) {
  const std::vector<std::string> names = BrowserKeyNames();
  for (const std::string& name : names) {
    // Pause is a key only with Ctrl, so it is the one name sent with that modifier set.
    EXPECT_NE(KeyForBrowserKey({name, name == "Pause"}), kUnusedKey) << name;
  }
  // The loop above would pass on an empty list, so a sample must be found in it: three names of
  // the table, both ends of the function keys, and Cancel.
  for (const std::string_view name : {"Enter", "Escape", "ArrowLeft", "F1", "F12", "Cancel"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
  // F0 and F13 lie just outside the range on either side. Each name here must be refused by the
  // mapping and also be absent from the list, so that the two agree.
  for (const std::string_view name : {"F0", "F13", "Unidentified", "AudioVolumeUp", "Shift"}) {
    EXPECT_EQ(KeyForBrowserKey({name}), kUnusedKey) << name;
    EXPECT_EQ(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
}

TEST(BrowserKeys, EventsAreThePcKeys) {
  for (const KeyCase& c : kKeyCases) {
    // The message spells out the event, because a failure in this loop would otherwise not tell
    // which row of the table it came from.
    EXPECT_EQ(KeyForBrowserKey(c.event), c.expected)
        << "key \"" << c.event.key << "\" ctrl " << c.event.ctrl << " alt " << c.event.alt
        << " shift " << c.event.shift;
  }
}

// The text a browser shows for markup: tags dropped, entities read.
std::string TextOf(const std::string& markup) {
  // Tags are dropped before entities are read. The other way round, a "<" that came from "&lt;"
  // would pass for the start of a tag, and the text up to the next ">" would be lost with it.
  std::string text = std::regex_replace(markup, std::regex("<[^>]*>"), "");
  text = std::regex_replace(text, std::regex("&lt;"), "<");
  text = std::regex_replace(text, std::regex("&gt;"), ">");
  // The ampersand comes last: "&amp;lt;" must come out as the text "&lt;", and not be read a
  // second time into "<".
  return std::regex_replace(text, std::regex("&amp;"), "&");
}

// Sets up the first row only. The attribute goes to each of its cells, the characters to as many
// cells as text has bytes, so text must be no longer than the row. The other cells keep the
// character of a fresh TextScreen, which the tests expect to show as a blank.
TextScreen ScreenWithRow(std::string_view text, std::uint8_t attribute) {
  TextScreen screen;
  for (auto& cell : screen.cells[0]) cell.attribute = attribute;
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen.cells[0][i].character = static_cast<std::uint8_t>(text[i]);
  }
  return screen;
}

// Covers the three characters that markup escapes and four codes whose glyphs are not their ASCII
// reading. The seven characters of the text fill indices 0 to 6, so the codes set by hand at 10 to
// 13 leave three untouched cells between.
TEST(RowMarkup, TextIsTheRowsEightyGlyphs) {
  TextScreen screen = ScreenWithRow("<a&b> 1", 15);
  screen.cells[0][10].character = 0;    // shown as a blank
  screen.cells[0][11].character = 13;   // ♪
  screen.cells[0][12].character = 255;  // no-break space
  screen.cells[0][13].character = 130;  // é
  // Seven characters, four blanks (three untouched cells and character 0), three glyphs and 66
  // blanks make the 80 columns.
  const std::string expected = "<a&b> 1    ♪\u00A0é" + std::string(66, ' ');
  EXPECT_EQ(TextOf(RowMarkup(screen, 1)), expected);
}

TEST(RowMarkup, OneRunPerAttributeWithItsColours) {
  TextScreen screen = ScreenWithRow("", 15);
  screen.cells[0][3].attribute = 0x9E;  // blinking yellow on blue
  screen.cells[0][4].attribute = 0x9E;
  const std::string markup = RowMarkup(screen, 1);
  // Runs of 3, 2 and 75 cells make 80. The return to attribute 15 opens a third span, since a run
  // joins only cells that stand side by side.
  EXPECT_EQ(markup,
            "<span class=\"f15 b0\">   </span><span class=\"f14 b1 k\">  </span>"
            "<span class=\"f15 b0\">" +
                std::string(75, ' ') + "</span>");
}

TEST(RowMarkup, CursorOnItsCellOnlyWhileShown) {
  TextScreen screen = ScreenWithRow("ab", 15);
  screen.cursorRow = 1;
  screen.cursorColumn = 2;
  // The position is already set to this row, so cursorVisible alone keeps the cursor out of the
  // markup.
  EXPECT_EQ(RowMarkup(screen, 1).find("cur"), std::string::npos);

  screen.cursorVisible = true;
  // No shape has been set yet, so this also relies on a fresh TextScreen having the underline
  // cursor. The attribute is the same along the row, so "b" has a span to itself only because of
  // the cursor.
  EXPECT_NE(RowMarkup(screen, 1).find("<span class=\"f15 b0 cur u\">b</span>"), std::string::npos);
  EXPECT_EQ(RowMarkup(screen, 2).find("cur"), std::string::npos);

  screen.cursorShape = CursorShape::HalfBlock;
  EXPECT_NE(RowMarkup(screen, 1).find("<span class=\"f15 b0 cur b\">b</span>"), std::string::npos);

  // Past the end of the row the cursor stands on column 80.
  screen.cursorColumn = 81;
  const std::string markup = RowMarkup(screen, 1);
  EXPECT_NE(markup.find("<span class=\"f15 b0 cur b\"> </span>"), std::string::npos);
  // From the last "<span" to the end, the markup is just as long as the cursor's own span, so
  // nothing follows it: the cell is the last one, column 80, and no column 81 is written.
  EXPECT_EQ(markup.size() - markup.rfind("<span"),
            std::string("<span class=\"f15 b0 cur b\"> </span>").size());
}

struct WaitCase {
  // Typed from the start of the program; expected is the wait it stands at once they are used up.
  std::string keys;
  WaitKind expected;
};

TEST(PlacesJson, EachPlaceWithItsCellsAValueItsNameAndATablesPartsTheirRowAndColumn) {
  // Members left out take their defaults, and the expected text shows them: the cell has
  // "current":false, the row heading "tableColumn":0. The value, the field and the title get no
  // table members at all.
  const ScreenPlaces places = {
      {.kind = PlaceKind::Value, .row = 4, .column = 3, .length = 24, .name = "top_speed"},
      {.kind = PlaceKind::Field, .row = 4, .column = 19, .length = 3},
      {.kind = PlaceKind::Cell,
       .row = 13,
       .column = 8,
       .length = 4,
       .tableRow = 0,
       .tableColumn = 11},
      {.kind = PlaceKind::RowHeading,
       .row = 17,
       .column = 2,
       .length = 3,
       .tableRow = 4,
       .current = true},
      {.kind = PlaceKind::ColumnsTitle, .row = 11, .column = 27, .length = 14},
  };
  // The whole text is compared, so the order of the members and of the places is fixed too.
  EXPECT_EQ(PlacesJson(places),
            R"([{"kind":"value","row":4,"column":3,"length":24,"name":"top_speed"},)"
            R"({"kind":"field","row":4,"column":19,"length":3},)"
            R"({"kind":"cell","row":13,"column":8,"length":4,"tableRow":0,"tableColumn":11,)"
            R"("current":false},)"
            R"({"kind":"row-heading","row":17,"column":2,"length":3,"tableRow":4,"tableColumn":0,)"
            R"("current":true},)"
            R"({"kind":"columns-title","row":11,"column":27,"length":14}])");
  EXPECT_EQ(PlacesJson({}), "[]");
}

TEST(WaitKind, FollowsWhatTheProgramWaitsFor) {
  // A menu key takes no Enter, but an answer does. So after "i" and Enter for the unit question
  // this reads as key 1 with 50, key 2 with 212000, key 3 with 333.5, key 4 with 10 and key 5 with
  // 80.
  const std::string kAllFive = "i\r150\r2212000\r3333.5\r410\r580\r";
  const WaitCase cases[] = {
      {"", WaitKind::TextAnswer},
      {"i\r", WaitKind::MenuKey},
      {"i\r4", WaitKind::NumberAnswer},
      {"i\r4x\r", WaitKind::NumberAnswer},  // "Redo from start", asked again
      {"i\r410\r", WaitKind::MenuKey},
      {"i\rA", WaitKind::AnyKey},
      {kAllFive + "6", WaitKind::AnyKey},  // the solver's message: zero one value first
      {kAllFive + "7", WaitKind::AnyKey},
      {kAllFive + "8", WaitKind::AnyKey},
      {"i\r4\x03", WaitKind::AnyKey},  // the break message
  };
  for (const WaitCase& c : cases) {
    // The wait depends on what was typed since the start, so each case gets a platform and a
    // program of its own. The test relies on RunProgram returning when the scripted keys run out,
    // with lastWait left at the last wait shown.
    ScriptedPlatform platform(Keys(c.keys));
    Program program(platform);
    (void)RunProgram(program);
    EXPECT_EQ(platform.lastWait, c.expected) << "keys \"" << c.keys << "\"";
  }
}

// Returns views, not copies, in the order of the keys; the text of the labels must outlive the
// result.
std::vector<std::string_view> Labels(std::span<const TouchKey> keys) {
  std::vector<std::string_view> labels;
  for (const TouchKey& key : keys) labels.push_back(key.label);
  return labels;
}

TEST(TouchKeys, AnAnswerHasAPhonesKeypadAndTheLineKeys) {
  const TouchRow& row = TouchRowFor(WaitKind::NumberAnswer);
  EXPECT_EQ(row.name, "answer");
  // The digits count up from 1 as on a phone, not from 7 as on a calculator. The order is compared
  // as well as the labels.
  const std::vector<std::string_view> keypad = {"1", "2", "3", "4", "5", "6",
                                                "7", "8", "9", ".", "0", "-"};
  EXPECT_EQ(Labels(row.main), keypad);
  const std::vector<std::string_view> editing = {"E", "Ins", "⌫", "Enter", "Esc", "abc"};
  EXPECT_EQ(Labels(row.editing), editing);
}

TEST(TouchKeys, EveryWaitHasItsRowAndTheEndHasNoKeys) {
  EXPECT_EQ(TouchRowFor(WaitKind::MenuKey).name, "menu");
  EXPECT_EQ(TouchRowFor(WaitKind::TextAnswer).name, "units");
  EXPECT_EQ(TouchRowFor(WaitKind::AnyKey).name, "continue");
  const TouchRow& ended = TouchRowFor(WaitKind::Ended);
  EXPECT_EQ(ended.name, "ended");
  EXPECT_TRUE(ended.main.empty() && ended.editing.empty());
  // With both lists of keys empty, "groups" is an empty array and not an array of two empty ones.
  EXPECT_EQ(TouchRowJson(ended), R"({"name":"ended","layout":"keys","setup":false,"groups":[]})");
  // Share offers the setup at the menu only, while the program runs.
  for (WaitKind wait : {WaitKind::TextAnswer, WaitKind::NumberAnswer, WaitKind::AnyKey}) {
    EXPECT_FALSE(TouchRowFor(wait).setupShown);
  }
  // The flag reaches further than the touch row: BrowserPlatform::WaitForInput hands it to the
  // page as atSetup with each wait.
  EXPECT_TRUE(TouchRowFor(WaitKind::MenuKey).setupShown);
  EXPECT_EQ(TouchRowFor(WaitKind::NumberAnswer).layout, TouchLayout::Keypad);
  EXPECT_EQ(TouchRowFor(WaitKind::AnyKey).layout, TouchLayout::Wide);
}

TEST(TouchKeys, JsonNamesEveryKeyInWords) {
  const std::string json = TouchRowJson(TouchRowFor(WaitKind::TextAnswer));
  const std::string start = R"({"name":"units","layout":"keys","setup":false,"groups":[[)";
  // Matching from the start fixes the members of the row, their order and its first key. The
  // searches below ask only that a key's object stands somewhere in the text.
  EXPECT_TRUE(json.starts_with(start + R"({"label":"m","key":"m","words":"m millimeters",)"
                                       R"("caption":"millimeters","ends":false},)"))
      << json;
  // The label is what the button shows and the key what it sends, here a name that
  // KeyForBrowserKey finds in its table.
  EXPECT_NE(json.find(R"({"label":"⌫","key":"Backspace","words":"Backspace","caption":"",)"
                      R"("ends":false})"),
            std::string::npos);
  // The key is empty, which KeyForBrowserKey would turn into kUnusedKey: this button stands for no
  // PC key.
  EXPECT_NE(json.find(R"({"label":"abc","key":"","words":"Phone keyboard",)"), std::string::npos);
  EXPECT_NE(json.find(R"({"label":"Enter","key":"Enter","words":"Enter",)"), std::string::npos);
  const std::string menu = TouchRowJson(TouchRowFor(WaitKind::MenuKey));
  EXPECT_NE(menu.find(R"({"label":"7","key":"7","words":"7 Speed table","caption":"Speed table",)"
                      R"("ends":false})"),
            std::string::npos)
      << menu;
  // Matching the end, brackets included, shows that Esc is the last key of the last group.
  EXPECT_TRUE(menu.ends_with(
      R"({"label":"Esc","key":"Escape","words":"Esc Quit","caption":"Quit","ends":true}]]})"))
      << menu;
}

// The menu's touch keys are the menu's keys: each sends a key the menu runs as the entry of the
// label and caption it shows, and only the key that ends the program is marked so.
TEST(TouchKeys, TheMenusKeysAreTheMenuTable) {
  const TouchRow& row = TouchRowFor(WaitKind::MenuKey);
  // The loop below walks the touch keys alone, so a menu entry left without one shows up only in
  // this count.
  ASSERT_EQ(row.main.size(), MenuKeys().size());
  EXPECT_TRUE(row.editing.empty());
  for (const TouchKey& key : row.main) {
    // Takes the path of a real press: the name "Escape" becomes character 27 before the menu is
    // asked for it.
    const KeyPress sent = KeyForBrowserKey({key.key});
    // An ASSERT, as the one on entry below, because the lines after it read sent.character and
    // then dereference entry.
    ASSERT_TRUE(sent.HasCharacter()) << key.label;
    const MenuKey* entry = MenuKeyFor(static_cast<char>(sent.character));
    ASSERT_NE(entry, nullptr) << key.label;
    EXPECT_EQ(key.label, entry->name);
    EXPECT_EQ(key.caption, entry->words);
    EXPECT_EQ(key.endsProgram, entry->endsProgram) << key.label;
  }
}

// The unit question's touch keys are its answers: typed, each selects the units it names.
TEST(TouchKeys, TheUnitKeysAreTheQuestionsAnswers) {
  const TouchRow& row = TouchRowFor(WaitKind::TextAnswer);
  ASSERT_EQ(row.main.size(), UnitAnswers().size());
  // Keys and answers are paired by index, so both must stand in the same order; the ASSERT on the
  // sizes keeps i within both.
  for (std::size_t i = 0; i < row.main.size(); ++i) {
    const TouchKey& key = row.main[i];
    const UnitAnswer& unit = UnitAnswers()[i];
    EXPECT_EQ(key.caption, unit.words);
    const KeyPress sent = KeyForBrowserKey({key.key});
    // The key's character and Enter are all that is typed, so the setup checked below comes from
    // the answer to the unit question and from nothing entered later.
    ScriptedPlatform platform({sent, KeyPress::Char(code::Enter)});
    Program program(platform);
    (void)RunProgram(program);
    EXPECT_EQ(program.setup.UnitSystem, unit.units) << key.label;
  }
}

}  // namespace

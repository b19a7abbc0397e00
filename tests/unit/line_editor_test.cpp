/*
 * Runs EditLine against a scripted platform and compares the returned line, the screen cells, the
 * cursor and the number of bells. Edit sets up the screen, queues the keys and adds the final
 * Enter; Run then does the editing, and the screen can be read afterwards. The split into batches
 * matters: keys in one batch are typed ahead and can be taken as a group, while the wait between
 * two batches separates them and leaves a frame in platform.shown. Hooks such as atWait have to be
 * set before Run.
 */
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/program_end.h"
#include "support/key_script.h"
#include "support/recording_platform.h"
#include "support/screen_rows.h"
#include "support/scripted_platform.h"

namespace {

const KeyScript kHome = Key(scan::Home);
const KeyScript kIns = Key(scan::Ins);
const KeyScript kLeft = Key(scan::Left);
const KeyScript kBackspace = Code(8);
const KeyScript kTab = Code(9);

// One line edited in a field at the given cell. The first batch of keys is typed ahead; each
// further batch arrives after a wait. Enter follows the last batch.
struct Edit {
  // There must be at least one batch, because front() seeds the platform. The cursor is placed
  // last, as the before callback may move it and EditLine starts its field where the cursor
  // stands.
  explicit Edit(std::vector<KeyScript> batches, int row = 10, int column = 1,
                const std::function<void(Console&)>& before = {})
      : platform(batches.front()), console(platform) {
    for (std::size_t i = 1; i < batches.size(); ++i) platform.ThenType(batches[i]);
    platform.ThenType(kEnter);
    console.SetColours(15, 0);
    console.ClearScreen();
    if (before) before(console);
    console.MoveCursor(Row(row), Column(column));
  }
  // When EditLine throws, line stays empty but the console is still there, so a test can inspect
  // the screen after the catch.
  Edit& Run() {
    line = EditLine(console);
    return *this;
  }
  const TextScreen& Screen() const { return console.Screen(); }

  // Must come before console, which is constructed from it; members are initialised in the order
  // of declaration.
  RecordingPlatform platform;
  Console console;
  std::string line;
};

struct EditCase {
  const char* name;
  KeyScript keys;
  std::string line;
  int point;  // where the insertion point stood at Enter
};

// Suits lines that stay on row 10 and keys that do not beep. The field starts in column 1, so
// insertion point 3 must show the cursor in column 4.
void ExpectEdits(const std::vector<EditCase>& cases) {
  for (const EditCase& test : cases) {
    Edit edit({test.keys});
    edit.Run();
    EXPECT_EQ(edit.line, test.line) << test.name;
    EXPECT_EQ(edit.Screen().cursorColumn, 1 + test.point) << test.name;
    EXPECT_EQ(edit.platform.bells, 0) << test.name;
    // The screen row comes without trailing blanks, so the expected line loses them too: in "ab "
    // the last non-blank is at 1, and 2 characters are kept. For an empty line find_last_not_of
    // returns npos, and adding 1 wraps to 0, which gives an empty string.
    EXPECT_EQ(TrimmedRow(edit.Screen(), 10),
              test.line.substr(0, test.line.find_last_not_of(' ') + 1))
        << test.name;
  }
}

// Editing starts in overwrite mode. A character typed after the key under test shows which mode is
// on: with "abc" and the point at 0, x gives "xabc" while inserting and "xbc" while overwriting.
// Tab fills up to the next multiple of 8, counted from the start of the line. In the "ab_9" row,
// word left passes the two 0x82 characters and stops at 3, on the 9, since the underscore
// separates words.
TEST(EditLine, EditingKeys) {
  ExpectEdits({
      {"typed characters are stored as typed", Keys("Ab1 z"), "Ab1 z", 5},
      {"control codes are stored as their code", Ctrl('A') + Ctrl('Z') + Code(127), "\x01\x1a\x7f",
       3},
      {"overwrite replaces the character", Keys("abc") + kHome + Keys("x"), "xbc", 1},
      {"Ins inserts", Keys("abc") + kHome + kIns + Keys("x"), "xabc", 1},
      {"Ins twice overwrites again", Keys("abc") + kHome + kIns + kIns + Keys("x"), "xbc", 1},
      {"a movement key ends insert mode", Keys("abc") + kHome + kIns + Key(scan::Right) + Keys("x"),
       "axc", 2},
      {"Enter at the start takes the whole line", Keys("abc") + kHome, "abc", 0},
      {"Backspace deletes before the point", Keys("abc") + kBackspace, "ab", 2},
      {"Backspace in the middle", Keys("abc") + kLeft + kBackspace, "ac", 1},
      {"Backspace at 0 deletes under the cursor", Keys("abc") + kHome + kBackspace, "bc", 0},
      {"Backspace on an empty line does nothing", kBackspace + kBackspace, "", 0},
      {"Backspace keeps insert mode", Keys("abc") + kLeft + kIns + kBackspace + Keys("x"), "axc",
       2},
      {"Del deletes at the point", Keys("abc") + kHome + Key(scan::Del), "bc", 0},
      {"Del at the end does nothing", Keys("abc") + Key(scan::Del), "abc", 3},
      {"Del keeps insert mode", Keys("abc") + kHome + kIns + Key(scan::Del) + Keys("x"), "xbc", 1},
      {"Tab at 3 adds 5 blanks", Keys("abc") + kTab, "abc     ", 8},
      {"Tab at 8 adds 8 blanks", Keys("abcdefgh") + kTab, "abcdefgh        ", 16},
      {"Tab overwrites in overwrite mode", Keys("abcdefghij") + kHome + kTab, "        ij", 8},
      {"Tab inserts in insert mode", Keys("ab") + kHome + kIns + kTab, "        ab", 8},
      {"Right at the end adds a blank", Keys("ab") + Key(scan::Right), "ab ", 3},
      {"Left at 0 does nothing", kLeft + Keys("x"), "x", 1},
      {"End", Keys("abc") + kHome + Key(scan::End) + Keys("x"), "abcx", 4},
      {"word left from the end goes to the last word", Keys("ab cd") + Key(scan::CtrlLeft), "ab cd",
       3},
      {"word left twice goes to the first",
       Keys("ab cd") + Key(scan::CtrlLeft) + Key(scan::CtrlLeft), "ab cd", 0},
      {"word right from the start goes to the next word",
       Keys("ab cd") + kHome + Key(scan::CtrlRight), "ab cd", 3},
      {"word right twice goes to the end",
       Keys("ab cd") + kHome + Key(scan::CtrlRight) + Key(scan::CtrlRight), "ab cd", 5},
      {"only A-Z, a-z and 0-9 make words", Keys("ab_9 \x82\x82!") + Key(scan::CtrlLeft),
       "ab_9 \x82\x82!", 3},
      {"Ctrl+End erases to the end", Keys("abcdef") + kLeft + kLeft + kLeft + Key(scan::CtrlEnd),
       "abc", 3},
      {"Esc erases the whole line", Keys("abc") + kLeft + kEsc, "", 0},
      {"Esc ends insert mode", Keys("abc") + kIns + kEsc + Keys("xy") + kHome + Keys("z"), "zy", 1},
      {"Ctrl+J does nothing but ends insert mode",
       Keys("abc") + kHome + kIns + Ctrl('J') + Keys("x"), "xbc", 1},
      {"Ctrl+T leaves the line alone", Keys("ab") + Ctrl('T') + Keys("c"), "abc", 3},
  });
}

// After the one Left the point is 4, on the d, and the X shows where the key moved it and in which
// mode. Backspace, for example, removes the c, so X replaces the d at 3 and gives "ab X"; Ins
// keeps the d and gives "ab cXd".
TEST(EditLine, ControlKeyTwinsActLikeTheirKeys) {
  // "ab cd", one left, then the key, then X.
  const struct {
    KeyScript key, twin;
    std::string line;
  } cases[] = {
      {kLeft, Code(29), "ab Xd"},
      {Key(scan::Right), Code(28), "ab cdX"},
      {kHome, Ctrl('K'), "Xb cd"},
      {Key(scan::End), Ctrl('N'), "ab cdX"},
      {Key(scan::CtrlLeft), Ctrl('B'), "ab Xd"},
      {Key(scan::CtrlRight), Ctrl('F'), "ab cdX"},
      {Key(scan::CtrlEnd), Ctrl('E'), "ab cX"},
      {kIns, Ctrl('R'), "ab cXd"},
      {kEsc, Ctrl('U'), "X"},
      {kBackspace, Ctrl('H'), "ab X"},
      {kTab, Ctrl('I'), "ab c    X"},
  };
  for (const auto& test : cases) {
    for (const KeyScript& key : {test.key, test.twin}) {
      Edit edit({Keys("ab cd") + kLeft + key + Keys("X")});
      EXPECT_EQ(edit.Run().line, test.line)
          << "code " << int(key[0].character) << " scan " << int(key[0].scanCode);
    }
  }
}

// With insert mode still on, c goes in front of ab and gives "cab"; a key that ended the mode
// would let c replace the a and give "cb".
TEST(EditLine, KeysWithoutUseBeepAndFunctionKeysAreSilent) {
  std::vector<KeyScript> beeping = {Ctrl('G'),
                                    Ctrl('L'),
                                    Code(30),
                                    Code(31),
                                    Key(scan::Up),
                                    Key(scan::Down),
                                    Key(scan::PgUp),
                                    Key(scan::PgDn),
                                    Key(scan::CtrlHome),
                                    Key(scan::CtrlPgUp),
                                    Key(scan::CtrlPgDn),
                                    Key(scan::ShiftTab),
                                    Key(45) /* Alt+X */,
                                    Key(scan::Ctrl2),
                                    {kUnusedKey}};
  std::vector<KeyScript> silent = {Key(scan::F11), Key(scan::F12)};
  // F1 to F10 have consecutive scan codes, so a loop covers them; F11 and F12 lie apart and are
  // listed by hand.
  for (std::uint8_t f = scan::F1; f <= scan::F10; ++f) silent.push_back(Key(f));
  for (const auto& [keys, bells] : {std::pair{beeping, 1}, std::pair{silent, 0}}) {
    for (const KeyScript& key : keys) {
      // Insert mode stays on across the key.
      Edit edit({Keys("ab") + kHome + kIns + key + Keys("c")});
      EXPECT_EQ(edit.Run().line, "cab") << "scan " << int(key[0].scanCode);
      EXPECT_EQ(edit.platform.bells, bells) << "scan " << int(key[0].scanCode);
    }
  }
}

// A line holds 255 characters. A typed-ahead group that would pass the limit is refused whole: 17
// b's after 240 characters split into 16, refused with one beep, and 1, which fits. With the point
// at 253 in a line of 254, "xy" replaces one character and adds one, ending at 255, while "xyz"
// would reach 256. Tab at 250 needs 6 blanks to reach 256, so none is added.
TEST(EditLine, LengthLimit) {
  const std::string full(255, 'a');
  const struct {
    const char* name;
    // The split matters for a full line: 255 is 15 groups of 16 and one of 15, so a b in the same
    // batch would join that last group, and all 16 would be refused.
    std::vector<KeyScript> batches;
    std::string line;
    int bells;
  } cases[] = {
      {"a character more", {Keys(full), Keys("b")}, full, 1},
      {"Tab at the end", {Keys(full) + kTab}, full, 1},
      {"Right at the end", {Keys(full) + Key(scan::Right)}, full, 1},
      {"inserting", {Keys(full), kHome + kIns + Keys("x")}, full, 1},
      {"overwriting inside works", {Keys(full), kHome + Keys("xyz")}, "xyz" + full.substr(3), 0},
      {"Tab blanks that do not all fit are refused",
       {Keys(full.substr(5)) + kTab},
       full.substr(5),
       1},
      {"an overwriting group counts only what extends the line",
       {Keys(full.substr(1)), kLeft + Keys("xy")},
       full.substr(2) + "xy",
       0},
      {"an overwriting group that extends too far",
       {Keys(full.substr(1)), kLeft + Keys("xyz")},
       full.substr(1),
       1},
      {"a typed-ahead group is refused whole with one beep",
       {Keys(full.substr(5)), Keys("bcdefghijk")},
       full.substr(5),
       1},
      {"the same keys typed one by one fill the line",
       {Keys(full.substr(5)), Keys("b"), Keys("c"), Keys("d"), Keys("e"), Keys("f"), Keys("g"),
        Keys("h")},
       full.substr(5) + "bcdef",
       2},
      {"a group holds at most 16 characters",
       {Keys(full.substr(15)), Keys(std::string(17, 'b'))},
       full.substr(15) + "b",
       1},
      {"a key that is not a character ends the group",
       {Keys(full.substr(5)), Keys("bcd") + Key(scan::F1) + Keys("efg")},
       full.substr(5) + "bcd",
       1},
  };
  for (const auto& test : cases) {
    Edit edit(test.batches);
    EXPECT_EQ(edit.Run().line, test.line) << test.name;
    EXPECT_EQ(edit.platform.bells, test.bells) << test.name;
  }
}

// The colour shows which cells were rewritten, since e and f keep their characters either way. X
// goes in at point 2, so columns 3 to 6 return to 15, the colour set by the constructor, and
// columns 1 and 2 keep 0x1f.
TEST(EditLine, TypedAheadCharactersAreDrawnOnceAsAGroup) {
  // After the first change, cells left of the first changed position are not rewritten.
  Edit edit({Keys("abcdef"), kHome + Key(scan::Right) + Key(scan::Right) + Keys("XY")});
  edit.platform.atWait = [&](int frame) {
    // Frame 1 is the wait between the batches, when "abcdef" is drawn and the second batch has not
    // been read. Painting at the later wait too would cover the cells that XY rewrote.
    if (frame != 1) return;
    for (int column = 1; column <= 6; ++column)
      edit.console.Screen().At(Row(10), Column(column)).attribute = 0x1f;
  };
  edit.Run();
  EXPECT_EQ(edit.line, "abXYef");
  std::vector<int> attributes;
  for (int column = 1; column <= 6; ++column)
    attributes.push_back(edit.Screen().At(Row(10), Column(column)).attribute);
  EXPECT_EQ(attributes, (std::vector<int>{0x1f, 0x1f, 15, 15, 15, 15}));  // rewritten to the end
}

// Each step is a batch of its own, so a wait, and with it a recorded frame, follows each one. The
// field starts in column 5, and "ab" puts the cursor in column 7. Home and Right bring the
// underline back because movement ends insert mode.
TEST(EditLine, CursorShapeFollowsTheModeAndHidesAtTheEnd) {
  Edit edit({Keys("ab"), kIns, kHome, Ctrl('R'), Key(scan::Right)}, 10, 5);
  edit.Run();
  const struct {
    CursorShape shape;
    int column;
  } expected[] = {{CursorShape::Underline, 7},
                  {CursorShape::HalfBlock, 7},
                  {CursorShape::Underline, 5},
                  {CursorShape::HalfBlock, 5},
                  {CursorShape::Underline, 6}};
  // Fatal, because the loop below indexes shown by the expected count.
  ASSERT_EQ(edit.platform.shown.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_TRUE(edit.platform.shown[i].cursorVisible) << i;
    EXPECT_EQ(edit.platform.shown[i].cursorShape, expected[i].shape) << i;
    EXPECT_EQ(edit.platform.shown[i].cursorRow, 10) << i;
    EXPECT_EQ(edit.platform.shown[i].cursorColumn, expected[i].column) << i;
  }
  EXPECT_FALSE(edit.Screen().cursorVisible);
}

struct FieldCase {
  const char* name;
  int row, column;  // where the field starts
  std::vector<KeyScript> batches;
  std::string line;
  int cursorRow, cursorColumn;                    // at Enter
  std::vector<std::pair<int, std::string>> rows;  // row, text without trailing blanks
};

// The blanks left of a field that starts in column 75 or 70; only trailing blanks are trimmed, so
// the expected rows need them.
const std::string k74(74, ' ');
const std::string k69(69, ' ');

// From column 75 six characters fit in the row, so point 6 lies in column 1 of the next row and
// point 10 in column 5. On row 24, twenty characters from column 70 leave 9 for a further row; the
// screen scrolls by one, and the start of the field, to which Home and Esc return, is then on row
// 23.
TEST(EditLine, LinesAcrossRowsAndScrolling) {
  const FieldCase cases[] = {
      {"a line runs on into the next row",
       10,
       75,
       {Keys("0123456789")},
       "0123456789",
       11,
       5,
       {{10, k74 + "012345"}, {11, "6789"}}},
      {"Left goes back over the row boundary",
       10,
       75,
       {Keys("0123456789") + kLeft + kLeft + kLeft + kLeft + kLeft},
       "0123456789",
       10,
       80,
       {{10, k74 + "012345"}, {11, "6789"}}},
      {"just after column 80 the cursor shows in column 1",
       10,
       75,
       {Keys("0123456789") + kLeft + kLeft + kLeft + kLeft},
       "0123456789",
       11,
       1,
       {{10, k74 + "012345"}, {11, "6789"}}},
      {"Backspace back over the boundary",
       10,
       75,
       {Keys("0123456789") + kLeft + kLeft + kLeft + kLeft + kBackspace + kBackspace},
       "01236789",
       10,
       79,
       {{10, k74 + "012367"}, {11, "89"}}},
      {"a line ending in column 80 puts a blank in column 1 below",
       10,
       71,
       {Keys("0123456789")},
       "0123456789",
       11,
       1,
       {{10, std::string(70, ' ') + "0123456789"}, {11, " zzz"}}},
      {"on row 24 that blank scrolls",
       24,
       71,
       {Keys("0123456789")},
       "0123456789",
       24,
       1,
       {{22, "zzzz"}, {23, std::string(70, ' ') + "0123456789"}, {24, ""}}},
      {"a long line on row 24 scrolls and the field moves up",
       24,
       70,
       {Keys("abcdefghijklmnopqrst"), kHome},
       "abcdefghijklmnopqrst",
       23,
       70,
       {{22, "zzzz"}, {23, k69 + "abcdefghijk"}, {24, "lmnopqrst"}}},
      {"Esc after scrolling blanks the field and returns to its start",
       24,
       70,
       {Keys("abcdefghijklmnopqrst") + kEsc + Keys("x")},
       "x",
       23,
       71,
       {{22, "zzzz"}, {23, k69 + "x"}, {24, ""}}},
  };
  for (const FieldCase& test : cases) {
    Edit edit(test.batches, test.row, test.column, [&](Console& c) {
      // Marks the row below the field, or row 23 when the field is on row 24. One scroll moves
      // that mark from 23 to 22, and a blank written into column 1 below the field turns it into "
      // zzz".
      c.MoveCursor(Row(test.row + 1 > 24 ? 23 : test.row + 1), Column(1));
      c.WriteText("zzzz");
    });
    edit.Run();
    EXPECT_EQ(edit.line, test.line) << test.name;
    EXPECT_EQ(edit.Screen().cursorRow, test.cursorRow) << test.name;
    EXPECT_EQ(edit.Screen().cursorColumn, test.cursorColumn) << test.name;
    for (const auto& [row, text] : test.rows)
      EXPECT_EQ(TrimmedRow(edit.Screen(), row), text) << test.name << " row " << row;
  }
}

// Two batches, so that the wait after the first Ctrl+T records the key line before the second one
// blanks it. The ten numbers stand 8 columns apart: 2 in column 9 and 10 in column 73.
TEST(EditLine, CtrlTShowsAndBlanksTheFunctionKeyLine) {
  Edit edit({Keys("ab") + Ctrl('T'), Ctrl('T')});
  edit.Run();
  ASSERT_EQ(edit.platform.shown.size(), 2u);
  EXPECT_EQ(TrimmedRow(edit.platform.shown[0], 25),
            "1       2       3       4       5       6       7       8       9       10");
  EXPECT_EQ(edit.platform.shown[0].cursorColumn, 3);  // the cursor went back to the line
  EXPECT_EQ(edit.platform.shown[0].cursorRow, 10);
  // The cells are indexed from 0, so 24 is screen row 25. Blank cells are checked for their colour
  // as well.
  for (const Cell& cell : edit.platform.shown[0].cells[24]) EXPECT_EQ(cell.attribute, 15);
  EXPECT_EQ(TrimmedRow(edit.Screen(), 25), "");
  EXPECT_EQ(edit.line, "ab");
}

// Break leaves EditLine by throwing ProgramEnd. Its text goes after the end of the line, wherever
// the point is: after Home in "1234" it still begins in column 5.
TEST(EditLine, BreakWritesAfterTheLastCharacterAndEnds) {
  const struct {
    const char* name;
    int column;
    KeyScript keys;
    std::vector<std::pair<int, std::string>> rows;
  } cases[] = {
      {"from the middle of the line",
       1,
       Keys("1234") + kHome + Ctrl('C'),
       {{10, "1234*Break*"}, {11, "Press any key to return to system"}}},
      {"Ctrl-Break",
       1,
       Keys("12") + KeyScript{kCtrlBreak},
       {{10, "12*Break*"}, {11, "Press any key to return to system"}}},
      {"after a line ending in column 80",
       71,
       Keys("0123456789") + kHome + Ctrl('C'),
       {{10, std::string(70, ' ') + "0123456789"},
        {11, "*Break*"},
        {12, "Press any key to return to system"}}},
  };
  for (const auto& test : cases) {
    // Edit lives outside the try block so that its screen can be checked after the throw. The keys
    // typed after Break must not answer the pause; the Enter added by the constructor does.
    Edit edit({test.keys + Keys("typed ahead")}, 10, test.column);
    try {
      edit.Run();
      ADD_FAILURE() << test.name << ": returned";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.exitStatus, 0) << test.name;
    }
    for (const auto& [row, text] : test.rows)
      EXPECT_EQ(TrimmedRow(edit.Screen(), row), text) << test.name;
    // The key after the pause (the Enter of the script) ended it; the cursor is shown below.
    EXPECT_EQ(edit.Screen().cursorRow, test.rows.back().first + 1) << test.name;
    EXPECT_EQ(edit.Screen().cursorColumn, 1) << test.name;
    EXPECT_TRUE(edit.Screen().cursorVisible) << test.name;
    EXPECT_EQ(edit.platform.pauses, 1) << test.name;
  }
}

}  // namespace

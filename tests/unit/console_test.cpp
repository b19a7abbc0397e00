/*
 * Checks the text screen, the keyboard and the marked places of a Console that runs on a scripted
 * platform. Most cases are a list of console calls run on a fresh console, after which the cursor
 * and some rows, or the list of places, are compared. Cursor, scrolling and places depend on one
 * another: a scroll moves rows 1 to 24 and the places on them, while row 25 stays where it is. The
 * keyboard cases also count the platform's waits and frames.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/program_end.h"
#include "console/template.h"
#include "support/place_texts.h"
#include "support/screen_rows.h"
#include "support/scripted_platform.h"

namespace {

// Only the rows listed are compared, so a case names those that matter to it. The expected cursor
// column may be 81, the state after a full row and before the wrap.
struct ScreenCase {
  const char* name;
  std::function<void(Console&)> steps;
  int cursorRow, cursorColumn;
  std::vector<std::pair<int, std::string>> rows;  // row number, text without trailing blanks
};

const std::string k80(80, 'x');
// The digits are what must land in the second row, the y's having filled the first.
const std::string k90 = std::string(80, 'y') + "0123456789";

TEST(TextScreen, WritingWrappingAndLineEnds) {
  const ScreenCase cases[] = {
      {"80 characters take one row",
       [](Console& c) {
         // The full row leaves the cursor in column 81, and the line end then moves down one row,
         // not two, so "next" follows without a gap.
         c.PrintLine(k80);
         c.PrintLine("next");
       },
       3,
       1,
       {{1, k80}, {2, "next"}}},
      {"90 characters run on into the next row",
       [](Console& c) {
         c.PrintLine(k90);
         c.PrintLine("next");
       },
       4,
       1,
       {{1, std::string(80, 'y')}, {2, "0123456789"}, {3, "next"}}},
      {"text ending in column 80 leaves the cursor in column 81",
       [](Console& c) { c.WriteText(k80); },
       1,
       81,
       {{1, k80}, {2, ""}}},
      {"a character after column 81 wraps",
       [](Console& c) {
         // The wrap waits for the next character: "z" goes to row 2, column 1, and the cursor ends
         // in column 2.
         c.WriteText(k80);
         c.WriteText("z");
       },
       2,
       2,
       {{2, "z"}}},
      {"a line end from column 81 only moves to the next row",
       [](Console& c) {
         c.WriteText(k80);
         c.NewLine();
         c.WriteText("z");
       },
       2,
       2,
       {{2, "z"}}},
      {"the room check moves a long text to a fresh row",
       [](Console& c) {
         // After "ab" 78 cells are left, one too few for 79 characters, so the text starts on row
         // 2 instead of being split.
         c.WriteText("ab");
         c.PrintLine(std::string(79, 'q'));
       },
       3,
       1,
       {{1, "ab"}, {2, std::string(79, 'q')}}},
      {"a text that fits passes the room check",
       [](Console& c) {
         c.WriteText("ab");
         c.PrintLine(std::string(78, 'q'));
       },
       2,
       1,
       {{1, "ab" + std::string(78, 'q')}}},
      {"the prompt at row 23 column 23 fits and ends at row 24",
       [](Console& c) {
         // The 25 characters take columns 23 to 47, so the text stays on its row and the line end
         // on row 23 does not scroll.
         c.MoveCursor(Row(23), Column(23));
         c.PrintLine("Press any key to continue");
       },
       24,
       1,
       {{23, std::string(22, ' ') + "Press any key to continue"}}},
      {"a line end on row 24 scrolls rows 1 to 24 and leaves row 25",
       [](Console& c) {
         c.WriteText("top");
         c.MoveCursor(Row(2), Column(1));
         c.WriteText("second");
         c.MoveCursor(Row(24), Column(1));
         c.WriteText("bottom");
         c.MoveCursor(Row(25), Column(1));
         c.WriteText("status");
         c.MoveCursor(Row(24), Column(5));
         c.NewLine();
       },
       24,
       1,
       {{1, "second"}, {23, "bottom"}, {24, ""}, {25, "status"}}},
      {"a line end on row 25 is taken on row 24",
       [](Console& c) {
         // The cursor goes to row 24 first and the line end scrolls from there, which lifts
         // "bottom" to row 23 and leaves "status" alone.
         c.MoveCursor(Row(24), Column(1));
         c.WriteText("bottom");
         c.MoveCursor(Row(25), Column(1));
         c.WriteText("status");
         c.NewLine();
       },
       24,
       1,
       {{23, "bottom"}, {24, ""}, {25, "status"}}},
      {"wrapping past row 24 scrolls too",
       [](Console& c) {
         // The "w" wraps from column 81 of row 24; the full row moves up to 23 and the cursor
         // stops behind the "w".
         c.MoveCursor(Row(24), Column(1));
         c.WriteText(k80 + "w");
       },
       24,
       2,
       {{23, k80}, {24, "w"}}},
      {"an empty PrintLine only moves the cursor",
       [](Console& c) {
         c.WriteText("keep");
         c.MoveCursor(Row(1), Column(1));
         c.PrintLine("");
       },
       2,
       1,
       {{1, "keep"}}},
  };
  for (const ScreenCase& test : cases) {
    // A new platform and console for each case keep cursor, colours and text from carrying over.
    ScriptedPlatform platform;
    Console console(platform);
    test.steps(console);
    EXPECT_EQ(console.Screen().cursorRow, test.cursorRow) << test.name;
    EXPECT_EQ(console.Screen().cursorColumn, test.cursorColumn) << test.name;
    for (const auto& [row, text] : test.rows)
      EXPECT_EQ(TrimmedRow(console.Screen(), row), text) << test.name;
  }
}

TEST(TextScreen, ColoursAndClearing) {
  ScriptedPlatform platform;
  Console console(platform);
  EXPECT_EQ(console.Screen().attribute, 7);  // light grey on black until the first SetColours
  console.SetColours(15, 0);
  console.WriteText("abc");
  console.ClearScreen();
  for (const auto& row : console.Screen().cells)
    for (const Cell& cell : row) EXPECT_EQ(cell, (Cell{' ', 15}));
  EXPECT_EQ(console.Screen().cursorRow, 1);
  EXPECT_EQ(console.Screen().cursorColumn, 1);

  console.SetColours(20, 9);  // blinking red on blue: background modulo 8, foreground modulo 16
  EXPECT_EQ(console.Screen().attribute, 0x80 | 0x10 | 4);
  // Moves to row 2 without a scroll, so no cell takes the new attribute. After the scroll below,
  // the old row 2 is row 1 and must still have attribute 15.
  console.NewLine();
  console.MoveCursor(Row(24), Column(1));
  console.NewLine();  // the row scrolled in takes the current attribute
  EXPECT_EQ(console.Screen().At(Row(24), Column(1)), (Cell{' ', 0x94}));
  EXPECT_EQ(console.Screen().At(Row(1), Column(1)), (Cell{' ', 15}));
}

// The values lie just outside the ranges: rows 1 to 25, columns 1 to 80, foreground 0 to 31,
// background 0 to 15. Writing can leave the cursor in column 81, but MoveCursor may not put it
// there.
TEST(TextScreen, OutOfRangeArgumentsAreIllegalFunctionCalls) {
  ScriptedPlatform platform;
  Console console(platform);
  const std::function<void()> calls[] = {
      [&] { console.MoveCursor(Row(0), Column(1)); },
      [&] { console.MoveCursor(Row(26), Column(1)); },
      [&] { console.MoveCursor(Row(1), Column(0)); },
      [&] { console.MoveCursor(Row(1), Column(81)); },
      [&] { console.SetColours(32, 0); },
      [&] { console.SetColours(-1, 0); },
      [&] { console.SetColours(0, 16); },
  };
  for (const auto& call : calls) {
    // Caught by hand because the message is compared as well as the type; a call that returns
    // reaches ADD_FAILURE.
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const ProgramError& error) {
      EXPECT_STREQ(error.what(), "Illegal function call");
    }
  }
}

TEST(TextScreen, FunctionKeyLineSurvivesClearing) {
  ScriptedPlatform platform;
  Console console(platform);
  console.SetFunctionKeyLine(true);
  console.ClearScreen();
  // Each number starts a field of eight columns, so the 10 stands in column 73.
  EXPECT_EQ(TrimmedRow(console.Screen(), 25),
            "1       2       3       4       5       6       7       8       9       10");
  console.SetFunctionKeyLine(false);
  EXPECT_EQ(TrimmedRow(console.Screen(), 25), "");
}

// WaitForKey takes the key that ends its wait: "a" is gone when the poll gives "b", and F1 is gone
// when the last poll gives nothing. A wait that finds a key queued neither shows the screen nor
// waits on the platform.
TEST(Keyboard, PollTakesEachKeyOnceAndWaitLeavesTheRest) {
  ScriptedPlatform platform(Keys("ab"));
  platform.ThenType({KeyPress::ScanCode(scan::F1)});
  Console console(platform);
  console.WaitForKey();  // the first of two typed-ahead keys ends the wait at once
  EXPECT_EQ(platform.waits, 0);
  EXPECT_EQ(console.KeyPoll(), "b");  // the second is still queued
  EXPECT_EQ(console.KeyPoll(), "");   // then nothing
  console.WaitForKey();               // waits for F1
  EXPECT_EQ(platform.waits, 1);
  EXPECT_EQ(platform.frames, 1);  // the model is shown once before the wait
  EXPECT_EQ(console.KeyPoll(), "");
  EXPECT_THROW(console.WaitForKey(), ProgramEnd);  // the input has ended
}

TEST(Keyboard, PolledTextOfKeys) {
  EXPECT_EQ(KeyPress::Char(3).PolledText(), "\x03");
  // A key without a character gives a zero byte and then its scan code, 0x3b for F1. The length 2
  // is needed, as a string made from the bare literal would end at the zero.
  EXPECT_EQ(KeyPress::ScanCode(scan::F1).PolledText(), std::string("\0\x3b", 2));
  EXPECT_EQ(kCtrlBreak.PolledText(), std::string("\0\0", 2));
}

TEST(Keyboard, PolledTextGivesTheKeyBack) {
  // Code 255 is among them because a plain char may hold it as a negative number, and it must
  // still come back as 255.
  for (const KeyPress key : {KeyPress::Char(3), KeyPress::Char(255), KeyPress::Char(code::Esc),
                             Ext(scan::F1), Ext(scan::Unused), kCtrlBreak}) {
    EXPECT_EQ(KeyPress::FromPolledText(key.PolledText()), key) << key.PolledText();
  }
  EXPECT_EQ(KeyPress::FromPolledText(""), std::nullopt);
}

// The whole list of places is compared, in order, so a place too many fails as much as a missing
// one.
struct PlaceCase {
  const char* name;
  std::function<void(Console&)> steps;
  std::vector<ScreenPlace> places;
};

constexpr ScreenPlace At(PlaceKind kind, int row, int column, int length) {
  return {.kind = kind, .row = row, .column = column, .length = length};
}

TEST(ScreenPlaces, MarkedWhereTheirCharactersLand) {
  using enum PlaceKind;
  const PlaceCase cases[] = {
      {"a text where it is written",
       [](Console& c) {
         c.MoveCursor(Row(3), Column(5));
         c.WriteTextAs(Text, "abc");
       },
       {At(Text, 3, 5, 3)}},
      {"a line's place is its characters, not its line end",
       [](Console& c) {
         c.PrintLineAs(Message, "Redo from start");
         c.PrintLineAs(Text, "");
       },
       {At(Message, 1, 1, 15), At(Text, 2, 1, 0)}},
      {"a place runs on into the next row",
       [](Console& c) {
         // Two characters fit on row 4 and four go to row 5, yet it stays one place of length 6.
         c.MoveCursor(Row(4), Column(79));
         c.WriteTextAs(Cell, "%10.71");
       },
       {At(Cell, 4, 79, 6)}},
      {"from column 81 the first character wraps, and so does the place",
       [](Console& c) {
         c.WriteText(k80);
         c.WriteTextAs(Cell, "12");
       },
       {At(Cell, 2, 1, 2)}},
      {"a template marks the field's characters, widened ones too, and not its literal text",
       [](Console& c) {
         // Eight literal characters come first, so the field starts in column 9. 1234567 is too
         // wide for five positions and is written with a "%" before it, which makes 8 characters.
         // The mark holds for one field, so the second value gets no place.
         TemplateFormatter formatter(c);
         formatter.BeginTemplate("  RPM = ##### rpm  ### x");
         formatter.MarkNextField({.kind = Field});
         formatter.FormatValue(1234567);
         formatter.FormatValue(1);
         formatter.EndTemplate(LineEnd::Yes);
       },
       {At(Field, 1, 9, 8)}},
      {"a place holds another, and comes first as it was begun first",
       [](Console& c) {
         // The outer place counts what is written inside it: 4 + 2 + 2 = 8 characters, with the
         // inner one starting in column 5.
         c.BeginPlace({.kind = Value});
         c.WriteText("A = ");
         c.WriteTextAs(Field, "12");
         c.WriteText(" u");
         c.EndPlace();
       },
       {At(Value, 1, 1, 8), At(Field, 1, 5, 2)}},
      {"a blank field is a place of blanks",
       [](Console& c) {
         TemplateFormatter formatter(c);
         formatter.BeginTemplate(" #.## ");
         formatter.MarkNextField({.kind = Cell, .tableRow = 2, .tableColumn = 3});
         formatter.BlankField();
         formatter.EndTemplate(LineEnd::No);
       },
       {{.kind = Cell, .row = 1, .column = 2, .length = 4, .tableRow = 2, .tableColumn = 3}}},
      {"scrolling moves places up; one on row 1 goes, or keeps what runs on into row 2",
       [](Console& c) {
         // The "12345" has three characters on row 1 and two on row 2. The scroll takes the three
         // away, so its place becomes row 1, column 1, length 2, while "gone" loses its place
         // altogether.
         c.WriteTextAs(Title, "gone");
         c.MoveCursor(Row(1), Column(78));
         c.WriteTextAs(Text, "12345");
         c.MoveCursor(Row(24), Column(1));
         c.WriteTextAs(Cell, "x");
         c.MoveCursor(Row(25), Column(1));
         c.WriteTextAs(Message, "row 25");
         c.MoveCursor(Row(24), Column(1));
         c.NewLine();
       },
       {At(Text, 1, 1, 2), At(Cell, 23, 1, 1), At(Message, 25, 1, 6)}},
      {"a place being written when the screen scrolls moves with it",
       [](Console& c) {
         // Three characters fit before the wrap scrolls the screen, so the place must move to row
         // 23 while the other three are still to be written.
         c.MoveCursor(Row(24), Column(78));
         c.WriteTextAs(Cell, "%10.71");
       },
       {At(Cell, 23, 78, 6)}},
      {"a question or an answer replaces the one before it",
       [](Console& c) {
         // Neither this question nor its answer may be left once the second pair is marked; the
         // message between them stays.
         c.WriteTextAs(Question, "ONE? ");
         c.MarkPlace(At(Answer, 1, 6, 2));
         c.NewLine();
         c.PrintLineAs(Message, "Redo from start");
         c.WriteTextAs(Question, "TWO? ");
         c.MarkPlace(At(Answer, 3, 6, 0));
       },
       {At(Message, 2, 1, 15), At(Question, 3, 1, 5), At(Answer, 3, 6, 0)}},
      {"a place marked above row 1 keeps its cells from row 1 on; one wholly above is not marked",
       [](Console& c) {
         c.MarkPlace(At(Answer, -1, 71, 100));  // 10 cells on row -1, 80 on row 0, 10 left
         // Its five cells end in column 75 of row 0. Nothing of it remains, and it must not
         // replace the answer marked before it either.
         c.MarkPlace(At(Answer, 0, 71, 5));
       },
       {At(Answer, 1, 1, 10)}},
      {"clearing the screen forgets its places",
       [](Console& c) {
         c.WriteTextAs(Text, "abc");
         c.ClearScreen();
         c.WriteTextAs(Value, "d");
       },
       {At(Value, 1, 1, 1)}},
      {"a forgotten kind goes, the others stay",
       [](Console& c) {
         c.WriteTextAs(Message, "Overflow");
         c.WriteTextAs(Text, "x");
         c.ForgetPlaces(Message);
       },
       {At(Text, 1, 9, 1)}},
  };
  for (const PlaceCase& test : cases) {
    ScriptedPlatform platform;
    Console console(platform);
    test.steps(console);
    EXPECT_EQ(console.Screen().places, test.places) << test.name;
  }
}

}  // namespace

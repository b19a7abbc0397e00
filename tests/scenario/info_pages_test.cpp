/*
 * Opens the four information pages from the menu and compares them with rows built here, partly
 * from literal text and partly from the shipper's constants. The row builders feed one list of
 * pages, which most of the tests walk through; the page size test has its own table of limits.
 * Apart from content, the tests follow the keys: one key opens a page, the next one closes it and
 * must not reach the menu. Each scenario starts at the menu with a given record, so no unit
 * question comes first.
 */
#include <cctype>
#include <string>
#include <vector>

#include "harness.h"
#include "screens/shipper_texts.h"

namespace {

const std::string kPrompt = std::string(22, ' ') + "Press any key to continue";

// Copies the views into strings, so that the rows can be compared directly with what
// Scenario::Rows returns.
std::vector<std::string> Lines(std::initializer_list<std::string_view> parts) {
  return {parts.begin(), parts.end()};
}
// A template, so that it takes the shipper's constants as well as vectors of strings; the elements
// only have to be able to construct a std::string.
template <typename Texts>
void Append(std::vector<std::string>& rows, const Texts& texts) {
  rows.insert(rows.end(), texts.begin(), texts.end());
}

// Literal text, so a change to the wording of the page has to be made here too. The 18 rows fill
// rows 4 to 21.
std::vector<std::string> HelpRows() {
  return Lines({
      "Items are selected by depressing the indicated key once.  The <return>",
      "key is not required when selecting a menu item.  An input line will appear",
      "above the menu items requesting the data.  Enter the appropriate number",
      "press return.  When all but one item is defined, the CALCULATE MISSING",
      "VALUE key, (6), may be pressed.  The software will determine the missing",
      "and update appropriately.  Any value may be zeroed by pressing its menu",
      "key and immediately pressing the <return> key.",
      "",
      "There are two table that may be displayed which are centered around the",
      "user entered data.  A gear ratio table which is centered on the current",
      "gear ratio and a speed/gear/rpm table which provides insight into gear",
      "changes on the track.",
      "",
      "I wish there was some magic formula to use to pick the 'right' gear, but",
      "there isn't.  Everything affects everything else and you can't make one",
      "change and think it won't affect most everything.  The right gear is the",
      "one that puts you up front and the only way to find is testing and more",
      "testing.  Good luck.",
  });
}

// The fixed layout around the shipper's texts.
std::vector<std::string> AboutRows() {
  // The three shipper texts may be reworded without a change here. Their number of rows may not:
  // the page size test expects the last line on row 22, directly above the prompt.
  std::vector<std::string> rows;
  Append(rows, shipper::kAboutTools);
  rows.emplace_back();
  Append(rows, shipper::kAboutReasons);
  rows.emplace_back();
  Append(rows, shipper::kAboutHeading);
  rows.emplace_back();
  rows.emplace_back("Morgan");  // the author's first name
  return rows;
}

std::vector<std::string> ContactRows() {
  return {"Email addresses:",
          "",
          "work:   morgan@torquewright.example.com",
          "home:   morgan.torquewright@example.org",
          "",
          "World Wide Web pages:",
          "",
          "work:   https://www.torquewright.example.com/",
          "home:   https://www.example.org/~morgan/",
          "trailer:   https://www.example.org/~morgan/trailer/",
          "",
          "Snailmail:",
          "",
          "Morgan Torquewright",
          "1400 Paddock Lane",
          "Sprocket Falls, OH 43999, USA",
          "",
          "Drop me a line and let me know what you think about this software."};
}

std::vector<std::string> RegisterRows() {
  std::vector<std::string> rows;
  // Four fixed rows follow the prose. As the page must end on row 16, the prose has to fill
  // exactly nine rows, 4 to 12.
  Append(rows, shipper::kRegisterProse);
  Append(rows, Lines({"", "Thanks for your support", "", "Morgan Torquewright"}));
  return rows;
}

// The key is given in lower case; the first test derives the capital from it and expects the same
// page for both.
struct PageCase {
  const char* key;
  std::vector<std::string> rows;  // from row 4
};

std::vector<PageCase> Pages() {
  return {{"h", HelpRows()}, {"a", AboutRows()}, {"c", ContactRows()}, {"r", RegisterRows()}};
}

TEST(InfoPages, BannerTextAndPromptWithTheCursorBelowIt) {
  for (const PageCase& page : Pages()) {
    const std::string lower = page.key;
    const std::string upper(1, static_cast<char>(lower[0] - 'a' + 'A'));
    for (const std::string& key : {lower, upper}) {
      Scenario s(Keys(key));  // the input ends while the page waits
      s.RunMenu(KartSetup{Units::Imperial});
      std::vector<std::string> expected = kBannerRows;
      Append(expected, page.rows);
      // Pads the page with empty rows down to row 22, which puts the prompt on row 23, and the two
      // blanks after it complete the 25 rows. A page with more than 19 rows would be cut here and
      // then fail the comparison.
      expected.resize(22);
      expected.push_back(kPrompt);
      expected.insert(expected.end(), {"", ""});
      EXPECT_EQ(s.Rows(1, 25), expected) << key;
      // The prompt ends with a line break, so the cursor rests at the start of the row below it.
      EXPECT_EQ(s.platform.lastShown.cursorRow, 24) << key;
      EXPECT_EQ(s.platform.lastShown.cursorColumn, 1) << key;
      EXPECT_FALSE(s.platform.lastShown.cursorVisible) << key;
    }
  }
}

// Measures the pages as drawn, without the expected rows above. Rewording a shipper text so that
// it gains a row or a longer line fails here with the page and the row named.
TEST(InfoPages, EachPageFitsItsRowsOnTheScreen) {
  const struct {
    const char* key;
    int lastRow;          // of the page's text; the rows after it up to the prompt stay empty
    std::size_t longest;  // a longer row is a line that ran on
  } pages[] = {{"h", 21, 79}, {"a", 22, 73}, {"c", 21, 79}, {"r", 16, 79}};
  for (const auto& page : pages) {
    Scenario s(Keys(page.key));
    s.RunMenu(KartSetup{Units::Imperial});
    EXPECT_FALSE(s.RowText(page.lastRow).empty()) << page.key;
    for (int row = page.lastRow + 1; row <= 22; ++row) {
      EXPECT_EQ(s.RowText(row), "") << page.key << ", row " << row;
    }
    for (int row = 4; row <= 22; ++row) {
      EXPECT_LE(s.RowText(row).size(), page.longest) << page.key << ", row " << row;
    }
  }

  Scenario about(Keys("a"));
  about.RunMenu(KartSetup{Units::Imperial});
  // Row 22 is the closing line and row 21 the blank above it, so row 20 is the last line of the
  // heading, whose ending is checked next.
  for (int row : {4, 10, 12, 16, 18, 20, 22}) EXPECT_FALSE(about.RowText(row).empty()) << row;
  EXPECT_TRUE(about.RowText(20).ends_with("the price of free software. <grin>"));

  // Only the domains reserved for examples.
  Scenario contact(Keys("c"));
  contact.RunMenu(KartSetup{Units::Imperial});
  for (int row : {6, 7, 11, 12, 13}) {
    const std::string address = contact.RowText(row);
    EXPECT_TRUE(address.find("example.com") != address.npos ||
                address.find("example.org") != address.npos)
        << address;
  }
}

// The texts read as the finished product: nothing on a page asks to be filled in or replaced.
TEST(InfoPages, NoPlaceholderText) {
  // Searches the expected rows, not the screen; it covers the program because the first test
  // requires the two to be equal.
  for (const PageCase& page : Pages()) {
    for (std::string line : page.rows) {
      // The cast to unsigned char is needed because std::tolower is undefined for negative values
      // other than EOF, which a plain char above 127 can be.
      for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      for (std::string_view word :
           {"sample", "replace", "placeholder", "todo", "xxx", "lorem", "your name", "00000"}) {
        EXPECT_EQ(line.find(word), std::string::npos) << page.key << ": " << line;
      }
    }
  }
}

TEST(InfoPages, AnyKeyEndsThePageAndIsConsumed) {
  // With no keys at all the menu draws its screen and the input ends; this is the picture that
  // every closed page must return to.
  Scenario mainScreen({});
  mainScreen.RunMenu(KartSetup{Units::Imperial});
  // Esc and "6" matter most: at the menu one ends the program and the other starts the solver, so
  // a key that was passed on would have an effect.
  const std::vector<KeyPress> keys[] = {Keys("x"), Key(scan::Down), kEsc, Keys("6"), {kUnusedKey}};
  for (const PageCase& page : Pages()) {
    for (const auto& key : keys) {
      // Back on a completely redrawn main screen, and the key did nothing there.
      Scenario ended(Keys(page.key) + key);
      ended.RunMenu(KartSetup{Units::Imperial});
      EXPECT_EQ(ended.Screen(), mainScreen.Screen()) << page.key;
      EXPECT_EQ(ended.platform.bells, 0) << page.key;

      // Esc included: the menu is still running and shows the next page.
      Scenario goesOn(Keys(page.key) + key + Keys("h"));
      goesOn.RunMenu(KartSetup{Units::Imperial});
      EXPECT_EQ(goesOn.RowText(4), HelpRows()[0]) << page.key;
    }
  }
}

TEST(InfoPages, VisitedManyTimesInARow) {
  Scenario mainScreen({});
  mainScreen.RunMenu(KartSetup{Units::Metric});
  std::vector<KeyPress> keys;
  // Each page key is followed by the key that closes its page, a space after the small letters and
  // an "x" after the capitals. 25 rounds of eight pages make 200 visits, and a page that took no
  // key or two would put the pairs out of step.
  for (int round = 0; round < 25; ++round) keys = keys + Keys("a c h r ") + Keys("AxCxHxRx");
  Scenario s(keys);
  s.RunMenu(KartSetup{Units::Metric});
  EXPECT_EQ(s.Screen(), mainScreen.Screen());
  EXPECT_EQ(s.program.setup, KartSetup{Units::Metric});

  // The extra "r" must be read by the menu and open its page, which shows that after all the
  // visits the program is not still inside one.
  Scenario lastOnPage(keys + Keys("r"));
  lastOnPage.RunMenu(KartSetup{Units::Metric});
  ExpectRows(lastOnPage, 4, RegisterRows());
}

}  // namespace

/*
 * Drives the menu with typed keys and checks which of them act, which are ignored and which one
 * ends the program. Most tests compare a run with extra keys against a plain run, so any trace on
 * the screen or in the setup shows up. The last two tests tie the key table to the text on the
 * panel and to the lookup that finds an entry for a key.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/menu_keys.h"
#include "harness.h"

namespace {

TEST(MenuLoop, EscRedrawsAndEndsWithStatusZeroCursorShownAtRow23) {
  Scenario s(kEsc);
  s.RunMenu(KartSetup{Units::Imperial});
  EXPECT_EQ(s.outcome.exitStatus, 0);
  EXPECT_FALSE(s.outcome.programError);
  EXPECT_TRUE(s.platform.finished);
  EXPECT_TRUE(s.platform.finalScreen.cursorVisible);
  EXPECT_EQ(s.platform.finalScreen.cursorRow, 23);
  EXPECT_EQ(s.platform.finalScreen.cursorColumn, 1);
}

TEST(MenuLoop, DigitsZeroAndNineOnlyRedraw) {
  for (const char* key : {"0", "9"}) {
    Scenario plain(kEsc);
    plain.RunMenu(KartSetup{Units::Imperial});
    // Both runs end with the same Esc, so the digit before it is the only difference between them.
    Scenario pressed(Keys(key) + kEsc);
    pressed.RunMenu(KartSetup{Units::Imperial});
    EXPECT_EQ(pressed.Screen(), plain.Screen()) << key;
    EXPECT_EQ(pressed.program.setup, plain.program.setup) << key;
  }
}

TEST(MenuLoop, ExtendedKeysAndCtrlCChangeNothing) {
  Scenario plain({});
  plain.RunMenu(KartSetup{Units::Imperial});
  // No Esc follows: if one of these keys ended the program early, the exit status below would
  // tell.
  Scenario pressed(Key(scan::Up) + Key(scan::F1) + Key(scan::CtrlBreak) + Keys("\x03"));
  pressed.RunMenu(KartSetup{Units::Imperial});
  EXPECT_EQ(pressed.Screen(), plain.Screen());
  EXPECT_EQ(pressed.program.setup, plain.program.setup);
  EXPECT_EQ(pressed.outcome.exitStatus, 0);  // only the end of the input ended it
}

TEST(MenuLoop, WaitsBlockInsteadOfSpinning) {
  // Three keys typed one after another: one wait per key plus the last wait that ends the input.
  Scenario s({});
  s.platform.ThenType(Keys("x"));
  s.platform.ThenType(Keys("9"));
  s.platform.ThenType(kEsc);
  s.RunMenu(KartSetup{Units::Imperial});
  // Esc arrives with the third batch and ends the loop there; a loop that polled would count more
  // waits.
  EXPECT_EQ(s.platform.waits, 3);
  EXPECT_EQ(s.outcome.exitStatus, 0);
}

// The keys the menu panel offers, "(1)" to "(ESC)", row by row.
std::vector<std::string> KeysOnTheMenuPanel(const Scenario& s) {
  std::vector<std::string> keys;
  // Rows 13 to 22 are the menu rows; one row can offer two keys, so the search goes on after each
  // bracket.
  for (int row = 13; row <= 22; ++row) {
    const std::string text = s.RowText(row);
    for (std::size_t open = text.find('('); open != std::string::npos;
         open = text.find('(', open + 1)) {
      keys.push_back(text.substr(open + 1, text.find(')', open) - open - 1));
    }
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

TEST(MenuLoop, TheKeyTableHasEveryKeyThePanelOffersAndNoOther) {
  Scenario s({});
  s.RunMenu(KartSetup{Units::Imperial});
  std::vector<std::string> table;
  for (const MenuKey& entry : MenuKeys()) {
    std::string name(entry.name);
    // The cast comes first because toupper is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    table.push_back(name);
  }
  // Both lists are sorted, so the order of entries is free, but a missing or doubled key still
  // fails.
  std::sort(table.begin(), table.end());
  EXPECT_EQ(KeysOnTheMenuPanel(s), table);
}

TEST(MenuLoop, EveryKeyOfTheTableActsInEitherCaseAndEscAloneEnds) {
  for (const MenuKey& entry : MenuKeys()) {
    const char lower = LowerCaseLetter(entry.key);
    // Addresses are compared, so the lookup must return the table's own entry and not an equal
    // copy.
    EXPECT_EQ(MenuKeyFor(entry.key), &entry) << entry.name;
    EXPECT_EQ(MenuKeyFor(lower), &entry) << entry.name;
    EXPECT_EQ(entry.endsProgram, entry.key == static_cast<char>(code::Esc)) << entry.name;
    // An entry either ends the program or has a command, never both and never neither.
    EXPECT_EQ(entry.command == nullptr, entry.endsProgram) << entry.name;
  }
  for (char c : {'0', '9', 'x', 'X', ' ', '\r', '\x03'}) EXPECT_EQ(MenuKeyFor(c), nullptr) << c;
}

}  // namespace

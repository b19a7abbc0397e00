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
    Scenario pressed(Keys(key) + kEsc);
    pressed.RunMenu(KartSetup{Units::Imperial});
    EXPECT_EQ(pressed.Screen(), plain.Screen()) << key;
    EXPECT_EQ(pressed.program.setup, plain.program.setup) << key;
  }
}

TEST(MenuLoop, ExtendedKeysAndCtrlCChangeNothing) {
  Scenario plain({});
  plain.RunMenu(KartSetup{Units::Imperial});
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
  EXPECT_EQ(s.platform.waits, 3);
  EXPECT_EQ(s.outcome.exitStatus, 0);
}

}  // namespace

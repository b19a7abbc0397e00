#include "screens/missing_value_solver.h"

#include "gearing/gearing.h"
#include "harness.h"

namespace {

struct SolveCase {
  const char* name;
  KartSetup before;
  KartSetup after;  // every expected value is an exact single
  int bells;
};

// Expected values were worked out with exact rational arithmetic rounded to a 64-bit significand
// after every operation and to single precision on storing.
const SolveCase kSolveCases[] = {
    {"imperial speed",
     {Units::Imperial, 0, 12000, 33.5f, 10, 80, 0, 0},
     {Units::Imperial, 48, 12000, 33.5f, 10, 80, 8, 4.1875f},
     0},
    {"imperial rpm",
     {Units::Imperial, 48, 0, 33.5f, 10, 80, 0, 0},
     {Units::Imperial, 48, 12104.5966796875f, 33.5f, 10, 80, 8, 4.1875f},
     0},
    {"imperial tire",
     {Units::Imperial, 48, 12000, 0, 10, 80, 0, 0},
     {Units::Imperial, 48, 12000, 33.79999923706055f, 10, 80, 8, 4.224999904632568f},
     0},
    {"imperial driver",
     {Units::Imperial, 48, 12000, 33.5f, 0, 80, 0, 0},
     {Units::Imperial, 48, 12000, 33.5f, 10, 80, 8, 4.1875f},
     0},
    {"imperial driven",
     {Units::Imperial, 48, 12000, 33.5f, 10, 0, 0, 0},
     {Units::Imperial, 48, 12000, 33.5f, 10, 79, 7.900000095367432f, 4.240506172180176f},
     0},
    {"metric speed",
     {Units::Metric, 0, 12000, 860, 10, 80, 0, 0},
     {Units::Metric, 77, 12000, 860, 10, 80, 8, 107.5f},
     0},
    {"metric rpm",
     {Units::Metric, 77, 0, 860, 10, 80, 0, 0},
     {Units::Metric, 77, 11937.984375f, 860, 10, 80, 8, 107.5f},
     0},
    {"metric tire",
     {Units::Metric, 77, 12000, 0, 10, 80, 0, 0},
     {Units::Metric, 77, 12000, 855.5999755859375f, 10, 80, 8, 106.94999694824219f},
     0},
    {"metric driver",
     {Units::Metric, 77, 12000, 860, 0, 80, 0, 0},
     {Units::Metric, 77, 12000, 860, 10, 80, 8, 107.5f},
     0},
    {"metric driven",
     {Units::Metric, 77, 12000, 860, 10, 0, 0, 0},
     {Units::Metric, 77, 12000, 860, 10, 80, 8, 107.5f},
     0},

    // Negative values count as given and enter the formula unchanged; halves go upward.
    {"negative driver",
     {Units::Imperial, 0, 12000, 33.5f, -10, 80, 0, 0},
     {Units::Imperial, -48, 12000, 33.5f, -10, 80, -8, -4.1875f},
     0},
    {"minus two and a half",
     {Units::Imperial, 0, -2640, 1, 1, 1, 0, 0},
     {Units::Imperial, -2, -2640, 1, 1, 1, 1, 1},
     0},
    {"two and a half",
     {Units::Imperial, 0, 2640, 1, 1, 1, 0, 0},
     {Units::Imperial, 3, 2640, 1, 1, 1, 1, 1},
     0},
    {"negative tenths",
     {Units::Metric, -77, 12000, 0, 10, 80, 0, 0},
     {Units::Metric, -77, 12000, -855.5999755859375f, 10, 80, 8, -106.94999694824219f},
     0},

    // A result below one half is stored as 0: that quantity is not given again.
    {"driver comes out 0",
     {Units::Imperial, 1, 12000, 33.5f, 0, 1, 8, 1},
     {Units::Imperial, 1, 12000, 33.5f, 0, 1, 8, 4.1875f},
     0},
    {"driven comes out 0",
     {Units::Imperial, 100, 1, 33.5f, 10, 0, 8, 4.1875f},
     {Units::Imperial, 100, 1, 33.5f, 10, 0, 0, 4.1875f},
     0},

    // Beyond single precision: one bell, nothing stored, ratio and rollout not recomputed.
    {"imperial rpm overflows",
     {Units::Imperial, 3e38f, 0, 1, 1, 1, 5, 7},
     {Units::Imperial, 3e38f, 0, 1, 1, 1, 5, 7},
     1},
    {"metric speed overflows",
     {Units::Metric, 0, 3e38f, 1e10f, 1, 1, 5, 7},
     {Units::Metric, 0, 3e38f, 1e10f, 1, 1, 5, 7},
     1},

    // Fewer than four given: nothing, not even the stale ratio and rollout change.
    {"three given",
     {Units::Imperial, 48, 0, 33.5f, 0, 80, 5, 7},
     {Units::Imperial, 48, 0, 33.5f, 0, 80, 5, 7},
     0},
    {"unset",
     {Units::Unset, 0, 12000, 0, 10, 80, 5, 7},
     {Units::Unset, 0, 12000, 0, 10, 80, 5, 7},
     0},
};

TEST(MissingValueSolver, ComputesStoresAndUpdatesDerived) {
  for (const SolveCase& c : kSolveCases) {
    ScriptedPlatform platform;
    Program program(platform);
    program.setup = c.before;
    const TextScreen screenBefore = program.console.Screen();
    MissingValueSolver(program);
    const KartSetup expected = c.after;
    EXPECT_EQ(program.setup, expected) << c.name;
    EXPECT_EQ(platform.bells, c.bells) << c.name;
    EXPECT_EQ(program.console.Screen(), screenBefore) << c.name;  // silent
  }
}

TEST(MissingValueSolver, KnownCountCountsEveryNonZeroInput) {
  EXPECT_EQ(KnownCount(KartSetup{Units::Imperial, 0, 0, 0, 0, 0, 8, 4}), 0.0f);
  EXPECT_EQ(KnownCount(KartSetup{Units::Imperial, -1, 0, 0.5f, 0, -0.25f, 0, 0}), 3.0f);
  EXPECT_EQ(KnownCount(KartSetup{Units::Imperial, 1, 2, 3, 4, 5, 0, 0}), 5.0f);
}

const KartSetup kAllFive = {Units::Imperial, 48, 12000, 33.5f, 10, 80, 8, 4.1875f};

// After the menu has drawn the main screen, rows 10 and 11 carry the message.
void ExpectMessageOverMainScreen(const Scenario& s, const Scenario& mainScreen) {
  for (int row = 1; row <= 25; ++row) {
    if (row == 10 || row == 11) continue;
    EXPECT_EQ(s.RowText(row), mainScreen.RowText(row)) << "row " << row;
  }
  ExpectRows(s, 10, {"  ZERO THE VALUE TO BE CALCULATED", "  Press any key to continue."});
}

TEST(MissingValueSolver, AllFiveGivenBeepsShowsTheMessageAndConsumesAnyKey) {
  const KartSetup given = kAllFive;
  Scenario mainScreen({});
  mainScreen.RunMenu(given);

  const std::vector<KeyPress> keys[] = {kEsc, Keys("x"), Key(scan::F1)};
  for (const auto& key : keys) {
    // The key ends the message; the second "6" shows it again, which an Esc that quit would stop.
    Scenario s(Keys("6") + key + Keys("6"));
    s.RunMenu(given);
    EXPECT_EQ(s.platform.bells, 2);
    EXPECT_EQ(s.program.setup, given);
    ExpectMessageOverMainScreen(s, mainScreen);
    EXPECT_EQ(s.Screen().cursorRow, 12);
    EXPECT_EQ(s.Screen().cursorColumn, 1);
  }

  // The key after the message returns to a completely redrawn main screen.
  Scenario s(Keys("6x"));
  s.RunMenu(given);
  EXPECT_EQ(s.Screen(), mainScreen.Screen());
}

TEST(MissingValueSolver, SecondSolveFindsAllFiveGiven) {
  Scenario s(Keys("66"));
  s.RunMenu(KartSetup{Units::Imperial, 48, 12000, 33.5f, 10, 0, 0, 0});
  EXPECT_EQ(s.program.setup.DrivenTeeth, 79.0f);
  EXPECT_EQ(s.platform.bells, 1);
  Scenario mainScreen({});
  mainScreen.RunMenu(s.program.setup);
  ExpectMessageOverMainScreen(s, mainScreen);
}

TEST(MissingValueSolver, NothingToDoLeavesOnlyTheRedrawnMainScreen) {
  const KartSetup setups[] = {
      KartSetup{Units::Imperial, 48, 0, 33.5f, 0, 80, 5, 7},
      KartSetup{Units::Unset, 0, 12000, 0, 10, 80, 5, 7},
  };
  for (const KartSetup& setup : setups) {
    Scenario mainScreen({});
    mainScreen.RunMenu(setup);
    Scenario s(Keys("6"));
    s.RunMenu(setup);
    EXPECT_EQ(s.Screen(), mainScreen.Screen());
    EXPECT_EQ(s.program.setup, setup);
    EXPECT_EQ(s.platform.bells, 0);
  }
}

}  // namespace

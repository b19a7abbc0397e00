/*
 * Checks what the menu paints before a command runs: the full text of rows 1 to 22, the cursor
 * below them, and how status values are fitted into their fields. Each Scenario gets no keys, so
 * the menu draws, its input ends, and the screen stays as it was for reading. The first test joins
 * the shared panels with a case's own status rows; the second compares status rows alone.
 */
#include "harness.h"

namespace {

const std::vector<std::string> kMenuRows = {
    "  PRESS KEY TO SELECT",
    "  (1)  TOP KART SPEED                          (A)  ABOUT",
    "  (2)  PEAK ENGINE RPM                         (C)  CONTACTING THE AUTHOR",
    "  (3)  TIRE CIRCUMFERENCE                      (H)  HELP FILE",
    "  (4)  DRIVER TEETH                            (R)  REGISTERING",
    "  (5)  DRIVEN TEETH",
    "  (6)  CALCULATE MISSING VALUE                 (ESC)  QUIT",
    "  (7)  GENERATE RPM vs SPEED vs GEAR TABLE",
    "  (8)  GEAR RATIO CHART",
    "",
};

const std::vector<std::string> kEmptyRows(5, "");  // rows 8 to 12

// The pieces are joined in screen order, and their counts fix the row numbers: 3 banner rows, 4
// status rows, 5 empty rows and 10 menu rows make 22. A caller must pass four status rows, even
// empty ones, or the menu rows shift against the screen.
std::vector<std::string> MainScreenRows(const std::vector<std::string>& statusRows) {
  std::vector<std::string> rows = kBannerRows;
  rows.insert(rows.end(), statusRows.begin(), statusRows.end());
  rows.insert(rows.end(), kEmptyRows.begin(), kEmptyRows.end());
  rows.insert(rows.end(), kMenuRows.begin(), kMenuRows.end());
  return rows;
}

TEST(MainScreen, FreshStartInEachUnitSystem) {
  const struct {
    const char* name;
    KartSetup setup;
    std::vector<std::string> statusRows;  // rows 4 to 7
  } cases[] = {
      {"imperial",
       KartSetup{Units::Imperial},
       {"  TOP KART SPEED =   0 mph       PEAK ENGINE RPM =     0 rpm",
        "  TIRE CIRCUMFERENCE =  0.00 inches",
        "  DRIVER =  0 teeth              DRIVEN =   0 teeth",
        "  GEAR RATIO = 0.00              ROLLOUT =  0.00 in/rev"}},
      {"metric",
       KartSetup{Units::Metric},
       {"  TOP KART SPEED =   0 kph       PEAK ENGINE RPM =     0 rpm",
        "  TIRE CIRCUMFERENCE =   0.0 mm", "  DRIVER =  0 teeth              DRIVEN =   0 teeth",
        "  GEAR RATIO = 0.00              ROLLOUT =    0 mm/rev"}},
      {"unset", KartSetup{}, {"", "", "", ""}},
  };
  for (const auto& c : cases) {
    Scenario s({});
    s.RunMenu(c.setup);
    EXPECT_EQ(s.Rows(1, 22), MainScreenRows(c.statusRows)) << c.name;
    // The menu's ten rows end at 22, so the cursor rests on the next one.
    EXPECT_EQ(s.Screen().cursorRow, 23) << c.name;
    EXPECT_EQ(s.Screen().cursorColumn, 1) << c.name;
  }
}

TEST(MainScreen, StatusLinesShowEachValueInItsField) {
  const struct {
    const char* name;
    KartSetup setup;
    std::vector<std::string> statusRows;  // rows 4 to 7
  } cases[] = {
      {"imperial values in order",
       KartSetup{Units::Imperial, 60, 11500, 34.5f, 10, 66, 6.6f, 5.227273f},
       {"  TOP KART SPEED =  60 mph       PEAK ENGINE RPM = 11500 rpm",
        "  TIRE CIRCUMFERENCE = 34.50 inches",
        "  DRIVER = 10 teeth              DRIVEN =  66 teeth",
        "  GEAR RATIO = 6.60              ROLLOUT =  5.23 in/rev"}},
      {"metric fields: one decimal for the tire, none for the rollout",
       KartSetup{Units::Metric, 96, 11500, 876.3f, 10, 66, 6.6f, 132.7727f},
       {"  TOP KART SPEED =  96 kph       PEAK ENGINE RPM = 11500 rpm",
        "  TIRE CIRCUMFERENCE = 876.3 mm", "  DRIVER = 10 teeth              DRIVEN =  66 teeth",
        "  GEAR RATIO = 6.60              ROLLOUT =  133 mm/rev"}},
      {"a widened top speed moves the rest of its row right",
       KartSetup{Units::Imperial, 1234, 0, 0, 0, 0, 0, 0},
       {"  TOP KART SPEED = %1234 mph       PEAK ENGINE RPM =     0 rpm",
        "  TIRE CIRCUMFERENCE =  0.00 inches"}},
      {"a six-digit peak rpm is widened",
       KartSetup{Units::Metric, 0, 123456, 0, 0, 0, 0, 0},
       {"  TOP KART SPEED =   0 kph       PEAK ENGINE RPM = %123456 rpm",
        "  TIRE CIRCUMFERENCE =   0.0 mm"}},
  };
  for (const auto& c : cases) {
    Scenario s({});
    s.RunMenu(c.setup);
    SCOPED_TRACE(c.name);
    // The widened cases list only rows 4 and 5, so their remaining status rows are not compared.
    ExpectRows(s, 4, c.statusRows);
  }
}

}  // namespace

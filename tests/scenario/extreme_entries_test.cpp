// Extreme entries typed at the value prompts, then the solver and both tables: the program always
// ends, stores and shows only finite values, and shows the screens the README documents for them.

#include <string>
#include <vector>

#include "harness.h"
#include "support/non_finite.h"
#include "support/recording_platform.h"

namespace {

// The answers typed: zero, negative, the smallest and largest singles, 1E38, the teeth at and
// beyond 2^24, and hexadecimal and octal extremes.
const char* const kExtremes[] = {
    "0",        "-1",         "-3.4028235E38", "1.4E-45",  "3.4028235E38", "1E38",
    "16777216", "16777217",   "-16777216",     "1E30",     "&HFFFFFFFF",   "&H7FFFFFFF",
    "&H8000",   "&H80000000", "&O37777777777", "&O177777",
};

// The last answer is a bare return, which leaves UnitSystem at Units::Unset, so the solver and the
// tables are also tried on a record without units.
const char* const kUnitAnswers[] = {"i", "m", ""};

// The worked example's values, typed in field order.
const char* const kExample[] = {"48", "12000", "33.5", "10", "80"};

// Each command in a batch of its own, so that every screen is shown before the next key.
TEST(ExtremeEntries, EveryQuantityThroughEntrySolverAndTablesStaysFinite) {
  // Three unit answers, five quantities, five choices of cleared field for each quantity and 16
  // extremes make 1200 whole runs; one more extreme adds 75.
  for (const char* units : kUnitAnswers) {
    for (int quantity = 1; quantity <= 5; ++quantity) {
      // Fields count from 1, so cleared == 0 clears none. The other values leave a gap beside the
      // extreme, which gives the solver something to work out from it.
      for (int cleared = 0; cleared <= 5; ++cleared) {
        // The extreme wins over the "0" when both fall on the same field, so this run would only
        // repeat the one with cleared == 0.
        if (cleared == quantity) continue;
        for (const char* extreme : kExtremes) {
          std::vector<std::vector<KeyPress>> batches = {Keys(std::string(units) + "\r")};
          for (int field = 1; field <= 5; ++field) {
            // With quantity 2, cleared 4 and the extreme 1E38, the five answers are 48, 1E38,
            // 33.5, 0 and 80.
            const std::string value = field == quantity  ? extreme
                                      : field == cleared ? "0"
                                                         : kExample[field - 1];
            // The field number is the menu key that opens the prompt, and the rest is the answer:
            // field 1 with 48 is typed as "148" and return.
            batches.push_back(Keys(std::to_string(field) + value + "\r"));
          }
          // Each "x" ends the page that the command before it may have left waiting. The solver is
          // asked again at the end, when the record may already hold the value that the first "6"
          // found.
          for (const char* command : {"6", "x", "7", "x", "8", "x", "6", "x"}) {
            batches.push_back(Keys(command));
          }
          batches.push_back(kEsc);
          RecordingPlatform platform(batches.front());
          // The first batch is there from the start and each later one costs a wait. One unit
          // answer, five fields, eight command keys and Esc are 15 batches, hence 14 waits; a run
          // that ended early would show fewer.
          for (std::size_t i = 1; i < batches.size(); ++i) platform.ThenType(batches[i]);
          Program program(platform);
          const RunOutcome outcome = RunProgram(program);
          const std::string name = std::string("units '") + units + "', quantity " +
                                   std::to_string(quantity) + " = " + extreme + ", cleared " +
                                   std::to_string(cleared);
          EXPECT_EQ(outcome.exitStatus, 0) << name;
          EXPECT_FALSE(outcome.programError) << name;
          EXPECT_TRUE(AllFinite(program.setup)) << name;
          // Esc at the menu: every batch was used.
          EXPECT_EQ(platform.waits, static_cast<int>(batches.size()) - 1) << name;
          // The record checked above is only the state at the end. The tables have been replaced
          // on the screen by then, so their numbers can only be checked in the recorded frames.
          for (const TextScreen& frame : platform.shown) {
            EXPECT_FALSE(ShowsNonFinite(frame)) << name;
          }
        }
      }
    }
  }
}

// One run from the unit question to Esc at the menu, with the record and the main screen it must
// end in. The expected values are written out rather than computed, so a change to the rounding,
// the overflow handling or the field format shows up here.
struct ExtremeCase {
  const char* name;
  // The first character of each answer is the menu key: "13.4028235E38" is key 1 followed by
  // 3.4028235E38, not a number that starts with thirteen.
  const char* keys;  // after the unit answer; each answer ends with "\r"
  // Holds the derived ratio and rollout as well as the typed fields: 10 and 80 teeth give the
  // ratio 80 / 10 = 8, and 33.5 inches the rollout 33.5 / 8 = 4.1875. Its UnitSystem also decides
  // which unit answer the test types.
  KartSetup after;
  // Stays 0 even where a derived value is too large to store; in these cases only a solver result
  // that does not fit rings the bell.
  int bells;
  // Without units these rows are blank, so that case expects four empty strings although its
  // record holds numbers.
  std::vector<std::string> statusRows;  // rows 4 to 7 of the main screen at the end
};

// Formatted by the field rules by hand: 3.4028235E38 has the 16 digits 3402823466385289, 1E38 the
// digits 9999999680285692, 2^31 the digits 2147483648, -65536 the digits 65536.
const ExtremeCase kCases[] = {
    {"largest single as top speed and peak rpm",
     "13.4028235E38\r23.4028235E38\r",

     {Units::Imperial, 3.4028235e38f, 3.4028235e38f, 0, 0, 0},
     0,
     {"  TOP KART SPEED = % 34E+37 mph       PEAK ENGINE RPM = % 3403E+35 rpm",
      "  TIRE CIRCUMFERENCE =  0.00 inches", "  DRIVER =  0 teeth              DRIVEN =   0 teeth",
      "  GEAR RATIO = 0.00              ROLLOUT =  0.00 in/rev"}},
    {"smallest single shows as zero but is given",
     "11.4E-45\r21.4E-45\r31.4E-45\r",

     {Units::Imperial, 1.4e-45f, 1.4e-45f, 1.4e-45f, 0, 0},
     0,
     {"  TOP KART SPEED =   0 mph       PEAK ENGINE RPM =     0 rpm",
      "  TIRE CIRCUMFERENCE =  0.00 inches", "  DRIVER =  0 teeth              DRIVEN =   0 teeth",
      "  GEAR RATIO = 0.00              ROLLOUT =  0.00 in/rev"}},
    {"negative largest and 1E38 as circumference",
     "3-3.4028235E38\r",

     {Units::Metric, 0, 0, -3.4028235e38f, 0, 0},
     0,
     {"  TOP KART SPEED =   0 kph       PEAK ENGINE RPM =     0 rpm",
      "  TIRE CIRCUMFERENCE = %-34.0E+37 mm", "  DRIVER =  0 teeth              DRIVEN =   0 teeth",
      "  GEAR RATIO = 0.00              ROLLOUT =    0 mm/rev"}},
    {"1E38 inches",
     "31E38\r",

     {Units::Imperial, 0, 0, 1e38f, 0, 0},
     0,
     {"  TOP KART SPEED =   0 mph       PEAK ENGINE RPM =     0 rpm",
      "  TIRE CIRCUMFERENCE = % 1.00E+38 inches",
      "  DRIVER =  0 teeth              DRIVEN =   0 teeth",
      "  GEAR RATIO = 0.00              ROLLOUT =  0.00 in/rev"}},
    {"teeth beyond 2^24 are stored as the nearest single",
     "416777217\r516777216\r",

     {Units::Imperial, 0, 0, 0, 16777216, 16777216, 1, 0},
     0,
     {"  TOP KART SPEED =   0 mph       PEAK ENGINE RPM =     0 rpm",
      "  TIRE CIRCUMFERENCE =  0.00 inches",
      "  DRIVER = % 2E+07 teeth              DRIVEN = % 17E+06 teeth",
      "  GEAR RATIO = 1.00              ROLLOUT =  0.00 in/rev"}},
    {"hexadecimal and octal extremes",
     "4&H8000\r5&H7FFFFFFF\r1&HFFFFFFFF\r2&O37777777777\r",

     {Units::Imperial, -1, -1, 0, -32768, 2147483648.0f, -65536, 0},
     0,
     {"  TOP KART SPEED =  -1 mph       PEAK ENGINE RPM =    -1 rpm",
      "  TIRE CIRCUMFERENCE =  0.00 inches",
      "  DRIVER = %-32768 teeth              DRIVEN = % 21E+08 teeth",
      "  GEAR RATIO = %-.66E+05              ROLLOUT =  0.00 in/rev"}},
    {"a ratio too large to store keeps its old value",
     "40.5\r53.4028235E38\r",

     {Units::Imperial, 0, 0, 0, 0.5f, 3.4028235e38f, 0, 0},
     0,
     {"  TOP KART SPEED =   0 mph       PEAK ENGINE RPM =     0 rpm",
      "  TIRE CIRCUMFERENCE =  0.00 inches",
      "  DRIVER =  1 teeth              DRIVEN = % 34E+37 teeth",
      "  GEAR RATIO = 0.00              ROLLOUT =  0.00 in/rev"}},
    {"a rollout too large to store keeps its old value",
     "410\r55\r33.4028235E38\r",

     {Units::Imperial, 0, 0, 3.4028235e38f, 10, 5, 0.5f, 0},
     0,
     {"  TOP KART SPEED =   0 mph       PEAK ENGINE RPM =     0 rpm",
      "  TIRE CIRCUMFERENCE = % 3.40E+38 inches",
      "  DRIVER = 10 teeth              DRIVEN =   5 teeth",
      "  GEAR RATIO = 0.50              ROLLOUT =  0.00 in/rev"}},
    {"a missing value too large to store: the bell, nothing changes",
     "13.4028235E38\r333.5\r410\r580\r6",

     {Units::Imperial, 3.4028235e38f, 0, 33.5f, 10, 80, 8, 4.1875f},
     1,
     {"  TOP KART SPEED = % 34E+37 mph       PEAK ENGINE RPM =     0 rpm",
      "  TIRE CIRCUMFERENCE = 33.50 inches", "  DRIVER = 10 teeth              DRIVEN =  80 teeth",
      "  GEAR RATIO = 8.00              ROLLOUT =  4.19 in/rev"}},
    {"a missing value below half a tooth is stored as 0",
     "13.4028235E38\r212000\r333.5\r410\r6",

     {Units::Imperial, 3.4028235e38f, 12000, 33.5f, 10, 0, 0, 0},
     0,
     {"  TOP KART SPEED = % 34E+37 mph       PEAK ENGINE RPM = 12000 rpm",
      "  TIRE CIRCUMFERENCE = 33.50 inches", "  DRIVER = 10 teeth              DRIVEN =   0 teeth",
      "  GEAR RATIO = 0.00              ROLLOUT =  0.00 in/rev"}},
    {"the smallest engine speed gives a top speed of 0",
     "21.4E-45\r3860\r410\r580\r6",

     {Units::Metric, 0, 1.4e-45f, 860, 10, 80, 8, 107.5f},
     0,
     {"  TOP KART SPEED =   0 kph       PEAK ENGINE RPM =     0 rpm",
      "  TIRE CIRCUMFERENCE = 860.0 mm", "  DRIVER = 10 teeth              DRIVEN =  80 teeth",
      "  GEAR RATIO = 8.00              ROLLOUT =  108 mm/rev"}},
    {"without units the extremes are stored only where asked",
     "416777216\r5&H7FFFFFFF\r23.4028235E38\r6",

     {Units::Unset, 0, 3.4028235e38f, 0, 16777216, 2147483648.0f, 128, 0},
     0,
     {"", "", "", ""}},
};

TEST(ExtremeEntries, StoredAndShownAsTheRulesGiveThem) {
  for (const ExtremeCase& c : kCases) {
    const Units units = c.after.UnitSystem;
    // Taken from the expected record, so that a case cannot name one unit system and type another.
    const char* unitAnswer = units == Units::Imperial ? "i\r"
                             : units == Units::Metric ? "m\r"
                                                      : "\r";
    // Esc is read at the menu after the last answer or command, so the screen left behind is the
    // main screen that statusRows describes.
    Scenario s(Keys(std::string(unitAnswer) + c.keys) + kEsc);
    s.Run();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(s.program.setup, c.after);
    EXPECT_EQ(s.platform.bells, c.bells);
    ExpectRows(s, 4, c.statusRows);
  }
}

// Teeth typed beyond 2^24 are stored as 2^24, whose tables end after the documented rows; the
// table shown through the keyboard is the one the stored record gives.
TEST(ExtremeEntries, TablesOfTeethTypedBeyondTwoToTheTwentyFour) {
  // Both cases type 16777217, which is 2^24 + 1. A single has 24 significant bits and cannot hold
  // it; the nearest one is 16777216.
  const struct {
    const char* keys = nullptr;
    const char* command = nullptr;
    // In the first case the ratio 16777216 / 1000 is stored as the nearest single,
    // 16777.216796875. The rollout follows from that stored ratio: 1E9 divided by it rounds to
    // 59604.640625, where the unrounded 16777.216 would give 59604.64453125.
    KartSetup stored;
  } cases[] = {
      {"148\r212000\r31E9\r41000\r516777217\r", "7",
       KartSetup{Units::Imperial, 48, 12000, 1e9f, 1000, 16777216, 16777.216796875f,
                 59604.640625f}},
      {"416777217\r516777217\r", "8",
       KartSetup{Units::Imperial, 0, 0, 0, 16777216, 16777216, 1, 0}},
  };
  for (const auto& c : cases) {
    // There is no Esc and no key for the table, so the script runs out while the table waits and
    // the last frame shown is the table itself.
    Scenario typed(Keys(std::string("i\r") + c.keys + c.command));
    typed.Run();
    Scenario stored(Keys(c.command));
    // Starts at the menu with the expected record already in place, so nothing in this run passes
    // through the number parser. If the two frames differ although the records agree, the typing
    // has left something behind that the table depends on.
    stored.RunMenu(c.stored);
    EXPECT_EQ(typed.program.setup, c.stored) << c.keys;
    EXPECT_EQ(typed.platform.lastShown, stored.platform.lastShown) << c.keys;
    // Two equal frames could also be two main screens; the prompt confirms that a page was
    // compared.
    EXPECT_EQ(typed.RowText(23), "                      Press any key to continue") << c.keys;
  }
}

}  // namespace

/*
 * Breaks off a run in the middle of an answer and checks what the user is left with: the message,
 * exit status 0 and no stored answer. One test sends each break key through an ordinary scenario,
 * the other uses a platform on which a key arrives during the pause. Both count the waits, which
 * tells a fresh key from one that was already there.
 */
#include "harness.h"
#include "support/screen_rows.h"

namespace {

const std::vector<KeyPress> kCtrlC = Keys("\x03");

TEST(Break, EndsTheProgramFromAnAnswer) {
  for (const auto& breakKey : {kCtrlC, std::vector<KeyPress>{kCtrlBreak}}) {
    // The keys after the break are already queued when it strikes; had one of them answered the
    // message, waits would be 0.
    Scenario s(Keys("i\r4") + Keys("12") + breakKey + Keys("typed ahead"));
    s.platform.ThenType(Keys("x"));
    s.Run();
    ExpectRows(s, 10, {"  DRIVER TEETH? 12*Break*", "Press any key to return to system", ""});
    EXPECT_EQ(s.outcome.exitStatus, 0);
    EXPECT_FALSE(s.outcome.programError);
    EXPECT_TRUE(s.platform.finished);
    EXPECT_EQ(s.platform.pauses, 1);
    EXPECT_EQ(s.platform.waits, 1);  // the one key after the message
    EXPECT_TRUE(s.platform.finalScreen.cursorVisible);
    EXPECT_EQ(s.platform.finalScreen.cursorRow, 12);
    EXPECT_EQ(s.platform.finalScreen.cursorColumn, 1);
    EXPECT_EQ(s.program.setup.DriverTeeth, 0);  // nothing was stored
  }
}

// Keys pressed during the pause arrive here; the frame shown before the pause is kept.
class PausePlatform : public ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  void Pause(std::chrono::milliseconds time) override {
    ScriptedPlatform::Pause(time);
    shownAtPause = lastShown;
    typedDuringPause = true;
  }
  std::optional<KeyPress> TakeKey() override {
    // Hands out the 'y' once, ahead of the scripted keys, so the 'x' is left for the real wait.
    if (typedDuringPause) {
      typedDuringPause = false;
      return KeyPress::Char('y');
    }
    return ScriptedPlatform::TakeKey();
  }
  TextScreen shownAtPause;
  bool typedDuringPause = false;
};

TEST(Break, MessageShownBeforeThePauseAndKeysOfThePauseDiscarded) {
  PausePlatform platform(Keys("i\r4") + Keys("12\x03"));
  platform.ThenType(Keys("x"));
  Program program(platform);
  const RunOutcome outcome = RunProgram(program);
  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_EQ(RowText(platform.shownAtPause, Row(11)).substr(0, 33),
            "Press any key to return to system");
  EXPECT_EQ(platform.waits, 1);  // the key of the pause did not end the wait
  EXPECT_EQ(platform.finalScreen.cursorRow, 12);
}

}  // namespace

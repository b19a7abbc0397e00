#include <new>
#include <stdexcept>

#include "console/program_end.h"
#include "harness.h"

namespace {

// Whatever fails inside ends the run as the entry point needs it: the platform finishes (which
// restores the terminal), and the outcome carries a one-line message and its own exit status.
TEST(Failure, AFailingPlatformEndsTheRunWithTheTerminalRestored) {
  Scenario s(Keys("i\r4") + Keys("12"));
  s.platform.ThenFail("the signal pipe failed");
  s.Run();
  EXPECT_EQ(s.outcome.exitStatus, kInternalErrorStatus);
  EXPECT_EQ(s.outcome.programError, "internal error: the signal pipe failed");
  EXPECT_TRUE(s.platform.finished);
  ExpectRows(s, 10, {"  DRIVER TEETH? 12"});
}

// Out of memory is not a std::runtime_error.
class NoMemoryPlatform : public ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  void WaitForInput() override { throw std::bad_alloc(); }
};

TEST(Failure, OutOfMemoryAtTheMenu) {
  NoMemoryPlatform platform(Keys("i\r"));
  Program program(platform);
  const RunOutcome outcome = RunProgram(program);
  EXPECT_EQ(outcome.exitStatus, kInternalErrorStatus);
  ASSERT_TRUE(outcome.programError);
  EXPECT_EQ(outcome.programError->rfind("internal error: ", 0), 0u) << *outcome.programError;
  EXPECT_TRUE(platform.finished);
}

// What follows "internal error: " is said in words, out of memory too.
TEST(Failure, InternalErrorsAreNamedInWords) {
  EXPECT_STREQ(InternalErrorReason(std::bad_alloc()), "out of memory");
  EXPECT_STREQ(InternalErrorReason(std::runtime_error("the signal pipe failed")),
               "the signal pipe failed");
}

// A final screen that cannot be written turns a normal end into a failure a script can see.
class LostFinalScreenPlatform : public ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  bool FinalScreenLost() const override { return true; }
};

TEST(Failure, AFinalScreenThatCannotBeWrittenIsNotSuccess) {
  LostFinalScreenPlatform platform(Keys("i\r\x1b"));
  Program program(platform);
  EXPECT_EQ(RunProgram(program).exitStatus, kFinalScreenLostStatus);
}

}  // namespace

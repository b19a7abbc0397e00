// The platform under which the key-storm soak and the whole-program fuzz target run the program:
// keys arrive in batches, the next batch each time the program waits, and after every key the
// invariants are checked. It also counts steps: the calls the program makes on its platform
// between one key and the next, so that a key that makes the program run away shows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "app/run.h"
#include "console/platform.h"
#include "console/program_end.h"
#include "screens/main_screen.h"
#include "screens/program.h"
#include "soak/invariants.h"
#include "tests/support/non_finite.h"
#include "tests/support/screen_rows.h"
#include "tests/support/scripted_platform.h"

class WatchedPlatform : public Platform {
 public:
  // Fills in the next batch of keys; false when the input has ended.
  using NextBatch = std::function<bool(std::deque<KeyPress>&)>;

  explicit WatchedPlatform(NextBatch nextBatch) : nextBatch_(std::move(nextBatch)) {}
  void Watch(const Program& program) { program_ = &program; }

  std::optional<KeyPress> TakeKey() override {
    Step();
    if (waiting_.empty()) return std::nullopt;
    const KeyPress key = waiting_.front();
    waiting_.pop_front();
    ++keys;
    maxSteps = std::max(maxSteps, steps_);
    steps_ = 0;
    if (program_) CheckProgram(*program_);
    return key;
  }
  void WaitForInput() override {
    Step();
    if (waiting_.empty() && !nextBatch_(waiting_)) throw ProgramEnd{0};
  }
  void Show(const TextScreen& /*screen*/, WaitKind /*wait*/) override { Step(); }
  void Bell() override { Step(); }
  void Pause(std::chrono::milliseconds /*time*/) override { Step(); }
  void Finish(const TextScreen& finalScreen) override {
    finished = true;
    CheckCursor(finalScreen);
    CheckNoNonFinite(finalScreen);
  }

  // What the program holds and shows: the cursor on the screen, bright white on black everywhere,
  // no non-finite value in the record or on the screen (the keys must never spell "INF" or "NAN"),
  // the main screen as the record gives it.
  static void CheckProgram(const Program& program) {
    const TextScreen& screen = program.console.Screen();
    CheckCursor(screen);
    CheckAttributes(screen, 0x0F);
    CheckNoNonFinite(screen);
    CheckMenuScreen(program);
    const KartSetup& setup = program.setup;
    INVARIANT(setup.UnitSystem == Units::Imperial || setup.UnitSystem == Units::Unset ||
              setup.UnitSystem == Units::Metric);
    INVARIANT(AllFinite(setup));
  }

  // At the menu the screen is the main screen as a fresh drawing from the record gives it: nothing
  // left over from a command, nothing missing. The menu is recognised by its heading on row 13 with
  // rows 8 to 12 empty above it (a question or a message would stand there).
  static void CheckMenuScreen(const Program& program) {
    const TextScreen& screen = program.console.Screen();
    ScriptedPlatform quiet;
    Program fresh(quiet);
    fresh.setup = program.setup;
    fresh.console.SetColours(15, 0);
    DrawMainScreen(fresh);
    const TextScreen& drawn = fresh.console.Screen();
    constexpr Row kMenuHeading{13};
    if (RowText(screen, kMenuHeading) != RowText(drawn, kMenuHeading)) return;
    const std::string blank(kColumns, ' ');
    for (int row = 8; row < kMenuHeading.value; ++row) {
      if (RowText(screen, Row(row)) != blank) return;
    }
    // Row 25 is the function-key line's, which the line editor switches.
    for (int row = 1; row <= kScrollBottom; ++row) {
      INVARIANT(RowText(screen, Row(row)) == RowText(drawn, Row(row)));
    }
  }

  std::uint64_t keys = 0;  // keys handed to the program
  int maxSteps = 0;        // the most steps between two keys
  bool finished = false;

 private:
  // A runaway program is stopped here rather than by a time limit.
  static constexpr int kStepLimit = 100000;
  void Step() { INVARIANT(++steps_ <= kStepLimit); }

  NextBatch nextBatch_;
  std::deque<KeyPress> waiting_;
  const Program* program_ = nullptr;
  int steps_ = 0;
};

#pragma once
// The platform under which the key-storm soak and the whole-program fuzz target run the program:
// keys arrive in batches, the next batch each time the program waits, and after every key the
// invariants are checked. It also counts steps: the calls the program makes on its platform
// between one key and the next, so that a key that makes the program run away shows.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "app/run.h"
#include "console/platform.h"
#include "console/program_end.h"
#include "screens/program.h"
#include "soak/invariants.h"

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
  void Show(const TextScreen& /*screen*/) override { Step(); }
  void Bell() override { Step(); }
  void Pause(std::chrono::milliseconds /*time*/) override { Step(); }
  void Finish(const TextScreen& finalScreen) override {
    finished = true;
    CheckCursor(finalScreen);
    CheckNoNonFinite(finalScreen);
  }

  // What the program holds and shows: the cursor on the screen, bright white on black everywhere,
  // no non-finite value in the record or on the screen (the keys must never spell "INF" or "NAN").
  static void CheckProgram(const Program& program) {
    const TextScreen& screen = program.console.Screen();
    CheckCursor(screen);
    CheckAttributes(screen, 0x0F);
    CheckNoNonFinite(screen);
    const KartSetup& setup = program.setup;
    INVARIANT(setup.UnitSystem == Units::Imperial || setup.UnitSystem == Units::Unset ||
              setup.UnitSystem == Units::Metric);
    for (Single value : {setup.TopSpeed, setup.PeakRpm, setup.TireCircumference, setup.DriverTeeth,
                         setup.DrivenTeeth, setup.GearRatio, setup.Rollout}) {
      INVARIANT(std::isfinite(value));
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

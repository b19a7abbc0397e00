// The platform of tests: a key script in, the model out.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/platform.h"

// Printable keys from text: each byte one character key ("\r" is Enter, "\x1b" Esc).
std::vector<KeyPress> Keys(std::string_view text);

class ScriptedPlatform : public Platform {
 public:
  // The keys are typed ahead: all of them wait before the program starts.
  explicit ScriptedPlatform(std::vector<KeyPress> keys = {});
  // Keys that arrive only after the program has waited once more (the batch before is used up).
  void ThenType(std::vector<KeyPress> keys);
  // Instead of the end of the input, once the keys are used up: a failure of the platform.
  void ThenFail(std::string what) { failure_ = std::move(what); }

  std::optional<KeyPress> TakeKey() override;
  // Delivers the next batch; with none left the input has ended and the program ends.
  void WaitForInput() override;
  void Show(const TextScreen& screen, WaitKind wait) override;
  void Bell() override { ++bells; }
  void Pause(std::chrono::milliseconds /*time*/) override { ++pauses; }
  void Finish(const TextScreen& finalScreen) override;

  int bells = 0;
  int frames = 0;  // how often the model was shown
  int pauses = 0;
  int waits = 0;
  bool finished = false;
  TextScreen lastShown;
  WaitKind lastWait =
      WaitKind::AnyKey;  // what the program waited for when it last showed the model
  TextScreen finalScreen;

 private:
  std::deque<KeyPress> waiting_;
  std::deque<std::vector<KeyPress>> later_;
  std::optional<std::string> failure_;
};

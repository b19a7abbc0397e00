// The page: the model shown as rows of text, keys from the page's keyboard and touch keys. Built
// with emscripten only; waiting gives control back to the browser (Asyncify) instead of spinning.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/platform.h"
#include "console/screen_places.h"

class BrowserPlatform : public Platform {
 public:
  std::optional<KeyPress> TakeKey() override;
  // Suspends the program until the page has a key; the page is idle meanwhile.
  void WaitForInput() override;
  // Writes only the rows whose markup changed, and sends the row of touch keys for the wait and
  // the screen's places when they change; while replayed keys follow, nothing (they are taken
  // without a frame between).
  void Show(const TextScreen& screen, WaitKind wait) override;
  void Bell() override;
  void Pause(std::chrono::milliseconds time) override;
  void Finish(const TextScreen& finalScreen) override;

  // After the end: the page says so (with a program error's message, if there was one) and the
  // program waits for the restart button.
  void WaitForRestart(const std::string& programError);

 private:
  void Draw(const TextScreen& screen, WaitKind wait);

  WaitKind wait_ = WaitKind::AnyKey;  // what the program waits for, as last shown
  std::array<std::string, 25> shownRows_;
  std::string_view shownTouchRow_;
  std::optional<ScreenPlaces> shownPlaces_;  // none before the first frame
};

// What the fuzz targets share: turning fuzz bytes into key presses, and the scripted platform with
// the screen's invariants checked at every key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "console/console.h"
#include "console/key.h"
#include "fuzz/fuzz_target.h"
#include "soak/invariants.h"
#include "tests/support/scripted_platform.h"

// Each byte is a character key, except NUL, whose next byte is the scan code of a key without a
// character (NUL NUL is Ctrl-Break). An upper-case N is typed as a lower-case one, so that no typed
// text can spell what the formatter shows for a non-finite value ("%INF", "%NAN").
inline std::vector<KeyPress> KeysFromBytes(std::span<const std::uint8_t> bytes) {
  std::vector<KeyPress> keys;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != 0) {
      keys.push_back(KeyPress::Char(bytes[i] == 'N' ? 'n' : bytes[i]));
    } else if (i + 1 < bytes.size()) {
      keys.push_back(KeyPress::ScanCode(bytes[++i]));
    }
  }
  return keys;
}

// The scripted platform, with the cursor checked whenever a key is taken.
class CheckedPlatform : public ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  void Watch(const TextScreen& screen) { screen_ = &screen; }
  std::optional<KeyPress> TakeKey() override {
    if (screen_) CheckCursor(*screen_);
    return ScriptedPlatform::TakeKey();
  }

 private:
  const TextScreen* screen_ = nullptr;
};

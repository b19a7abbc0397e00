// The terminal's key reading, over a source of key codes as curses delivers them: Esc followed at
// once by another key is Alt with that key, an escape sequence curses does not know is taken whole
// as the unused key, and a typed UTF-8 character is assembled from its bytes. Pure, so that it can
// be tested without a terminal.
#pragma once

#include <chrono>
#include <optional>

#include "console/key.h"

// What the escape delay allows for the rest of a key that a terminal sends in one piece.
inline constexpr std::chrono::milliseconds kEscapeDelay{25};

class KeyCodeSource {
 public:
  static constexpr int kNothing = -1;

  virtual ~KeyCodeSource() = default;
  // The next code: a byte as typed (0-255), or above 255 a key the source knows by its escape
  // sequence. Waits at most `wait`; kNothing when none came. After an ESC the source has already
  // waited the escape delay for a sequence it knows, so whatever follows at once came with it.
  virtual int Next(std::chrono::milliseconds wait) = 0;
  // The code comes back from the next Next().
  virtual void PushBack(int code) = 0;
  // The key of a code above 255.
  virtual KeyPress KeyOfCode(int code) const = 0;
};

// The next key, if its first code is waiting. unicode is false when the locale is not UTF-8 and
// only ASCII can be trusted.
std::optional<KeyPress> ReadTerminalKey(KeyCodeSource& source, bool unicode);

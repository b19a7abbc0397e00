/*
 * Plays queued keys to a program and keeps the last screen it was shown. TakeKey draws on the
 * current batch; WaitForInput brings in the next batch once that one is used up, and with no batch
 * left it ends the run by throwing.
 */
#include "support/scripted_platform.h"

#include <stdexcept>

#include "console/program_end.h"

std::vector<KeyPress> Keys(std::string_view text) {
  std::vector<KeyPress> keys;
  keys.reserve(text.size());
  for (char c : text) keys.push_back(KeyPress::Char(static_cast<std::uint8_t>(c)));
  return keys;
}

ScriptedPlatform::ScriptedPlatform(std::vector<KeyPress> keys)
    : waiting_(keys.begin(), keys.end()) {}

void ScriptedPlatform::ThenType(std::vector<KeyPress> keys) { later_.push_back(std::move(keys)); }

std::optional<KeyPress> ScriptedPlatform::TakeKey() {
  if (waiting_.empty()) return std::nullopt;
  KeyPress key = waiting_.front();
  waiting_.pop_front();
  return key;
}

void ScriptedPlatform::WaitForInput() {
  ++waits;
  if (!waiting_.empty()) return;
  if (later_.empty()) {
    if (failure_) throw std::runtime_error(*failure_);
    throw ProgramEnd{0};
  }
  // An empty batch still uses up one wait and leaves TakeKey with nothing to give.
  waiting_.assign(later_.front().begin(), later_.front().end());
  later_.pop_front();
}

void ScriptedPlatform::Show(const TextScreen& screen, WaitKind wait) {
  ++frames;
  lastShown = screen;
  lastWait = wait;
}

void ScriptedPlatform::Finish(const TextScreen& screen) {
  finished = true;
  finalScreen = screen;
}

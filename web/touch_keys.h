#pragma once
// The rows of touch keys, one for each kind of wait. This table is the only list of them: the
// page is sent the row to show (as JSON) and lays it out by the row's name and groups.

#include <span>
#include <string>
#include <string_view>

#include "console/platform.h"

struct TouchKey {
  std::string_view label;  // what the key shows
  std::string_view key;    // the browser's key name it sends; empty for the phone keyboard key
  std::string_view words;  // its name for assistive technology, where the label is a glyph
};

struct TouchRow {
  std::string_view name;              // the page knows the row by this name
  std::span<const TouchKey> main;     // the row's own keys (the keypad of an answer)
  std::span<const TouchKey> editing;  // the line keys beside or below them
};

const TouchRow& TouchRowFor(WaitKind wait);

// {"name": ..., "groups": [[{"label", "key", "words"}, ...], ...]}: the main keys, then the line
// keys, empty groups left out.
std::string TouchRowJson(const TouchRow& row);

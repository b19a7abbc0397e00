// The rows of touch keys, one for each kind of wait. This table is the only list of them (the
// menu's keys and the unit answers taken from the program's own tables): the page is sent the
// row to show (as JSON) and lays it out and acts on it by the row's fields alone.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "console/platform.h"

struct TouchKey {
  std::string_view label;  // the key's character (or glyph), as the key shows it
  std::string_view key;    // the browser's key name it sends; empty for the phone keyboard key
  std::string_view words;  // its name for assistive technology, where the label is a glyph
  std::string_view caption =
      {};                    // what it does, shown on the key after the label (the menu's keys)
  bool endsProgram = false;  // set apart on the page, which asks before sending it
};

// How the page lays a row out.
enum class TouchLayout {
  Keys,    // as many to a line as fit
  Keypad,  // the main keys three to a line, as on a phone's keypad
  Wide,    // one key across the whole width
};

struct TouchRow {
  std::string_view name;  // for the tests and for reading the page
  TouchLayout layout = TouchLayout::Keys;
  bool setupShown = false;         // the whole setup is on the screen (the menu): Share offers it
  std::span<const TouchKey> main;  // the row's own keys (the keypad of an answer)
  std::span<const TouchKey> editing;  // the line keys beside or below them
};

const TouchRow& TouchRowFor(WaitKind wait);

// {"name", "layout": "keys"|"keypad"|"wide", "setup": bool, "groups": [[{"label", "key",
// "words", "caption", "ends"}, ...], ...]}: the main keys, then the line keys, empty groups left
// out. A captioned key's words are its label and caption ("7 Speed table").
std::string TouchRowJson(const TouchRow& row);

#pragma once
// Which row of touch keys fits what the program is waiting for, read from the model alone.

#include <string_view>

struct TextScreen;

enum class TouchKeys {
  Menu,          // the menu keys
  UnitAnswer,    // the unit question: m, i and the line keys
  NumberAnswer,  // an answer being typed: digits, '.', '-', 'E' and the line keys
  Continue,      // a table, a page or the break message: any key continues
};

// An answer is being typed exactly while the cursor shows; a table, a page or the break message
// ends with "Press any key"; otherwise the program waits at the menu.
TouchKeys TouchKeysFor(const TextScreen& screen);

// The name the page knows the row of keys by.
std::string_view TouchKeysName(TouchKeys keys);

// A browser's keyboard event, turned into a PC key press. Pure, so that the mapping can be tested
// without a browser: the page hands over the event's key name and modifiers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/key.h"

struct BrowserKey {
  std::string_view key;  // KeyboardEvent.key: a character ("a", "é") or a name ("ArrowLeft")
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
};

// The PC key for the event. Characters without a code page 437 form, and names the PC keyboard
// has no key for, are the unused key. The page itself leaves modifier keys and the browser's own
// shortcuts to the browser; they never arrive here, nor Ctrl and Alt together with a character
// (AltGr on many layouts), which the page sends as the character it typed.
KeyPress KeyForBrowserKey(const BrowserKey& event);

// Every key name KeyForBrowserKey gives a key for (with Ctrl, for Pause): the names the page keeps
// and sends, which the site's build hands to it.
std::vector<std::string> BrowserKeyNames();

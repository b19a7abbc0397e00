// The PC text attribute (foreground 0-15, background 0-7, blink) in the colours a terminal has.
// Pure, so that the mapping can be tested without a terminal.
#pragma once

#include <cstdint>

enum class ColourMode {
  Monochrome,      // no colours: bold, reverse and blink only, and no colour codes at all
  EightColours,    // bright foregrounds become bold
  SixteenColours,  // 16 colours or more: the bright colours 8-15 themselves
};

// From the terminal's colour and colour pair counts (0 colours: none).
ColourMode ChooseColourMode(int colours, int pairs);

// Whether NO_COLOR (its value; null when it is not set) refuses colours: set and not empty, the
// program draws in the terminal's own colours (Monochrome: bright as bold), whatever it could show.
bool ColoursRefused(const char* noColour);

// How one attribute is shown. Colour pair 0 stands for the terminal's own default colours, which
// need not be black and white, so no attribute uses it.
struct TerminalLook {
  int pair = 0;                          // 0 in monochrome
  short foreground = 0, background = 0;  // the curses colours of that pair
  bool bold = false, dim = false, blink = false, reverse = false;
  // The glyph cannot be told from the background: show a blank in its place.
  bool blank = false;
  friend bool operator==(const TerminalLook&, const TerminalLook&) = default;
};

TerminalLook LookOfAttribute(std::uint8_t attribute, ColourMode mode);

#include "platform/colour_mapping.h"

#include <array>

namespace {

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) in curses' ANSI order.
constexpr std::array<short, 8> kCursesColour = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

ColourMode ChooseColourMode(int colours, int pairs) {
  // Every attribute on a pair of its own, pair 0 left alone: 1 + 8 * 16 pairs, or 1 + 63 with
  // eight colours (black on black shares a pair, see below).
  if (colours >= 16 && pairs >= 1 + 8 * 16) return ColourMode::SixteenColours;
  if (colours >= 8 && pairs >= 64) return ColourMode::EightColours;
  return ColourMode::Monochrome;
}

bool ColoursRefused(const char* noColour) { return noColour != nullptr && *noColour != '\0'; }

TerminalLook LookOfAttribute(std::uint8_t attribute, ColourMode mode) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  TerminalLook look;
  look.blink = (attribute & 0x80) != 0;
  switch (mode) {
    case ColourMode::SixteenColours:
      look.pair = 1 + background * 16 + foreground;
      look.foreground = static_cast<short>(kCursesColour[foreground & 7] + (foreground & 8));
      look.background = kCursesColour[background];
      break;
    case ColourMode::EightColours:
      look.bold = (foreground & 8) != 0;
      look.foreground = kCursesColour[foreground & 7];
      look.background = kCursesColour[background];
      look.pair = background * 8 + (foreground & 7);
      if (look.pair == 0) {
        // Black on black would need pair 0: show it on the grey-on-black pair, as a blank, or
        // dark grey as dim grey.
        look.pair = 7;
        look.foreground = kCursesColour[7];
        look.blank = !look.bold;
        look.dim = look.bold;
        look.bold = false;
      }
      break;
    case ColourMode::Monochrome:
      look.bold = (foreground & 8) != 0;
      look.reverse = background != 0;
      look.blank = foreground == 0 && background == 0;
      break;
  }
  return look;
}

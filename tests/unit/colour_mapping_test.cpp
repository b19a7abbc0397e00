/*
 * Checks how a PC screen attribute, the byte with foreground, background and blink, becomes a look
 * the terminal can show. The cases first settle the colour mode from what the terminal offers and
 * whether colours are refused, then compare the look of chosen attributes in each mode. A last
 * pass over the attributes without blink checks that the pair numbers stay in range and agree on
 * their colours.
 */
#include "platform/colour_mapping.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// Both numbers have to suffice: 16 colours with 64 pairs drop to eight colours, and 8 colours with
// 63 pairs to monochrome. Counts of -1 must end as monochrome too.
TEST(ColourMapping, ModeFromColoursAndPairs) {
  const struct {
    int colours, pairs;
    ColourMode mode;
  } cases[] = {
      {256, 65536, ColourMode::SixteenColours}, {16, 256, ColourMode::SixteenColours},
      {16, 64, ColourMode::EightColours},       {8, 64, ColourMode::EightColours},
      {8, 63, ColourMode::Monochrome},          {0, 0, ColourMode::Monochrome},
      {-1, -1, ColourMode::Monochrome},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseColourMode(c.colours, c.pairs), c.mode) << c.colours << "/" << c.pairs;
  }
}

// NO_COLOR refuses colours when set to anything but the empty string.
TEST(ColourMapping, NoColourSetAndNotEmptyRefusesColours) {
  const struct {
    const char* value;
    bool refused;
  } cases[] = {{nullptr, false}, {"", false}, {"1", true}, {"0", true}, {" ", true}};
  for (const auto& c : cases) {
    // A null pointer must not be streamed as text, so the unset case gets words of its own.
    EXPECT_EQ(ColoursRefused(c.value), c.refused) << (c.value ? c.value : "(not set)");
  }
}

// Without colours the bright foreground is bold, in the terminal's own colours (no pair).
TEST(ColourMapping, BrightWhiteOnBlackInTheTerminalsOwnColoursIsBold) {
  TerminalLook bold;
  bold.bold = true;
  EXPECT_EQ(LookOfAttribute(0x0F, ColourMode::Monochrome), bold);
  EXPECT_EQ(LookOfAttribute(0x07, ColourMode::Monochrome), TerminalLook{});
}

// The flags keep their defaults; a case that needs bold, blink, dim or blank sets it afterwards.
TerminalLook Look(int pair, short foreground, short background) {
  TerminalLook look;
  look.pair = pair;
  look.foreground = foreground;
  look.background = background;
  return look;
}

// PC colours have blue as 1 and red as 4, curses the other way round, so 1 and 4 change places, as
// do 3 and 6. The pair number is still built from the PC values: with sixteen colours 1 +
// background * 16 + foreground, so 0x46 is pair 71 with colours 3 on 1.
TEST(ColourMapping, PcColoursInCursesOrder) {
  // curses: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
  TerminalLook brightWhite = Look(16, 15, 0);
  // The top bit of the attribute is blink and not a brighter background, so 0x8F keeps the pair of
  // 0x0F.
  TerminalLook blinking = Look(16, 15, 0);
  blinking.blink = true;
  TerminalLook boldWhite = Look(7, 7, 0);
  boldWhite.bold = true;
  // With eight colours the pair is background * 8 + foreground in PC values: 7 * 8 + 1 = 57 here,
  // and 4 * 8 + 6 = 38 for the next one.
  TerminalLook blueOnGrey = Look(57, 4, 7);
  TerminalLook brownOnRed = Look(38, 3, 1);
  TerminalLook blank = Look(7, 7, 0);
  blank.blank = true;
  TerminalLook darkGrey = Look(7, 7, 0);
  darkGrey.dim = true;
  TerminalLook monoBold;
  monoBold.bold = true;
  TerminalLook monoReverse;
  monoReverse.reverse = true;
  TerminalLook monoBlank;
  monoBlank.blank = true;
  const struct {
    std::uint8_t attribute;
    ColourMode mode;
    TerminalLook look;
  } cases[] = {
      {0x0F, ColourMode::SixteenColours, brightWhite},
      {0x8F, ColourMode::SixteenColours, blinking},
      {0x07, ColourMode::SixteenColours, Look(8, 7, 0)},
      {0x00, ColourMode::SixteenColours, Look(1, 0, 0)},
      {0x71, ColourMode::SixteenColours, Look(1 + 7 * 16 + 1, 4, 7)},
      {0x46, ColourMode::SixteenColours, Look(1 + 4 * 16 + 6, 3, 1)},
      {0x0E, ColourMode::SixteenColours, Look(15, 11, 0)},  // yellow is bright brown
      {0x03, ColourMode::SixteenColours, Look(4, 6, 0)},    // cyan
      {0x0F, ColourMode::EightColours, boldWhite},
      {0x71, ColourMode::EightColours, blueOnGrey},
      {0x46, ColourMode::EightColours, brownOnRed},
      {0x00, ColourMode::EightColours, blank},  // black on black without pair 0
      {0x08, ColourMode::EightColours, darkGrey},
      {0x0F, ColourMode::Monochrome, monoBold},
      {0x07, ColourMode::Monochrome, TerminalLook{}},
      {0x70, ColourMode::Monochrome, monoReverse},
      {0x00, ColourMode::Monochrome, monoBlank},
  };
  for (const auto& c : cases) {
    const TerminalLook look = LookOfAttribute(c.attribute, c.mode);
    EXPECT_EQ(look, c.look) << "attribute " << int{c.attribute} << " mode " << int(c.mode)
                            << ": pair " << look.pair << " " << look.foreground << "/"
                            << look.background;
  }
}

TEST(ColourMapping, EveryAttributeHasAPairOfItsOwnWithinTheTerminalsPairs) {
  const struct {
    ColourMode mode;
    int pairs;
  } modes[] = {{ColourMode::SixteenColours, 129}, {ColourMode::EightColours, 64}};
  for (const auto& m : modes) {
    std::map<int, std::pair<short, short>> coloursOfPair;
    for (int attribute = 0; attribute < 0x80; ++attribute) {
      const TerminalLook look = LookOfAttribute(static_cast<std::uint8_t>(attribute), m.mode);
      // Pair 0 stands for the terminal's own colours in curses, so no colour combination may use
      // it.
      EXPECT_GT(look.pair, 0) << attribute;
      EXPECT_LT(look.pair, m.pairs) << attribute;
      // One pair never stands for two colour combinations.
      const auto [entry, added] =
          coloursOfPair.try_emplace(look.pair, look.foreground, look.background);
      // The first attribute with a pair stores its colours, and later ones are compared with them.
      // Sharing is allowed when the colours agree: with eight colours 0x0F and 0x08 both use pair
      // 7 and differ in bold and dim.
      EXPECT_EQ(entry->second, std::make_pair(look.foreground, look.background)) << attribute;
    }
  }
}

}  // namespace

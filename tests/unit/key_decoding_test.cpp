/*
 * Table tests for the functions that turn terminal input into KeyPress values: KeyForCharacter
 * starts from a code point, KeyForKeyName from a curses key name, and AltKey from a key that is
 * already decoded. Each test loops over a local table and compares whole KeyPress values. Input
 * that stands for no key must give kUnusedKey. The tests share no state, and rows can stand in any
 * order.
 */
#include "platform/key_decoding.h"

#include <gtest/gtest.h>

#include <string>

#include "support/key_printer.h"

namespace {

constexpr KeyPress C(std::uint8_t c) { return KeyPress::Char(c); }
constexpr KeyPress X(std::uint8_t scanCode) { return KeyPress::ScanCode(scanCode); }
constexpr KeyPress U = kUnusedKey;

// Codes from 128 up follow code page 437, so é becomes 130. That page also has ♪ at 13 and ☺ at 1,
// but these must stay unused: as keys they would be taken for Enter and Ctrl+A.
TEST(KeyDecoding, TypedCharacters) {
  const struct {
    char32_t character;
    KeyPress key;
  } cases[] = {
      // clang-format off
      {U'a', C('a')},     {U'~', C('~')},       {U' ', C(' ')},
      {3, C(3)},          {26, C(26)},          {28, C(28)},        // Ctrl+C, Z, \ are keys
      {13, C(13)},        {10, C(10)},          {9, C(9)},          // Enter, Ctrl+J, Tab
      {8, C(8)},          {127, C(8)},                              // both Backspace
      {0, X(scan::Ctrl2)},                                          // Ctrl+2
      {U'é', C(130)},     {U'░', C(176)},       {U'\u00A0', C(255)},
      {U'€', U},          {U'♪', U},            {U'☺', U},          // no form, control glyphs
      {0x85, U},          {0x1F600, U},                             // C1 control, emoji
      // clang-format on
  };
  for (const auto& c : cases) {
    // The unary plus turns char32_t into a plain integer, which the stream can print in hex.
    EXPECT_EQ(KeyForCharacter(c.character), c.key) << "U+" << std::hex << +c.character;
  }
  // Without a UTF-8 locale only ASCII is trusted.
  EXPECT_EQ(KeyForCharacter(U'é', false), U);
  EXPECT_EQ(KeyForCharacter(U'a', false), C('a'));
}

// Function keys are numbered in dozens by modifier: KEY_F(25) is 2 * 12 + 1, the first key of the
// Ctrl dozen. In names such as kLFT5 the last digit is the modifier: 2 gives the plain key, 3 and
// 4 count as Alt, 5 and 6 as Ctrl, while 7 and 8 give no key.
TEST(KeyDecoding, CursesKeyNames) {
  const struct {
    const char* name;
    KeyPress key;
  } cases[] = {
      // clang-format off
      {"KEY_F(1)", X(59)},       {"KEY_F(10)", X(68)},      {"KEY_F(11)", X(133)},
      {"KEY_F(12)", X(134)},     {"KEY_F(13)", X(84)},      {"KEY_F(24)", X(136)},  // Shift
      {"KEY_F(25)", X(94)},      {"KEY_F(36)", X(138)},                             // Ctrl
      {"KEY_F(49)", X(104)},     {"KEY_F(60)", X(140)},                             // Alt
      {"KEY_F(0)", U},           {"KEY_F(37)", U},          {"KEY_F(64)", U},
      {"KEY_F(1", U},            {"KEY_F(x)", U},
      {"KEY_HOME", X(71)},       {"KEY_UP", X(72)},         {"KEY_PPAGE", X(73)},
      {"KEY_LEFT", X(75)},       {"KEY_RIGHT", X(77)},      {"KEY_END", X(79)},
      {"KEY_DOWN", X(80)},       {"KEY_NPAGE", X(81)},      {"KEY_IC", X(82)},
      {"KEY_DC", X(83)},         {"KEY_BTAB", X(15)},       {"kcbt2", X(15)},
      {"KEY_BACKSPACE", C(8)},   {"KEY_ENTER", C(13)},      {"KEY_BREAK", kCtrlBreak},
      {"KEY_FIND", X(71)},       {"KEY_SELECT", X(79)},     // VT220 Home and End
      {"KEY_A1", X(71)},         {"KEY_C3", X(81)},         {"KEY_B2", X(76)},
      {"KEY_SLEFT", X(75)},      {"KEY_SR", X(72)},         {"KEY_SDC", X(83)},
      {"kLFT5", X(115)},         {"kRIT5", X(116)},         {"kEND5", X(117)},
      {"kNXT5", X(118)},         {"kHOM5", X(119)},         {"kPRV5", X(132)},
      {"kUP5", X(141)},          {"kDN5", X(145)},          {"kIC5", X(146)},
      {"kDC5", X(147)},          {"kLFT6", X(115)},         // Ctrl+Shift as Ctrl
      {"kUP", X(72)},            {"kDN", X(80)},            {"kRIT2", X(77)},       // Shift
      {"kLFT3", X(155)},         {"kUP3", X(152)},          {"kNXT4", X(161)},      // Alt
      {"kDC7", U},               {"kHOM8", U},              // Ctrl+Alt
      {"kpADD", C('+')},         {"kpZRO", X(82)},          {"ka2", X(72)},
      {"KEY_MOUSE", U},          {"KEY_RESIZE", U},         {"kxIN", U},
      {"", U},                   {"k", U},                  {"kFOO5", U},
      // clang-format on
  };
  for (const auto& c : cases) EXPECT_EQ(KeyForKeyName(c.name), c.key) << c.name;
}

// The Alt code belongs to the physical key, so a and A share 30. F1 and F10 move up by 45 (59 to
// 104), F11 and F12 by 6, the cursor keys by 80 (72 to 152). A key that already carries Ctrl, such
// as 115, has no Alt form.
TEST(KeyDecoding, AltWithAKeyHasNoCharacter) {
  const struct {
    KeyPress key;
    KeyPress alt;
  } cases[] = {
      // clang-format off
      {C('a'), X(30)},    {C('A'), X(30)},    {C('q'), X(16)},      {C('p'), X(25)},
      {C('l'), X(38)},    {C('z'), X(44)},    {C('m'), X(50)},      {C('1'), X(120)},
      {C('9'), X(128)},   {C('0'), X(129)},   {C('-'), X(130)},     {C('='), X(131)},
      {C('['), X(26)},    {C('/'), X(53)},    {C(8), X(14)},        {C(13), X(28)},
      {C(9), X(165)},     {C(27), X(1)},
      {C(' '), U},        {C('!'), U},        {C(3), U},            {C(130), U},
      {X(59), X(104)},    {X(68), X(113)},    {X(133), X(139)},     {X(134), X(140)},
      {X(72), X(152)},    {X(75), X(155)},    {X(83), X(163)},
      {X(115), U},        {X(scan::Ctrl2), U}, {U, U},              {kCtrlBreak, U},
      // clang-format on
  };
  for (const auto& c : cases) {
    const KeyPress alt = AltKey(c.key);
    // Checked for unused results too, so that no row's result can be mistaken for typed text.
    EXPECT_FALSE(alt.HasCharacter()) << KeyText(c.key);
    EXPECT_EQ(alt, c.alt) << "Alt with " << KeyText(c.key);
  }
}

}  // namespace

/*
 * Feeds scripted terminal codes, each with an arrival time, to the key decoder and compares the
 * keys that come out. One table of cases is used twice: with all codes at once, and split at each
 * inner position by a pause just short of the escape delay, which must change nothing. A separate
 * table uses a pause just past the delay, where an unfinished sequence is closed and the rest is
 * read afresh. The last tests cover a locale without UTF-8 and a read with no input waiting.
 */
#include "platform/key_code_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/key_printer.h"
#include "support/timed_key_code_source.h"

namespace {

using Keys = std::vector<KeyPress>;

constexpr KeyPress C(char c) { return KeyPress::Char(static_cast<std::uint8_t>(c)); }
constexpr KeyPress X(std::uint8_t scanCode) { return KeyPress::ScanCode(scanCode); }
constexpr KeyPress kEsc = KeyPress::Char(code::Esc);
// Stands for input that was consumed but means no usable key.
constexpr KeyPress U = kUnusedKey;

// Codes above 255 as the source knows them: a function key by its escape sequence.
constexpr int kF1Code = TimedKeyCodeSource::kF1Code;
constexpr int kUpCode = TimedKeyCodeSource::kUpCode;

using TimedSource = TimedKeyCodeSource;

// Codes that all arrive at once; a split after `split` codes delays the rest by `gapMs`.
std::vector<TimedSource::Arrival> Arrivals(const std::vector<int>& codes, std::size_t split = 0,
                                           int gapMs = 0) {
  std::vector<TimedSource::Arrival> arrivals;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    arrivals.push_back({codes[i], i < split ? 0 : gapMs});
  }
  return arrivals;
}

// Text with a NUL cannot come through here, because a string made from a literal ends at it; such
// cases list their codes as numbers.
std::vector<int> Bytes(const std::string& text) {
  std::vector<int> codes;
  // Without the cast, a platform with signed char would turn the byte 0xC3 into -61 instead of
  // 195.
  for (char c : text) codes.push_back(static_cast<std::uint8_t>(c));
  return codes;
}

struct DecodeCase {
  const char* name;
  std::vector<int> codes;
  Keys keys;
};

// Esc with a key right behind it becomes one Alt scan code, 45 for x and X alike. An unknown
// escape sequence is swallowed through its final byte as one unused key. A code that cannot
// continue a sequence closes it and is then decoded itself: 0xC3 before x gives an unused key and
// x. A surrogate gives three, since 0xA0 may not follow 0xED and each byte then fails alone. One
// literal is broken after \x1b because a following 1 would be read as part of the hex escape.
const DecodeCase kCases[] = {
    {"nothing", {}, {}},
    {"printable ASCII is itself", Bytes(" 1aZ~"), {C(' '), C('1'), C('a'), C('Z'), C('~')}},
    {"control bytes are themselves, DEL and BS Backspace",
     Bytes("\x03\t\r\n\x1a\x7f\b"),
     {C(3), C(9), C(13), C(10), C(26), C(8), C(8)}},
    {"NUL is the key of Ctrl+2", {0, 'a'}, {X(scan::Ctrl2), C('a')}},
    {"a key curses knows", {kF1Code, kUpCode}, {X(scan::F1), X(scan::Up)}},
    {"a key curses does not know", {0x200}, {U}},

    {"a lone Esc", Bytes("\x1b"), {kEsc}},
    {"Esc with a letter is Alt", Bytes("\x1bx\x1bX"), {X(45), X(45)}},
    {"Esc with a digit, Enter, Esc",
     Bytes("\x1b"
           "1\x1b\r\x1b\x1b"),
     {X(120), X(28), X(1)}},
    {"Esc with a key of no Alt form", Bytes("\x1b\x01"), {U}},
    {"Esc with a key curses knows", {27, kF1Code}, {X(104)}},
    {"Esc with a glyph", Bytes("\x1b\xc3\xa9"), {U}},
    {"Alt+[ and Alt+O alone", Bytes("\x1b["), {X(26)}},
    {"Alt+O", Bytes("\x1bO"), {X(24)}},
    {"Alt+[ followed by a key of its own", Bytes("\x1b[\x01"), {X(26), C(1)}},

    {"unknown CSI sequence up to its final byte", Bytes("\x1b[99~x"), {U, C('x')}},
    {"mouse report", Bytes("\x1b[<0;12;5Mx"), {U, C('x')}},
    {"unknown ESC O sequence, one final byte", Bytes("\x1bOx1"), {U, C('1')}},
    {"cut off by a byte of its own", Bytes("\x1b[1\x01"), {U, C(1)}},
    {"cut off by a key curses knows", {27, '[', '1', kUpCode}, {U, X(scan::Up)}},

    {"glyphs of 128-255", Bytes("\xc3\xa9\xe2\x96\x91\xc2\xa0"), {C('\x82'), C('\xb0'), C('\xff')}},
    {"the glyph of 13 is not Enter", Bytes("\xe2\x99\xaa"), {U}},
    {"characters outside the page", Bytes("\xe2\x82\xac\xf0\x9f\x98\x80"), {U, U}},
    {"UTF-8 cut off by a byte of its own", Bytes("\xc3x"), {U, C('x')}},
    {"UTF-8 cut off by ESC", Bytes("\xc3\x1b"), {U, kEsc}},
    {"UTF-8 cut off by a key curses knows", {0xe2, 0x99, kUpCode}, {U, X(scan::Up)}},
    {"stray continuation bytes, bytes never in UTF-8", Bytes("\x80\xc0\xff"), {U, U, U}},
    {"surrogate", Bytes("\xed\xa0\x80"), {U, U, U}},
};

TEST(KeyCodeDecoder, CodesToKeys) {
  for (const DecodeCase& c : kCases) {
    EXPECT_EQ(TimedSource(Arrivals(c.codes)).ReadAll(), c.keys) << c.name;
  }
}

TEST(KeyCodeDecoder, ASplitWithinTheEscapeDelayChangesNothing) {
  // The longest whole pause that is still shorter than the delay.
  const int gap = static_cast<int>(kEscapeDelay.count()) - 1;
  for (const DecodeCase& c : kCases) {
    // A split needs a code on both sides, so cases with fewer than two codes are not run here.
    for (std::size_t split = 1; split < c.codes.size(); ++split) {
      EXPECT_EQ(TimedSource(Arrivals(c.codes, split, gap)).ReadAll(), c.keys)
          << c.name << ", split at " << split;
    }
  }
}

TEST(KeyCodeDecoder, WhatComesAfterTheEscapeDelayIsAKeyOfItsOwn) {
  // Just past the delay, what has arrived must be settled: ESC alone is Esc, ESC [ is Alt+[, and
  // ESC [ 1 or a lone UTF-8 lead byte is an unused key. A late continuation byte is then a stray
  // and gives another.
  const int late = static_cast<int>(kEscapeDelay.count()) + 1;
  const struct {
    const char* name;
    std::vector<int> codes;
    std::size_t split;
    Keys keys;
  } cases[] = {
      {"Esc, later a letter", Bytes("\x1bx"), 1, {kEsc, C('x')}},
      {"Esc, later a known key", {27, kF1Code}, 1, {kEsc, X(scan::F1)}},
      {"Esc, later [A", Bytes("\x1b[A"), 1, {kEsc, C('['), C('A')}},
      {"ESC [, later the rest", Bytes("\x1b[1~"), 2, {X(26), C('1'), C('~')}},
      {"ESC [ 1, later the rest", Bytes("\x1b[1~"), 3, {U, C('~')}},
      {"UTF-8 lead, later the rest", Bytes("\xc3\xa9x"), 1, {U, U, C('x')}},
      {"UTF-8 two of three, later the last", Bytes("\xe2\x96\x91"), 2, {U, U}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimedSource(Arrivals(c.codes, c.split, late)).ReadAll(), c.keys) << c.name;
  }
}

TEST(KeyCodeDecoder, WithoutAUtf8LocaleOnlyAsciiIsTrusted) {
  // The two bytes of an é are not joined without UTF-8, so each becomes an unused key of its own.
  EXPECT_EQ(TimedSource(Arrivals(Bytes("a\xc3\xa9"))).ReadAll(false), (Keys{C('a'), U, U}));
}

TEST(KeyCodeDecoder, NothingWaitingIsNoKey) {
  // A split of 0 applies the delay to the first code as well, so at the time of the read nothing
  // has arrived and the call must return without a key.
  TimedSource source(Arrivals(Bytes("x"), 0, 100));
  EXPECT_EQ(ReadTerminalKey(source, true), std::nullopt);
}

}  // namespace

/*
 * Checks how StreamDecoder turns terminal bytes into keys, with one table of cases used twice:
 * through DecodeStream, and then cut at the byte boundaries. The decoder keeps an unfinished
 * sequence between calls of Feed, so both local helpers give all pieces to one decoder and collect
 * into one list. EndOfInput comes last, since bytes still pending become a key only then. The
 * other tests take the entries of kEscapeSequences and watch at which byte a key appears.
 */
#include "platform/stream_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/escape_sequences.h"
#include "support/decode_stream.h"
#include "support/key_printer.h"

namespace {

using namespace std::string_literals;
using Keys = std::vector<KeyPress>;

// The cast matters for codes above 127: where char is signed, '\x82' is -126, and the cast makes
// it 130.
constexpr KeyPress C(char c) { return KeyPress::Char(static_cast<std::uint8_t>(c)); }
constexpr KeyPress X(std::uint8_t scanCode) { return KeyPress::ScanCode(scanCode); }
constexpr KeyPress kEnter = KeyPress::Char(13);
constexpr KeyPress kEsc = KeyPress::Char(27);
constexpr KeyPress kBackspace = KeyPress::Char(8);
// Expected wherever input was consumed without giving a usable key, so that nothing vanishes
// silently: "\x1b[99~x" is one U for the sequence, then x.
constexpr KeyPress U = kUnusedKey;

struct DecodeCase {
  const char* name;
  // A case with a NUL needs the s suffix, as in "\0a"s; without it the string would end before its
  // first byte.
  std::string bytes;
  Keys keys;
};

// In malformed UTF-8 the number of U shows where decoding resumes. A character cut off midway
// counts once: e2 99 before CR LF is one U, then Enter. A byte that cannot follow its lead is
// looked at afresh: in ed a0 80 the lead refuses a0, and a0 and 80 are then strays, which makes
// three.
const DecodeCase kCases[] = {
    {"empty input", "", {}},
    {"CR, LF and CR LF are each one Enter",
     "\r|\n|\r\n|",
     {kEnter, C('|'), kEnter, C('|'), kEnter, C('|')}},
    {"LF CR is two Enters", "\n\r", {kEnter, kEnter}},
    {"only the LF right after a CR is swallowed", "\r\r\n\n", {kEnter, kEnter, kEnter}},
    {"BS and DEL are Backspace", "\b\x7f", {kBackspace, kBackspace}},
    {"NUL is the key of Ctrl+2", "\0a"s, {X(scan::Ctrl2), C('a')}},
    {"other control bytes are themselves",
     "\x01\x03\t\x1a\x1c\x1f",
     {C(1), C(3), C(9), C(26), C(28), C(31)}},
    {"printable ASCII is itself", " 1aZ~", {C(' '), C('1'), C('a'), C('Z'), C('~')}},

    {"a lone Esc at the end", "\x1b", {kEsc}},
    {"Esc and a letter are two keys", "\x1bx", {kEsc, C('x')}},
    {"Esc Esc", "\x1b\x1b", {kEsc, kEsc}},
    {"Esc then a sequence", "\x1b\x1b[A", {kEsc, X(scan::Up)}},
    {"Esc then Enter", "\x1b\r\n", {kEsc, kEnter}},
    {"Esc then a glyph", "\x1b\xc3\xa9", {kEsc, C('\x82')}},
    {"Esc then NUL", "\x1b\0"s, {kEsc, X(scan::Ctrl2)}},

    {"unknown CSI sequence up to its final byte", "\x1b[99~x", {U, C('x')}},
    {"modifiers the table lacks", "\x1b[1;2A\x1b[3;5~", {U, U}},
    {"mouse report", "\x1b[<0;12;5Mx", {U, C('x')}},
    {"overlong parameters", "\x1b[" + std::string(100, '1') + "~x", {U, C('x')}},
    {"Linux console function key", "\x1b[[Ax", {U, C('x')}},
    {"unknown ESC O sequence", "\x1bOAx\x1bOx", {U, C('x'), U}},
    {"ESC O with parameters", "\x1bO1;5Px", {U, C('x')}},
    {"cut off at the end: ESC [", "\x1b[", {U}},
    {"cut off at the end: ESC O", "\x1bO", {U}},
    {"cut off at the end: parameters", "\x1b[1;5", {U}},
    {"cut off by ESC", "\x1b[1\x1b[A", {U, X(scan::Up)}},
    {"cut off by CR LF", "\x1b[1\r\n", {U, kEnter}},
    {"cut off by DEL", "\x1bO\x7f", {U, kBackspace}},
    {"cut off by a glyph", "\x1b[\xc3\xa9", {U, C('\x82')}},

    {"glyphs of 128-255",
     "\xc3\xa9\xe2\x96\x91\xe2\x95\x90\xc3\x87",
     {C('\x82'), C('\xb0'), C('\xcd'), C('\x80')}},
    {"no-break space is 255", "\xc2\xa0", {C('\xff')}},
    {"the glyph of 13 is not Enter", "\xe2\x99\xaa", {U}},
    {"glyphs of 1 and 127", "\xe2\x98\xba\xe2\x8c\x82", {U, U}},
    {"characters outside the page", "\xe2\x82\xac\xf0\x9f\x98\x80\xce\xb2", {U, U, U}},
    {"UTF-8 cut off at the end", "a\xe2\x99", {C('a'), U}},
    {"UTF-8 cut off by a byte of its own", "\xc3x\xe2\x99\r\n", {U, C('x'), U, kEnter}},
    {"UTF-8 cut off by ESC", "\xc3\x1b[B", {U, X(scan::Down)}},
    {"UTF-8 cut off by another lead", "\xe2\xc3\xa9", {U, C('\x82')}},
    {"stray continuation bytes", "\x80\xbf", {U, U}},
    {"bytes never in UTF-8", "\xc0\xc1\xf5\xff", {U, U, U, U}},
    {"overlong form", "\xc0\x80\xe0\x80\x80", {U, U, U, U, U}},
    {"surrogate", "\xed\xa0\x80", {U, U, U}},
    {"beyond U+10FFFF", "\xf4\x90\x80\x80", {U, U, U, U}},
    {"largest code point", "\xf4\x8f\xbf\xbf", {U}},
};

// pieceSize must be above 0, or the loop would never advance. The last piece may be shorter, as
// substr stops at the end of the bytes.
Keys DecodeInPieces(std::string_view bytes, std::size_t pieceSize) {
  StreamDecoder decoder;
  Keys keys;
  for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
    decoder.Feed(bytes.substr(at, pieceSize), keys);
  }
  // Without this call an input ending in a lone Esc would lack its last key, for the decoder is
  // still waiting to see whether a sequence follows.
  decoder.EndOfInput(keys);
  return keys;
}

// split may be at most the size of bytes; beyond that substr throws.
Keys DecodeSplitAt(std::string_view bytes, std::size_t split) {
  StreamDecoder decoder;
  Keys keys;
  decoder.Feed(bytes.substr(0, split), keys);
  decoder.Feed(bytes.substr(split), keys);
  decoder.EndOfInput(keys);
  return keys;
}

TEST(StreamDecoder, BytesToKeys) {
  for (const DecodeCase& c : kCases) EXPECT_EQ(DecodeStream(c.bytes), c.keys) << c.name;
}

TEST(StreamDecoder, EveryEscapeSequenceIsItsKeyAndEndsWhereItShould) {
  for (const EscapeSequence& entry : kEscapeSequences) {
    EXPECT_EQ(DecodeStream(entry.bytes), Keys{entry.key}) << entry.bytes.substr(1);
    // The x shows that the sequence takes no byte too many, which decoding it alone could not
    // reveal.
    const std::string followed = std::string(entry.bytes) + "x";
    EXPECT_EQ(DecodeStream(followed), (Keys{entry.key, C('x')})) << entry.bytes.substr(1);
  }
}

TEST(StreamDecoder, HowReadsSplitTheBytesChangesNothing) {
  for (const DecodeCase& c : kCases) {
    EXPECT_EQ(DecodeInPieces(c.bytes, 1), c.keys) << c.name << ", one byte at a time";
    // Feeding single bytes cuts at all boundaries at once, while this loop cuts at one boundary at
    // a time: the three bytes of "\x1b\r\n" are split after 1 and after 2. Inputs of fewer than
    // two bytes have no inner boundary and skip the loop.
    for (std::size_t split = 1; split < c.bytes.size(); ++split) {
      EXPECT_EQ(DecodeSplitAt(c.bytes, split), c.keys) << c.name << ", split at " << split;
    }
  }
}

TEST(StreamDecoder, KeysArriveAsSoonAsTheirLastByte) {
  // An Enter from CR need not wait for a possible LF; an Esc has to wait for the next byte.
  StreamDecoder decoder;
  // The list is never cleared, so each expectation covers all keys since the start.
  Keys keys;
  decoder.Feed("\r", keys);
  EXPECT_EQ(keys, Keys{kEnter});
  decoder.Feed("\x1b", keys);
  EXPECT_EQ(keys, Keys{kEnter});
  decoder.Feed("[", keys);
  decoder.Feed("A", keys);
  // Up is there without EndOfInput: the final byte A completes the sequence by itself, and the Esc
  // held back earlier does not appear as a key of its own.
  EXPECT_EQ(keys, (Keys{kEnter, X(scan::Up)}));
}

}  // namespace

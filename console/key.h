// A key press as the PC keyboard delivers it: a character code, or NUL and a scan code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct KeyPress {
  std::uint8_t character = 0;  // 0 for a key that produces no character
  std::uint8_t scanCode = 0;   // meaningful only when character is 0

  static constexpr KeyPress Char(std::uint8_t c) { return {c, 0}; }
  static constexpr KeyPress ScanCode(std::uint8_t scan) { return {0, scan}; }

  bool HasCharacter() const { return character != 0; }
  // What KeyPoll returns for it: one character, or NUL followed by the scan code (two NULs for
  // Ctrl-Break).
  std::string PolledText() const {
    return HasCharacter() ? std::string(1, static_cast<char>(character))
                          : std::string{'\0', static_cast<char>(scanCode)};
  }
  // The key press back from a text of PolledText's; nothing for the empty text.
  static std::optional<KeyPress> FromPolledText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto first = static_cast<std::uint8_t>(text[0]);
    if (first != 0 || text.size() < 2) return Char(first);
    return ScanCode(static_cast<std::uint8_t>(text[1]));
  }
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// The extended key of a scan code (NUL, then the code): short, for the tables of keys that the
// decoders and their tests write.
constexpr KeyPress Ext(std::uint8_t scanCode) { return KeyPress::ScanCode(scanCode); }

// Character codes of the keys with a character that the program and its platforms name.
namespace code {
inline constexpr std::uint8_t Backspace = 8;
inline constexpr std::uint8_t Enter = 13;
inline constexpr std::uint8_t Esc = 27;
}  // namespace code

// An ASCII capital as its small letter, any other character as it is: the menu's letters and the
// unit answers act alike in either case.
constexpr char LowerCaseLetter(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Scan codes of the keys without a character that the program or its tests name.
namespace scan {
inline constexpr std::uint8_t CtrlBreak = 0;  // delivered as two NULs
inline constexpr std::uint8_t Ctrl2 = 3;      // the NUL character typed as Ctrl+2
inline constexpr std::uint8_t ShiftTab = 15;
inline constexpr std::uint8_t F1 = 59;  // F1-F10 are 59-68
inline constexpr std::uint8_t F10 = 68;
inline constexpr std::uint8_t Home = 71;
inline constexpr std::uint8_t Up = 72;
inline constexpr std::uint8_t PgUp = 73;
inline constexpr std::uint8_t Left = 75;
inline constexpr std::uint8_t Right = 77;
inline constexpr std::uint8_t End = 79;
inline constexpr std::uint8_t Down = 80;
inline constexpr std::uint8_t PgDn = 81;
inline constexpr std::uint8_t Ins = 82;
inline constexpr std::uint8_t Del = 83;
inline constexpr std::uint8_t CtrlLeft = 115;
inline constexpr std::uint8_t CtrlRight = 116;
inline constexpr std::uint8_t CtrlEnd = 117;
inline constexpr std::uint8_t CtrlPgDn = 118;
inline constexpr std::uint8_t CtrlHome = 119;
inline constexpr std::uint8_t CtrlPgUp = 132;
inline constexpr std::uint8_t F11 = 133;
inline constexpr std::uint8_t F12 = 134;
// Not a PC scan code: what arrives for input that is no key of the PC keyboard (an unknown escape
// sequence, invalid UTF-8, a character without a code page 437 form). No command uses it.
inline constexpr std::uint8_t Unused = 255;
}  // namespace scan

inline constexpr KeyPress kUnusedKey = KeyPress::ScanCode(scan::Unused);
inline constexpr KeyPress kCtrlBreak = KeyPress::ScanCode(scan::CtrlBreak);

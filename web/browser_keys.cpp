/*
 * Turns a browser's key name and modifiers into one PC key by trying readings in a fixed order:
 * one character, a named key, a function key, then the two break names. The first reading that
 * fits decides, and a name that fits none gives kUnusedKey. When several modifiers are held one
 * wins: Ctrl for characters, Alt for named and function keys. The list of names comes from the
 * same table and constants as the lookup, so the two stay in step.
 */
#include "web/browser_keys.h"

#include <array>
#include <cstdint>
#include <optional>

#include "platform/key_decoding.h"
#include "text/utf8.h"

namespace {

struct NamedKey {
  std::string_view name;
  KeyPress key;
};

// The keys with a name.
constexpr std::array<NamedKey, 14> kNamedKeys = {{
    {"Enter", KeyPress::Char(code::Enter)},
    {"Backspace", KeyPress::Char(code::Backspace)},
    {"Tab", KeyPress::Char(9)},
    {"Escape", KeyPress::Char(code::Esc)},
    {"ArrowUp", Ext(scan::Up)},
    {"ArrowDown", Ext(scan::Down)},
    {"ArrowLeft", Ext(scan::Left)},
    {"ArrowRight", Ext(scan::Right)},
    {"Home", Ext(scan::Home)},
    {"End", Ext(scan::End)},
    {"PageUp", Ext(scan::PgUp)},
    {"PageDown", Ext(scan::PgDn)},
    {"Insert", Ext(scan::Ins)},
    {"Delete", Ext(scan::Del)},
}};

constexpr int kFunctionKeys = 12;  // F1 to F12
// Kept out of kNamedKeys because it is a key only with Ctrl; alone it falls through to kUnusedKey.
constexpr std::string_view kPause = "Pause";
constexpr std::string_view kCancel = "Cancel";

// At most two digits reach the loop, so n cannot pass 99. "F12" gives 1, then 1 * 10 + 2 = 12;
// "F0" and "F13" fail the range check.
std::optional<int> FunctionKeyNumber(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return std::nullopt;
  int n = 0;
  for (char c : key.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > kFunctionKeys) return std::nullopt;
  return n;
}

KeyPress FunctionKey(int n, const BrowserKey& event) {
  const KeyModifier modifier = event.alt     ? KeyModifier::Alt
                               : event.ctrl  ? KeyModifier::Ctrl
                               : event.shift ? KeyModifier::Shift
                                             : KeyModifier::None;
  return PcFunctionKey(n, modifier);
}

// The key text as one code point, if it is one character.
std::optional<char32_t> SingleCharacter(std::string_view key) {
  if (key.size() == 1) {
    const auto byte = static_cast<std::uint8_t>(key[0]);
    if (byte < 0x80) return byte;
    return std::nullopt;
  }
  // No UTF-8 character has more than four bytes, so "Enter" leaves here. Short names such as "Tab"
  // or "F1" are refused by Start, which takes no ASCII lead byte.
  if (key.empty() || key.size() > 4) return std::nullopt;
  Utf8Reader reader;
  if (reader.Start(static_cast<std::uint8_t>(key[0])) != Utf8Reader::Step::NeedMore) {
    return std::nullopt;
  }
  for (std::size_t i = 1; i < key.size(); ++i) {
    const Utf8Reader::Step step = reader.Continue(static_cast<std::uint8_t>(key[i]));
    // Complete counts only on the last byte. "é" is C3 A9: C3 leaves 3, and A9 makes it 3 << 6 |
    // 0x29 = 0xE9.
    if (step == Utf8Reader::Step::Complete && i + 1 == key.size()) return reader.CodePoint();
    if (step != Utf8Reader::Step::NeedMore) return std::nullopt;
  }
  return std::nullopt;
}

// Ctrl with a character, as the PC keyboard gives it: letters are 1-26, Ctrl+[ \ ] are 27-29,
// Ctrl+^ and Ctrl+_ are 30 and 31, Ctrl+2, Ctrl+@ and Ctrl+Space are NUL.
KeyPress CtrlCharacter(char32_t c) {
  if (c >= 'a' && c <= 'z') return KeyPress::Char(static_cast<std::uint8_t>(c - 'a' + 1));
  if (c >= 'A' && c <= 'Z') return KeyPress::Char(static_cast<std::uint8_t>(c - 'A' + 1));
  switch (c) {
    case '[':
      return KeyPress::Char(code::Esc);
    case '\\':
      return KeyPress::Char(28);
    case ']':
      return KeyPress::Char(29);
    case '^':
    // On a US keyboard 6 and ^ share a key, as 2 and @ do, so Shift makes no difference to the
    // result.
    case '6':
      return KeyPress::Char(30);
    case '_':
      return KeyPress::Char(31);
    case '2':
    case '@':
    case ' ':
      return Ext(scan::Ctrl2);
    default:
      return kUnusedKey;
  }
}

}  // namespace

KeyPress KeyForBrowserKey(const BrowserKey& event) {
  if (const std::optional<char32_t> c = SingleCharacter(event.key)) {
    if (event.ctrl) return CtrlCharacter(*c);
    if (event.alt) return AltKey(KeyForCharacter(*c));
    return KeyForCharacter(*c);
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.name != event.key) continue;
    if (event.alt) return AltKey(named.key);
    // Shift changes Tab alone; with another named key it is dropped, so Shift+ArrowLeft is
    // ArrowLeft.
    if (named.name == "Tab" && event.shift) return Ext(scan::ShiftTab);
    // Where the PC has no Ctrl form of the key, Ctrl gives the plain key.
    return event.ctrl ? CtrlFormOf(named.key) : named.key;
  }
  if (const std::optional<int> n = FunctionKeyNumber(event.key)) return FunctionKey(*n, event);
  if (event.key == kPause && event.ctrl) return kCtrlBreak;
  if (event.key == kCancel) return kCtrlBreak;  // what some browsers name Ctrl+Break
  return kUnusedKey;
}

std::vector<std::string> BrowserKeyNames() {
  std::vector<std::string> names;
  names.reserve(kNamedKeys.size() + kFunctionKeys + 2);
  for (const NamedKey& named : kNamedKeys) names.emplace_back(named.name);
  for (int n = 1; n <= kFunctionKeys; ++n) names.push_back("F" + std::to_string(n));
  names.emplace_back(kPause);
  names.emplace_back(kCancel);
  return names;
}

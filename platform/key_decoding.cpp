#include "platform/key_decoding.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/cp437.h"

namespace {

// The keypad 5 without NumLock.
constexpr std::uint8_t kKeypadCentre = 76;

struct NamedKey {
  std::string_view name;
  KeyPress key;
};

// Curses' names of the keys it knows, and the extended names of the keypad of xterm-like terminals.
// A shifted cursor key is the same key on the PC.
constexpr std::array<NamedKey, 45> kNamedKeys = {{
    {"KEY_UP", Ext(scan::Up)},
    {"KEY_DOWN", Ext(scan::Down)},
    {"KEY_LEFT", Ext(scan::Left)},
    {"KEY_RIGHT", Ext(scan::Right)},
    {"KEY_HOME", Ext(scan::Home)},
    {"KEY_END", Ext(scan::End)},
    {"KEY_PPAGE", Ext(scan::PgUp)},
    {"KEY_NPAGE", Ext(scan::PgDn)},
    {"KEY_IC", Ext(scan::Ins)},
    {"KEY_DC", Ext(scan::Del)},
    {"KEY_BTAB", Ext(scan::ShiftTab)},
    {"kcbt2", Ext(scan::ShiftTab)},  // the Linux console's second Shift+Tab
    {"KEY_BACKSPACE", KeyPress::Char(code::Backspace)},
    {"KEY_ENTER", KeyPress::Char(code::Enter)},
    {"KEY_BREAK", kCtrlBreak},
    // Find and Select stand where Home and End are on a VT220 keyboard.
    {"KEY_FIND", Ext(scan::Home)},
    {"KEY_SELECT", Ext(scan::End)},
    {"KEY_A1", Ext(scan::Home)},
    {"KEY_A3", Ext(scan::PgUp)},
    {"KEY_B2", Ext(kKeypadCentre)},
    {"KEY_BEG", Ext(kKeypadCentre)},
    {"KEY_C1", Ext(scan::End)},
    {"KEY_C3", Ext(scan::PgDn)},
    {"KEY_SR", Ext(scan::Up)},
    {"KEY_SF", Ext(scan::Down)},
    {"KEY_SLEFT", Ext(scan::Left)},
    {"KEY_SRIGHT", Ext(scan::Right)},
    {"KEY_SHOME", Ext(scan::Home)},
    {"KEY_SEND", Ext(scan::End)},
    {"KEY_SPREVIOUS", Ext(scan::PgUp)},
    {"KEY_SNEXT", Ext(scan::PgDn)},
    {"KEY_SIC", Ext(scan::Ins)},
    {"KEY_SDC", Ext(scan::Del)},
    {"ka2", Ext(scan::Up)},
    {"kb1", Ext(scan::Left)},
    {"kb3", Ext(scan::Right)},
    {"kc2", Ext(scan::Down)},
    {"kp5", Ext(kKeypadCentre)},
    {"kpZRO", Ext(scan::Ins)},
    {"kpDOT", Ext(scan::Del)},
    {"kpADD", KeyPress::Char('+')},
    {"kpSUB", KeyPress::Char('-')},
    {"kpMUL", KeyPress::Char('*')},
    {"kpDIV", KeyPress::Char('/')},
    {"kpCMA", KeyPress::Char(',')},
}};

// The cursor and editing keys that terminals send with modifiers (kLFT5 is Ctrl+Left), with the
// PC's plain and Ctrl scan codes.
struct ModifiableKey {
  std::string_view base;
  std::uint8_t plain, withCtrl;
};
constexpr std::array<ModifiableKey, 10> kModifiableKeys = {{
    {"UP", scan::Up, 141},
    {"DN", scan::Down, 145},
    {"LFT", scan::Left, scan::CtrlLeft},
    {"RIT", scan::Right, scan::CtrlRight},
    {"HOM", scan::Home, scan::CtrlHome},
    {"END", scan::End, scan::CtrlEnd},
    {"PRV", scan::PgUp, scan::CtrlPgUp},
    {"NXT", scan::PgDn, scan::CtrlPgDn},
    {"IC", scan::Ins, 146},
    {"DC", scan::Del, 147},
}};

// xterm's modifier digits: 2 Shift, 3 Alt, 4 Shift+Alt, 5 Ctrl, 6 Ctrl+Shift, 7 Ctrl+Alt, 8 all;
// no digit is Shift.
std::optional<KeyPress> ModifiedKey(std::string_view name) {
  if (name.size() < 3 || name[0] != 'k') return std::nullopt;
  name.remove_prefix(1);
  char modifier = '2';
  if (name.back() >= '0' && name.back() <= '9') {
    modifier = name.back();
    name.remove_suffix(1);
  }
  for (const ModifiableKey& key : kModifiableKeys) {
    if (key.base != name) continue;
    switch (modifier) {
      case '2':
        return Ext(key.plain);
      case '3':
      case '4':
        return AltKey(Ext(key.plain));
      case '5':
      case '6':
        return Ext(key.withCtrl);
      default:
        return kUnusedKey;
    }
  }
  return std::nullopt;
}

// Function key n as curses numbers them: 13-24 are Shift+F1-F12, 25-36 Ctrl, 49-60 Alt (37-48,
// Ctrl+Shift, the PC does not have).
KeyPress FunctionKey(int n) {
  constexpr std::array<std::optional<KeyModifier>, 5> kModifierOfGroup = {
      KeyModifier::None, KeyModifier::Shift, KeyModifier::Ctrl, std::nullopt, KeyModifier::Alt};
  if (n < 1) return kUnusedKey;
  const auto group = static_cast<std::size_t>((n - 1) / 12);
  if (group >= kModifierOfGroup.size() || !kModifierOfGroup[group]) return kUnusedKey;
  return PcFunctionKey((n - 1) % 12 + 1, *kModifierOfGroup[group]);
}

std::optional<int> FunctionKeyNumber(std::string_view name) {
  constexpr std::string_view kPrefix = "KEY_F(";
  if (!name.starts_with(kPrefix) || !name.ends_with(")")) return std::nullopt;
  const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - 1);
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return n;
}

constexpr KeyPress Ch(char c) { return KeyPress::Char(static_cast<std::uint8_t>(c)); }

struct AltCode {
  KeyPress key;  // letters in lower case
  std::uint8_t alt = 0;
};

// The PC's Alt scan codes, of the keys with a character and of those without.
// clang-format off
constexpr std::array<AltCode, 73> kAltCodes = {{
    {Ch('q'), 16}, {Ch('w'), 17}, {Ch('e'), 18}, {Ch('r'), 19}, {Ch('t'), 20}, {Ch('y'), 21},
    {Ch('u'), 22}, {Ch('i'), 23}, {Ch('o'), 24}, {Ch('p'), 25}, {Ch('a'), 30}, {Ch('s'), 31},
    {Ch('d'), 32}, {Ch('f'), 33}, {Ch('g'), 34}, {Ch('h'), 35}, {Ch('j'), 36}, {Ch('k'), 37},
    {Ch('l'), 38}, {Ch('z'), 44}, {Ch('x'), 45}, {Ch('c'), 46}, {Ch('v'), 47}, {Ch('b'), 48},
    {Ch('n'), 49}, {Ch('m'), 50},
    {Ch('1'), 120}, {Ch('2'), 121}, {Ch('3'), 122}, {Ch('4'), 123}, {Ch('5'), 124},
    {Ch('6'), 125}, {Ch('7'), 126}, {Ch('8'), 127}, {Ch('9'), 128}, {Ch('0'), 129},
    {Ch('-'), 130}, {Ch('='), 131},
    {Ch('['), 26}, {Ch(']'), 27}, {Ch(';'), 39}, {Ch('\''), 40}, {Ch('`'), 41}, {Ch('\\'), 43},
    {Ch(','), 51}, {Ch('.'), 52}, {Ch('/'), 53},
    {KeyPress::Char(code::Backspace), 14}, {Ch('\t'), 165}, {KeyPress::Char(code::Enter), 28},
    {KeyPress::Char(code::Esc), 1},
    {Ext(scan::F1), 104}, {Ext(scan::F1 + 1), 105}, {Ext(scan::F1 + 2), 106},
    {Ext(scan::F1 + 3), 107}, {Ext(scan::F1 + 4), 108}, {Ext(scan::F1 + 5), 109},
    {Ext(scan::F1 + 6), 110}, {Ext(scan::F1 + 7), 111}, {Ext(scan::F1 + 8), 112},
    {Ext(scan::F10), 113}, {Ext(scan::F11), 139}, {Ext(scan::F12), 140},
    {Ext(scan::Home), 151}, {Ext(scan::Up), 152}, {Ext(scan::PgUp), 153}, {Ext(scan::Left), 155},
    {Ext(scan::Right), 157}, {Ext(scan::End), 159}, {Ext(scan::Down), 160},
    {Ext(scan::PgDn), 161}, {Ext(scan::Ins), 162}, {Ext(scan::Del), 163},
}};
// clang-format on

}  // namespace

KeyPress KeyForCharacter(char32_t character, bool unicode) {
  if (character == 0) return Ext(scan::Ctrl2);
  // A terminal's Backspace sends either, whatever its terminfo says.
  if (character == code::Backspace || character == 127) return KeyPress::Char(code::Backspace);
  if (character < 127) return KeyPress::Char(static_cast<std::uint8_t>(character));
  if (!unicode) return kUnusedKey;
  const std::optional<std::uint8_t> code = TypedCharacterToCp437(character);
  return code && *code != 0 ? KeyPress::Char(*code) : kUnusedKey;
}

KeyPress KeyForKeyName(std::string_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  if (const std::optional<int> n = FunctionKeyNumber(name)) return FunctionKey(*n);
  if (const std::optional<KeyPress> key = ModifiedKey(name)) return *key;
  return kUnusedKey;
}

// NOLINTNEXTLINE(misc-no-recursion): once, for Alt with the plain key
KeyPress PcFunctionKey(int n, KeyModifier modifier) {
  if (n < 1 || n > 12) return kUnusedKey;
  if (modifier == KeyModifier::Alt) return AltKey(PcFunctionKey(n, KeyModifier::None));
  struct Group {
    std::uint8_t f1, f11;  // scan codes of F1 (F2-F10 follow) and of F11 (F12 follows)
  };
  constexpr std::array<Group, 3> kGroups = {{
      {scan::F1, scan::F11},  // plain
      {84, 135},              // Shift
      {94, 137},              // Ctrl
  }};
  const Group group = kGroups[static_cast<std::size_t>(modifier)];
  if (n <= 10) return Ext(static_cast<std::uint8_t>(group.f1 + n - 1));
  return Ext(static_cast<std::uint8_t>(group.f11 + n - 11));
}

KeyPress CtrlFormOf(KeyPress key) {
  for (const ModifiableKey& modifiable : kModifiableKeys) {
    if (key == Ext(modifiable.plain)) return Ext(modifiable.withCtrl);
  }
  return key;
}

KeyPress AltKey(KeyPress key) {
  if (key.character >= 'A' && key.character <= 'Z') {
    key.character = static_cast<std::uint8_t>(key.character - 'A' + 'a');
  }
  for (const AltCode& entry : kAltCodes) {
    if (entry.key == key) return Ext(entry.alt);
  }
  return kUnusedKey;
}

/*
 * Turns the kind of wait the program is in into the row of touch keys the page shows, and writes
 * that row as JSON. TouchRowFor picks the row and TouchRowJson serializes it, group by group.
 * Fixed rows are compile-time constants, while the menu and unit rows are built once from the
 * program's own tables. Rows and keys hold only views and spans, so the tables behind them must
 * stay alive and unchanged.
 */
#include "web/touch_keys.h"

#include <array>
#include <vector>

#include "app/menu_keys.h"
#include "console/key.h"
#include "screens/unit_question.h"
#include "text/json_string.h"

namespace {

constexpr TouchKey Plain(std::string_view character) { return {character, character, {}}; }

// The empty key name marks this as the one key here that sends nothing to the program.
constexpr TouchKey kPhoneKeyboard{"abc", "", "Phone keyboard"};
constexpr TouchKey kBackspace{"⌫", "Backspace", "Backspace"};
constexpr TouchKey kEnter{"Enter", "Enter", {}};
constexpr TouchKey kInsert{"Ins", "Insert", "Insert"};
constexpr TouchKey kEraseLine{"Esc", "Escape", "Escape: erase the line"};

// A phone's keypad, row by row, with the other characters of a number beside the digits.
constexpr std::array<TouchKey, 12> kKeypad = {
    Plain("1"), Plain("2"), Plain("3"), Plain("4"), Plain("5"), Plain("6"),
    Plain("7"), Plain("8"), Plain("9"), Plain("."), Plain("0"), Plain("-"),
};
constexpr std::array<TouchKey, 6> kNumberLineKeys = {
    Plain("E"), kInsert, kBackspace, kEnter, kEraseLine, kPhoneKeyboard,
};
constexpr std::array<TouchKey, 5> kTextLineKeys = {
    kBackspace, kEnter, kEraseLine, kInsert, kPhoneKeyboard,
};

// A character as the browser names the key that types it (the views last as the tables do).
std::string_view BrowserKeyFor(const char& c) {
  // The one-character view points at the caller's char, so pass a char that lives in a lasting
  // table, never a temporary or a loop copy.
  return c == static_cast<char>(code::Esc) ? "Escape" : std::string_view(&c, 1);
}

// The menu's keys, each with what it does.
const std::vector<TouchKey>& MenuTouchKeys() {
  static const std::vector<TouchKey> keys = [] {
    std::vector<TouchKey> made;
    for (const MenuKey& entry : MenuKeys()) {
      // The table's words go in as the caption, and the words field stays empty because
      // AppendGroup joins label and caption itself.
      made.push_back({entry.name, BrowserKeyFor(entry.key), {}, entry.words, entry.endsProgram});
    }
    return made;
  }();
  return keys;
}

// The unit question's answers, each with the question's words for it.
const std::vector<TouchKey>& UnitTouchKeys() {
  // Built on the first call and never changed afterwards, so spans over the vector stay valid.
  static const std::vector<TouchKey> keys = [] {
    std::vector<TouchKey> made;
    for (const UnitAnswer& unit : UnitAnswers()) {
      const std::string_view letter = BrowserKeyFor(unit.letter);
      made.push_back({letter, letter, {}, unit.words});
    }
    return made;
  }();
  return keys;
}

constexpr std::array<TouchKey, 1> kContinue = {TouchKey{"Continue", "Enter", {}}};

constexpr TouchRow kAnswerRow{"answer", TouchLayout::Keypad, false, kKeypad, kNumberLineKeys};
constexpr TouchRow kContinueRow{"continue", TouchLayout::Wide, false, kContinue, {}};
constexpr TouchRow kEndedRow{"ended", TouchLayout::Keys, false, {}, {}};

std::string_view LayoutName(TouchLayout layout) {
  switch (layout) {
    case TouchLayout::Keys:
      return "keys";
    case TouchLayout::Keypad:
      return "keypad";
    case TouchLayout::Wide:
      return "wide";
  }
  return "keys";
}

void AppendGroup(std::string& out, std::span<const TouchKey> keys) {
  out += '[';
  for (const TouchKey& key : keys) {
    // A finished key ends in '}', so a '[' at the end means this is the first key and needs no
    // comma.
    if (out.back() != '[') out += ',';
    out += "{\"label\":";
    out += JsonString(key.label);
    out += ",\"key\":";
    out += JsonString(key.key);
    out += ",\"words\":";
    if (!key.caption.empty()) {
      out += JsonString(std::string(key.label) + " " + std::string(key.caption));
    } else {
      // Without a caption, the key's own words are used, or its label if it has none: "⌫" is named
      // "Backspace", "5" just "5".
      out += JsonString(key.words.empty() ? key.label : key.words);
    }
    out += ",\"caption\":";
    out += JsonString(key.caption);
    out += key.endsProgram ? ",\"ends\":true}" : ",\"ends\":false}";
  }
  out += ']';
}

}  // namespace

const TouchRow& TouchRowFor(WaitKind wait) {
  // Local statics, because these keys are built at run time; both rows are made on the first call,
  // whichever wait is asked for.
  static const TouchRow kMenuRow{"menu", TouchLayout::Keys, true, MenuTouchKeys(), {}};
  static const TouchRow kUnitsRow{"units", TouchLayout::Keys, false, UnitTouchKeys(),
                                  kTextLineKeys};
  switch (wait) {
    case WaitKind::MenuKey:
      return kMenuRow;
    case WaitKind::TextAnswer:
      return kUnitsRow;
    case WaitKind::NumberAnswer:
      return kAnswerRow;
    case WaitKind::AnyKey:
      return kContinueRow;
    case WaitKind::Ended:
      return kEndedRow;
  }
  // Reached only by a value outside the enumerators, which gets the row without keys.
  return kEndedRow;
}

std::string TouchRowJson(const TouchRow& row) {
  std::string out = "{\"name\":";
  out += JsonString(row.name);
  out += ",\"layout\":";
  out += JsonString(LayoutName(row.layout));
  out += row.setupShown ? ",\"setup\":true" : ",\"setup\":false";
  out += ",\"groups\":[";
  for (std::span<const TouchKey> group : {row.main, row.editing}) {
    // The ended row has both groups empty and so gives "groups":[].
    if (group.empty()) continue;
    if (out.back() != '[') out += ',';
    AppendGroup(out, group);
  }
  out += "]}";
  return out;
}

#include "console/line_editor.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "console/console.h"

namespace {

constexpr std::size_t kMaxLength = 255;
constexpr std::size_t kGroupSize = 16;  // typed-ahead characters applied with one redraw
constexpr std::size_t kTabStop = 8;
constexpr std::chrono::milliseconds kBreakPause{500};

enum class Action {
  Store,  // the character goes into the line
  Accept,
  Backspace,
  Delete,
  Tab,
  ToggleInsert,
  Left,
  Right,
  Home,
  End,
  WordLeft,
  WordRight,
  EraseToEnd,
  EraseLine,
  ToggleFunctionKeys,
  Nothing,
  Break,
  Refuse,  // a key without a use here: the bell
};

// What a key does to InsertMode before it is carried out.
enum class ModeChange { Kept, Off, Toggled };

struct KeyEffect {
  Action action;
  ModeChange mode;
};

constexpr KeyEffect kStore{Action::Store, ModeChange::Kept};
constexpr KeyEffect kRefuse{Action::Refuse, ModeChange::Kept};

// The control codes 0-31 as the keyboard delivers them (0 never arrives as a character).
constexpr std::array<KeyEffect, 32> kControlCodes = {{
    kRefuse,
    kStore,                                          // Ctrl+A
    {Action::WordLeft, ModeChange::Off},             // Ctrl+B
    {Action::Break, ModeChange::Off},                // Ctrl+C
    kStore,                                          // Ctrl+D
    {Action::EraseToEnd, ModeChange::Off},           // Ctrl+E
    {Action::WordRight, ModeChange::Off},            // Ctrl+F
    kRefuse,                                         // Ctrl+G
    {Action::Backspace, ModeChange::Kept},           // Ctrl+H, Backspace
    {Action::Tab, ModeChange::Kept},                 // Ctrl+I, Tab
    {Action::Nothing, ModeChange::Off},              // Ctrl+J
    {Action::Home, ModeChange::Off},                 // Ctrl+K
    kRefuse,                                         // Ctrl+L
    {Action::Accept, ModeChange::Off},               // Ctrl+M, Enter
    {Action::End, ModeChange::Off},                  // Ctrl+N
    kStore,                                          // Ctrl+O
    kStore,                                          // Ctrl+P
    kStore,                                          // Ctrl+Q
    {Action::ToggleInsert, ModeChange::Toggled},     // Ctrl+R
    kStore,                                          // Ctrl+S
    {Action::ToggleFunctionKeys, ModeChange::Kept},  // Ctrl+T
    {Action::EraseLine, ModeChange::Off},            // Ctrl+U
    kStore,                                          // Ctrl+V
    kStore,                                          // Ctrl+W
    kStore,                                          // Ctrl+X
    kStore,                                          // Ctrl+Y
    kStore,                                          // Ctrl+Z
    {Action::EraseLine, ModeChange::Off},            // Esc
    {Action::Right, ModeChange::Off},                // 28, Ctrl+backslash
    {Action::Left, ModeChange::Off},                 // 29, Ctrl+]
    kRefuse,
    kRefuse,
}};

struct ExtendedKeyEffect {
  std::uint8_t scanCode;
  KeyEffect effect;
};

// The keys without a character that do something; every other one beeps.
constexpr ExtendedKeyEffect kExtendedKeys[] = {
    {scan::CtrlBreak, {Action::Break, ModeChange::Off}},
    {scan::Left, {Action::Left, ModeChange::Off}},
    {scan::Right, {Action::Right, ModeChange::Off}},
    {scan::Home, {Action::Home, ModeChange::Off}},
    {scan::End, {Action::End, ModeChange::Off}},
    {scan::Ins, {Action::ToggleInsert, ModeChange::Toggled}},
    {scan::Del, {Action::Delete, ModeChange::Kept}},
    {scan::CtrlLeft, {Action::WordLeft, ModeChange::Off}},
    {scan::CtrlRight, {Action::WordRight, ModeChange::Off}},
    {scan::CtrlEnd, {Action::EraseToEnd, ModeChange::Off}},
    {scan::F11, {Action::Nothing, ModeChange::Kept}},
    {scan::F12, {Action::Nothing, ModeChange::Kept}},
};

KeyEffect EffectOf(KeyPress key) {
  if (key.HasCharacter()) {
    return key.character < kControlCodes.size() ? kControlCodes[key.character] : kStore;
  }
  // F1 to F10 have no text here.
  if (key.scanCode >= scan::F1 && key.scanCode <= scan::F10) {
    return {Action::Nothing, ModeChange::Kept};
  }
  for (const ExtendedKeyEffect& extended : kExtendedKeys) {
    if (extended.scanCode == key.scanCode) return extended.effect;
  }
  return kRefuse;
}

// The word moves know only these as letters and digits.
bool IsWordCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

class LineEditor {
 public:
  explicit LineEditor(Console& console) : console_(console) {}

  std::string Run() {
    StartField();
    for (;;) {
      console_.ShowCursor(insertMode_ ? CursorShape::HalfBlock : CursorShape::Underline);
      console_.MarkPlace({.kind = PlaceKind::Answer,
                          .row = fieldRow_,
                          .column = fieldColumn_,
                          .length = static_cast<int>(line_.size())});
      const KeyPress key = ReadKey();
      console_.HideCursor();
      const KeyEffect effect = EffectOf(key);
      if (effect.mode == ModeChange::Off) insertMode_ = false;
      if (effect.mode == ModeChange::Toggled) insertMode_ = !insertMode_;
      if (effect.action == Action::Accept) return line_;
      Perform(effect.action, key);
    }
  }

 private:
  struct Place {
    int row;
    int column;
  };

  void Perform(Action action, KeyPress key) {
    switch (action) {
      case Action::Store:
        Put(Gather(key));
        break;
      case Action::Backspace:
        Backspace();
        break;
      case Action::Delete:
        if (point_ < line_.size()) Erase(point_, point_ + 1);
        break;
      case Action::Tab:
        Put(std::string(kTabStop - point_ % kTabStop, ' '));
        break;
      case Action::Left:
        MoveTo(point_ > 0 ? point_ - 1 : 0);
        break;
      case Action::Right:
        // At the end a blank is added, as if typed.
        if (point_ < line_.size()) {
          MoveTo(point_ + 1);
        } else {
          Put(" ");
        }
        break;
      case Action::Home:
        MoveTo(0);
        break;
      case Action::End:
        MoveTo(line_.size());
        break;
      case Action::WordLeft:
        MoveTo(WordLeftOf(point_));
        break;
      case Action::WordRight:
        MoveTo(WordRightOf(point_));
        break;
      case Action::EraseToEnd:
        Erase(point_, line_.size());
        break;
      case Action::EraseLine:
        point_ = 0;
        Erase(0, line_.size());
        break;
      case Action::ToggleFunctionKeys:
        console_.SetFunctionKeyLine(!console_.FunctionKeyLine());
        break;
      case Action::Refuse:
        console_.Beep();
        break;
      case Action::ToggleInsert:  // the cursor shape follows when it is shown again
      case Action::Nothing:
      case Action::Accept:
        break;
      case Action::Break:
        Break();  // never returns: the break path ends the program
    }
  }

  KeyPress ReadKey() {
    if (pending_) {
      const KeyPress key = *pending_;
      pending_.reset();
      return key;
    }
    return console_.ReadKey();
  }

  // The first character and the ones already waiting behind it, up to a group; the first key
  // that is not stored as a character is kept for the next turn.
  std::string Gather(KeyPress first) {
    std::string group(1, static_cast<char>(first.character));
    while (group.size() < kGroupSize) {
      const std::optional<KeyPress> key = KeyPress::FromPolledText(console_.KeyPoll());
      if (!key) break;
      if (EffectOf(*key).action != Action::Store) {
        pending_ = key;
        break;
      }
      group.push_back(static_cast<char>(key->character));
    }
    return group;
  }

  // Typed characters or blanks at the insertion point; refused whole when the line would grow
  // beyond its limit. Overwriting inside the line does not make it longer.
  void Put(const std::string& text) {
    const std::size_t oldLength = line_.size();
    const std::size_t newLength =
        insertMode_ ? oldLength + text.size() : std::max(oldLength, point_ + text.size());
    if (newLength > kMaxLength) {
      console_.Beep();
      return;
    }
    const std::size_t from = point_;
    if (insertMode_) {
      line_.insert(point_, text);
    } else {
      line_.replace(point_, std::min(text.size(), oldLength - point_), text);
    }
    point_ += text.size();
    Redraw(from, oldLength);
  }

  void Backspace() {
    if (line_.empty()) return;
    // At the start of the line it deletes the character under the cursor.
    if (point_ > 0) --point_;
    Erase(point_, point_ + 1);
  }

  void Erase(std::size_t from, std::size_t to) {
    const std::size_t oldLength = line_.size();
    line_.erase(from, to - from);
    Redraw(from, oldLength);
  }

  void MoveTo(std::size_t point) {
    point_ = point;
    PlaceCursor();
  }

  std::size_t WordLeftOf(std::size_t i) const {
    while (i > 0 && !IsWordCharacter(line_[i - 1])) --i;
    while (i > 0 && IsWordCharacter(line_[i - 1])) --i;
    return i;
  }

  std::size_t WordRightOf(std::size_t i) const {
    while (i < line_.size() && IsWordCharacter(line_[i])) ++i;
    while (i < line_.size() && !IsWordCharacter(line_[i])) ++i;
    return i;
  }

  // The field starts where the prompt left the cursor; past column 80 that is column 1 of the
  // next row, which gets a blank so that it exists (scrolling if needed).
  void StartField() {
    const TextScreen& screen = console_.Screen();
    if (screen.cursorColumn > kColumns) {
      console_.WriteText(" ");
      console_.MoveCursor(Row(screen.cursorRow), Column(1));
    }
    fieldRow_ = screen.cursorRow;
    fieldColumn_ = screen.cursorColumn;
  }

  // The cell of a position in the line; the field runs on from column 80 to the next row.
  Place PlaceOf(std::size_t position) const {
    const int offset = fieldColumn_ - 1 + static_cast<int>(position);
    return {fieldRow_ + offset / kColumns, offset % kColumns + 1};
  }

  // The same, after scrolling the ScrollArea until that cell is on it; the field moves up with
  // every scroll.
  Place OnScreen(std::size_t position) {
    Place place = PlaceOf(position);
    while (place.row > kScrollBottom) {
      console_.MoveCursor(Row(kScrollBottom), Column(1));
      console_.NewLine();
      --fieldRow_;
      --place.row;
    }
    return place;
  }

  // Rewrites the line from the first changed position to its end, blanks the cells it no longer
  // covers, and puts the cursor on the insertion point.
  void Redraw(std::size_t from, std::size_t oldLength) {
    const std::size_t end = std::max(line_.size(), oldLength);
    for (std::size_t position = from; position < end;) {
      const Place place = OnScreen(position);
      // One run per row, so that writing never wraps.
      const std::size_t run =
          std::min(end - position, static_cast<std::size_t>(kColumns + 1 - place.column));
      std::string text(run, ' ');
      if (position < line_.size()) {
        const std::size_t kept = std::min(run, line_.size() - position);
        text.replace(0, kept, line_, position, kept);
      }
      console_.MoveCursor(Row(place.row), Column(place.column));
      console_.WriteText(text);
      position += run;
    }
    PlaceCursor();
  }

  void PlaceCursor() {
    const Place place = OnScreen(point_);
    if (point_ > 0 && place.column == 1) {
      // Just after a character in column 80: the cursor shows on the next row, so that row gets
      // the character at the insertion point, or a blank at the end of the line.
      console_.MoveCursor(Row(place.row), Column(1));
      console_.WriteText(point_ < line_.size() ? line_.substr(point_, 1) : std::string(" "));
    }
    console_.MoveCursor(Row(place.row), Column(place.column));
  }

  // Ctrl+C or Ctrl-Break: the line is abandoned and the program ends.
  [[noreturn]] void Break() {
    MoveTo(line_.size());
    pending_.reset();
    console_.DiscardTypedAhead();
    console_.WriteTextAs(PlaceKind::Message, "*Break*");
    console_.NewLine();
    console_.WriteTextAs(PlaceKind::Message, "Press any key to return to system");
    console_.SetWaitKind(WaitKind::AnyKey);
    console_.Present();
    console_.Pause(kBreakPause);
    console_.DiscardTypedAhead();
    console_.WaitForKey();
    console_.NewLine();
    console_.EndProgram();
  }

  Console& console_;
  std::string line_;
  std::size_t point_ = 0;  // the insertion point, 0 to the length
  bool insertMode_ = false;
  int fieldRow_ = 1;  // where position 0 of the line is shown
  int fieldColumn_ = 1;
  std::optional<KeyPress> pending_;  // a key taken while gathering, not yet carried out
};

}  // namespace

std::string EditLine(Console& console) { return LineEditor(console).Run(); }

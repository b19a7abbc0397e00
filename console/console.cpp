/*
 * Keeps an in-memory text screen and passes it to the platform when a key has to be waited for.
 * Writing goes through PutCharacter, which sets a cell, extends the open places and advances the
 * cursor; NewLine scrolls cells and places together. Places are stretches of written text, opened
 * by BeginPlace and recorded by EndPlace, or recorded directly by MarkPlace.
 */
#include "console/console.h"

#include <algorithm>
#include <vector>

#include "console/platform.h"
#include "console/program_end.h"

void Console::ClearScreen() {
  for (auto& row : screen_.cells) row.fill(Cell{kBlank, screen_.attribute});
  screen_.places.clear();
  // Places still open are dropped too, so their later EndPlace finds nothing to close, or closes
  // an outer one opened since.
  openPlaces_.clear();
  if (functionKeyLine_) DrawFunctionKeyLine();
  screen_.cursorRow = 1;
  screen_.cursorColumn = 1;
}

// Packs both colours into one attribute byte: foreground 31 on background 9 gives 0x80 | 0x10 |
// 0x0F = 0x9F. Backgrounds 8 to 15 fold onto 0 to 7.
void Console::SetColours(int foreground, int background) {
  if (foreground < 0 || foreground > 31 || background < 0 || background > 15) {
    throw ProgramError(kIllegalFunctionCall);
  }
  const int blink = foreground >= 16 ? 0x80 : 0;
  screen_.attribute = static_cast<std::uint8_t>(blink | (background % 8) << 4 | foreground % 16);
}

void Console::MoveCursor(Row row, Column column) {
  if (row.value < 1 || row.value > kRows || column.value < 1 || column.value > kColumns) {
    throw ProgramError(kIllegalFunctionCall);
  }
  screen_.cursorRow = row.value;
  screen_.cursorColumn = column.value;
}

void Console::PutCharacter(std::uint8_t character) {
  // A character after column 80 first wraps to the next row.
  if (screen_.cursorColumn > kColumns) NewLine();
  screen_.At(Row(screen_.cursorRow), Column(screen_.cursorColumn)) = {character, screen_.attribute};
  // Each open place grows by every character, so an outer place also covers the text of those
  // nested in it.
  for (OpenPlace& open : openPlaces_) {
    if (!open.started) {
      open.place.row = screen_.cursorRow;
      open.place.column = screen_.cursorColumn;
      open.started = true;
    }
    ++open.place.length;
  }
  // May leave the cursor at column 81: the wrap waits for the next character, so filling a row's
  // last cell does not scroll by itself.
  ++screen_.cursorColumn;
}

void Console::WriteText(std::string_view text) {
  for (char c : text) PutCharacter(static_cast<std::uint8_t>(c));
}

void Console::NewLine() {
  screen_.cursorColumn = 1;
  // From row 25 the cursor joins the bottom of the ScrollArea, so a line end there scrolls.
  if (screen_.cursorRow == kRows) screen_.cursorRow = kScrollBottom;
  if (screen_.cursorRow < kScrollBottom) {
    ++screen_.cursorRow;
    return;
  }
  // Scroll the ScrollArea: row 25 lies outside it and keeps its contents.
  auto& cells = screen_.cells;
  std::move(cells.begin() + 1, cells.begin() + kScrollBottom, cells.begin());
  cells[kScrollBottom - 1].fill(Cell{kBlank, screen_.attribute});
  ScrollPlaces();
}

namespace {

// A place after the ScrollArea has moved up a row: false when none of its cells is left.
bool ScrolledUp(ScreenPlace& place) {
  if (place.row > kScrollBottom) return true;  // row 25 stays where it is
  if (place.row > 1) {
    --place.row;
    return true;
  }
  // Cells of the place on the lost top row: from column 71 that is 10, so a length of 15 leaves 5,
  // starting at column 1.
  const int onTopRow = kColumns + 1 - place.column;
  if (place.length <= onTopRow) return false;
  place.length -= onTopRow;
  place.column = 1;
  return true;
}

}  // namespace

void Console::ScrollPlaces() {
  std::erase_if(screen_.places, [](ScreenPlace& place) { return !ScrolledUp(place); });
  for (OpenPlace& open : openPlaces_) {
    // Erased places shorten the list, so a remembered index is held to its end.
    open.at = std::min(open.at, screen_.places.size());
    // One whose written cells have all gone starts again at its next character.
    if (open.started && !ScrolledUp(open.place)) {
      open.started = false;
      open.place.length = 0;
    }
  }
}

// Text too long for the rest of the row starts on a fresh one, unless the cursor is already at
// column 1. At column 71 there is room for 10 characters; an eleventh moves the whole text down.
void Console::PrintLine(std::string_view text) {
  const auto room = static_cast<std::size_t>(kColumns + 1 - screen_.cursorColumn);
  if (text.size() > room && screen_.cursorColumn != 1) NewLine();
  WriteText(text);
  NewLine();
}

// An empty string means no key was waiting; this neither blocks nor shows the screen.
std::string Console::KeyPoll() {
  const std::optional<KeyPress> key = platform_.TakeKey();
  return key ? key->PolledText() : std::string();
}

void Console::WaitForKey() {
  SetWaitKind(WaitKind::AnyKey);
  (void)ReadKey();
}

void Console::Beep() { platform_.Bell(); }

void Console::EndProgram() {
  // The menu runs with the cursor hidden; the program ends with it shown, so the terminal is handed
  // back with a cursor where the shell's prompt follows.
  screen_.cursorVisible = true;
  // Unwinds to whoever runs the program, where EndRun takes the status from it.
  throw ProgramEnd{0};
}

// Shows the screen only when no key is waiting, so typed-ahead keys are taken without a redraw
// between them.
KeyPress Console::ReadKey() {
  for (;;) {
    if (const std::optional<KeyPress> key = platform_.TakeKey()) return *key;
    Present();
    platform_.WaitForInput();
  }
}

void Console::DiscardTypedAhead() {
  while (!KeyPoll().empty()) {
  }
}

void Console::ShowCursor(CursorShape shape) {
  screen_.cursorVisible = true;
  screen_.cursorShape = shape;
}

void Console::HideCursor() { screen_.cursorVisible = false; }

void Console::Present() { platform_.Show(screen_, wait_); }

void Console::Pause(std::chrono::milliseconds time) { platform_.Pause(time); }

void Console::BeginPlace(ScreenPlace place) {
  // Until its first character is written, a place of nothing stands at the cursor.
  place.row = screen_.cursorRow;
  // The cursor may stand at column 81 after a full row; the place is held to the last real column.
  place.column = std::min(screen_.cursorColumn, kColumns);
  place.length = 0;
  // The list size is remembered so that EndPlace can insert an outer place ahead of the inner ones
  // that closed before it.
  openPlaces_.push_back({place, false, screen_.places.size()});
}

// Closes the place opened last, so calls must nest; with none open it does nothing.
void Console::EndPlace() {
  if (openPlaces_.empty()) return;
  const OpenPlace open = openPlaces_.back();
  openPlaces_.pop_back();
  AddPlace(open.place, open.at);
}

void Console::MarkPlace(ScreenPlace place) {
  // Cuts off what lies above the screen, row by row: row 0, column 71, length 15 becomes row 1,
  // column 1, length 5.
  while (place.row < 1 && place.length > 0) {
    place.length -= kColumns + 1 - place.column;
    ++place.row;
    place.column = 1;
  }
  if (place.row < 1 || place.length < 0) return;
  AddPlace(place, screen_.places.size());
}

void Console::WriteTextAs(PlaceKind kind, std::string_view text) {
  BeginPlace({.kind = kind});
  WriteText(text);
  EndPlace();
}

void Console::PrintLineAs(PlaceKind kind, std::string_view text) {
  BeginPlace({.kind = kind});
  PrintLine(text);
  EndPlace();
}

// Touches recorded places only; an open one of this kind is still added when it ends.
void Console::ForgetPlaces(PlaceKind kind) {
  std::erase_if(screen_.places, [kind](const ScreenPlace& place) { return place.kind == kind; });
}

void Console::AddPlace(const ScreenPlace& place, std::size_t at) {
  auto& places = screen_.places;
  at = std::min(at, places.size());
  // At most one Question and one Answer are kept, the new one replacing the old. Erasing shifts
  // the list, so the index drops by the number erased before it: 3 becomes 2 when one stood
  // earlier.
  if (place.kind == PlaceKind::Question || place.kind == PlaceKind::Answer) {
    const auto before =
        std::count_if(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(at),
                      [&](const ScreenPlace& p) { return p.kind == place.kind; });
    ForgetPlaces(place.kind);
    at -= static_cast<std::size_t>(before);
  }
  places.insert(places.begin() + static_cast<std::ptrdiff_t>(at), place);
}

void Console::SetFunctionKeyLine(bool on) {
  functionKeyLine_ = on;
  DrawFunctionKeyLine();
}

void Console::DrawFunctionKeyLine() {
  auto& row = screen_.cells[kRows - 1];
  row.fill(Cell{kBlank, screen_.attribute});
  if (!functionKeyLine_) return;
  // Ten cells of eight columns, each starting with its key number.
  for (int key = 1; key <= 10; ++key) {
    const std::string number = std::to_string(key);
    for (std::size_t i = 0; i < number.size(); ++i) {
      // Key 10 starts at index 72, so both its digits fit in the row.
      row[static_cast<std::size_t>((key - 1) * 8) + i].character =
          static_cast<std::uint8_t>(number[i]);
    }
  }
}

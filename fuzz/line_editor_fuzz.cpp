// The line editor on arbitrary key streams, from any place on the screen. The input is the field's
// row and column, then the keys (fuzz_support.h), always followed by Enter. Checked at every key:
// the cursor on the screen; at the end: the line at most 255 characters, made only of typed
// characters and blanks, and shown in the cells where the field began (moved up by whole rows when
// the screen scrolled); where the field cannot have scrolled the screen, every cell of rows 1-24
// outside the field's 256 positions is as it was before.

#include <cstdint>
#include <set>
#include <string>

#include "console/console.h"
#include "console/line_editor.h"
#include "console/program_end.h"
#include "fuzz/fuzz_support.h"
#include "tests/support/screen_rows.h"

namespace {

constexpr std::size_t kMaxLength = 255;

// The 24 rows of the scroll area as one run of characters.
std::string ScrollAreaText(const TextScreen& screen) {
  std::string text;
  for (int row = 1; row <= kScrollBottom; ++row) text += RowText(screen, Row(row));
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 || size > 4096) return 0;
  const int row = 1 + data[0] % kScrollBottom;
  const int column = 1 + data[1] % (kColumns + 1);
  std::vector<KeyPress> keys = KeysFromBytes({data + 2, size - 2});
  std::set<std::uint8_t> typed = {' '};
  for (const KeyPress& key : keys) {
    if (key.HasCharacter()) typed.insert(key.character);
  }
  keys.push_back(KeyPress::Char('\r'));

  CheckedPlatform platform(keys);
  Console console(platform);
  platform.Watch(console.Screen());
  console.ClearScreen();
  // Text all over the screen, so that a cell written outside the field shows.
  for (int r = 1; r <= kRows; ++r) {
    console.MoveCursor(Row(r), Column(1));
    console.WriteText(std::string(kColumns - 1, static_cast<char>('A' + r)));
  }
  console.MoveCursor(Row(row), Column(column == kColumns + 1 ? kColumns : column));
  if (column == kColumns + 1) console.WriteText("x");  // leaves the cursor past the end of the row
  const std::string before = ScrollAreaText(console.Screen());
  std::string line;
  try {
    line = EditLine(console);
  } catch (const ProgramEnd&) {
    CheckCursor(console.Screen());
    return 0;  // Ctrl+C or Ctrl-Break ended the program
  }
  CheckCursor(console.Screen());
  INVARIANT(line.size() <= kMaxLength);
  for (char c : line) INVARIANT(typed.count(static_cast<std::uint8_t>(c)) == 1);

  const std::string shown = ScrollAreaText(console.Screen());
  const int start = (row - 1) * kColumns + column - 1;
  bool found = false;
  for (int offset = start; offset >= 0 && !found; offset -= kColumns) {
    found = shown.compare(static_cast<std::size_t>(offset), line.size(), line) == 0;
  }
  INVARIANT(found);

  // The line and the blank or character shown after it take at most 256 positions.
  const std::size_t span = kMaxLength + 1;
  if (static_cast<std::size_t>(start) + span <= shown.size()) {
    INVARIANT(shown.compare(0, static_cast<std::size_t>(start), before, 0,
                            static_cast<std::size_t>(start)) == 0);
    const std::size_t after = static_cast<std::size_t>(start) + span;
    INVARIANT(shown.compare(after, std::string::npos, before, after, std::string::npos) == 0);
  }
  return 0;
}

#include "platform/final_screen.h"

#include "console/screen.h"
#include "platform/utf8.h"
#include "platform/cp437.h"

std::string FinalScreenText(const TextScreen& screen) {
  std::string text;
  for (int r = 1; r <= kRows; ++r) {
    std::string line;
    for (const Cell& cell : screen.cells[r - 1]) AppendUtf8(line, Cp437ToUnicode(cell.character));
    // Only code 32 counts as a trailing blank.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    text += '\n';
  }
  return text;
}

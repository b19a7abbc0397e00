#include "platform/final_screen.h"

#include "console/screen.h"
#include "platform/cp437.h"
#include "platform/utf8.h"

std::string FinalScreenText(const TextScreen& screen) {
  std::string text;
  for (const auto& row : screen.cells) {
    // Only code 32 counts as a trailing blank: code 0 looks like one but is kept.
    std::size_t length = row.size();
    while (length > 0 && row[length - 1].character == kBlank) --length;
    for (std::size_t i = 0; i < length; ++i) AppendUtf8(text, Cp437ToUnicode(row[i].character));
    text += '\n';
  }
  return text;
}

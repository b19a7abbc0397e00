#include "console/line_input.h"

#include "console/screen.h"

std::string EditLine(Console&) { return {}; }

std::string ReadText(Console& console, std::string_view prompt) {
  console.WriteText(prompt);
  console.WriteText("? ");
  std::string line = EditLine(console);
  console.NewLine();
  return line;
}

Single ReadNumber(Console& console, std::string_view prompt) {
  console.WriteText(prompt);
  console.WriteText("? ");
  EditLine(console);
  console.NewLine();
  return 0;
}

#include "screens/unit_question.h"

#include "console/line_input.h"
#include "screens/main_screen.h"
#include "screens/program.h"

void SelectUnits(Program& program) {
  Console& console = program.console;
  console.ClearScreen();
  PrintBanner(console);
  console.MoveCursor(kQuestionRow, Column(1));
  console.PrintLine("SELECT UNITS");
  const std::string answer = ReadText(console, "  ENTER 'm' FOR millimeters OR 'i' FOR inches");
  // Only the first character counts; an empty answer, like any other, selects nothing.
  if (!answer.empty()) {
    const char first = answer.front();
    if (first == 'M' || first == 'm') program.setup.UnitSystem = Units::Metric;
    if (first == 'I' || first == 'i') program.setup.UnitSystem = Units::Imperial;
  }
  console.ClearScreen();
}

#include "screens/unit_question.h"

#include <array>
#include <string>

#include "console/key.h"
#include "console/line_input.h"
#include "screens/main_screen.h"
#include "screens/program.h"

namespace {

constexpr std::array<UnitAnswer, 2> kUnitAnswers = {{
    {'m', "millimeters", Units::Metric},
    {'i', "inches", Units::Imperial},
}};

// "  ENTER 'm' FOR millimeters OR 'i' FOR inches": every answer, in the table's order.
std::string UnitPrompt() {
  std::string prompt = "  ENTER";
  for (const UnitAnswer& unit : kUnitAnswers) {
    prompt += &unit == kUnitAnswers.data() ? " '" : " OR '";
    prompt += unit.letter;
    prompt += "' FOR ";
    prompt += unit.words;
  }
  return prompt;
}

}  // namespace

std::span<const UnitAnswer> UnitAnswers() { return kUnitAnswers; }

void SelectUnits(Program& program) {
  Console& console = program.console;
  console.ClearScreen();
  PrintBanner(console);
  console.MoveCursor(kQuestionRow, Column(1));
  console.PrintLineAs(PlaceKind::Title, "SELECT UNITS");
  const std::string answer = ReadText(console, UnitPrompt());
  // Only the first character counts; an empty answer, like any other, selects nothing.
  for (const UnitAnswer& unit : kUnitAnswers) {
    if (!answer.empty() && LowerCaseLetter(answer.front()) == unit.letter) {
      program.setup.UnitSystem = unit.units;
    }
  }
  console.ClearScreen();
}

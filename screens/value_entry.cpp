#include "screens/value_entry.h"

#include <string>
#include <string_view>

#include "console/line_input.h"
#include "gearing/gearing.h"
#include "gearing/quantities.h"
#include "screens/main_screen.h"
#include "screens/program.h"

namespace {

// The question of a value: "  WORDS IN unit", or the words alone where the unit goes without
// saying (teeth).
struct Question {
  std::string_view words;
  bool namesUnit;
};

constexpr Question kTopSpeed = {"TOP KART SPEED", true};
constexpr Question kPeakRpm = {"PEAK ENGINE RPM", true};
constexpr Question kTireCircumference = {"TIRE CIRCUMFERENCE", true};
constexpr Question kDriverTeeth = {"DRIVER TEETH", false};
constexpr Question kDrivenTeeth = {"DRIVEN TEETH", false};

// Asks on the question row and stores the answer as typed. A value whose unit depends on the unit
// system is not asked for before one is chosen: the field keeps its value.
void Enter(Program& program, const Question& question, Single KartSetup::*field) {
  program.console.MoveCursor(kQuestionRow, Column(1));
  const QuantityInfo& quantity = QuantityOf(field);
  const Units units = program.setup.UnitSystem;
  if (units == Units::Unset && !quantity.unit.SameInBoth()) return;
  std::string prompt = "  ";
  prompt.append(question.words);
  if (question.namesUnit) prompt.append(" IN ").append(quantity.unit.Under(units));
  program.setup.*field = ReadNumber(program.console, prompt);
}

}  // namespace

void EnterTopSpeed(Program& program) { Enter(program, kTopSpeed, &KartSetup::TopSpeed); }

void EnterPeakRpm(Program& program) { Enter(program, kPeakRpm, &KartSetup::PeakRpm); }

void EnterTireCircumference(Program& program) {
  Enter(program, kTireCircumference, &KartSetup::TireCircumference);
  UpdateDerived(program.setup);
}

void EnterDriverTeeth(Program& program) {
  Enter(program, kDriverTeeth, &KartSetup::DriverTeeth);
  UpdateDerived(program.setup);
}

void EnterDrivenTeeth(Program& program) {
  Enter(program, kDrivenTeeth, &KartSetup::DrivenTeeth);
  UpdateDerived(program.setup);
}

#include "screens/value_entry.h"

#include <string_view>

#include "console/line_input.h"
#include "gearing/gearing.h"
#include "screens/main_screen.h"
#include "screens/program.h"

namespace {

// The prompt of a quantity in each unit system; an empty one means nothing is read.
struct Prompts {
  std::string_view imperial;
  std::string_view metric;
  std::string_view unset;
};

constexpr Prompts kTopSpeed = {"  TOP KART SPEED IN mph", "  TOP KART SPEED IN kph", ""};
constexpr Prompts kPeakRpm = {"  PEAK ENGINE RPM IN rpm", "  PEAK ENGINE RPM IN rpm",
                              "  PEAK ENGINE RPM IN rpm"};
constexpr Prompts kTireCircumference = {"  TIRE CIRCUMFERENCE IN inches",
                                        "  TIRE CIRCUMFERENCE IN mm", ""};
constexpr Prompts kDriverTeeth = {"  DRIVER TEETH", "  DRIVER TEETH", "  DRIVER TEETH"};
constexpr Prompts kDrivenTeeth = {"  DRIVEN TEETH", "  DRIVEN TEETH", "  DRIVEN TEETH"};

std::string_view PromptFor(const Prompts& prompts, Units units) {
  switch (units) {
    case Units::Imperial:
      return prompts.imperial;
    case Units::Metric:
      return prompts.metric;
    case Units::Unset:
      break;
  }
  return prompts.unset;
}

// Asks on the question row and stores the answer as typed; without a prompt the field keeps its
// value.
void Enter(Program& program, const Prompts& prompts, Single KartSetup::*field) {
  program.console.MoveCursor(kQuestionRow, Column(1));
  const std::string_view prompt = PromptFor(prompts, program.setup.UnitSystem);
  if (prompt.empty()) return;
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

#include "screens/main_screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/template.h"
#include "gearing/quantities.h"
#include "screens/program.h"

namespace {

constexpr std::array<std::string_view, 3> kBanner = {
    "                         Software by TORQUEWRIGHT",
    "                            SPROCKETMATIC  v1.1",
    "",
};

// A status line: one or two values, each shown as "LABEL = field unit"; the second starts in
// column 34.
struct StatusValue {
  std::string_view label;
  Single KartSetup::*field;
};
struct StatusLine {
  StatusValue first;
  std::optional<StatusValue> second;
};

constexpr std::array<StatusLine, 4> kStatus = {{
    {{"TOP KART SPEED", &KartSetup::TopSpeed}, {{"PEAK ENGINE RPM", &KartSetup::PeakRpm}}},
    {{"TIRE CIRCUMFERENCE", &KartSetup::TireCircumference}, std::nullopt},
    {{"DRIVER", &KartSetup::DriverTeeth}, {{"DRIVEN", &KartSetup::DrivenTeeth}}},
    {{"GEAR RATIO", &KartSetup::GearRatio}, {{"ROLLOUT", &KartSetup::Rollout}}},
}};
constexpr std::size_t kSecondValueColumn = 34;

void AppendValue(std::string& text, const StatusValue& value, Units units) {
  const QuantityInfo& quantity = QuantityOf(value.field);
  text.append(value.label).append(" = ").append(quantity.digits.Under(units));
  const std::string_view unit = quantity.unit.Under(units);
  if (!unit.empty()) text.append(" ").append(unit);
}

// The line's template: its labels and units, and a field of the value's digits for each value.
std::string StatusTemplate(const StatusLine& line, Units units) {
  std::string text = "  ";
  AppendValue(text, line.first, units);
  if (line.second) {
    text.resize(std::max(text.size(), kSecondValueColumn - 1), ' ');
    AppendValue(text, *line.second, units);
  }
  return text;
}

constexpr std::array<std::string_view, 10> kMenu = {
    "  PRESS KEY TO SELECT",
    "  (1)  TOP KART SPEED                          (A)  ABOUT",
    "  (2)  PEAK ENGINE RPM                         (C)  CONTACTING THE AUTHOR",
    "  (3)  TIRE CIRCUMFERENCE                      (H)  HELP FILE",
    "  (4)  DRIVER TEETH                            (R)  REGISTERING",
    "  (5)  DRIVEN TEETH                            ",
    "  (6)  CALCULATE MISSING VALUE                 (ESC)  QUIT",
    "  (7)  GENERATE RPM vs SPEED vs GEAR TABLE",
    "  (8)  GEAR RATIO CHART",
    "",
};

void PrintStatusLines(Console& console, const KartSetup& setup) {
  TemplateFormatter formatter(console);
  for (const StatusLine& line : kStatus) {
    formatter.BeginTemplate(StatusTemplate(line, setup.UnitSystem));
    formatter.FormatValue(setup.*line.first.field);
    if (line.second) formatter.FormatValue(setup.*line.second->field);
    formatter.EndTemplate(LineEnd::Yes);
  }
}

}  // namespace

void PrintBanner(Console& console) {
  for (std::string_view line : kBanner) console.PrintLine(line);
}

void DrawMainScreen(Program& program) {
  DrawStatusPanel(program);
  DrawMenuPanel(program);
}

void DrawStatusPanel(Program& program) {
  Console& console = program.console;
  console.ClearScreen();
  PrintBanner(console);
  // Without a unit system rows 4 to 7 stay empty.
  if (program.setup.UnitSystem != Units::Unset) PrintStatusLines(console, program.setup);
}

void DrawMenuPanel(Program& program) {
  Console& console = program.console;
  console.MoveCursor(Row(13), Column(1));
  for (std::string_view line : kMenu) console.PrintLine(line);
}

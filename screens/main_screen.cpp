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

// "LABEL = field unit": the template of one value.
std::string ValueTemplate(const StatusValue& value, Units units) {
  const QuantityInfo& quantity = QuantityOf(value.field);
  std::string text;
  text.append(value.label).append(" = ").append(quantity.digits.Under(units));
  const std::string_view unit = quantity.unit.Under(units);
  if (!unit.empty()) text.append(" ").append(unit);
  return text;
}

// One value, a place of the screen named by its quantity with its field inside; gives the
// template's length.
std::size_t PrintValue(Console& console, const StatusValue& value, const KartSetup& setup) {
  const std::string text = ValueTemplate(value, setup.UnitSystem);
  console.BeginPlace({.kind = PlaceKind::Value, .name = QuantityOf(value.field).name});
  TemplateFormatter formatter(console);
  formatter.BeginTemplate(text);
  formatter.MarkNextField({.kind = PlaceKind::Field});
  formatter.FormatValue(setup.*value.field);
  formatter.EndTemplate(LineEnd::No);
  console.EndPlace();
  return text.size();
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

// Each line as one template would print it: a value wider than its field pushes the rest of the
// line to the right.
void PrintStatusLines(Console& console, const KartSetup& setup) {
  constexpr std::string_view kLead = "  ";
  for (const StatusLine& line : kStatus) {
    console.WriteText(kLead);
    const std::size_t first = kLead.size() + PrintValue(console, line.first, setup);
    if (line.second) {
      console.WriteText(std::string(std::max(first, kSecondValueColumn - 1) - first, ' '));
      PrintValue(console, *line.second, setup);
    }
    console.NewLine();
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

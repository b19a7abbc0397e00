#include "screens/main_screen.h"

#include <array>
#include <string_view>

#include "console/template.h"
#include "screens/program.h"

namespace {

constexpr std::array<std::string_view, 3> kBanner = {
    "                         Software by TORQUEWRIGHT",
    "                            SPROCKETMATIC  v1.1",
    "",
};

struct StatusLine {
  std::string_view templateText;
  Single KartSetup::*first;
  Single KartSetup::*second;  // nullptr for a line with one field
};

constexpr std::array<StatusLine, 4> kImperialStatus = {{
    {"  TOP KART SPEED = ### mph       PEAK ENGINE RPM = ##### rpm", &KartSetup::TopSpeed,
     &KartSetup::PeakRpm},
    {"  TIRE CIRCUMFERENCE = ##.## inches", &KartSetup::TireCircumference, nullptr},
    {"  DRIVER = ## teeth              DRIVEN = ### teeth", &KartSetup::DriverTeeth,
     &KartSetup::DrivenTeeth},
    {"  GEAR RATIO = #.##              ROLLOUT = ##.## in/rev", &KartSetup::GearRatio,
     &KartSetup::Rollout},
}};

constexpr std::array<StatusLine, 4> kMetricStatus = {{
    {"  TOP KART SPEED = ### kph       PEAK ENGINE RPM = ##### rpm", &KartSetup::TopSpeed,
     &KartSetup::PeakRpm},
    {"  TIRE CIRCUMFERENCE = ###.# mm", &KartSetup::TireCircumference, nullptr},
    {"  DRIVER = ## teeth              DRIVEN = ### teeth", &KartSetup::DriverTeeth,
     &KartSetup::DrivenTeeth},
    {"  GEAR RATIO = #.##              ROLLOUT = #### mm/rev", &KartSetup::GearRatio,
     &KartSetup::Rollout},
}};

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

void PrintStatusLines(Console& console, const KartSetup& setup,
                      const std::array<StatusLine, 4>& lines) {
  TemplateFormatter formatter(console);
  for (const StatusLine& line : lines) {
    formatter.BeginTemplate(line.templateText);
    formatter.FormatValue(setup.*line.first);
    if (line.second) formatter.FormatValue(setup.*line.second);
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
  switch (program.setup.UnitSystem) {
    case Units::Imperial:
      PrintStatusLines(console, program.setup, kImperialStatus);
      break;
    case Units::Metric:
      PrintStatusLines(console, program.setup, kMetricStatus);
      break;
    case Units::Unset:
      break;  // rows 4 to 7 stay empty
  }
}

NumericField StatusField(Units units, Single KartSetup::*field) {
  for (const StatusLine& line : units == Units::Metric ? kMetricStatus : kImperialStatus) {
    const std::size_t first = line.templateText.find('#');
    if (line.first == field) return FieldAt(line.templateText, first);
    if (line.second == field) {
      const std::size_t afterFirst = line.templateText.find_first_not_of("#.", first);
      return FieldAt(line.templateText, line.templateText.find('#', afterFirst));
    }
  }
  return {};
}

void DrawMenuPanel(Program& program) {
  Console& console = program.console;
  console.MoveCursor(Row(13), Column(1));
  for (std::string_view line : kMenu) console.PrintLine(line);
}

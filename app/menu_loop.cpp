#include "app/menu_loop.h"

#include <array>

#include "screens/info_pages.h"
#include "screens/main_screen.h"
#include "screens/missing_value_solver.h"
#include "screens/program.h"
#include "screens/ratio_chart.h"
#include "screens/speed_table.h"
#include "screens/value_entry.h"

namespace {

using Command = void (*)(Program&);

// Keys "1" to "8"; "0" and "9" run nothing.
constexpr std::array<Command, 10> kDigitCommands = {
    nullptr,          EnterTopSpeed,      EnterPeakRpm,   EnterTireCircumference, EnterDriverTeeth,
    EnterDrivenTeeth, MissingValueSolver, ShowSpeedTable, ShowRatioChart,         nullptr};

void RunLetterCommands(Program& program, char c) {
  // Each test stands on its own, as the key table lists them.
  if (c == 'A' || c == 'a') ShowAboutPage(program);
  if (c == 'C' || c == 'c') ShowContactPage(program);
  if (c == 'H' || c == 'h') ShowHelpPage(program);
  if (c == 'R' || c == 'r') ShowRegisterPage(program);
}

}  // namespace

void MenuLoop(Program& program) {
  Console& console = program.console;
  console.ClearScreen();
  DrawMainScreen(program);
  for (;;) {
    const std::string key = console.KeyPoll();
    if (key.empty()) {
      // Nothing waiting: block until input arrives instead of spinning on the poll.
      console.SetWaitKind(WaitKind::MenuKey);
      console.WaitForInput();
      continue;
    }
    if (key.size() == 1) {
      const char c = key[0];
      if (c >= '0' && c <= '9') {
        if (Command command = kDigitCommands[static_cast<std::size_t>(c - '0')]) command(program);
      } else {
        RunLetterCommands(program, c);
      }
      DrawMainScreen(program);
    }
    // An extended key (two characters) does nothing and draws nothing.
    if (key.size() == 1 && key[0] == static_cast<char>(code::Esc)) console.EndProgram();
  }
}

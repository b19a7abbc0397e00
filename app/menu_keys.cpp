/*
 * Keeps the menu's commands in one constant table, which MenuKeys hands out whole for listing and
 * MenuKeyFor searches for a typed character.
 */
#include "app/menu_keys.h"

#include <array>

#include "console/key.h"
#include "screens/info_pages.h"
#include "screens/missing_value_solver.h"
#include "screens/ratio_chart.h"
#include "screens/speed_table.h"
#include "screens/value_entry.h"

namespace {

// "0" and "9" are in no entry: they run nothing, as any other key of no command.
constexpr std::array<MenuKey, 13> kMenuKeys = {{
    {'1', "1", "Top speed", EnterTopSpeed},
    {'2', "2", "Peak rpm", EnterPeakRpm},
    {'3', "3", "Tire size", EnterTireCircumference},
    {'4', "4", "Driver teeth", EnterDriverTeeth},
    {'5', "5", "Driven teeth", EnterDrivenTeeth},
    {'6', "6", "Solve", MissingValueSolver},
    {'7', "7", "Speed table", ShowSpeedTable},
    {'8', "8", "Ratio chart", ShowRatioChart},
    {'A', "A", "About", ShowAboutPage},
    {'C', "C", "Contact", ShowContactPage},
    {'H', "H", "Help", ShowHelpPage},
    {'R', "R", "Register", ShowRegisterPage},
    {static_cast<char>(code::Esc), "Esc", "Quit", nullptr, true},
}};

}  // namespace

// The table has static storage, so the span, and the entry pointers MenuKeyFor returns, stay valid
// until the program ends.
std::span<const MenuKey> MenuKeys() { return kMenuKeys; }

const MenuKey* MenuKeyFor(char c) {
  for (const MenuKey& entry : kMenuKeys) {
    // Letters are stored in upper case, so the second comparison lets 'a' find the entry 'A'. Keys
    // are distinct, so the first match is the only one.
    if (c == entry.key || c == LowerCaseLetter(entry.key)) return &entry;
  }
  return nullptr;
}

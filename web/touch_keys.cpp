#include "web/touch_keys.h"

#include "console/console.h"

namespace {

bool ShowsText(const TextScreen& screen, std::string_view text) {
  for (int row = 1; row <= kRows; ++row) {
    if (screen.RowText(Row(row)).find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

TouchKeys TouchKeysFor(const TextScreen& screen) {
  if (screen.cursorVisible) {
    return ShowsText(screen, "SELECT UNITS") ? TouchKeys::UnitAnswer : TouchKeys::NumberAnswer;
  }
  return ShowsText(screen, "Press any key") ? TouchKeys::Continue : TouchKeys::Menu;
}

std::string_view TouchKeysName(TouchKeys keys) {
  switch (keys) {
    case TouchKeys::Menu:
      return "menu";
    case TouchKeys::UnitAnswer:
      return "units";
    case TouchKeys::NumberAnswer:
      return "answer";
    case TouchKeys::Continue:
      return "continue";
  }
  return "menu";
}

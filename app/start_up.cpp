#include "app/start_up.h"

#include "app/menu_loop.h"
#include "app/program.h"

void StartUp(Program& program) {
  program.console.SetColours(15, 0);
  SelectUnits(program);
  MenuLoop(program);
}

void SelectUnits(Program& program) { program.console.ClearScreen(); }

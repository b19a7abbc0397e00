/*
 * StartUp ends by an exception, since MenuLoop loops until one unwinds it.
 */
#include "app/start_up.h"

#include "app/menu_loop.h"
#include "screens/program.h"
#include "screens/unit_question.h"

void StartUp(Program& program) {
  program.console.SetColours(15, 0);
  SelectUnits(program);
  MenuLoop(program);
}

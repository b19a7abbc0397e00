/*
 * Runs the solver on the current setup and acts on its status: silence, a beep, a message that
 * waits for a key, or a new setup.
 */
#include "screens/missing_value_solver.h"

#include "gearing/gearing.h"
#include "screens/main_screen.h"
#include "screens/program.h"

void MissingValueSolver(Program& program) {
  const Solution solution = SolveMissingValue(program.setup);
  Console& console = program.console;
  switch (solution.status) {
    case SolveStatus::TooFewGiven:
      return;
    case SolveStatus::AllGiven:
      console.Beep();
      console.MoveCursor(kQuestionRow, Column(1));
      console.PrintLineAs(PlaceKind::Message, "  ZERO THE VALUE TO BE CALCULATED");
      console.PrintLineAs(PlaceKind::Message, "  Press any key to continue.");
      console.WaitForKey();
      return;
    case SolveStatus::BeyondSingle:
      console.Beep();
      return;
    case SolveStatus::Solved:
    case SolveStatus::NoUnitSystem:
      // The solver's setup replaces the old one whole; the other cases return without this
      // assignment.
      program.setup = solution.setup;
      return;
  }
}

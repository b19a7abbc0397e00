// The page's entry point: runs the program, and after its end runs it again each time the
// restart button is pressed.

#include "app/run.h"
#include "screens/program.h"
#include "web/browser_platform.h"

int main() {
  BrowserPlatform platform;
  for (;;) {
    Program program(platform);
    const RunOutcome outcome = RunProgram(program);
    platform.WaitForRestart(outcome.programError.value_or(""));
  }
}

#include "app/menu_loop.h"

#include "app/menu_keys.h"
#include "screens/main_screen.h"
#include "screens/program.h"

void MenuLoop(Program& program) {
  Console& console = program.console;
  console.ClearScreen();
  DrawMainScreen(program);
  for (;;) {
    // KeyPoll until a key arrives, blocking between polls instead of spinning on them.
    console.SetWaitKind(WaitKind::MenuKey);
    const std::string key = console.ReadKey().PolledText();
    // An extended key (two characters) does nothing and draws nothing.
    if (key.size() != 1) continue;
    // Every other key draws the main screen again, one of no command (0, 9, x, Enter) too.
    const MenuKey* entry = MenuKeyFor(key[0]);
    if (entry != nullptr && entry->command != nullptr) entry->command(program);
    DrawMainScreen(program);
    if (entry != nullptr && entry->endsProgram) console.EndProgram();
  }
}

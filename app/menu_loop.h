// The menu loop: the main screen, and one command for each key pressed at it.
#pragma once

struct Program;

// Shows the main screen, runs one command per key and redraws after it, until Esc.
[[noreturn]] void MenuLoop(Program& program);

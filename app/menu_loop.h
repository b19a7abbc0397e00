#pragma once

struct Program;

// Shows the main screen, runs one command per key and redraws after it, until Esc.
[[noreturn]] void MenuLoop(Program& program);

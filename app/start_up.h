// The program's start: the colours, the unit question, then the menu loop.
#pragma once

struct Program;

// Sets the colours once, asks the unit question and enters the menu loop.
void StartUp(Program& program);

#pragma once

struct Program;

// Sets the colours once, asks the unit question and enters the menu loop.
void StartUp(Program& program);

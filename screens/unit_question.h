#pragma once
// The unit question asked at start-up, on a screen of its own.

struct Program;

// Clears the screen, asks for millimetres or inches and sets KartSetup.UnitSystem from the answer.
void SelectUnits(Program& program);

// The main screen: banner, status panel with the current values, menu panel.
#pragma once

#include "console/console.h"
#include "gearing/kart_setup.h"

struct Program;

// Where questions and the solver's message start: row 10, between the status panel (rows 4 to 7)
// and the menu (from row 13). The unit question uses it too.
inline constexpr Row kQuestionRow{10};

// The two heading lines and the empty line that top the main screen, the unit question and the
// pages (rows 1 to 3).
void PrintBanner(Console& console);
// DrawStatusPanel, then DrawMenuPanel.
void DrawMainScreen(Program& program);
// Clears the screen, prints the banner and the four status lines of the unit system.
void DrawStatusPanel(Program& program);
// The menu from row 13; the cursor ends at row 23, column 1.
void DrawMenuPanel(Program& program);

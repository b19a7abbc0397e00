// How every table and information page ends: the prompt at row 23, column 23 and any key.
#pragma once

class Console;

// Prints "Press any key to continue" at row 23, column 23 (over whatever stands there), waits for
// one key press and discards it; Esc included, so it never reaches the menu.
void EndPage(Console& console);

// The line editor behind both question operations.
#pragma once

#include <string>

class Console;

// The accepted edit line (up to 255 characters of the screen's code page).
std::string EditLine(Console& console);

// Prompted line input: the prompt, "? ", the line editor, the conversion, and asking again.
#pragma once

#include <string>
#include <string_view>

#include "numbers/numbers.h"

class Console;

// Asks until the line is a valid text answer; an empty line gives the empty text.
std::string ReadText(Console& console, std::string_view prompt);
// Asks until the line holds exactly one number; an empty line gives 0.
Single ReadNumber(Console& console, std::string_view prompt);

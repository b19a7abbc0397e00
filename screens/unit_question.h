// The unit question asked at start-up, on a screen of its own, and the answers it takes.
#pragma once

#include <span>
#include <string_view>

#include "gearing/kart_setup.h"

// An answer whose first character is the letter (in either case) selects the units; the words
// are the question's own for them.
struct UnitAnswer {
  char letter;  // lower case, as the question writes it
  std::string_view words;
  Units units;
};

std::span<const UnitAnswer> UnitAnswers();

struct Program;

// Clears the screen, asks for millimetres or inches and sets KartSetup.UnitSystem from the answer.
void SelectUnits(Program& program);

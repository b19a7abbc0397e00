#pragma once
// The final screen as text: 25 lines, each ended by LF, UTF-8 glyphs, trailing blanks removed.

#include <string>

struct TextScreen;

std::string FinalScreenText(const TextScreen& screen);

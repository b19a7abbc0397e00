// The final screen as text: 25 lines, each ended by LF, UTF-8 glyphs, trailing blanks removed.
#pragma once

#include <string>

struct TextScreen;

std::string FinalScreenText(const TextScreen& screen);

// Writes it to fd (standard output) in full. Where that fails (a full device, a closed output, a
// pipe without a reader) says so in one line on standard error and returns false.
bool WriteFinalScreen(int fd, const TextScreen& screen);

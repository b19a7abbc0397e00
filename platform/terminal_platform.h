#pragma once
// The real terminal, driven with ncursesw. Nothing outside platform/ sees curses.

#include <memory>

#include "platform/platform.h"

// Takes over the terminal on standard input; standard output may be a pipe, in which case the
// final screen is written there at the end.
std::unique_ptr<Platform> MakeTerminalPlatform();

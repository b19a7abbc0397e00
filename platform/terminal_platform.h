#pragma once
// The real terminal, driven with ncursesw. Nothing outside platform/ sees curses.

#include <memory>

#include "console/platform.h"

// Takes over the terminal on standard input; standard output may be a pipe, in which case the
// screen is drawn on the controlling terminal and the final screen is written to standard output
// at the end. SIGTERM, SIGHUP, SIGINT and SIGQUIT end the program through ProgramEnd with exit
// status 128 + the signal's number; a terminal that goes away ends it with 129, as a hangup.
// Where the terminal cannot be driven (an unknown TERM), says so on standard error and reads the
// keys as stream input instead.
std::unique_ptr<Platform> MakeTerminalPlatform();

// The platform of this run: the terminal when standard input is one, stream mode otherwise.
std::unique_ptr<Platform> MakePlatformForStandardInput();

// The real terminal, driven with ncursesw. Nothing outside platform/ sees curses.
#pragma once

#include <memory>

#include "console/platform.h"

// Takes over the terminal on standard input; standard output may be a pipe, in which case the
// screen is drawn on the controlling terminal and the final screen is written to standard output
// at the end. SIGTERM, SIGHUP, SIGINT and SIGQUIT end the program through ProgramEnd with exit
// status 128 + the signal's number; a terminal that goes away ends it with 129, as a hangup.
// terminalType names the terminal description to drive it with; nullptr takes TERM's. Throws
// TerminalUnavailable where the terminal cannot be driven (an unknown type, no cursor addressing).
std::unique_ptr<Platform> MakeTerminalPlatform(const char* terminalType = nullptr);

// A terminal that cannot be drawn on (TERM=dumb, or no description of it at all): its keys are read
// in raw mode, so that they act at once, and decoded as stream input is; nothing is drawn while
// the program runs, and at the end the modes are restored and the final screen is written to
// standard output. Signals end it as they end the terminal platform.
#pragma once

#include <memory>

#include "console/platform.h"

std::unique_ptr<Platform> MakeRawKeysPlatform();

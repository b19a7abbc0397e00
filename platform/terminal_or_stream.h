#pragma once
// The one place that chooses the platform of a run.

#include <memory>

#include "console/platform.h"

// The terminal when standard input is one, stream mode otherwise. Where the terminal cannot be
// driven (an unknown TERM), says so on standard error and reads the keys as stream input instead.
std::unique_ptr<Platform> MakePlatformForStandardInput();

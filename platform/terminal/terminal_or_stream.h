// The one place that chooses the platform of a run.
#pragma once

#include <memory>

#include "console/platform.h"

// The terminal when standard input is one, stream mode otherwise. Where the terminal cannot be
// driven as TERM describes it, says so on standard error: an unknown type is drawn as a basic
// terminal; one that cannot be drawn on has its keys read raw and decoded as stream input.
std::unique_ptr<Platform> MakePlatformForStandardInput();

#pragma once
// Stream mode: keys are bytes read from standard input (not a terminal); the final screen goes to
// standard output at the end.

#include <memory>

#include "console/platform.h"

std::unique_ptr<Platform> MakeStreamPlatform(int inputFd, int outputFd);

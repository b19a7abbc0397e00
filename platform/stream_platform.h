// Stream mode: keys are bytes read from standard input (not a terminal); the final screen goes to
// standard output at the end.
#pragma once

#include <memory>

#include "console/platform.h"

// An inputFd below 0 is a standard input that was closed when the program started: it cannot be
// read, which is not an empty input.
std::unique_ptr<Platform> MakeStreamPlatform(int inputFd, int outputFd);

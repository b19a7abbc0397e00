/*
 * Builds the platform as a stream over descriptors 0 and 1.
 */
#include "platform/terminal_platform.h"

#include <unistd.h>

#include "platform/stream_platform.h"

std::unique_ptr<Platform> MakeTerminalPlatform() { return MakeStreamPlatform(0, 1); }

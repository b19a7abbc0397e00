// The end of the program where an exception cannot be thrown (no memory left for it) or escapes
// where nothing catches it: the terminal restored, one "internal error" line, status 70.
#pragma once

// Installed first thing in main, before the first allocation.
void InstallTerminateHandler();

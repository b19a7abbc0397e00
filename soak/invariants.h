// The invariants of the fuzz targets and the soak. A failed one says which and where, then aborts,
// so that libFuzzer keeps the input and a soak run fails loudly.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "console/console.h"
#include "tests/support/non_finite.h"

[[noreturn]] inline void Violated(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: invariant violated: %s\n", file, line, what);
  std::abort();
}
#define INVARIANT(condition)                                    \
  do {                                                          \
    if (!(condition)) Violated(#condition, __FILE__, __LINE__); \
  } while (false)

// The cursor is on the screen (its column may be 81, just past the end of a row).
inline void CheckCursor(const TextScreen& screen) {
  INVARIANT(screen.cursorRow >= 1 && screen.cursorRow <= kRows);
  INVARIANT(screen.cursorColumn >= 1 && screen.cursorColumn <= kColumns + 1);
}

// Every cell has the attribute given.
inline void CheckAttributes(const TextScreen& screen, std::uint8_t attribute) {
  for (const auto& row : screen.cells) {
    for (const Cell& cell : row) INVARIANT(cell.attribute == attribute);
  }
}

// No row shows what the formatter prints for an infinite or not-a-number value. Only meaningful
// where no typed text can spell it.
inline void CheckNoNonFinite(const TextScreen& screen) { INVARIANT(!ShowsNonFinite(screen)); }

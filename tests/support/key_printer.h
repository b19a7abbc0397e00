// Key presses as a failure shows them: "char 13" or "NUL 59" instead of the bytes of the struct.
// Include it in every test that compares key presses, so GoogleTest prints them one way.
#pragma once

#include <ostream>
#include <string>

#include "console/key.h"

inline std::string KeyText(KeyPress key) {
  return key.HasCharacter() ? "char " + std::to_string(key.character)
                            : "NUL " + std::to_string(key.scanCode);
}

// Found by GoogleTest for a KeyPress and for vectors and optionals of them.
inline void PrintTo(const KeyPress& key, std::ostream* os) { *os << KeyText(key); }

// An Extended as its ten bytes read in hex, "sign-and-exponent:significand", the way the tests
// write the bits they expect (for instance "3fff:8000000000000000" for 1).
#pragma once

#include <cstdio>
#include <string>

#include "numbers/extended.h"

inline std::string Hex(Extended x) {
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.SignAndExponent(),
                static_cast<unsigned long long>(x.Significand()));
  return text;
}

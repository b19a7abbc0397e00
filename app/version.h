#pragma once
// The program's version: the banner's "v1.1" in the three-part form packaging expects. The build
// reads it from here for the package: the program and the package take it from this line alone.

#include <string_view>

inline constexpr std::string_view kProgramName = "sprocketmatic";
inline constexpr std::string_view kVersion = "1.1.0";

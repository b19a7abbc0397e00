#pragma once
// The program's version: the banner's "v1.1" in the three-part form packaging expects. The build
// reads it from here for the package, so this line is the only place it is written.

#include <string_view>

inline constexpr std::string_view kProgramName = "sprocketmatic";
inline constexpr std::string_view kVersion = "1.1.0";

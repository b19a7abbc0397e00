// The name the program gives itself in every message: fixed, whatever name it was started by.
#pragma once

#include <string_view>

// A literal, so data() is a terminated C string for the messages printed with printf.
inline constexpr std::string_view kProgramName = "sprocketmatic";

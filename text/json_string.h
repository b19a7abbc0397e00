// A text as a JSON string, for whatever this program writes as JSON (the data subcommands'
// output, the browser's rows of touch keys).
#pragma once

#include <string>
#include <string_view>

// Quoted; a quote and a backslash escaped with a backslash, control characters as \u00XX, every
// other byte as it is.
std::string JsonString(std::string_view text);

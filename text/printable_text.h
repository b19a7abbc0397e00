// Bytes from outside (an argument) in a form that is safe to write to a terminal: what could
// drive the terminal, or is not text, is shown as the escape a shell's $'...' reads back.
#pragma once

#include <string>
#include <string_view>

// Well-formed UTF-8 characters stay as they are but for the control characters (C0, DEL and C1):
// those, and every byte that is not part of a well-formed character, become \e, \t, \n, \r or
// \xHH; a backslash becomes \\. Format characters (the bidirectional controls, zero-width ones,
// tags: text/format_characters.h) become \uHHHH or \UHHHHHHHH.
std::string PrintableText(std::string_view bytes);

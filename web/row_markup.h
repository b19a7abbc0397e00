// One row of the model as the page shows it: the row's 80 characters as text, in runs of one
// attribute, each run an element whose classes name its colours ("f15 b0", "k" for blink), the
// cursor's cell a run of its own ("cur u" underline, "cur b" block).
#pragma once

#include <string>

struct TextScreen;

// The markup of row 1-25. The cursor is drawn only while the model shows it; past the end of the
// row (column 81) it stands on column 80, as on the terminal.
std::string RowMarkup(const TextScreen& screen, int row);

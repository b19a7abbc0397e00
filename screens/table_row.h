#pragma once
// One row of the speed table or the ratio chart: the row's teeth, then its twelve cells.

#include <array>
#include <limits>
#include <string_view>

#include "console/numbers.h"

class Console;

// The twelve cells of one table row, of the speed table or the ratio chart.
using RowCells = std::array<Single, 12>;

// A line of 80 blanks, and the twelve column headings (speeds or driven teeth) over the cells.
inline constexpr std::string_view kBlankLine =
    "                                                                                ";
inline constexpr std::string_view kColumnHeadings =
    "       ###   ###   ###   ###   ###   ###   ###   ###   ###   ###   ###   ###";
static_assert(kBlankLine.size() == 80 && kColumnHeadings.size() == 76);

// Marks a cell whose formula has no value (a zero divisor).
inline constexpr Single kNoValue = std::numeric_limits<Single>::quiet_NaN();

// Prints " ###" with the teeth without a line end, then the twelve-field cell template with the
// cells and a line end. A cell that is not finite (kNoValue, an overflow) is shown as blanks of its
// field's width; the rest of the row is printed as usual.
void PrintTableRow(Console& console, Single teeth, std::string_view cellTemplate,
                   const RowCells& cells);

// The twelve column headings first, first + step, ..., first + 11 x step, each rounded to single.
RowCells ColumnHeadingValues(Single first, int step);

// The next row value, or nothing when adding 1 no longer changes the stored value (teeth of
// magnitude 2^24 and beyond), so that a row loop always ends.
bool NextRowValue(Single& value);

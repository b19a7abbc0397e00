#pragma once
// The rows of the speed table and the ratio chart: the column headings, then for each row its
// teeth and its twelve cells, laid out in columns of six.

#include <array>
#include <limits>
#include <string_view>

#include "gearing/gearing.h"
#include "gearing/quantities.h"
#include "numbers/numbers.h"

class Console;

// The twelve cells of one table row, of the speed table or the ratio chart.
using RowCells = std::array<Single, 12>;

// A line of 80 blanks.
inline constexpr std::string_view kBlankLine =
    "                                                                                ";
static_assert(kBlankLine.size() == 80);

// Marks a cell without a value in RowCells.
inline constexpr Single kNoValue = std::numeric_limits<Single>::quiet_NaN();

// Prints the teeth in the row's field without a line end, then the twelve cells in the cell field
// and a line end. A cell that is not finite (kNoValue, an overflow) is shown as blanks of its
// field's width; the rest of the row is printed as usual.
void PrintTableRow(Console& console, Single teeth, TableDigits digits, const RowCells& cells);

// Lays out a table of twelve columns below what is on the screen: the column headings, then each
// row through PrintTableRow (kNoValue where a cell has none).
void PrintTable(Console& console, const GearTable& table, TableDigits digits);

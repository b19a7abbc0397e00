#pragma once
// The rows of the speed table and the ratio chart: the column headings, then for each row its
// teeth and its twelve cells, laid out in columns of six.

#include <cstddef>
#include <string_view>

#include "gearing/gearing.h"
#include "gearing/quantities.h"
#include "numbers/numbers.h"

class Console;

// The columns of a table on the screen, of the speed table and the ratio chart alike.
inline constexpr std::size_t kTableColumns = 12;

// A line of 80 blanks.
inline constexpr std::string_view kBlankLine =
    "                                                                                ";
static_assert(kBlankLine.size() == 80);

// Prints the teeth in the row's field without a line end, then twelve cells in the cell field and
// a line end. A cell without a value, and a column beyond the row's cells, is shown as blanks of
// its field's width; the rest of the row is printed as usual.
void PrintTableRow(Console& console, const TableRow& row, TableDigits digits);

// Lays out a table of twelve columns below what is on the screen: the column headings, then each
// row through PrintTableRow.
void PrintTable(Console& console, const GearTable& table, TableDigits digits);

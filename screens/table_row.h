#pragma once
// One row of the speed table or the ratio chart: the row's teeth, then its twelve cells.

#include <array>
#include <limits>
#include <string_view>

#include "console/field_format.h"
#include "gearing/gearing.h"
#include "numbers/numbers.h"

class Console;

// The twelve cells of one table row, of the speed table or the ratio chart.
using RowCells = std::array<Single, 12>;

// A line of 80 blanks, and the twelve column headings (speeds or driven teeth) over the cells.
inline constexpr std::string_view kBlankLine =
    "                                                                                ";
inline constexpr std::string_view kColumnHeadings =
    "       ###   ###   ###   ###   ###   ###   ###   ###   ###   ###   ###   ###";
static_assert(kBlankLine.size() == 80 && kColumnHeadings.size() == 76);

// The fields a table shows its numbers in: the column headings, each row's teeth, the cells.
struct TableFields {
  NumericField column;
  NumericField row;
  NumericField cell;
};
// The fields of a table whose cells are printed through the twelve-field template.
TableFields FieldsOf(std::string_view cellTemplate);

// Marks a cell without a value in RowCells.
inline constexpr Single kNoValue = std::numeric_limits<Single>::quiet_NaN();

// Prints " ###" with the teeth without a line end, then the twelve-field cell template with the
// cells and a line end. A cell that is not finite (kNoValue, an overflow) is shown as blanks of its
// field's width; the rest of the row is printed as usual.
void PrintTableRow(Console& console, Single teeth, std::string_view cellTemplate,
                   const RowCells& cells);

// Lays out a table of twelve columns below what is on the screen: the column headings, then each
// row through PrintTableRow (kNoValue where a cell has none).
void PrintTable(Console& console, const GearTable& table, std::string_view cellTemplate);

// The lines of the speed table and the ratio chart: title lines with their words marked, the
// column headings, then for each row its teeth and its twelve cells, laid out in columns of six.
// Every heading and cell is a place of the screen.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "console/screen_places.h"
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

// Words of a title line that are a place of the screen of their own: the table's title, what its
// rows are, what its columns are.
struct TitlePart {
  std::size_t offset = 0;
  std::size_t length = 0;
  PlaceKind kind = PlaceKind::Title;
};
// The part of a title line that its words take; words the line lacks do not compile in a constant.
consteval TitlePart PartOf(std::string_view line, std::string_view words, PlaceKind kind) {
  const std::size_t offset = line.find(words);
  if (offset == std::string_view::npos) throw "the title line lacks the words";
  return {offset, words.size(), kind};
}
// PrintLine of the line, with those parts of it marked.
void PrintTitleLine(Console& console, std::string_view line, std::span<const TitlePart> parts);

// Where a row stands in its table: its number from 0, and whether it is the setup's own.
struct RowPlace {
  int index = 0;
  bool current = false;
};

// Prints the teeth in the row's field without a line end, then twelve cells in the cell field and
// a line end. A cell without a value, and a column beyond the row's cells, is shown as blanks of
// its field's width; the rest of the row is printed as usual.
void PrintTableRow(Console& console, const TableRow& row, RowPlace place, TableDigits digits);

// Lays out a table of twelve columns below what is on the screen: the column headings, then each
// row through PrintTableRow.
void PrintTable(Console& console, const GearTable& table, TableDigits digits);

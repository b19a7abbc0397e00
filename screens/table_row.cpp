/*
 * Turns a computed table into screen lines. PrintTable prints the column headings and passes each
 * row to PrintTableRow; both build their templates with TwelveColumns, which keeps headings and
 * cells aligned. Each field is marked just before it is filled, so that the mark belongs to that
 * value.
 */
#include "screens/table_row.h"

#include <optional>
#include <string>

#include "console/console.h"
#include "console/template.h"

namespace {

constexpr std::size_t kColumnWidth = 6;
// The row's teeth take the first four columns of the screen, and the headings start after them.
constexpr std::string_view kRowLead = " ";
constexpr std::string_view kHeadingsLead = "    ";
// The cells run on to the screen's last column.
constexpr std::string_view kCellsLead = " ";
// After the four columns of the teeth come 1 + 12 x 6 + 3 = 76 characters, which makes 80.
constexpr std::string_view kCellsEnd = "   ";

// Twelve columns, each the field right-aligned in it.
std::string TwelveColumns(std::string_view field) {
  std::string text;
  for (std::size_t k = 0; k < kTableColumns; ++k) {
    // A field of four characters gets two blanks before it. The field must not be longer than six,
    // as the subtraction is unsigned.
    text.append(kColumnWidth - field.size(), ' ').append(field);
  }
  return text;
}

}  // namespace

void PrintTitleLine(Console& console, std::string_view line, std::span<const TitlePart> parts) {
  // As PrintLine does: a line with no room left on the row starts on the next.
  const auto room = static_cast<std::size_t>(kColumns + 1 - console.Screen().cursorColumn);
  // At column 1 there is room for 80 characters, at column 11 for 70. A line of 90 starting at
  // column 1 stays there and wraps, since a new row would give it no more room.
  if (line.size() > room && console.Screen().cursorColumn != 1) console.NewLine();
  std::size_t written = 0;
  // Parts must run left to right without overlap, because each gap is counted from the end of the
  // part before. A part at offset 1 of length 4 sets written to 5.
  for (const TitlePart& part : parts) {
    console.WriteText(line.substr(written, part.offset - written));
    console.WriteTextAs(part.kind, line.substr(part.offset, part.length));
    written = part.offset + part.length;
  }
  console.WriteText(line.substr(written));
  console.NewLine();
}

void PrintTableRow(Console& console, const TableRow& row, RowPlace place, TableDigits digits) {
  TemplateFormatter formatter(console);
  formatter.BeginTemplate(std::string(kRowLead).append(digits.row));
  formatter.MarkNextField(
      {.kind = PlaceKind::RowHeading, .tableRow = place.index, .current = place.current});
  formatter.FormatValue(row.teeth);
  // No line end, so that the cells continue on the same row.
  formatter.EndTemplate(LineEnd::No);
  formatter.BeginTemplate(
      std::string(kCellsLead).append(TwelveColumns(digits.cell)).append(kCellsEnd));
  for (std::size_t k = 0; k < kTableColumns; ++k) {
    const TableCell cell = k < row.cells.size() ? row.cells[k] : std::nullopt;
    formatter.MarkNextField(
        {.kind = PlaceKind::Cell, .tableRow = place.index, .tableColumn = static_cast<int>(k)});
    if (cell) {
      formatter.FormatValue(*cell);
    } else {
      // An empty cell must still use up its field, or the next value would land one column too far
      // left.
      formatter.BlankField();
    }
  }
  formatter.EndTemplate(LineEnd::Yes);
}

void PrintTable(Console& console, const GearTable& table, TableDigits digits) {
  TemplateFormatter headings(console);
  headings.BeginTemplate(std::string(kHeadingsLead).append(TwelveColumns(digits.column)));
  // The template has twelve fields, so the table must not have more columns than that.
  for (std::size_t k = 0; k < table.columns.size(); ++k) {
    headings.MarkNextField({.kind = PlaceKind::ColumnHeading,
                            .tableColumn = static_cast<int>(k),
                            .current = k == table.currentColumn});
    headings.FormatValue(table.columns[k]);
  }
  headings.EndTemplate(LineEnd::Yes);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    PrintTableRow(console, table.rows[r], {static_cast<int>(r), r == table.currentRow}, digits);
  }
}

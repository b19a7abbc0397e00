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
constexpr std::string_view kCellsEnd = "   ";

// Twelve columns, each the field right-aligned in it.
std::string TwelveColumns(std::string_view field) {
  std::string text;
  for (std::size_t k = 0; k < kTableColumns; ++k) {
    text.append(kColumnWidth - field.size(), ' ').append(field);
  }
  return text;
}

}  // namespace

void PrintTableRow(Console& console, const TableRow& row, TableDigits digits) {
  PrintTemplated(console, std::string(kRowLead).append(digits.row), {row.teeth}, LineEnd::No);
  TemplateFormatter formatter(console);
  formatter.BeginTemplate(
      std::string(kCellsLead).append(TwelveColumns(digits.cell)).append(kCellsEnd));
  for (std::size_t k = 0; k < kTableColumns; ++k) {
    const TableCell cell = k < row.cells.size() ? row.cells[k] : std::nullopt;
    if (cell) {
      formatter.FormatValue(*cell);
    } else {
      formatter.BlankField();
    }
  }
  formatter.EndTemplate(LineEnd::Yes);
}

void PrintTable(Console& console, const GearTable& table, TableDigits digits) {
  PrintTemplated(console, std::string(kHeadingsLead).append(TwelveColumns(digits.column)),
                 table.columns, LineEnd::Yes);
  for (const TableRow& row : table.rows) PrintTableRow(console, row, digits);
}

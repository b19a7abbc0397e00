#include "screens/table_row.h"

#include <algorithm>
#include <cmath>

#include "console/console.h"
#include "console/template.h"

namespace {

constexpr std::string_view kRowTeeth = " ###";

NumericField FirstField(std::string_view text) { return FieldAt(text, text.find('#')); }

}  // namespace

TableFields FieldsOf(std::string_view cellTemplate) {
  return {FirstField(kColumnHeadings), FirstField(kRowTeeth), FirstField(cellTemplate)};
}

void PrintTableRow(Console& console, Single teeth, std::string_view cellTemplate,
                   const RowCells& cells) {
  PrintTemplated(console, kRowTeeth, {teeth}, LineEnd::No);
  TemplateFormatter formatter(console);
  formatter.BeginTemplate(cellTemplate);
  for (Single cell : cells) {
    if (std::isfinite(cell)) {
      formatter.FormatValue(cell);
    } else {
      formatter.BlankField();
    }
  }
  formatter.EndTemplate(LineEnd::Yes);
}

void PrintTable(Console& console, const GearTable& table, std::string_view cellTemplate) {
  RowCells cells{};
  PrintTemplated(console, kColumnHeadings, table.columns, LineEnd::Yes);
  for (const TableRow& row : table.rows) {
    cells.fill(kNoValue);
    const std::size_t count = std::min(cells.size(), row.cells.size());
    for (std::size_t k = 0; k < count; ++k) cells[k] = row.cells[k].value_or(kNoValue);
    PrintTableRow(console, row.teeth, cellTemplate, cells);
  }
}

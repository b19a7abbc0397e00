#include "screens/table_row.h"

#include <cmath>

#include "console/console.h"
#include "console/template.h"

void PrintTableRow(Console& console, Single teeth, std::string_view cellTemplate,
                   const RowCells& cells) {
  PrintTemplated(console, " ###", {teeth}, LineEnd::No);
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

RowCells ColumnHeadingValues(Single first, int step) {
  RowCells headings{};
  for (std::size_t k = 0; k < headings.size(); ++k) {
    headings[k] = StoreSingle(Extended{first} + step * static_cast<int>(k));
  }
  return headings;
}

bool NextRowValue(Single& value) {
  const Single next = StoreSingle(Extended{value} + 1);
  if (next == value) return false;
  value = next;
  return true;
}

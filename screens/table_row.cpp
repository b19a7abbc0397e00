#include "screens/table_row.h"

#include <cmath>
#include <string>
#include <vector>

#include "console/screen.h"
#include "console/template.h"

void PrintTableRow(Console& console, Single teeth, std::string_view cellTemplate,
                   const RowCells& cells) {
  PrintTemplated(console, " ###", {teeth}, LineEnd::No);

  // A cell without a value turns its field into literal blanks, so the formatter lays out the
  // others exactly where the full template would.
  std::string text(cellTemplate);
  std::vector<Single> values;
  std::size_t k = 0;
  for (std::size_t i = 0; i < text.size() && k < cells.size();) {
    if (text[i] != '#') {
      ++i;
      continue;
    }
    std::size_t end = text.find_first_not_of('#', i);
    if (end != std::string::npos && text[end] == '.') end = text.find_first_not_of('#', end + 1);
    if (end == std::string::npos) end = text.size();
    if (std::isfinite(cells[k])) {
      values.push_back(cells[k]);
    } else {
      text.replace(i, end - i, end - i, ' ');
    }
    ++k;
    i = end;
  }
  if (values.empty()) {
    // No field left: the formatter needs at least one, and plain text is all there is to print.
    console.WriteText(text);
    console.NewLine();
    return;
  }
  PrintTemplated(console, text, values, LineEnd::Yes);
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

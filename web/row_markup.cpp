/*
 * Turns one row of screen cells into HTML spans, walking the columns from left to right and taking
 * as many cells as fit in one run. A run ends where the attribute changes or where the cursor's
 * cell begins. Rows and columns count from 1 but the arrays from 0, hence the - 1 at each index.
 */
#include "web/row_markup.h"

#include <algorithm>
#include <cstdint>

#include "console/console.h"
#include "platform/cp437.h"
#include "text/utf8.h"

namespace {

void AppendEscaped(std::string& out, char32_t glyph) {
  switch (glyph) {
    case U'&':
      out += "&amp;";
      return;
    case U'<':
      out += "&lt;";
      return;
    case U'>':
      out += "&gt;";
      return;
    default:
      AppendUtf8(out, glyph);
  }
}

void OpenRun(std::string& out, std::uint8_t attribute, bool cursor, CursorShape shape) {
  out += "<span class=\"f";
  // Attribute 0x9E gives "f14 b1 k": low four bits 14, next three 1, top bit set.
  out += std::to_string(attribute & 0x0F);
  out += " b";
  out += std::to_string((attribute >> 4) & 0x07);
  if (attribute & 0x80) out += " k";
  if (cursor) out += shape == CursorShape::Underline ? " cur u" : " cur b";
  out += "\">";
}

}  // namespace

std::string RowMarkup(const TextScreen& screen, int row) {
  const auto& cells = screen.cells[static_cast<std::size_t>(row - 1)];
  // 0 is no column, so it means that this row shows no cursor.
  const int cursorColumn =
      screen.cursorVisible && screen.cursorRow == row ? std::min(screen.cursorColumn, kColumns) : 0;
  std::string out;
  for (int column = 1; column <= kColumns;) {
    const std::uint8_t attribute = cells[static_cast<std::size_t>(column - 1)].attribute;
    const bool cursor = column == cursorColumn;
    int end = column + 1;  // one past the run
    if (!cursor) {
      while (end <= kColumns && end != cursorColumn &&
             cells[static_cast<std::size_t>(end - 1)].attribute == attribute) {
        ++end;
      }
    }
    OpenRun(out, attribute, cursor, screen.cursorShape);
    for (int c = column; c < end; ++c) {
      AppendEscaped(out, Cp437ToUnicode(cells[static_cast<std::size_t>(c - 1)].character));
    }
    out += "</span>";
    column = end;
  }
  return out;
}

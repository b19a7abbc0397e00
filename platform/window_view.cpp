/*
 * Decides what part of the model a window shows. A window below the needed size gets a wrapped
 * message, cut to its height; otherwise the view fits, and a window shorter than the model leaves
 * out rows at one end.
 */
#include "platform/window_view.h"

#include <algorithm>

#include "console/console.h"

namespace {

// Rows count from 1, the cells from 0.
bool RowIsBlank(const TextScreen& model, int row) {
  const auto& cells = model.cells[static_cast<std::size_t>(row - 1)];
  return std::all_of(cells.begin(), cells.end(),
                     [](const Cell& cell) { return cell.character == kBlank; });
}

}  // namespace

WindowView ViewForWindow(int windowRows, int windowColumns, const TextScreen& model) {
  WindowView view;
  if (windowRows < kFewestRows || windowColumns < kColumns) {
    const std::string text = "Window too small: " + std::to_string(kColumns) + " x " +
                             std::to_string(kFewestRows) + " needed, now " +
                             std::to_string(windowColumns) + " x " + std::to_string(windowRows);
    view.message = WrapToWidth(text, windowColumns);
    if (static_cast<int>(view.message.size()) > windowRows) {
      view.message.resize(static_cast<std::size_t>(std::max(windowRows, 0)));
    }
    return view;
  }
  view.fits = true;
  view.rows = std::min(windowRows, kRows);
  // With a window one row short, text in the last row starts the view at row 2 and hides the top
  // row; a blank last row is hidden instead.
  view.firstRow = view.rows < kRows && !RowIsBlank(model, kRows) ? kRows - view.rows + 1 : 1;
  return view;
}

std::vector<std::string> WrapToWidth(const std::string& text, int width) {
  std::vector<std::string> lines;
  if (width <= 0) return lines;
  const auto limit = static_cast<std::size_t>(width);
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    if (at == text.size()) break;
    std::size_t end = std::min(text.size(), at + limit);
    // "ab cd" at width 4: end is 4, on the d, so the line stops at the blank at 2 and "cd"
    // follows.
    if (end < text.size() && text[end] != ' ') {
      // Break after the last blank that fits, unless the word alone is too long.
      const std::size_t blank = text.rfind(' ', end);
      if (blank != std::string::npos && blank > at) end = blank;
    }
    std::string line = text.substr(at, end - at);
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
    at = end;
  }
  return lines;
}

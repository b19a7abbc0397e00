// The screen's rows as tests compare them: all 80 characters, or without their trailing blanks.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "console/console.h"

// The characters of one row, all 80 of them.
inline std::string RowText(const TextScreen& screen, Row row) {
  std::string text(kColumns, ' ');
  const auto& cells = screen.cells[row.value - 1];
  std::transform(cells.begin(), cells.end(), text.begin(),
                 [](const Cell& cell) { return static_cast<char>(cell.character); });
  return text;
}

inline std::string TrimmedRow(const TextScreen& screen, int row) {
  std::string text = RowText(screen, Row(row));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Rows first to last, each trimmed.
inline std::vector<std::string> TrimmedRows(const TextScreen& screen, int first, int last) {
  std::vector<std::string> rows;
  for (int row = first; row <= last; ++row) rows.push_back(TrimmedRow(screen, row));
  return rows;
}

// Rows 1 to 3 of the main screen, the unit question, the tables and the pages.
inline const std::vector<std::string> kBannerRows = {
    "                         Software by TORQUEWRIGHT",
    "                            SPROCKETMATIC  v1.1",
    "",
};

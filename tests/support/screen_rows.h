#pragma once
// The screen's rows as tests compare them: without their trailing blanks.

#include <string>
#include <vector>

#include "console/console.h"

inline std::string TrimmedRow(const TextScreen& screen, int row) {
  std::string text = screen.RowText(Row(row));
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

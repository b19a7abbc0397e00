// The screen's places as tests compare them: each one's kind and the characters in its cells,
// read in reading order as the page reads them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "console/console.h"

// The characters of a place's cells: from its first cell on, past column 80 on the next row.
inline std::string PlaceText(const TextScreen& screen, const ScreenPlace& place) {
  std::string text;
  int row = place.row;
  int column = place.column;
  for (int n = 0; n < place.length && row <= kRows; ++n) {
    text += static_cast<char>(screen.At(Row(row), Column(column)).character);
    if (++column > kColumns) {
      column = 1;
      ++row;
    }
  }
  return text;
}

// The texts of the places of one kind, in the order they were marked.
inline std::vector<std::string> PlaceTexts(const TextScreen& screen, PlaceKind kind) {
  std::vector<std::string> texts;
  for (const ScreenPlace& place : screen.places) {
    if (place.kind == kind) texts.push_back(PlaceText(screen, place));
  }
  return texts;
}

// GoogleTest's picture of a place, for the messages of a failed comparison.
inline void PrintTo(const ScreenPlace& place, std::ostream* out) {
  *out << "{kind " << static_cast<int>(place.kind) << " at " << place.row << "," << place.column
       << " length " << place.length << " table " << place.tableRow << "," << place.tableColumn
       << (place.current ? " current" : "") << (place.name.empty() ? "" : " named ") << place.name
       << "}";
}

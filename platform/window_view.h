// Which part of the 25 x 80 model a window shows. Pure, so that it can be tested without a
// terminal.
//
// A window of 25 rows or more shows the whole grid at its top left. A window of 24 rows (the
// default of most terminal emulators) shows rows 1 to 24 while row 25 is blank, and rows 2 to 25
// while it is not (the function-key line of line input), so that nothing the program shows is
// hidden except the top row of the banner. Fewer than 80 columns or 24 rows is too small: the
// window then shows a message saying so, wrapped to its width.
#pragma once

#include <string>
#include <vector>

struct TextScreen;

inline constexpr int kFewestRows = 24;

struct WindowView {
  bool fits = false;
  int firstRow = 1;                  // the model row shown on the window's top row
  int rows = 0;                      // how many model rows are shown
  std::vector<std::string> message;  // when it does not fit: the lines to show
};

WindowView ViewForWindow(int windowRows, int windowColumns, const TextScreen& model);

// Text broken at blanks into lines of at most `width` characters (a longer word is cut).
std::vector<std::string> WrapToWidth(const std::string& text, int width);

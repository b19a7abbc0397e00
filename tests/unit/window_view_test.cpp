/*
 * Checks what a window of a given size shows of the text screen, as computed by ViewForWindow and
 * WrapToWidth. With 80 columns and 24 rows or more the view is a run of rows, and at exactly 24
 * the content of row 25 decides which row is left out. Below that the view does not fit and
 * carries a message, wrapped to the width and cut to the height.
 */
#include "platform/window_view.h"

#include <gtest/gtest.h>

#include "console/console.h"

namespace {

using Lines = std::vector<std::string>;

// The text must not be longer than a row, as nothing here checks the index. Cells it does not
// reach keep their default, which counts as blank.
TextScreen WithRow25(std::string_view text) {
  TextScreen model;
  for (std::size_t i = 0; i < text.size(); ++i) {
    model.cells[kRows - 1][i].character = static_cast<std::uint8_t>(text[i]);
  }
  return model;
}

TEST(WindowView, WhichRowsAWindowShows) {
  const TextScreen blank25 = WithRow25("");
  const TextScreen used25 = WithRow25("1LIST  2RUN");
  const struct {
    int rows, columns;
    const TextScreen& model;
    int firstRow, shown;
  } cases[] = {
      {25, 80, used25, 1, 25},  {40, 120, used25, 1, 25},   // the whole grid, top left
      {24, 80, blank25, 1, 24}, {24, 100, blank25, 1, 24},  // row 25 blank: rows 1 to 24
      {24, 80, used25, 2, 24},                              // row 25 in use: rows 2 to 25
  };
  for (const auto& c : cases) {
    const WindowView view = ViewForWindow(c.rows, c.columns, c.model);
    EXPECT_TRUE(view.fits) << c.columns << " x " << c.rows;
    EXPECT_EQ(view.firstRow, c.firstRow) << c.columns << " x " << c.rows;
    EXPECT_EQ(view.rows, c.shown) << c.columns << " x " << c.rows;
  }
  // A code 0 is not a blank: it may show a glyph.
  TextScreen nul25 = WithRow25("");
  nul25.cells[kRows - 1][40].character = 0;
  EXPECT_EQ(ViewForWindow(24, 80, nul25).firstRow, 2);
}

// The message gives columns before rows, the reverse of the arguments: 23 rows and 80 columns read
// "now 80 x 23".
TEST(WindowView, TooSmallSaysWhatIsNeededWrappedToTheWidth) {
  const TextScreen model;
  const struct {
    int rows, columns;
    // At 5 rows by 4 columns "Window" is cut into "Wind" and "ow", "small:" into "smal" and "l:",
    // and the fifth line is the last that fits.
    Lines message;
  } cases[] = {
      {23, 80, {"Window too small: 80 x 24 needed, now 80 x 23"}},
      {30, 79, {"Window too small: 80 x 24 needed, now 79 x 30"}},
      {10, 30, {"Window too small: 80 x 24", "needed, now 30 x 10"}},
      {10, 12, {"Window too", "small: 80 x", "24 needed,", "now 12 x 10"}},
      {2, 12, {"Window too", "small: 80 x"}},  // as much as the window holds
      {5, 4, {"Wind", "ow", "too", "smal", "l:"}},
      {0, 0, {}},
  };
  for (const auto& c : cases) {
    const WindowView view = ViewForWindow(c.rows, c.columns, model);
    EXPECT_FALSE(view.fits) << c.columns << " x " << c.rows;
    EXPECT_EQ(view.message, c.message) << c.columns << " x " << c.rows;
  }
}

TEST(WindowView, WrapBreaksAtBlanksAndCutsOnlyLongWords) {
  EXPECT_EQ(WrapToWidth("ab cd ef", 5), (Lines{"ab cd", "ef"}));
  EXPECT_EQ(WrapToWidth("ab cd ef", 6), (Lines{"ab cd", "ef"}));
  EXPECT_EQ(WrapToWidth("abcdefgh ij", 3), (Lines{"abc", "def", "gh", "ij"}));
  EXPECT_EQ(WrapToWidth("  ab  ", 10), (Lines{"ab"}));
  // A width of 0 has room for no character, so the result is no lines at all.
  EXPECT_EQ(WrapToWidth("ab", 0), Lines{});
}

}  // namespace

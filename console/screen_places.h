// The places of the screen: which cells hold a value (and which one), the question and the answer
// being typed, a message, a page's text, a table's titles, headings and cells. The screens mark
// them where they draw them; a platform that shows these parts apart from the grid (the page's
// large print and its table) reads them from the model and never searches the screen's words for
// them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

enum class PlaceKind : std::uint8_t {
  Value,          // a status value with its label, its "=" and its unit; named (name)
  Field,          // the field of the Value before it: the value's own digits
  Title,          // a heading: of the unit question, of a table
  RowsTitle,      // what a table's rows are ("GEAR", "Driver")
  ColumnsTitle,   // what a table's columns are ("TOP SPEED, mph", "Driven")
  Question,       // the prompt being asked with its "? "; one at a time
  Answer,         // the answer being typed; one at a time
  Message,        // what a question or a command says ("Redo from start")
  Text,           // a line of a page
  ColumnHeading,  // a table's column heading (tableColumn)
  RowHeading,     // a table's row heading (tableRow)
  Cell,           // a table's cell (tableRow, tableColumn)
};

struct ScreenPlace {
  PlaceKind kind = PlaceKind::Text;
  int row = 1;  // the first cell
  int column = 1;
  int length = 0;  // cells in reading order: past column 80 it runs on at column 1 of the next row
  int tableRow = 0;  // of a table's heading or cell, from 0
  int tableColumn = 0;
  bool current = false;  // the heading of the row or column of the setup's own values
  // Of a Value: which quantity it holds, by the name the data give it ("top_speed"), so that a
  // reader picks a value by its name and not by where the screen happens to show it. The text
  // lives as long as the program (a literal of the caller's table).
  std::string_view name = {};
  friend bool operator==(const ScreenPlace&, const ScreenPlace&) = default;
};

using ScreenPlaces = std::vector<ScreenPlace>;

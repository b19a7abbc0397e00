// The page of the speed table and of the ratio chart: the steps both take around their own title
// lines.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "gearing/gearing.h"
#include "gearing/quantities.h"
#include "screens/table_row.h"

struct Program;

// A line above the table, with the words of it that are places of their own (none for a blank
// line).
struct TitleLine {
  std::string_view text;
  std::span<const TitlePart> parts = {};
};

// The status panel, an empty line, the table's title lines, the table in its fields, and the end
// of the page (its prompt and any key).
void ShowTablePage(Program& program, const GearTable& table,
                   std::initializer_list<TitleLine> titles, TableDigits digits);

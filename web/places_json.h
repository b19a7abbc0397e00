// The screen's places as the page reads them: which cells hold the values, the question, the
// answer, the messages, a page's text and a table's titles, headings and cells.
#pragma once

#include <string>

#include "console/screen_places.h"

// [{"kind", "row", "column", "length"}, ...] in the order they were marked; a value adds the
// "name" of the quantity it holds, a table's headings and cells "tableRow", "tableColumn" (from
// 0) and "current".
std::string PlacesJson(const ScreenPlaces& places);

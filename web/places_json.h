// The screen's places as the page reads them: which cells hold the values, the question, the
// answer, the messages, a page's text and a table's titles, headings and cells.
#pragma once

#include <string>

#include "console/screen_places.h"

// [{"kind", "row", "column", "length"}, ...] in the order they were marked; a table's headings
// and cells add "tableRow", "tableColumn" (from 0) and "current".
std::string PlacesJson(const ScreenPlaces& places);

/*
 * Answers every line, without reading it, with NumberAnswer's defaults: 0 and None.
 */
#include "console/number_parse.h"

NumberAnswer ParseNumber(std::string_view) { return {}; }

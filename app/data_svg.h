// The data subcommands' pictures (--format svg): the speed table as engine rpm against kart speed,
// one line per driven sprocket with the peak rpm drawn as a limit; the ratio chart as a grid
// coloured by ratio with every cell's digits; solve's setup as one card. Each is one
// self-contained SVG file: no script, no external font or link, every word and number as text,
// scaled to the width it is shown at, so it prints on A4 and reads on a phone.
#pragma once

#include <string>

#include "app/data_document.h"

std::string AsSvg(const DataDocument& document);

// A data document as text, CSV or JSON: the setup as one row a quantity, a table wide (as the
// screen lays it out) or long (one row a cell), every number the document's digits.
#pragma once

#include <string>

#include "app/data_document.h"
#include "app/data_options.h"

std::string AsText(const DataDocument& document, DataLayout layout);
std::string AsCsv(const DataDocument& document, DataLayout layout, LineEnd lineEnd);
std::string AsJson(const DataDocument& document);

// The three forms of the data subcommands' output: aligned text, CSV and JSON. Values arrive as
// the digits to print ("" for a cell without a value); nothing here knows what they mean.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/json_string.h"

// A header row and the rows under it, one text per cell.
struct TextTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  std::vector<bool> leftAligned;  // per column; a column not listed is right-aligned
};

// Each column as wide as its widest cell, two blanks between columns, no trailing blanks, LF ends.
std::string AsText(const TextTable& table);

// How a CSV record ends: LF, as the Unix tools that read CSV expect, or CR LF, as RFC 4180 has it.
enum class LineEnd { Lf, CrLf };

// RFC 4180's fields: a field quoted only when it holds a comma, a quote or a line end.
std::string AsCsv(const TextTable& table, LineEnd lineEnd);

// JSON pieces. A value is JSON text already: a number's digits, null, a string, an object.
inline std::string JsonNumber(const std::string& digits) {
  return digits.empty() ? "null" : digits;
}
// {"name": value, ...} on one line.
std::string JsonObject(const std::vector<std::pair<std::string, std::string>>& members);
// [value, ...] on one line.
std::string JsonArray(const std::vector<std::string>& values);
// The top-level object: one member a line, and an array of objects one element a line.
std::string JsonDocument(const std::vector<std::pair<std::string, std::string>>& members);
std::string JsonArrayOfLines(const std::vector<std::string>& values, std::string_view indent);
std::string JsonObjectOfLines(const std::vector<std::pair<std::string, std::string>>& members,
                              std::string_view indent);

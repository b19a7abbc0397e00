/*
 * Turns cells and ready-made JSON pieces into finished output text. For aligned text the table is
 * walked twice, once to find the column widths and once to write the rows, while CSV needs a
 * single pass. The JSON functions build from the inside out: a caller makes the inner values first
 * and passes them on as text, and one helper lays out both arrays and objects over several lines.
 */
#include "app/data_formats.h"

#include <algorithm>

namespace {

// The list of alignments may be shorter than the table is wide, so the bound is tested before the
// lookup.
bool LeftAligned(const TextTable& table, std::size_t column) {
  return column < table.leftAligned.size() && table.leftAligned[column];
}

void AppendTextRow(std::string& text, const TextTable& table, const std::vector<std::string>& row,
                   const std::vector<std::size_t>& widths) {
  std::string line;
  for (std::size_t column = 0; column < widths.size(); ++column) {
    const std::string cell = column < row.size() ? row[column] : "";
    // The widths must come from a pass over this same row: a cell wider than its column would make
    // the unsigned subtraction wrap.
    const std::string padding(widths[column] - cell.size(), ' ');
    if (column > 0) line += "  ";
    line += LeftAligned(table, column) ? cell + padding : padding + cell;
  }
  // For a line of blanks alone the search gives npos, and npos + 1 is 0, so the whole line is
  // erased.
  line.erase(line.find_last_not_of(' ') + 1);
  text += line + "\n";
}

std::string CsvField(const std::string& cell) {
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (char c : cell) {
    // A quote inside a quoted field is doubled: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

void AppendCsvRow(std::string& text, const std::vector<std::string>& row, LineEnd lineEnd) {
  for (std::size_t column = 0; column < row.size(); ++column) {
    if (column > 0) text += ',';
    text += CsvField(row[column]);
  }
  text += lineEnd == LineEnd::CrLf ? "\r\n" : "\n";
}

// The items between the brackets one a line, indented one step more than the closing bracket.
std::string OneALine(std::string_view open, const std::vector<std::string>& items,
                     std::string_view close, std::string_view indent) {
  std::string json(open);
  // An empty list stays on one line, as [] or {}.
  if (items.empty()) return json + std::string(close);
  json += "\n";
  for (std::size_t i = 0; i < items.size(); ++i) {
    json += std::string(indent) + "  " + items[i];
    json += i + 1 < items.size() ? ",\n" : "\n";
  }
  return json + std::string(indent) + std::string(close);
}

}  // namespace

std::string AsText(const TextTable& table) {
  std::vector<std::size_t> widths(table.header.size(), 0);
  const auto widen = [&](const std::vector<std::string>& row) {
    // A row may have more cells than the header, and the extra columns get a width too.
    if (row.size() > widths.size()) widths.resize(row.size(), 0);
    for (std::size_t column = 0; column < row.size(); ++column) {
      widths[column] = std::max(widths[column], row[column].size());
    }
  };
  widen(table.header);
  for (const auto& row : table.rows) widen(row);
  std::string text;
  AppendTextRow(text, table, table.header, widths);
  for (const auto& row : table.rows) AppendTextRow(text, table, row, widths);
  return text;
}

std::string AsCsv(const TextTable& table, LineEnd lineEnd) {
  std::string text;
  AppendCsvRow(text, table.header, lineEnd);
  for (const auto& row : table.rows) AppendCsvRow(text, row, lineEnd);
  return text;
}

std::string JsonObject(const std::vector<std::pair<std::string, std::string>>& members) {
  std::string json = "{";
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (i > 0) json += ", ";
    json += JsonString(members[i].first) + ": " + members[i].second;
  }
  return json + "}";
}

std::string JsonArray(const std::vector<std::string>& values) {
  std::string json = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) json += ", ";
    json += values[i];
  }
  return json + "]";
}

std::string JsonDocument(const std::vector<std::pair<std::string, std::string>>& members) {
  return JsonObjectOfLines(members, "") + "\n";
}

std::string JsonArrayOfLines(const std::vector<std::string>& values, std::string_view indent) {
  return OneALine("[", values, "]", indent);
}

std::string JsonObjectOfLines(const std::vector<std::pair<std::string, std::string>>& members,
                              std::string_view indent) {
  std::vector<std::string> lines;
  lines.reserve(members.size());
  // Only the name is escaped here; the value goes in as it is and must already be valid JSON.
  for (const auto& [name, value] : members) lines.push_back(JsonString(name) + ": " + value);
  return OneALine("{", lines, "}", indent);
}

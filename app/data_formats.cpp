#include "app/data_formats.h"

#include <algorithm>

namespace {

bool LeftAligned(const TextTable& table, std::size_t column) {
  return column < table.leftAligned.size() && table.leftAligned[column];
}

void AppendTextRow(std::string& text, const TextTable& table, const std::vector<std::string>& row,
                   const std::vector<std::size_t>& widths) {
  std::string line;
  for (std::size_t column = 0; column < widths.size(); ++column) {
    const std::string cell = column < row.size() ? row[column] : "";
    const std::string padding(widths[column] - cell.size(), ' ');
    if (column > 0) line += "  ";
    line += LeftAligned(table, column) ? cell + padding : padding + cell;
  }
  line.erase(line.find_last_not_of(' ') + 1);
  text += line + "\n";
}

std::string CsvField(const std::string& cell) {
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (char c : cell) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

void AppendCsvRow(std::string& text, const std::vector<std::string>& row) {
  for (std::size_t column = 0; column < row.size(); ++column) {
    if (column > 0) text += ',';
    text += CsvField(row[column]);
  }
  text += "\r\n";
}

}  // namespace

std::string AsText(const TextTable& table) {
  std::vector<std::size_t> widths(table.header.size(), 0);
  const auto widen = [&](const std::vector<std::string>& row) {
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

std::string AsCsv(const TextTable& table) {
  std::string text;
  AppendCsvRow(text, table.header);
  for (const auto& row : table.rows) AppendCsvRow(text, row);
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
  std::string json = "{\n";
  for (std::size_t i = 0; i < members.size(); ++i) {
    json += "  " + JsonString(members[i].first) + ": " + members[i].second;
    json += i + 1 < members.size() ? ",\n" : "\n";
  }
  return json + "}\n";
}

std::string JsonArrayOfLines(const std::vector<std::string>& values, std::string_view indent) {
  if (values.empty()) return "[]";
  std::string json = "[\n";
  for (std::size_t i = 0; i < values.size(); ++i) {
    json += std::string(indent) + "  " + values[i];
    json += i + 1 < values.size() ? ",\n" : "\n";
  }
  return json + std::string(indent) + "]";
}

/*
 * Turns a data document into text, CSV or JSON. Text and CSV share one path: the document is first
 * laid out as rows of strings under a header, and the AsText or AsCsv overload for such rows then
 * writes them. JSON skips that step and is built from the inside out, so it takes no layout.
 * Numbers are passed on as the digit strings the document holds and are not calculated or rounded
 * here.
 */
#include "app/data_print.h"

#include <utility>
#include <vector>

#include "app/data_formats.h"

namespace {

// A column's name with its unit, unless the name says it already: kart_speed_mph, engine_rpm,
// driven_teeth, gear_ratio.
std::string Heading(const DataAxis& axis) {
  // With unit mph, kart_speed becomes kart_speed_mph; with unit rpm, engine_rpm already ends in
  // its unit and stays as it is.
  if (axis.unit.empty() || axis.quantity.ends_with(axis.unit)) return axis.quantity;
  return axis.quantity + "_" + axis.unit;
}

// A wide table's column: the cells' quantity at the column's value, engine_rpm_at_30_mph or
// gear_ratio_at_75_driven_teeth.
std::string WideHeading(const DataTable& table, const std::string& column) {
  // A unit of teeth would not tell which sprocket is meant, so the quantity is named instead;
  // other units, such as mph, are clear by themselves.
  const std::string what = table.column.unit == "teeth" || table.column.unit.empty()
                               ? table.column.quantity
                               : table.column.unit;
  return table.cell.quantity + "_at_" + column + "_" + what;
}

TextTable SetupRows(const DataDocument& document) {
  TextTable table{{"quantity", "value", "unit", "source"}, {}, {true, false, true, true}};
  for (const DataValue& value : document.setup) {
    table.rows.push_back({value.name, value.digits, value.unit, value.source});
  }
  return table;
}

// Text is for reading: the wide table's columns are headed by their values alone, under a line
// that says what the rows, the columns and the cells hold.
TextTable TableRows(const DataTable& data, DataLayout layout, bool forReading) {
  TextTable table;
  if (layout == DataLayout::Long) {
    table.header = {Heading(data.row), Heading(data.column), Heading(data.cell)};
    for (const DataTable::Row& row : data.rows) {
      // Stops at the shorter of the two lists, so a cell without a column is left out. The wide
      // layout below copies each row whole and relies on the cells matching the columns in number.
      for (std::size_t k = 0; k < row.cells.size() && k < data.columns.size(); ++k) {
        table.rows.push_back({row.heading, data.columns[k], row.cells[k]});
      }
    }
    return table;
  }
  table.header.push_back(Heading(data.row));
  for (const std::string& column : data.columns) {
    table.header.push_back(forReading ? column : WideHeading(data, column));
  }
  for (const DataTable::Row& row : data.rows) {
    std::vector<std::string> line{row.heading};
    line.insert(line.end(), row.cells.begin(), row.cells.end());
    table.rows.push_back(std::move(line));
  }
  return table;
}

// A table takes the place of the setup: text and CSV then hold no setup rows, while JSON carries
// both.
TextTable Rows(const DataDocument& document, DataLayout layout, bool forReading) {
  return document.table ? TableRows(*document.table, layout, forReading) : SetupRows(document);
}

std::string JsonText(const std::string& text) { return text.empty() ? "null" : JsonString(text); }

std::string JsonAxis(const DataAxis& axis) {
  return JsonObject({{"quantity", JsonString(axis.quantity)}, {"unit", JsonText(axis.unit)}});
}

}  // namespace

std::string AsText(const DataDocument& document, DataLayout layout) {
  // Long rows and the setup have full headings of their own, so they need no line above them.
  if (!document.table || layout == DataLayout::Long) return AsText(Rows(document, layout, true));
  const DataTable& table = *document.table;
  return Heading(table.cell) + ": " + Heading(table.row) + " down, " + Heading(table.column) +
         " across\n" + AsText(Rows(document, layout, true));
}

std::string AsCsv(const DataDocument& document, DataLayout layout, LineEnd lineEnd) {
  // Passing false gives each wide column its full name, so the header row explains itself without
  // a line above it.
  return AsCsv(Rows(document, layout, false), lineEnd);
}

std::string AsJson(const DataDocument& document) {
  std::vector<std::pair<std::string, std::string>> setup;
  for (const DataValue& value : document.setup) {
    // The second string of each pair is finished JSON, so plain text has to be quoted before it
    // goes in. A vector keeps the quantities in the document's order.
    setup.emplace_back(value.name, JsonObject({{"value", JsonNumber(value.digits)},
                                               {"unit", JsonText(value.unit)},
                                               {"source", JsonText(value.source)}}));
  }
  std::vector<std::pair<std::string, std::string>> members = {
      {"command", JsonString(document.command)},
      {"units", JsonText(document.units)},
      {"calculated", JsonText(document.calculated)},
      {"setup", JsonObjectOfLines(setup, "  ")}};
  // Without a table these five members are absent, not null.
  if (document.table) {
    const DataTable& table = *document.table;
    std::vector<std::string> columns;
    for (const std::string& column : table.columns) columns.push_back(JsonNumber(column));
    std::vector<std::string> rows;
    for (const DataTable::Row& row : table.rows) {
      std::vector<std::string> cells;
      for (const std::string& cell : row.cells) cells.push_back(JsonNumber(cell));
      // Cells carry no column value of their own: the cell at position k belongs to entry k of
      // columns, so both must keep the table's order.
      rows.push_back(JsonObject({{"teeth", JsonNumber(row.heading)}, {"cells", JsonArray(cells)}}));
    }
    members.emplace_back("column", JsonAxis(table.column));
    members.emplace_back("row", JsonAxis(table.row));
    members.emplace_back("cell", JsonAxis(table.cell));
    members.emplace_back("columns", JsonArray(columns));
    members.emplace_back("rows", JsonArrayOfLines(rows, "  "));
  }
  return JsonDocument(members);
}

/*
 * Writes the screen's places as one JSON array, built by hand in a single string. The kind of a
 * place decides which members follow the common ones. AppendNumber puts a comma before its member,
 * so "kind" has to be written first in each object.
 */
#include "web/places_json.h"

#include <string_view>

#include "text/json_string.h"

namespace {

std::string_view KindName(PlaceKind kind) {
  switch (kind) {
    case PlaceKind::Value:
      return "value";
    case PlaceKind::Field:
      return "field";
    case PlaceKind::Title:
      return "title";
    case PlaceKind::RowsTitle:
      return "rows-title";
    case PlaceKind::ColumnsTitle:
      return "columns-title";
    case PlaceKind::Question:
      return "question";
    case PlaceKind::Answer:
      return "answer";
    case PlaceKind::Message:
      return "message";
    case PlaceKind::Text:
      return "text";
    case PlaceKind::ColumnHeading:
      return "column-heading";
    case PlaceKind::RowHeading:
      return "row-heading";
    case PlaceKind::Cell:
      return "cell";
  }
  // The switch has no default, so a compiler can warn of a kind that lacks a case; a value that
  // matches none is sent as text.
  return "text";
}

bool InTable(PlaceKind kind) {
  return kind == PlaceKind::ColumnHeading || kind == PlaceKind::RowHeading ||
         kind == PlaceKind::Cell;
}

void AppendNumber(std::string& out, std::string_view name, int value) {
  out += ",\"";
  out += name;
  out += "\":";
  out += std::to_string(value);
}

}  // namespace

std::string PlacesJson(const ScreenPlaces& places) {
  std::string out = "[";
  for (const ScreenPlace& place : places) {
    // More than the opening bracket means an object came before, so a comma is due.
    if (out.size() > 1) out += ',';
    out += R"({"kind":")";
    out += KindName(place.kind);
    out += '"';
    AppendNumber(out, "row", place.row);
    AppendNumber(out, "column", place.column);
    AppendNumber(out, "length", place.length);
    // The name is escaped by JsonString; the kinds are literals that need no escaping.
    if (place.kind == PlaceKind::Value) out.append(",\"name\":").append(JsonString(place.name));
    if (InTable(place.kind)) {
      AppendNumber(out, "tableRow", place.tableRow);
      AppendNumber(out, "tableColumn", place.tableColumn);
      out += place.current ? ",\"current\":true" : ",\"current\":false";
    }
    out += '}';
  }
  out += ']';
  return out;
}

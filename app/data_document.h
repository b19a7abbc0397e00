// What every format of the data subcommands prints: the setup's seven values and, for a table, its
// headings and cells, each number already the digits the screens give it, with its unit. Text,
// CSV, JSON and SVG all write from this one record, so they cannot disagree on a digit.
#pragma once

#include <optional>
#include <string>
#include <vector>

// One value of the setup.
struct DataValue {
  std::string name;    // the quantity: "top_speed", "gear_ratio" ...
  std::string digits;  // "" when it is not given
  std::string unit;    // "mph", "rpm", "teeth" ...; "" for none (the gear ratio, no unit system)
  std::string source;  // "given", "calculated" or "derived"; "" when not given
};

// What a table's columns, rows or cells hold.
struct DataAxis {
  std::string quantity;  // "kart_speed", "driven_teeth", "engine_rpm" ...
  std::string unit;      // "" for none
};

struct DataTable {
  DataAxis column;
  DataAxis row;
  DataAxis cell;
  std::vector<std::string> columns;  // the column headings' digits
  struct Row {
    std::string heading;             // the row's teeth
    std::vector<std::string> cells;  // "" for a cell without a value
  };
  std::vector<Row> rows;
};

struct DataDocument {
  std::string command;           // "solve", "speed-table", "ratio-chart"
  std::string units;             // "imperial", "metric"; "" when none was given
  std::string calculated;        // the quantity calculated first; "" for none
  std::vector<DataValue> setup;  // the seven values, in the record's order
  std::optional<DataTable> table;

  // The setup's value of a quantity; nullptr when the setup has no such quantity.
  const DataValue* Value(const std::string& name) const {
    for (const DataValue& value : setup) {
      if (value.name == name) return &value;
    }
    return nullptr;
  }
};

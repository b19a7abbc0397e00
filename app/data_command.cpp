#include "app/data_command.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/data_formats.h"
#include "app/data_options.h"
#include "console/field_format.h"
#include "gearing/gearing.h"
#include "gearing/quantities.h"
#include "platform/program_name.h"

namespace {

std::string_view UnitOf(const QuantityInfo& quantity, Units units) {
  return quantity.unit.Under(units);
}

std::string UnitsName(Units units) {
  return JsonString(units == Units::Metric ? "metric" : "imperial");
}

// The numeric field of a field text of the quantities' table ("##.##").
NumericField FieldOf(std::string_view digits) { return FieldAt(digits, 0); }

// A value with the digits the main screen shows it with.
std::string Digits(const KartSetup& setup, const QuantityInfo& quantity) {
  return FieldDigits(setup.*quantity.field, FieldOf(quantity.digits.Under(setup.UnitSystem)));
}

std::string Digits(const TableCell& cell, NumericField field) {
  return cell ? FieldDigits(*cell, field) : "";
}

std::vector<std::pair<std::string, std::string>> SetupMembers(
    const KartSetup& setup, std::span<const QuantityInfo> quantities) {
  std::vector<std::pair<std::string, std::string>> members;
  for (const QuantityInfo& quantity : quantities) {
    members.emplace_back(quantity.name, Digits(setup, quantity));
  }
  return members;
}

std::string Render(const TextTable& table, DataFormat format) {
  return format == DataFormat::Csv ? AsCsv(table) : AsText(table);
}

// ---- solve

DataOutcome Solve(const DataRequest& request) {
  const Solution solution = SolveMissingValue(request.setup);
  const std::string_view missing =
      solution.missing ? QuantityOf(InputField(*solution.missing)).name : "";
  if (solution.status != SolveStatus::Solved) {
    return {kUnsolvableStatus, "",
            std::string(kProgramName) + " solve: " + std::string(missing) +
                " cannot be solved: the result is beyond the single-precision range\n"};
  }
  const KartSetup& setup = solution.setup;
  if (request.format == DataFormat::Json) {
    return {0,
            JsonDocument({{"command", JsonString("solve")},
                          {"units", UnitsName(setup.UnitSystem)},
                          {"calculated", JsonString(missing)},
                          {"setup", JsonObject(SetupMembers(setup, kQuantities))}}),
            ""};
  }
  TextTable table{{"quantity", "value", "unit", "source"}, {}, {true, false, true, true}};
  for (std::size_t i = 0; i < kQuantities.size(); ++i) {
    const QuantityInfo& quantity = kQuantities[i];
    const std::string_view source = i >= kInputCount           ? "derived"
                                    : quantity.name == missing ? "calculated"
                                                               : "given";
    table.rows.push_back({std::string(quantity.name), Digits(setup, quantity),
                          std::string(UnitOf(quantity, setup.UnitSystem)), std::string(source)});
  }
  return {0, Render(table, request.format), ""};
}

// ---- the tables

// What a table's columns, rows and cells are, for its header and its JSON.
struct TableKind {
  std::string_view command;
  std::string corner;  // the header's first cell: rows \ columns (cells)
  const QuantityInfo& column;
  const QuantityInfo& row;
  std::string_view cell;
  std::string_view cellUnit;  // "" for none
};

DataOutcome PrintTable(const DataRequest& request, const GearTable& table, const TableKind& kind,
                       TableDigits digits, std::string unitsMember,
                       std::span<const QuantityInfo> setupQuantities) {
  const NumericField columnField = FieldOf(digits.column);
  const NumericField rowField = FieldOf(digits.row);
  const NumericField cellField = FieldOf(digits.cell);
  std::vector<std::string> columns;
  for (Single column : table.columns) columns.push_back(FieldDigits(column, columnField));
  const auto cellsOf = [&](const TableRow& row) {
    std::vector<std::string> cells;
    for (const TableCell& cell : row.cells) cells.push_back(Digits(cell, cellField));
    return cells;
  };
  if (request.format == DataFormat::Json) {
    const auto unitOf = [&](const QuantityInfo& quantity) {
      return JsonString(UnitOf(quantity, request.setup.UnitSystem));
    };
    std::vector<std::string> rows;
    for (const TableRow& row : table.rows) {
      std::vector<std::string> cells;
      for (const std::string& cell : cellsOf(row)) cells.push_back(JsonNumber(cell));
      rows.push_back(
          JsonObject({{"teeth", FieldDigits(row.teeth, rowField)}, {"cells", JsonArray(cells)}}));
    }
    return {
        0,
        JsonDocument(
            {{"command", JsonString(kind.command)},
             {"units", std::move(unitsMember)},
             {"setup", JsonObject(SetupMembers(request.setup, setupQuantities))},
             {"column", JsonObject({{"quantity", JsonString(kind.column.name)},
                                    {"unit", unitOf(kind.column)}})},
             {"row",
              JsonObject({{"quantity", JsonString(kind.row.name)}, {"unit", unitOf(kind.row)}})},
             {"cell",
              JsonObject({{"quantity", JsonString(kind.cell)},
                          {"unit", kind.cellUnit.empty() ? "null" : JsonString(kind.cellUnit)}})},
             {"columns", JsonArray(columns)},
             {"rows", JsonArrayOfLines(rows, "  ")}}),
        ""};
  }
  TextTable text;
  text.header.push_back(kind.corner);
  text.header.insert(text.header.end(), columns.begin(), columns.end());
  for (const TableRow& row : table.rows) {
    std::vector<std::string> line{FieldDigits(row.teeth, rowField)};
    const std::vector<std::string> cells = cellsOf(row);
    line.insert(line.end(), cells.begin(), cells.end());
    text.rows.push_back(std::move(line));
  }
  return {0, Render(text, request.format), ""};
}

DataOutcome SpeedTableOf(const DataRequest& request) {
  const std::optional<GearTable> table = SpeedTable(request.setup);
  if (!table) return {kUsageStatus, "", std::string(kProgramName) + " speed-table: no table\n"};
  const QuantityInfo& speed = QuantityOf(&KartSetup::TopSpeed);
  const std::string unit(UnitOf(speed, request.setup.UnitSystem));
  const TableKind kind{"speed-table",  "driven\\" + unit + " (rpm/10)",
                       speed,          QuantityOf(&KartSetup::DrivenTeeth),
                       "engine_speed", "rpm/10"};
  return PrintTable(request, *table, kind, kSpeedTableDigits, UnitsName(request.setup.UnitSystem),
                    std::span(kQuantities).first(kInputCount));
}

DataOutcome RatioChartOf(const DataRequest& request) {
  const std::optional<GearTable> chart = RatioChart(request.setup, request.size);
  if (!chart) return {kUsageStatus, "", std::string(kProgramName) + " ratio-chart: no chart\n"};
  const TableKind kind{"ratio-chart",
                       "driver\\driven (ratio)",
                       QuantityOf(&KartSetup::DrivenTeeth),
                       QuantityOf(&KartSetup::DriverTeeth),
                       "gear_ratio",
                       ""};
  return PrintTable(request, *chart, kind, kRatioChartDigits, "null",
                    std::span(kQuantities).subspan(3, 2));
}

}  // namespace

bool IsDataCommand(std::string_view argument) { return DataCommandNamed(argument).has_value(); }

DataOutcome RunDataCommand(std::span<const std::string_view> arguments) {
  const std::optional<DataCommand> command =
      arguments.empty() ? std::nullopt : DataCommandNamed(arguments.front());
  if (!command) return {kUsageStatus, "", RefusalText(arguments.empty() ? "" : arguments.front())};
  const ParsedRequest parsed = ParseDataRequest(*command, arguments.subspan(1));
  if (!parsed.request) {
    const std::string name(kProgramName);
    return {kUsageStatus, "",
            name + " " + std::string(NameOf(*command)) + ": " + parsed.refusal + "\nTry '" + name +
                " --help'.\n"};
  }
  const DataRequest& request = *parsed.request;
  if (request.help) return {0, HelpText(), "", "the help"};
  switch (request.command) {
    case DataCommand::Solve:
      return Solve(request);
    case DataCommand::SpeedTable:
      return SpeedTableOf(request);
    case DataCommand::RatioChart:
      return RatioChartOf(request);
  }
  return {kUsageStatus, "", ""};
}

std::string DataCommandsHelp() {
  return R"(Data out: the same numbers as text, CSV or JSON, for a script or a spreadsheet:
  sprocketmatic solve (--imperial | --metric) four of:
        --speed V --rpm N --tire C --driver T --driven T
  sprocketmatic speed-table (--imperial | --metric) four of the five
  sprocketmatic ratio-chart --driver T --driven T [--rows N] [--columns N]
  --format text|csv|json (default text); --tire-diameter D instead of --tire
  (the circumference is pi x D); --rows and --columns from 1 to 99 (7 x 12).
  Values are read as answers typed at the keyboard are; 0 is not given.
  Status 1: the value cannot be solved; 2: a command line it does not take.
)";
}

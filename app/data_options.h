// The options of the data subcommands (solve, speed-table, ratio-chart): one set that every
// subcommand takes, the request they make, the notes on options a subcommand ignores, or the
// one-line reason they are refused.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/data_formats.h"
#include "gearing/gearing.h"
#include "gearing/kart_setup.h"

enum class DataCommand { Solve, SpeedTable, RatioChart };
enum class DataFormat { Text, Csv, Json, Svg };
enum class DataLayout { Wide, Long };  // a table as the screen lays it out, or one row a cell

// The bounds of --rows and --columns, for both tables.
inline constexpr int kMostTableRows = 99;
inline constexpr int kMostTableColumns = 99;

struct DataRequest {
  DataCommand command = DataCommand::Solve;
  DataFormat format = DataFormat::Text;
  DataLayout layout = DataLayout::Wide;
  LineEnd lineEnd = LineEnd::Lf;
  bool help = false;  // --help among the options: the subcommand's help, nothing else
  // The values as given, each read as a typed answer is; GearRatio and Rollout are 0.
  KartSetup setup;
  std::optional<int> rows;  // --rows and --columns as given; the table's own size otherwise
  std::optional<int> columns;
  std::vector<std::string> notes;  // options given that mean nothing here, each a line
};

// The subcommand an argument names, if it names one.
std::optional<DataCommand> DataCommandNamed(std::string_view argument);
std::string_view NameOf(DataCommand command);

// The options every subcommand takes, with the name of the value each takes ("" for none).
struct DataOptionName {
  std::string_view name;
  std::string_view value;
};
std::span<const DataOptionName> DataOptionNames();
// The option that gives an input.
std::string_view OptionNameOf(Quantity quantity);

struct ParsedRequest {
  std::optional<DataRequest> request;
  std::string refusal;  // one line without its line end, when there is no request
};

// The arguments after the subcommand's name.
ParsedRequest ParseDataRequest(DataCommand command, std::span<const std::string_view> options);

#pragma once
// The options of the data subcommands (solve, speed-table, ratio-chart): what each takes, and the
// request they make, or the one-line reason they are refused.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gearing/gearing.h"
#include "gearing/kart_setup.h"

enum class DataCommand { Solve, SpeedTable, RatioChart };
enum class DataFormat { Text, Csv, Json };

// The bounds of --rows and --columns.
inline constexpr int kMostChartRows = 99;
inline constexpr int kMostChartColumns = 99;

struct DataRequest {
  DataCommand command = DataCommand::Solve;
  DataFormat format = DataFormat::Text;
  bool help = false;  // --help among the options: the help text, nothing else
  // The values as given, each read as a typed answer is; GearRatio and Rollout are 0.
  KartSetup setup;
  ChartSize size;
};

// The subcommand an argument names, if it names one.
std::optional<DataCommand> DataCommandNamed(std::string_view argument);
std::string_view NameOf(DataCommand command);

struct ParsedRequest {
  std::optional<DataRequest> request;
  std::string refusal;  // one line without its line end, when there is no request
};

// The arguments after the subcommand's name.
ParsedRequest ParseDataRequest(DataCommand command, std::span<const std::string_view> options);

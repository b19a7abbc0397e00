#include "app/data_options.h"

#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "numbers/number_parse.h"
#include "text/printable_text.h"

namespace {

enum class Option {
  Imperial,
  Metric,
  Speed,
  Rpm,
  Tire,
  TireDiameter,
  Driver,
  Driven,
  Rows,
  Columns,
  Format,
  Help,
};

// Which subcommands take an option, as bits of 1 << DataCommand.
constexpr unsigned Bit(DataCommand command) { return 1U << static_cast<unsigned>(command); }
constexpr unsigned kSolve = Bit(DataCommand::Solve);
constexpr unsigned kSpeedTable = Bit(DataCommand::SpeedTable);
constexpr unsigned kRatioChart = Bit(DataCommand::RatioChart);
constexpr unsigned kAll = kSolve | kSpeedTable | kRatioChart;

struct OptionSpec {
  std::string_view name;
  Option option;
  bool takesValue;
  unsigned commands;
};

constexpr std::array<OptionSpec, 13> kOptions = {{
    {"--imperial", Option::Imperial, false, kSolve | kSpeedTable},
    {"--metric", Option::Metric, false, kSolve | kSpeedTable},
    {"--speed", Option::Speed, true, kSolve | kSpeedTable},
    {"--rpm", Option::Rpm, true, kSolve | kSpeedTable},
    {"--tire", Option::Tire, true, kSolve | kSpeedTable},
    {"--tire-diameter", Option::TireDiameter, true, kSolve | kSpeedTable},
    {"--driver", Option::Driver, true, kAll},
    {"--driven", Option::Driven, true, kAll},
    {"--rows", Option::Rows, true, kRatioChart},
    {"--columns", Option::Columns, true, kRatioChart},
    {"--format", Option::Format, true, kAll},
    {"--help", Option::Help, false, kAll},
    {"-h", Option::Help, false, kAll},
}};

const OptionSpec* FindOption(std::string_view name, DataCommand command) {
  for (const OptionSpec& spec : kOptions) {
    if (spec.name == name && (spec.commands & Bit(command)) != 0) return &spec;
  }
  return nullptr;
}

std::string Quoted(std::string_view text) { return "'" + PrintableText(text) + "'"; }

// Reads the value of a number option as a typed answer is read; on failure, says why.
std::optional<Single> ReadValue(std::string_view name, std::string_view value,
                                std::string& refusal) {
  const NumberAnswer answer = ParseNumber(value);
  const bool blank = value.find_first_not_of(' ') == std::string_view::npos;
  if (blank || answer.error == AnswerError::Syntax) {
    refusal = "option '" + std::string(name) + "' takes one number, not " + Quoted(value);
  } else if (answer.error == AnswerError::Overflow) {
    refusal = "option '" + std::string(name) + "': " + Quoted(value) +
              " is beyond the single-precision range (Overflow)";
  } else if (answer.error == AnswerError::TypeMismatch) {
    refusal = "option '" + std::string(name) + "': " + Quoted(value) +
              " fails the check of its type character (Type mismatch)";
  } else {
    return answer.value;
  }
  return std::nullopt;
}

bool ReadCount(std::string_view name, std::string_view value, int most, int& count,
               std::string& refusal) {
  const std::optional<Single> read = ReadValue(name, value, refusal);
  if (!read) return false;
  if (*read < 1 || *read > static_cast<Single>(most) || std::floor(*read) != *read) {
    refusal = "option '" + std::string(name) + "' takes a whole number from 1 to " +
              std::to_string(most) + ", not " + Quoted(value);
    return false;
  }
  count = static_cast<int>(*read);
  return true;
}

std::optional<DataFormat> FormatNamed(std::string_view name) {
  if (name == "text") return DataFormat::Text;
  if (name == "csv") return DataFormat::Csv;
  if (name == "json") return DataFormat::Json;
  return std::nullopt;
}

// Applies one option with its value to the request; false with the refusal when the value is not
// one the option takes.
bool Apply(const OptionSpec& spec, std::string_view value, DataRequest& request,
           std::string& refusal) {
  KartSetup& setup = request.setup;
  const auto number = [&](Single& field) {
    const std::optional<Single> read = ReadValue(spec.name, value, refusal);
    if (read) field = *read;
    return read.has_value();
  };
  switch (spec.option) {
    case Option::Imperial:
      setup.UnitSystem = Units::Imperial;
      return true;
    case Option::Metric:
      setup.UnitSystem = Units::Metric;
      return true;
    case Option::Speed:
      return number(setup.TopSpeed);
    case Option::Rpm:
      return number(setup.PeakRpm);
    case Option::Tire:
      return number(setup.TireCircumference);
    case Option::TireDiameter: {
      Single diameter = 0;
      if (!number(diameter)) return false;
      setup.TireCircumference = CircumferenceOfDiameter(diameter);
      if (std::isfinite(setup.TireCircumference)) return true;
      refusal = "option '--tire-diameter': the circumference of " + Quoted(value) +
                " is beyond the single-precision range";
      return false;
    }
    case Option::Driver:
      return number(setup.DriverTeeth);
    case Option::Driven:
      return number(setup.DrivenTeeth);
    case Option::Rows:
      return ReadCount(spec.name, value, kMostChartRows, request.size.rows, refusal);
    case Option::Columns:
      return ReadCount(spec.name, value, kMostChartColumns, request.size.columns, refusal);
    case Option::Format:
      if (const std::optional<DataFormat> format = FormatNamed(value)) {
        request.format = *format;
        return true;
      }
      refusal = "option '--format' takes text, csv or json, not " + Quoted(value);
      return false;
    case Option::Help:
      request.help = true;
      return true;
  }
  return false;
}

// What the options given make of the request: enough values, one unit system.
std::string Incomplete(DataCommand command, const std::set<Option>& given,
                       const DataRequest& request) {
  if (command == DataCommand::RatioChart) {
    if (!given.contains(Option::Driver) || !given.contains(Option::Driven)) {
      return "needs --driver and --driven";
    }
    if (request.setup.DriverTeeth == 0 && request.setup.DrivenTeeth == 0) {
      return "needs --driver or --driven other than 0";
    }
    return "";
  }
  if (given.contains(Option::Imperial) && given.contains(Option::Metric)) {
    return "takes one of --imperial and --metric, not both";
  }
  if (!given.contains(Option::Imperial) && !given.contains(Option::Metric)) {
    return "needs --imperial or --metric";
  }
  const auto known = static_cast<int>(KnownCount(request.setup));
  const bool enough = command == DataCommand::Solve ? known == 4 : known >= 4;
  if (enough) return "";
  return std::string("needs ") + (command == DataCommand::Solve ? "exactly four" : "four") +
         " of --speed, --rpm, --tire, --driver and --driven, with values other than 0; " +
         std::to_string(known) + (known == 1 ? " is" : " are") + " given";
}

}  // namespace

std::optional<DataCommand> DataCommandNamed(std::string_view argument) {
  for (DataCommand command :
       {DataCommand::Solve, DataCommand::SpeedTable, DataCommand::RatioChart}) {
    if (argument == NameOf(command)) return command;
  }
  return std::nullopt;
}

std::string_view NameOf(DataCommand command) {
  switch (command) {
    case DataCommand::Solve:
      return "solve";
    case DataCommand::SpeedTable:
      return "speed-table";
    case DataCommand::RatioChart:
      return "ratio-chart";
  }
  return "";
}

ParsedRequest ParseDataRequest(DataCommand command, std::span<const std::string_view> options) {
  DataRequest request;
  request.command = command;
  std::set<Option> given;
  std::string refusal;
  const auto refuse = [&](std::string reason) {
    return ParsedRequest{std::nullopt, std::move(reason)};
  };
  bool optionsEnded = false;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const std::string_view argument = options[i];
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      return refuse("unexpected argument " + Quoted(argument));
    }
    // --name=value, or --name and the value in the next argument.
    const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
    const std::string_view name = argument.substr(0, equals);
    const OptionSpec* spec = FindOption(name, command);
    if (!spec) return refuse("unknown option " + Quoted(name));
    std::string_view value;
    if (equals != std::string_view::npos) {
      if (!spec->takesValue) return refuse("option '" + std::string(name) + "' takes no value");
      value = argument.substr(equals + 1);
    } else if (spec->takesValue) {
      if (i + 1 == options.size())
        return refuse("option '" + std::string(name) + "' needs a value");
      value = options[++i];
    }
    if (!given.insert(spec->option).second) {
      return refuse("option '" + std::string(name) + "' is given twice");
    }
    if (given.contains(Option::Tire) && given.contains(Option::TireDiameter)) {
      return refuse("takes one of --tire and --tire-diameter, not both");
    }
    if (!Apply(*spec, value, request, refusal)) return refuse(refusal);
    // --help is the last argument: what follows it would go unread, so it is refused.
    if (request.help && i + 1 < options.size()) {
      return refuse("unexpected argument " + Quoted(options[i + 1]) + " after '" +
                    std::string(name) + "'");
    }
    if (request.help) return {request, ""};
  }
  const std::string incomplete = Incomplete(command, given, request);
  if (!incomplete.empty()) return refuse(incomplete);
  return {request, ""};
}

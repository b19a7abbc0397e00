/*
 * Reads the arguments after a data subcommand's name into a DataRequest, or into the one sentence
 * that says why they are refused. Each argument is split into name and value, looked up in one
 * table of options, checked against those already given and then applied to the request. The first
 * problem ends the parse, and the half-filled request is dropped. Options that are valid but have
 * no effect become notes instead, worked out once everything has been read. Whether the values
 * given are enough for an answer is not decided here but by CanAnswer, before the command runs.
 */
#include "app/data_options.h"

#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "gearing/answerable.h"
#include "numbers/number_parse.h"
#include "text/printable_text.h"

namespace {

// What an option means, apart from how it is spelled: --help and -h share one entry, and repeats
// are detected by this value and not by the name.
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
  Layout,
  Crlf,
  Help,
};

// An empty name.value marks an option that takes no value; the parser relies on that to decide
// whether to read the next argument.
struct OptionSpec {
  DataOptionName name;
  Option option{};
};

constexpr std::array<OptionSpec, 15> kOptions = {{
    {{"--imperial", ""}, Option::Imperial},
    {{"--metric", ""}, Option::Metric},
    {{"--speed", "V"}, Option::Speed},
    {{"--rpm", "N"}, Option::Rpm},
    {{"--tire", "C"}, Option::Tire},
    {{"--tire-diameter", "D"}, Option::TireDiameter},
    {{"--driver", "T"}, Option::Driver},
    {{"--driven", "T"}, Option::Driven},
    {{"--rows", "N"}, Option::Rows},
    {{"--columns", "N"}, Option::Columns},
    {{"--format", "F"}, Option::Format},
    {{"--layout", "L"}, Option::Layout},
    {{"--crlf", ""}, Option::Crlf},
    {{"--help", ""}, Option::Help},
    {{"-h", ""}, Option::Help},
}};

// The names are copied at compile time into an array of their own, so that DataOptionNames can
// hand out a span that stays valid for the whole run.
constexpr std::array<DataOptionName, kOptions.size()> kOptionNames = [] {
  std::array<DataOptionName, kOptions.size()> names{};
  for (std::size_t i = 0; i < kOptions.size(); ++i) names[i] = kOptions[i].name;
  return names;
}();

// The name must match in full, so an abbreviation such as --imp is unknown. The result points into
// kOptions, or is null.
const OptionSpec* FindOption(std::string_view name) {
  for (const OptionSpec& spec : kOptions) {
    if (spec.name.name == name) return &spec;
  }
  return nullptr;
}

std::string Quoted(std::string_view text) { return "'" + PrintableText(text) + "'"; }

// Reads the value of a number option as a typed answer is read; on failure, says why.
std::optional<Single> ReadValue(std::string_view name, std::string_view value,
                                std::string& refusal) {
  const NumberAnswer answer = ParseNumber(value);
  // Empty text counts as blank too, so "--speed=" is refused here whatever number ParseNumber
  // makes of it.
  const bool blank = value.find_first_not_of(' ') == std::string_view::npos;
  if (blank || answer.error == AnswerError::Syntax) {
    refusal = "option '" + std::string(name) + "' takes one number, not " + Quoted(value);
  } else if (answer.error == AnswerError::Overflow) {
    refusal =
        "option '" + std::string(name) + "': " + Quoted(value) + " is too large to calculate with";
  } else if (answer.error == AnswerError::TypeMismatch) {
    refusal = "option '" + std::string(name) + "': " + Quoted(value) +
              " fails the check of its type character (Type mismatch)";
  } else {
    return answer.value;
  }
  return std::nullopt;
}

// Sets the count only on success. The range is tested before the cast to int, which keeps huge
// numbers away from it; 2.5 is within range but fails because its floor is 2.
bool ReadCount(std::string_view name, std::string_view value, int most, std::optional<int>& count,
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

// What a value of the quantity must be, for the refusal.
std::string_view Expected(Quantity quantity) {
  switch (quantity) {
    case Quantity::TopSpeed:
      return "a speed above 0";
    case Quantity::PeakRpm:
      return "an engine speed above 0";
    case Quantity::TireCircumference:
      return "a tire size above 0";
    case Quantity::DriverTeeth:
    case Quantity::DrivenTeeth:
      return "a whole number of teeth, at least 1";
  }
  return "";
}

// Reads a value of the setup; refuses one that no kart can have.
bool ReadQuantity(std::string_view name, std::string_view value, Quantity quantity, Single& field,
                  std::string& refusal) {
  const std::optional<Single> read = ReadValue(name, value, refusal);
  if (!read) return false;
  if (IsPossible(quantity, *read)) {
    // The field is written only once the value has passed, so a refused value leaves it as it was.
    field = *read;
    return true;
  }
  refusal = "option '" + std::string(name) + "' takes " + std::string(Expected(quantity)) +
            ", not " + Quoted(value);
  // In a setup 0 stands for a value not given, so someone typing 0 may mean just that; the refusal
  // says how to do it.
  if (*read == 0) refusal += " (leave a value out to have it calculated)";
  return false;
}

// Collects the names as it searches, so the refusal can list all of them once the loop has found
// no match: "text, csv, json or svg" for four choices, "wide or long" for two. Matching is exact,
// upper and lower case included.
template <typename Choice, std::size_t N>
bool ReadChoice(std::string_view name, std::string_view value,
                const std::array<std::pair<std::string_view, Choice>, N>& choices, Choice& chosen,
                std::string& refusal) {
  std::string named;
  for (std::size_t i = 0; i < N; ++i) {
    if (choices[i].first == value) {
      chosen = choices[i].second;
      return true;
    }
    named += std::string(i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string(choices[i].first);
  }
  refusal = "option '" + std::string(name) + "' takes " + named + ", not " + Quoted(value);
  return false;
}

constexpr std::array<std::pair<std::string_view, DataFormat>, 4> kFormats = {{
    {"text", DataFormat::Text},
    {"csv", DataFormat::Csv},
    {"json", DataFormat::Json},
    {"svg", DataFormat::Svg},
}};
constexpr std::array<std::pair<std::string_view, DataLayout>, 2> kLayouts = {{
    {"wide", DataLayout::Wide},
    {"long", DataLayout::Long},
}};

// Applies one option with its value to the request; false with the refusal when the value is not
// one the option takes.
bool Apply(const OptionSpec& spec, std::string_view value, DataRequest& request,
           std::string& refusal) {
  KartSetup& setup = request.setup;
  const std::string_view name = spec.name.name;
  switch (spec.option) {
    case Option::Imperial:
      setup.UnitSystem = Units::Imperial;
      return true;
    case Option::Metric:
      setup.UnitSystem = Units::Metric;
      return true;
    case Option::Speed:
      return ReadQuantity(name, value, Quantity::TopSpeed, setup.TopSpeed, refusal);
    case Option::Rpm:
      return ReadQuantity(name, value, Quantity::PeakRpm, setup.PeakRpm, refusal);
    case Option::Tire:
      return ReadQuantity(name, value, Quantity::TireCircumference, setup.TireCircumference,
                          refusal);
    case Option::TireDiameter: {
      // The diameter goes into a local first, under the same rule as a circumference, so that the
      // setup receives only the converted value.
      Single diameter = 0;
      if (!ReadQuantity(name, value, Quantity::TireCircumference, diameter, refusal)) return false;
      setup.TireCircumference = CircumferenceOfDiameter(diameter);
      // A diameter that is itself finite can still overflow when it is converted, so the result is
      // checked again.
      if (std::isfinite(setup.TireCircumference)) return true;
      refusal = "option '--tire-diameter': the circumference of " + Quoted(value) +
                " is too large to calculate with";
      return false;
    }
    case Option::Driver:
      return ReadQuantity(name, value, Quantity::DriverTeeth, setup.DriverTeeth, refusal);
    case Option::Driven:
      return ReadQuantity(name, value, Quantity::DrivenTeeth, setup.DrivenTeeth, refusal);
    case Option::Rows:
      return ReadCount(name, value, kMostTableRows, request.rows, refusal);
    case Option::Columns:
      return ReadCount(name, value, kMostTableColumns, request.columns, refusal);
    case Option::Format:
      return ReadChoice(name, value, kFormats, request.format, refusal);
    case Option::Layout:
      return ReadChoice(name, value, kLayouts, request.layout, refusal);
    case Option::Crlf:
      request.lineEnd = LineEnd::CrLf;
      return true;
    case Option::Help:
      request.help = true;
      return true;
  }
  return false;
}

// The options given that mean nothing for this subcommand or format, each said in a line.
std::vector<std::string> Ignored(const DataRequest& request, const std::set<Option>& given) {
  std::vector<std::string> notes;
  // Notes come out in the order of the calls below, not in the order the options were typed.
  const auto note = [&](Option option, std::string_view name, std::string_view why) {
    if (given.contains(option))
      notes.push_back(std::string(name) + " is ignored: " + std::string(why));
  };
  // Solve is tested first, so that its --layout gets one note even with JSON. "solve --layout long
  // --crlf --format json" gives two notes, one for --layout and one for --crlf.
  if (request.command == DataCommand::Solve) {
    note(Option::Rows, "--rows", "solve prints no table");
    note(Option::Columns, "--columns", "solve prints no table");
    note(Option::Layout, "--layout", "solve prints no table");
  } else if (request.format == DataFormat::Json || request.format == DataFormat::Svg) {
    note(Option::Layout, "--layout", "only text and CSV have a layout");
  }
  if (request.format != DataFormat::Csv)
    note(Option::Crlf, "--crlf", "only CSV has CR LF line ends");
  return notes;
}

}  // namespace

std::optional<DataCommand> DataCommandNamed(std::string_view argument) {
  // Comparing with NameOf keeps each spelling in one place; a new command has to be added to this
  // list as well, or it will not be recognized.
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

std::span<const DataOptionName> DataOptionNames() { return kOptionNames; }

// The tire is named by --tire alone, though --tire-diameter gives the same value. These names are
// typed separately from kOptions and must match it, since messages tell the user to type them.
std::string_view OptionNameOf(Quantity quantity) {
  switch (quantity) {
    case Quantity::TopSpeed:
      return "--speed";
    case Quantity::PeakRpm:
      return "--rpm";
    case Quantity::TireCircumference:
      return "--tire";
    case Quantity::DriverTeeth:
      return "--driver";
    case Quantity::DrivenTeeth:
      return "--driven";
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
    // Nothing but options is accepted, so "--" is allowed only with nothing after it: any later
    // argument, a second "--" included, is refused below.
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
      continue;
    }
    // The length test comes first because argument[0] needs a character; it also refuses a lone
    // "-".
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      return refuse("unexpected argument " + Quoted(argument));
    }
    // --name=value, or --name and the value in the next argument.
    const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
    // Without an equals sign the count is npos and the name is the whole argument. The first sign
    // splits, so "--speed=4=8" has the value "4=8"; "-h=x" is not split and is an unknown option.
    const std::string_view name = argument.substr(0, equals);
    const OptionSpec* spec = FindOption(name);
    if (!spec) return refuse("unknown option " + Quoted(name));
    const bool takesValue = !spec->name.value.empty();
    std::string_view value;
    if (equals != std::string_view::npos) {
      if (!takesValue) return refuse("option '" + std::string(name) + "' takes no value");
      value = argument.substr(equals + 1);
    } else if (takesValue) {
      if (i + 1 == options.size())
        return refuse("option '" + std::string(name) + "' needs a value");
      // The next argument is the value even if it starts with a dash, so "--speed -5" is refused
      // for its number and not as an unknown option. Moving i on keeps the loop from reading it
      // again.
      value = options[++i];
    }
    // A repeat is refused even when both values agree, and before the second could overwrite the
    // first.
    if (!given.insert(spec->option).second) {
      return refuse("option '" + std::string(name) + "' is given twice");
    }
    // Both options write the circumference, so the later one would silently win. Testing after the
    // insert catches the pair in either order, as it does for the unit systems below.
    if (given.contains(Option::Tire) && given.contains(Option::TireDiameter)) {
      return refuse("takes one of --tire and --tire-diameter, not both");
    }
    if (given.contains(Option::Imperial) && given.contains(Option::Metric)) {
      return refuse("takes one of --imperial and --metric, not both");
    }
    if (!Apply(*spec, value, request, refusal)) return refuse(refusal);
    // --help is the last argument: what follows it would go unread, so it is refused.
    if (request.help && i + 1 < options.size()) {
      return refuse("unexpected argument " + Quoted(options[i + 1]) + " after '" +
                    std::string(name) + "'");
    }
    // Options before --help have been checked by now, so a bad one among them is refused instead
    // of the help being shown. No notes are made on this path.
    if (request.help) return {request, ""};
  }
  // This has to wait for the end of the loop, because --format may come after the --layout or
  // --crlf that it makes pointless.
  request.notes = Ignored(request, given);
  return {request, ""};
}

#include "app/data_command.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/data_document.h"
#include "app/data_help.h"
#include "app/data_options.h"
#include "app/data_print.h"
#include "app/data_svg.h"
#include "console/field_format.h"
#include "gearing/answerable.h"
#include "gearing/gearing.h"
#include "gearing/quantities.h"
#include "platform/program_name.h"

namespace {

// The entry of an input in the quantities' table.
const QuantityInfo& InfoOf(Quantity quantity) { return QuantityOf(InputField(quantity)); }

// The unit word; under no unit system only a unit that is the same in both.
std::string_view UnitOf(const QuantityInfo& quantity, Units units) {
  if (units == Units::Unset && !quantity.unit.SameInBoth()) return "";
  return quantity.unit.Under(units);
}

// The numeric field of a field text of the quantities' table ("##.##").
NumericField FieldOf(std::string_view digits) { return FieldAt(digits, 0); }

// A value with the digits the main screen shows it with.
std::string Digits(const KartSetup& setup, Single KartSetup::*field) {
  const QuantityInfo& quantity = QuantityOf(field);
  return FieldDigits(setup.*field, FieldOf(quantity.digits.Under(setup.UnitSystem)));
}

// An input with those digits and its unit: "74 teeth".
std::string WithUnit(const KartSetup& setup, Quantity quantity) {
  const QuantityInfo& info = InfoOf(quantity);
  return Digits(setup, info.field) + " " + std::string(UnitOf(info, setup.UnitSystem));
}

// "driven_teeth" as a racer says it: "the driven teeth".
std::string Spoken(std::string_view name) {
  std::string words = "the " + std::string(name);
  for (char& c : words) {
    if (c == '_') c = ' ';
  }
  return words;
}

// ---- what cannot be answered, in a racer's words

// "a", "a and b", "a, b and c" (or "or" for "and").
std::string Joined(const std::vector<std::string>& words, std::string_view last) {
  std::string list;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) list += i + 1 == words.size() ? " " + std::string(last) + " " : ", ";
    list += words[i];
  }
  return list;
}

// The options that give the inputs, joined.
std::string Listed(const std::vector<Quantity>& quantities, std::string_view last) {
  std::vector<std::string> options;
  options.reserve(quantities.size());
  for (Quantity quantity : quantities) options.emplace_back(OptionNameOf(quantity));
  return Joined(options, last);
}

std::string Unanswerable(const Answerability& answer) {
  switch (answer.verdict) {
    case Verdict::Answerable:
      break;
    case Verdict::NeedsUnits:
      if (answer.calculateFirst) {
        return "needs --imperial or --metric to calculate " +
               Spoken(InfoOf(*answer.calculateFirst).name);
      }
      return "needs --imperial or --metric: the engine rpm of a cell depends on them";
    case Verdict::NeedsValues:
      if (answer.more == 1) {
        return "needs four of the five values to calculate the fifth: give one more, " +
               Listed(answer.missing, "or");
      }
      return "needs four of the five values to calculate the fifth: give " +
             std::to_string(answer.more) + " more of " + Listed(answer.missing, "and");
    case Verdict::NeedsTeeth:
      if (answer.more == 2) return "needs --driver and --driven";
      return "needs " + Listed(answer.missing, "and") +
             ", or four of the five values and --imperial or --metric to calculate it";
    case Verdict::AllGiven:
      return "all five values are given: leave out the one to be calculated";
  }
  return "";
}

Request RequestOf(DataCommand command) {
  switch (command) {
    case DataCommand::Solve:
      return Request::Solve;
    case DataCommand::SpeedTable:
      return Request::SpeedTable;
    case DataCommand::RatioChart:
      return Request::RatioChart;
  }
  return Request::Solve;
}

// ---- the document every format prints

struct Answer {
  KartSetup setup;  // the setup with the missing value calculated
  std::optional<Quantity> calculated;
};

DataDocument DocumentOf(std::string_view command, const Answer& answer) {
  DataDocument document;
  document.command = command;
  const Units units = answer.setup.UnitSystem;
  document.units = units == Units::Metric ? "metric" : units == Units::Imperial ? "imperial" : "";
  const std::string calculated =
      answer.calculated ? std::string(InfoOf(*answer.calculated).name) : "";
  document.calculated = calculated;
  for (std::size_t i = 0; i < kQuantities.size(); ++i) {
    const QuantityInfo& quantity = kQuantities[i];
    DataValue value{std::string(quantity.name), "", std::string(UnitOf(quantity, units)), ""};
    if (answer.setup.*quantity.field != 0) {
      value.digits = Digits(answer.setup, quantity.field);
      value.source = i >= kInputCount           ? "derived"
                     : value.name == calculated ? "calculated"
                                                : "given";
    }
    document.setup.push_back(std::move(value));
  }
  return document;
}

// How the table's column and row headings are written: the digits of the screen's.
HeadingDigits HeadingsOf(TableDigits fields) {
  return {[fields](Single value) { return FieldDigits(value, FieldOf(fields.column)); },
          [fields](Single value) { return FieldDigits(value, FieldOf(fields.row)); }};
}

// The table's digits: the screen's headings and cells, the speed table's cells times ten (the
// screen's whole tens of rpm written out as rpm, so nothing is rounded anew).
DataTable TableOf(const GearTable& table, TableDigits fields, DataAxis column, DataAxis row,
                  DataAxis cell, bool timesTen) {
  DataTable data{std::move(column), std::move(row), std::move(cell), {}, {}};
  const HeadingDigits headings = HeadingsOf(fields);
  for (Single heading : table.columns) data.columns.push_back(headings.column(heading));
  for (const TableRow& tableRow : table.rows) {
    DataTable::Row& out = data.rows.emplace_back();
    out.heading = headings.row(tableRow.teeth);
    for (const TableCell& value : tableRow.cells) {
      std::string digits = value ? FieldDigits(*value, FieldOf(fields.cell)) : "";
      if (timesTen && !digits.empty() && digits != "0") digits += "0";
      out.cells.push_back(std::move(digits));
    }
  }
  return data;
}

std::string Printed(const DataDocument& document, const DataRequest& request) {
  switch (request.format) {
    case DataFormat::Text:
      return AsText(document, request.layout);
    case DataFormat::Csv:
      return AsCsv(document, request.layout, request.lineEnd);
    case DataFormat::Json:
      return AsJson(document);
    case DataFormat::Svg:
      return AsSvg(document);
  }
  return "";
}

// A line for standard error, from the subcommand.
std::string Said(DataCommand command, const std::string& words) {
  return std::string(kProgramName) + " " + std::string(NameOf(command)) + ": " + words + "\n";
}
std::string Said(const DataRequest& request, const std::string& words) {
  return Said(request.command, words);
}

// A command line the subcommand does not take: why, and where to read what it takes.
DataOutcome Refused(DataCommand command, const std::string& why) {
  return {kUsageStatus, "",
          Said(command, why) + "Try '" + std::string(kProgramName) + " " +
              std::string(NameOf(command)) + " --help'.\n"};
}

// Without a unit system a value in mph or kph, inches or mm has digits no one can read: the main
// screen shows none of them, and the data leave them out as not given, with a note. Only the ratio
// chart, which needs no unit system, gets this far without one. Empty when nothing is left out.
std::string LeftOutWithoutUnits(KartSetup& setup) {
  if (setup.UnitSystem != Units::Unset) return "";
  std::vector<std::string> names;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const QuantityInfo& quantity = kQuantities[i];
    if (quantity.unit.SameInBoth() || setup.*quantity.field == 0) continue;
    setup.*quantity.field = 0;
    names.push_back(Spoken(quantity.name));
  }
  if (names.empty()) return "";
  const bool one = names.size() == 1;
  return "note: " + Joined(names, "and") + (one ? " is" : " are") +
         " ignored: without --imperial or --metric " + (one ? "its unit is" : "their units are") +
         " not known";
}

DataOutcome Run(const DataRequest& request) {
  const Answerability answerability = CanAnswer(RequestOf(request.command), request.setup);
  if (answerability.verdict != Verdict::Answerable) {
    return Refused(request.command, Unanswerable(answerability));
  }
  std::string notes;
  for (const std::string& note : request.notes) notes += Said(request, "note: " + note);
  KartSetup given = request.setup;
  if (const std::string leftOut = LeftOutWithoutUnits(given); !leftOut.empty()) {
    notes += Said(request, leftOut);
  }

  Answer answer{given, std::nullopt};
  UpdateDerived(answer.setup);
  if (answerability.calculateFirst) {
    const Solution solution = SolveMissingValue(given);
    const Quantity missing = *answerability.calculateFirst;
    const std::string spoken = Spoken(InfoOf(missing).name);
    if (solution.status != SolveStatus::Solved) {
      return {kUnsolvableStatus, "", notes + Said(request, spoken + " is too large to calculate")};
    }
    const Single value = solution.setup.*InputField(missing);
    if (!IsPossible(missing, value)) {
      return {kUnsolvableStatus, "",
              notes + Said(request, "calculating " + spoken + " gives " +
                                        WithUnit(solution.setup, missing) +
                                        ", which no kart has: check the values given")};
    }
    answer = {solution.setup, missing};
    if (request.command != DataCommand::Solve) {
      notes += Said(request, "calculated " + spoken + " first: " + WithUnit(answer.setup, missing));
    }
  }

  DataDocument document = DocumentOf(NameOf(request.command), answer);
  if (request.command != DataCommand::Solve) {
    const bool speedTable = request.command == DataCommand::SpeedTable;
    const ChartSize defaults = speedTable ? kSpeedTableSize : kRatioChartSize;
    const ChartSize size{request.rows.value_or(defaults.rows),
                         request.columns.value_or(defaults.columns)};
    std::optional<GearTable> table =
        speedTable ? SpeedTable(answer.setup, size) : RatioChart(answer.setup, size);
    if (!table) return {kUsageStatus, "", notes + Said(request, "no table")};
    const TableDigits fields = speedTable ? kSpeedTableDigits : kRatioChartDigits;
    const int rowsMade = static_cast<int>(table->rows.size());
    LeftOut leftOut = KeepPossible(*table, HeadingsOf(fields));
    // From 16777216 teeth up one more tooth can be the same number, and the table stops there, as
    // the screen's does: the rows it did not make are those that repeat the one before.
    leftOut.repeatedRows += std::max(0, size.rows - rowsMade);
    const auto note = [&](int count, std::string_view what, std::string_view why) {
      if (count == 0) return;
      notes += Said(request, "note: " + std::to_string(count) + " " + std::string(what) +
                                 (count == 1 ? "" : "s") + " " + std::string(why) + " left out");
    };
    note(leftOut.rows, "row", "below 1 tooth");
    note(leftOut.columns, "column", speedTable ? "of 0 speed or less" : "below 1 tooth");
    note(leftOut.repeatedRows, "row", "too large to tell from the one before");
    note(leftOut.repeatedColumns, "column", "too large to tell from the one before");
    if (table->rows.empty() || table->columns.empty()) {
      return {kUnsolvableStatus, "",
              notes + Said(request, "nothing is left of the table: check the values given")};
    }
    const std::string speedUnit(UnitOf(QuantityOf(&KartSetup::TopSpeed), answer.setup.UnitSystem));
    document.table = speedTable ? TableOf(*table, fields, {"kart_speed", speedUnit},
                                          {"driven_teeth", "teeth"}, {"engine_rpm", "rpm"}, true)
                                : TableOf(*table, fields, {"driven_teeth", "teeth"},
                                          {"driver_teeth", "teeth"}, {"gear_ratio", ""}, false);
  }
  return {0, Printed(document, request), notes};
}

}  // namespace

bool IsDataCommand(std::string_view argument) { return DataCommandNamed(argument).has_value(); }

DataOutcome RunDataCommand(std::span<const std::string_view> arguments) {
  const std::optional<DataCommand> command =
      arguments.empty() ? std::nullopt : DataCommandNamed(arguments.front());
  // Not one of them (main runs only a subcommand it knows): refused as the top level refuses it.
  if (!command) {
    return {kUsageStatus, "",
            RefusalText(ParseCommandLine(arguments.first(arguments.empty() ? 0 : 1)))};
  }
  const ParsedRequest parsed = ParseDataRequest(*command, arguments.subspan(1));
  if (!parsed.request) return Refused(*command, parsed.refusal);
  const DataRequest& request = *parsed.request;
  if (request.help) return {0, DataCommandHelp(request.command), "", "the help"};
  return Run(request);
}

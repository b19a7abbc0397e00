// The data subcommands: solve, speed-table and ratio-chart print the gearing rules' values for a
// setup given on the command line, as aligned text, CSV, JSON or an SVG picture, with the digits
// the screens show (nothing widened or marked), for a script, a spreadsheet or the trailer wall.
#pragma once

#include <span>
#include <string>
#include <string_view>

// Status of a setup given in full whose value cannot be solved (the bell on the screen).
inline constexpr int kUnsolvableStatus = 1;

struct DataOutcome {
  int status = 0;
  std::string output;                   // for standard output
  std::string error;                    // for standard error, whole lines
  const char* outputName = "the data";  // what the output is, for a write that fails
};

// Whether the first argument names a data subcommand.
bool IsDataCommand(std::string_view argument);

// Runs the subcommand that arguments[0] names with the options after it.
DataOutcome RunDataCommand(std::span<const std::string_view> arguments);

// The data subcommands on arbitrary command lines. The first byte picks the subcommand, the rest
// are its arguments, separated by NUL bytes. Besides "no crash": the status is 0, 1 or 2; a
// refusal is one line naming the subcommand, with nothing in it that could drive a terminal, and
// the line pointing to its --help; standard error otherwise holds whole lines from the
// subcommand; output comes only with status 0 and is whole: CSV records of one length ended as
// asked, text lines without trailing blanks, JSON brackets that balance, one SVG element with no
// script and no link; no number is widened, marked or not finite.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/data_command.h"
#include "app/data_options.h"
#include "fuzz/fuzz_target.h"
#include "soak/invariants.h"

namespace {

constexpr std::array<std::string_view, 3> kCommands = {"solve", "speed-table", "ratio-chart"};

std::vector<std::string_view> Lines(std::string_view text, std::string_view end) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t at = text.find(end);
    INVARIANT(at != std::string_view::npos);  // every line is ended
    lines.push_back(text.substr(0, at));
    text.remove_prefix(at + end.size());
  }
  return lines;
}

bool HasControlBytes(std::string_view text) {
  return std::ranges::any_of(text, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

void CheckRefusal(const DataOutcome& outcome, std::string_view command) {
  INVARIANT(outcome.output.empty());
  const std::vector<std::string_view> lines = Lines(outcome.error, "\n");
  INVARIANT(lines.size() == 2);
  INVARIANT(lines[0].starts_with("sprocketmatic " + std::string(command) + ": "));
  INVARIANT(!HasControlBytes(lines[0]));
  INVARIANT(lines[1] == "Try 'sprocketmatic " + std::string(command) + " --help'.");
}

// Notes and messages: whole lines, each from the subcommand.
void CheckSaid(const std::string& error, std::string_view command) {
  for (std::string_view line : Lines(error, "\n")) {
    INVARIANT(line.starts_with("sprocketmatic " + std::string(command) + ": "));
    INVARIANT(!HasControlBytes(line));
  }
}

void CheckOutput(const std::string& output, const DataRequest& request) {
  INVARIANT(!output.empty());
  INVARIANT(output.find('%') == std::string::npos);
  INVARIANT(output.find("nan") == std::string::npos && output.find("inf") == std::string::npos);
  switch (request.format) {
    case DataFormat::Csv: {
      std::size_t fields = 0;
      for (std::string_view record :
           Lines(output, request.lineEnd == LineEnd::CrLf ? "\r\n" : "\n")) {
        INVARIANT(!HasControlBytes(record));
        const std::size_t count =
            1 + static_cast<std::size_t>(std::count(record.begin(), record.end(), ','));
        INVARIANT(fields == 0 || count == fields);
        fields = count;
      }
      break;
    }
    case DataFormat::Text:
      for (std::string_view line : Lines(output, "\n")) {
        INVARIANT(!HasControlBytes(line));
        INVARIANT(!line.empty() && line.back() != ' ');
      }
      break;
    case DataFormat::Json: {
      INVARIANT(output.starts_with("{\n") && output.ends_with("}\n"));
      int depth = 0;
      for (char c : output) {
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') --depth;
        INVARIANT(depth >= 0);
        INVARIANT(c == '\n' || !HasControlBytes(std::string_view(&c, 1)));
      }
      INVARIANT(depth == 0);
      break;
    }
    case DataFormat::Svg:
      INVARIANT(output.starts_with("<?xml ") && output.ends_with("</svg>\n"));
      INVARIANT(output.find("<script") == std::string::npos);
      INVARIANT(output.find("href") == std::string::npos);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view command = kCommands[data[0] % kCommands.size()];
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string_view> arguments{command};
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\0'), rest.size());
    arguments.push_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }

  const DataOutcome outcome = RunDataCommand(arguments);
  const ParsedRequest parsed =
      ParseDataRequest(*DataCommandNamed(command), std::span(arguments).subspan(1));
  // Refused options are status 2; so is a request the gearing rules cannot answer.
  INVARIANT(parsed.request.has_value() || outcome.status == 2);
  switch (outcome.status) {
    case 0:
      CheckSaid(outcome.error, command);
      if (parsed.request->help) {
        INVARIANT(outcome.output.starts_with("Usage: sprocketmatic " + std::string(command)));
      } else {
        CheckOutput(outcome.output, *parsed.request);
      }
      break;
    case 1:
      INVARIANT(outcome.output.empty());
      INVARIANT(!outcome.error.empty());
      CheckSaid(outcome.error, command);
      break;
    case 2:
      CheckRefusal(outcome, command);
      break;
    default:
      INVARIANT(false);
  }
  return 0;
}

// Fuzz target for the number answer parser; not part of the default build. Build and run with
//   clang++ -std=c++20 -g -O1 -ffp-contract=off -fsanitize=fuzzer,address,undefined -I. \
//     fuzz/number_parse_fuzz.cpp console/number_parse.cpp console/number_scan.cpp \
//     console/power_of_ten.cpp -o number_parse_fuzz && ./number_parse_fuzz -max_len=255

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/number_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const NumberAnswer answer = ParseNumber(line);
  // Only a syntax failure stops before the end of the line, and it always does.
  if ((answer.error == AnswerError::Syntax) != (answer.stop < line.size())) std::abort();
  if (answer.stop > line.size()) std::abort();
  // A value handed back can be stored and shown: finite, never minus zero.
  if (answer.error == AnswerError::None &&
      (!std::isfinite(answer.value) || (answer.value == 0 && std::signbit(answer.value)))) {
    std::abort();
  }
  return 0;
}

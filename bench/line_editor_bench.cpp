// A pasted line of 255 characters: gathered in groups, each group drawn once.

#include <benchmark/benchmark.h>

#include <string>

#include "console/console.h"
#include "console/line_editor.h"
#include "support/scripted_platform.h"

namespace {

void BM_EditLinePastedFullLine(benchmark::State& state) {
  std::vector<KeyPress> keys = Keys(std::string(255, 'x') + "\r");
  for (auto _ : state) {
    ScriptedPlatform platform(keys);
    Console console(platform);
    console.MoveCursor(Row(24), Column(40));  // the field scrolls as it grows
    benchmark::DoNotOptimize(EditLine(console));
  }
}
BENCHMARK(BM_EditLinePastedFullLine);

}  // namespace

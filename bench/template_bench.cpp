/*
 * Times number formatting at two levels: a whole table row printed through the console, and single
 * fields formatted without one. Both take their numbers from kCells.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "console/console.h"
#include "console/template.h"
#include "support/scripted_platform.h"

namespace {

constexpr const char* kRpmRow =
    "   ####  ####  ####  ####  ####  ####  ####  ####  ####  ####  ####  ####   ";
// Steps of 162.5, from 812.5 to 2600, one for each #### field of kRpmRow.
constexpr std::array<Single, 12> kCells = {812.5f,  975,  1137.5f, 1300, 1462.5f, 1625,
                                           1787.5f, 1950, 2112.5f, 2275, 2437.5f, 2600};

// One row of the speed table: the speed cell, then twelve engine speeds with a line end.
void BM_SpeedTableRow(benchmark::State& state) {
  ScriptedPlatform platform;
  Console console(platform);
  for (auto _ : state) {
    // Back to the top row on each pass, so the line end never scrolls the screen.
    console.MoveCursor(Row(1), Column(1));
    PrintTemplated(console, " ###", {45}, LineEnd::No);
    PrintTemplated(console, kRpmRow, kCells, LineEnd::Yes);
    benchmark::DoNotOptimize(console.Screen());
  }
}
BENCHMARK(BM_SpeedTableRow);

void BM_FormatTwelveRatios(benchmark::State& state) {
  const NumericField field{1, 2, true};
  for (auto _ : state) {
    // Dividing by 300 gives about 2.71 to 8.67, so each value has one digit before the point.
    for (Single ratio : kCells) benchmark::DoNotOptimize(FormatField(ratio / 300, field));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kCells.size()));
}
BENCHMARK(BM_FormatTwelveRatios);

}  // namespace

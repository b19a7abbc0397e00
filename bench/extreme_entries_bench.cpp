#include <benchmark/benchmark.h>

#include "app/run.h"
#include "gearing/kart_setup.h"
#include "screens/program.h"
#include "support/menu_only.h"
#include "support/scripted_platform.h"

namespace {

// The extreme records of the robustness tests: how long the solver, both tables and the redraws
// take for each (each should stay far below 100 ms).
const KartSetup kRecords[] = {
    {Units::Imperial, 48, 12000, 33.5f, 10, 80},         // the worked example, for comparison
    {Units::Imperial, 3.4028235e38f, 0, 33.5f, 10, 80},  // the solver overflows
    {Units::Imperial, 48, 12000, 1e9f, 1000, 16777216},  // driven teeth 2^24
    {Units::Imperial, 0, 0, 0, 16777216, 16777216},      // both teeth 2^24
    {Units::Imperial, 3.4028235e38f, 3.4028235e38f, 1.4e-45f, 1e38f, 0},  // largest and smallest
};

void BM_ExtremeRecordThroughSolverAndTables(benchmark::State& state) {
  const KartSetup& setup = kRecords[state.range(0)];
  for (auto _ : state) {
    ScriptedPlatform platform;
    for (const char* key : {"6", "x", "7", "x", "8", "x"}) platform.ThenType(Keys(key));
    platform.ThenType(Keys("\x1b"));
    Program program(platform);
    program.setup = setup;
    benchmark::DoNotOptimize(RunMenuOnly(program));
  }
}
BENCHMARK(BM_ExtremeRecordThroughSolverAndTables)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

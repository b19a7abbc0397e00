#include <benchmark/benchmark.h>

#include "console/platform.h"
#include "screens/missing_value_solver.h"
#include "screens/program.h"
#include "screens/ratio_chart.h"
#include "screens/speed_table.h"

namespace {

// A key is always waiting, so a page ends at once and a draw can be repeated.
class KeyAlwaysWaiting : public Platform {
 public:
  std::optional<KeyPress> TakeKey() override { return KeyPress{' ', 0x39}; }
  void WaitForInput() override {}
  void Show(const TextScreen& /*screen*/, WaitKind /*wait*/) override {}
  void Bell() override {}
  void Pause(std::chrono::milliseconds /*time*/) override {}
  void Finish(const TextScreen& /*finalScreen*/) override {}
};

const KartSetup kMetricSetup = {Units::Metric, 97, 13800, 860, 10, 82, 8.2f, 104.878f};

// Solving for each of the five inputs in turn, UpdateDerived included.
void BM_SolverAllFive(benchmark::State& state) {
  KeyAlwaysWaiting platform;
  Program program(platform);
  Single KartSetup::*const fields[] = {&KartSetup::TopSpeed, &KartSetup::PeakRpm,
                                       &KartSetup::TireCircumference, &KartSetup::DriverTeeth,
                                       &KartSetup::DrivenTeeth};
  for (auto _ : state) {
    for (Single KartSetup::*field : fields) {
      program.setup = kMetricSetup;
      program.setup.*field = 0;
      MissingValueSolver(program);
      benchmark::DoNotOptimize(program.setup);
    }
  }
  state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_SolverAllFive);

// One table drawn again and again from the same record.
void DrawRepeatedly(benchmark::State& state, void (*draw)(Program&)) {
  KeyAlwaysWaiting platform;
  Program program(platform);
  program.setup = kMetricSetup;
  for (auto _ : state) {
    draw(program);
    benchmark::DoNotOptimize(program.console.Screen());
  }
}

void BM_SpeedTableDraw(benchmark::State& state) { DrawRepeatedly(state, ShowSpeedTable); }
BENCHMARK(BM_SpeedTableDraw)->Unit(benchmark::kMicrosecond);

void BM_RatioChartDraw(benchmark::State& state) { DrawRepeatedly(state, ShowRatioChart); }
BENCHMARK(BM_RatioChartDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

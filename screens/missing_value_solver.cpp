#include "screens/missing_value_solver.h"

#include "app/program.h"

float KnownCount(const KartSetup& setup) {
  float count = 0;
  for (float value : {setup.TopSpeed, setup.PeakRpm, setup.TireCircumference, setup.DriverTeeth,
                      setup.DrivenTeeth}) {
    if (value != 0) count += 1;
  }
  return count;
}

void MissingValueSolver(Program&) {}

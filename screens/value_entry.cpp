#include "screens/value_entry.h"

#include "app/program.h"

void EnterTopSpeed(Program&) {}
void EnterPeakRpm(Program&) {}
void EnterTireCircumference(Program&) {}
void EnterDriverTeeth(Program&) {}
void EnterDrivenTeeth(Program&) {}

void UpdateDerived(KartSetup& setup) {
  // A quotient beyond single precision (extreme entries only) keeps the old value.
  if (setup.DriverTeeth != 0) {
    const Extended ratio = Extended{setup.DrivenTeeth} / setup.DriverTeeth;
    if (FitsSingle(ratio)) setup.GearRatio = StoreSingle(ratio);
  }
  if (setup.GearRatio != 0) {
    const Extended rollout = Extended{setup.TireCircumference} / setup.GearRatio;
    if (FitsSingle(rollout)) setup.Rollout = StoreSingle(rollout);
  }
}

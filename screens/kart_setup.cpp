#include "screens/kart_setup.h"

#include <initializer_list>

namespace {

// A quotient that does not fit a single is not stored, like one with a zero divisor.
void StoreQuotient(Single& target, Single dividend, Single divisor) {
  if (divisor == 0) return;
  const Extended quotient = Extended{dividend} / Extended{divisor};
  if (FitsSingle(quotient)) target = StoreSingle(quotient);
}

}  // namespace

float KnownCount(const KartSetup& setup) {
  float count = 0;
  for (float value : {setup.TopSpeed, setup.PeakRpm, setup.TireCircumference, setup.DriverTeeth,
                      setup.DrivenTeeth}) {
    if (value != 0) count += 1;
  }
  return count;
}

void UpdateDerived(KartSetup& setup) {
  StoreQuotient(setup.GearRatio, setup.DrivenTeeth, setup.DriverTeeth);
  // Divides by the stored ratio: this quotient rounded to single, or the old value.
  StoreQuotient(setup.Rollout, setup.TireCircumference, setup.GearRatio);
}

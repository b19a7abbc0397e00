#include "screens/value_entry.h"

#include "app/program.h"

void EnterTopSpeed(Program&) {}
void EnterPeakRpm(Program&) {}
void EnterTireCircumference(Program&) {}
void EnterDriverTeeth(Program&) {}
void EnterDrivenTeeth(Program&) {}
void UpdateDerived(KartSetup&) {}

#pragma once
// The five value-entry commands of keys "1" to "5", and the update of ratio and rollout.

struct Program;
struct KartSetup;

void EnterTopSpeed(Program& program);
void EnterPeakRpm(Program& program);
void EnterTireCircumference(Program& program);
void EnterDriverTeeth(Program& program);
void EnterDrivenTeeth(Program& program);

// Recomputes GearRatio and Rollout as far as their divisors allow.
void UpdateDerived(KartSetup& setup);

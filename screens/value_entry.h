#pragma once
// The five value-entry commands of keys "1" to "5".

struct Program;

void EnterTopSpeed(Program& program);
void EnterPeakRpm(Program& program);
void EnterTireCircumference(Program& program);
void EnterDriverTeeth(Program& program);
void EnterDrivenTeeth(Program& program);

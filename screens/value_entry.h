// The five value-entry commands of keys "1" to "5".
#pragma once

struct Program;

void EnterTopSpeed(Program& program);
void EnterPeakRpm(Program& program);
void EnterTireCircumference(Program& program);
void EnterDriverTeeth(Program& program);
void EnterDrivenTeeth(Program& program);

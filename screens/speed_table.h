#pragma once
// Key "7": engine speed, in tens of rev/min, against twelve kart speeds and nine driven sprockets.

#include "screens/table_row.h"

struct Program;

void ShowSpeedTable(Program& program);

// The fields the table shows its speeds, driven teeth and engine speeds in.
TableFields SpeedTableFields();

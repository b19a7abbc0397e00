#pragma once
// Key "7": engine speed, in tens of rev/min, against twelve kart speeds and nine driven sprockets.

struct Program;

void ShowSpeedTable(Program& program);

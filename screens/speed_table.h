// Key "7": engine speed, in tens of rev/min, against twelve kart speeds and nine driven sprockets.
#pragma once

struct Program;

void ShowSpeedTable(Program& program);

#include "screens/speed_table.h"

#include "app/program.h"

void ShowSpeedTable(Program&) {}

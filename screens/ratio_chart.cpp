#include "screens/ratio_chart.h"

#include "app/program.h"

void ShowRatioChart(Program&) {}

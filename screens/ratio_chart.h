#pragma once
// Key "8": gear ratios for seven driver by twelve driven sprockets.

#include "screens/table_row.h"

struct Program;

void ShowRatioChart(Program& program);

// The fields the chart shows its driven teeth, driver teeth and ratios in.
TableFields RatioChartFields();

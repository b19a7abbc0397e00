// Key "8": gear ratios for seven driver by twelve driven sprockets.
#pragma once

struct Program;

void ShowRatioChart(Program& program);

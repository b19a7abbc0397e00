#pragma once
// Key "8": gear ratios for seven driver by twelve driven sprockets.

struct Program;

void ShowRatioChart(Program& program);

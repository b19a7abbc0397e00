// Key "6": computes the one input quantity that is not given from the other four.
#pragma once

struct Program;

void MissingValueSolver(Program& program);

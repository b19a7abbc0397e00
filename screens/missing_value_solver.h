#pragma once
// Key "6": computes the one input quantity that is not given from the other four.

struct Program;
struct KartSetup;

// How many of the five inputs are not zero, as a single-precision count.
float KnownCount(const KartSetup& setup);
void MissingValueSolver(Program& program);

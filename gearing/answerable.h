// Whether the gearing rules can answer a request for a setup given from outside (the data
// subcommands): what is missing, what is calculated first, and which values no kart can have. One
// rule for whoever asks; the screens keep their own guards and accept what they always have.
#pragma once

#include <optional>
#include <vector>

#include "gearing/gearing.h"

enum class Request { Solve, SpeedTable, RatioChart };

enum class Verdict {
  Answerable,   // calculateFirst, when there is one, is solved before the answer
  NeedsUnits,   // a unit system is needed, for the formula of calculateFirst or of the cells
  NeedsValues,  // `more` more of the values in `missing` are needed
  NeedsTeeth,   // the ratio chart: the teeth in `missing`, given, or calculated from four values
  AllGiven,     // solve: all five are given, so nothing is left to calculate
};

struct Answerability {
  Verdict verdict = Verdict::Answerable;
  std::optional<Quantity>
      calculateFirst;             // the one input missing, when it can be or is to be solved
  std::vector<Quantity> missing;  // the inputs not given, in the solver's order
  int more = 0;
};

// Given exactly four inputs and a unit system, the fifth is calculated first, as key 6 does, and
// then a table is drawn from the solved setup as key 7 or 8 would draw it. Solve needs exactly
// four and a unit system; the speed table five, or four and a unit system, since its cells need
// the unit system's formula; the ratio chart needs only both teeth, given or calculated.
Answerability CanAnswer(Request request, const KartSetup& setup);

// Whether a kart can have the value: a speed, an engine speed or a tire circumference above 0,
// teeth a whole number of at least 1.
bool IsPossible(Quantity quantity, Single value);

// Leaves out the rows and columns whose sprocket or kart speed is 0 or less, which no kart has
// (teeth are whole numbers, so the least left is 1 tooth); says how many went.
struct LeftOut {
  int rows = 0;
  int columns = 0;
};
LeftOut KeepPossible(GearTable& table);

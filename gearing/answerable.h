// Whether the gearing rules can answer a request for a setup given from outside (the data
// subcommands): what is missing, what is calculated first, and which values no kart can have. One
// rule for whoever asks; the screens keep their own guards and accept what they always have.
#pragma once

#include <functional>
#include <optional>
#include <string>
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

// How a table's headings are written out: the digits of a column's value (a kart speed or driven
// teeth) and of a row's teeth, in plain digits ("12", "-0"). The gearing rules know values, not
// the digits their readers see.
struct HeadingDigits {
  std::function<std::string(Single)> column;
  std::function<std::string(Single)> row;
};

// Leaves out the rows and columns no kart has, or that a reader could not tell apart, judged by
// their headings as written: a heading written as 0 or less (a sprocket below 1 tooth, a kart speed
// of 0 or less, 0.4 mph written as 0), or written as the heading before it (values so large that
// the next one is the same number). Says how many went, of each kind; keeps the current row and
// column on the setup's own (or the one it could not be told from).
struct LeftOut {
  int rows = 0;  // written as 0 or less
  int columns = 0;
  int repeatedRows = 0;  // written as the one before
  int repeatedColumns = 0;
};
LeftOut KeepPossible(GearTable& table, const HeadingDigits& written);

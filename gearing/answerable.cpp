#include "gearing/answerable.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

bool IsTeeth(Quantity quantity) {
  return quantity == Quantity::DriverTeeth || quantity == Quantity::DrivenTeeth;
}

}  // namespace

Answerability CanAnswer(Request request, const KartSetup& setup) {
  Answerability answer;
  for (Quantity quantity : kInputOrder) {
    if (setup.*InputField(quantity) == 0) answer.missing.push_back(quantity);
  }
  const auto missing = static_cast<int>(answer.missing.size());
  const bool units = setup.UnitSystem != Units::Unset;
  if (missing == 1) answer.calculateFirst = answer.missing.front();

  if (request == Request::RatioChart) {
    std::vector<Quantity> teeth;
    std::copy_if(answer.missing.begin(), answer.missing.end(), std::back_inserter(teeth), IsTeeth);
    if (teeth.empty()) {
      // Only the teeth are drawn: the fifth value is calculated when it can be, for the setup.
      if (!units) answer.calculateFirst.reset();
      return answer;
    }
    if (missing == 1) {
      answer.verdict = units ? Verdict::Answerable : Verdict::NeedsUnits;
      return answer;
    }
    answer.verdict = Verdict::NeedsTeeth;
    answer.more = static_cast<int>(teeth.size());
    answer.missing = teeth;
    return answer;
  }
  if (missing == 0 && request == Request::Solve) {
    answer.verdict = Verdict::AllGiven;
  } else if (missing > 1) {
    answer.verdict = Verdict::NeedsValues;
    answer.more = missing - 1;
  } else if (!units) {
    answer.verdict = Verdict::NeedsUnits;
  }
  return answer;
}

bool IsPossible(Quantity quantity, Single value) {
  if (IsTeeth(quantity)) return value >= 1 && std::floor(value) == value;
  return value > 0;
}

LeftOut KeepPossible(GearTable& table) {
  LeftOut leftOut;
  std::vector<bool> keep;
  for (Single column : table.columns) keep.push_back(column > 0);
  leftOut.columns = static_cast<int>(std::count(keep.begin(), keep.end(), false));
  const auto kept = [&](const auto& values) {
    std::remove_cvref_t<decltype(values)> result;
    for (std::size_t k = 0; k < values.size(); ++k) {
      if (k >= keep.size() || keep[k]) result.push_back(values[k]);
    }
    return result;
  };
  table.columns = kept(table.columns);
  const std::size_t rows = table.rows.size();
  std::erase_if(table.rows, [](const TableRow& row) { return row.teeth <= 0; });
  leftOut.rows = static_cast<int>(rows - table.rows.size());
  // What is left out lies below the current sprocket and speed, which are possible.
  table.currentRow -= static_cast<std::size_t>(leftOut.rows);
  table.currentColumn -= static_cast<std::size_t>(leftOut.columns);
  for (TableRow& row : table.rows) row.cells = kept(row.cells);
  return leftOut;
}

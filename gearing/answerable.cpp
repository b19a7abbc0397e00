#include "gearing/answerable.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

bool IsTeeth(Quantity quantity) {
  return quantity == Quantity::DriverTeeth || quantity == Quantity::DrivenTeeth;
}

// Whether a heading in plain digits is 0 or less ("0", "-0", "-2").
bool WrittenAsZeroOrLess(std::string_view digits) {
  return digits.starts_with('-') || digits.find_first_of("123456789") == std::string_view::npos;
}

// Which headings are kept: those written above 0, and not as the one kept before them (the
// headings rise, so a heading written twice stands next to its twin).
struct Kept {
  std::vector<bool> keep;
  int zeroOrLess = 0;
  int repeated = 0;
};

Kept KeptOf(const std::vector<Single>& values, const std::function<std::string(Single)>& written) {
  Kept kept;
  std::optional<std::string> before;
  for (Single value : values) {
    std::string digits = written(value);
    const bool zeroOrLess = WrittenAsZeroOrLess(digits);
    const bool repeated = !zeroOrLess && digits == before;
    kept.zeroOrLess += zeroOrLess ? 1 : 0;
    kept.repeated += repeated ? 1 : 0;
    kept.keep.push_back(!zeroOrLess && !repeated);
    if (kept.keep.back()) before = std::move(digits);
  }
  return kept;
}

// Where the entry at `index` stands among those kept: itself, or the kept one before it that it
// repeats.
std::size_t KeptIndex(const std::vector<bool>& keep, std::size_t index) {
  std::size_t kept = 0;
  for (std::size_t k = 0; k <= index && k < keep.size(); ++k) kept += keep[k] ? 1 : 0;
  return kept > 0 ? kept - 1 : 0;
}

// The entries kept; an entry beyond the headings (a row's cells) is kept.
template <typename Entry>
std::vector<Entry> KeptEntries(const std::vector<Entry>& entries, const std::vector<bool>& keep) {
  std::vector<Entry> kept;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    if (k >= keep.size() || keep[k]) kept.push_back(entries[k]);
  }
  return kept;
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

LeftOut KeepPossible(GearTable& table, const HeadingDigits& written) {
  std::vector<Single> teeth;
  for (const TableRow& row : table.rows) teeth.push_back(row.teeth);
  const Kept columns = KeptOf(table.columns, written.column);
  const Kept rows = KeptOf(teeth, written.row);
  table.currentColumn = KeptIndex(columns.keep, table.currentColumn);
  table.currentRow = KeptIndex(rows.keep, table.currentRow);
  table.columns = KeptEntries(table.columns, columns.keep);
  table.rows = KeptEntries(table.rows, rows.keep);
  for (TableRow& row : table.rows) row.cells = KeptEntries(row.cells, columns.keep);
  return {rows.zeroOrLess, columns.zeroOrLess, rows.repeated, columns.repeated};
}

#pragma once
// Whole-program scenarios: a key script in, the 25 rows out.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/run.h"
#include "platform/scripted_platform.h"
#include "screens/program.h"

// Key script helpers: printable text, and the keys without a character.
inline std::vector<KeyPress> operator+(std::vector<KeyPress> a, const std::vector<KeyPress>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
inline std::vector<KeyPress> ExtendedKey(std::uint8_t scanCode) {
  return {KeyPress::Extended(scanCode)};
}
inline const std::vector<KeyPress> kEnter = Keys("\r");
inline const std::vector<KeyPress> kEscKey = Keys("\x1b");

struct Scenario {
  explicit Scenario(std::vector<KeyPress> keys) : platform(std::move(keys)), program(platform) {}

  // The whole program from StartUp, as the entry point runs it.
  Scenario& Run() {
    outcome = RunProgram(program);
    return *this;
  }
  // The menu loop alone, with the record given (colours set as StartUp sets them).
  Scenario& RunMenu(const KartSetup& setup) {
    program.setup = setup;
    outcome = RunMenuOnly(program);
    return *this;
  }

  const TextScreen& Screen() const { return program.console.Screen(); }
  // A row without its trailing blanks.
  std::string RowText(int row) const {
    std::string text = Screen().RowText(Row(row));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  std::vector<std::string> Rows(int first, int last) const {
    std::vector<std::string> rows;
    for (int r = first; r <= last; ++r) rows.push_back(RowText(r));
    return rows;
  }

  ScriptedPlatform platform;
  Program program;
  RunOutcome outcome;
};

// Compares rows first..first+expected.size()-1 with the expected texts (trailing blanks ignored).
inline void ExpectRows(const Scenario& scenario, int first,
                       const std::vector<std::string>& expected) {
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const int row = first + static_cast<int>(i);
    EXPECT_EQ(scenario.RowText(row), expected[i]) << "row " << row;
  }
}

// A record from its unit system and values in field order; the derived ones may be left out.
struct Values {
  Single TopSpeed, PeakRpm, TireCircumference, DriverTeeth, DrivenTeeth, GearRatio = 0, Rollout = 0;
};
inline KartSetup Record(Units units, const Values& v) {
  KartSetup setup;
  setup.UnitSystem = units;
  setup.TopSpeed = v.TopSpeed;
  setup.PeakRpm = v.PeakRpm;
  setup.TireCircumference = v.TireCircumference;
  setup.DriverTeeth = v.DriverTeeth;
  setup.DrivenTeeth = v.DrivenTeeth;
  setup.GearRatio = v.GearRatio;
  setup.Rollout = v.Rollout;
  return setup;
}

inline KartSetup ImperialSetup() {
  KartSetup setup;
  setup.UnitSystem = Units::Imperial;
  return setup;
}
inline KartSetup MetricSetup() {
  KartSetup setup;
  setup.UnitSystem = Units::Metric;
  return setup;
}

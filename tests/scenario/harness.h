// Whole-program scenarios: a key script in, the 25 rows out.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/run.h"
#include "screens/program.h"
#include "support/key_script.h"
#include "support/menu_only.h"
#include "support/screen_rows.h"
#include "support/scripted_platform.h"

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
  std::string RowText(int row) const { return TrimmedRow(Screen(), row); }
  std::vector<std::string> Rows(int first, int last) const {
    return TrimmedRows(Screen(), first, last);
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

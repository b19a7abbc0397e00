// Whether a non-finite value got through: into the record, or onto the screen, where the formatter
// shows one as "%INF", "%-INF" or "%NAN". The screen check means something only where no typed text
// can spell those letters.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "console/console.h"
#include "gearing/kart_setup.h"
#include "support/screen_rows.h"

inline bool ShowsNonFinite(const TextScreen& screen) {
  for (int row = 1; row <= kRows; ++row) {
    const std::string text = RowText(screen, Row(row));
    if (text.find("INF") != std::string::npos || text.find("NAN") != std::string::npos) return true;
  }
  return false;
}

inline bool AllFinite(const KartSetup& s) {
  const std::initializer_list<Single> values = {s.TopSpeed,    s.PeakRpm,     s.TireCircumference,
                                                s.DriverTeeth, s.DrivenTeeth, s.GearRatio,
                                                s.Rollout};
  return std::ranges::all_of(values, [](Single v) { return std::isfinite(v); });
}

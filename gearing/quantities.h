// The seven values of the record as the program names them, the units they are in and the digits
// they show: one table that the main screen, the value entry and the data subcommands all read.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "gearing/kart_setup.h"

// A text that depends on the unit system: Imperial's, and Metric's.
struct PerUnitSystem {
  std::string_view imperial;
  std::string_view metric;
  // Metric's under Metric, Imperial's otherwise (Unset included).
  std::string_view Under(Units units) const { return units == Units::Metric ? metric : imperial; }
  // The same in both systems: the value can be asked for before a unit system is chosen.
  bool SameInBoth() const { return imperial == metric; }
};

struct QuantityInfo {
  std::string_view name;  // as the data name it: top_speed, gear_ratio
  Single KartSetup::*field;
  PerUnitSystem unit;    // the unit word: mph, rpm, teeth ("" for the gear ratio)
  PerUnitSystem digits;  // the numeric field its value is shown in: "###", "##.##"
};

// The five inputs first, in the order of kInputOrder (gearing.h), then the two derived values.
inline constexpr std::size_t kInputCount = 5;
inline constexpr std::array<QuantityInfo, 7> kQuantities = {{
    {"top_speed", &KartSetup::TopSpeed, {"mph", "kph"}, {"###", "###"}},
    {"peak_rpm", &KartSetup::PeakRpm, {"rpm", "rpm"}, {"#####", "#####"}},
    {"tire_circumference", &KartSetup::TireCircumference, {"inches", "mm"}, {"##.##", "###.#"}},
    {"driver_teeth", &KartSetup::DriverTeeth, {"teeth", "teeth"}, {"##", "##"}},
    {"driven_teeth", &KartSetup::DrivenTeeth, {"teeth", "teeth"}, {"###", "###"}},
    {"gear_ratio", &KartSetup::GearRatio, {"", ""}, {"#.##", "#.##"}},
    {"rollout", &KartSetup::Rollout, {"in/rev", "mm/rev"}, {"##.##", "####"}},
}};

// The entry of a field of the record; every field has one.
constexpr const QuantityInfo& QuantityOf(Single KartSetup::*field) {
  for (const QuantityInfo& quantity : kQuantities) {
    if (quantity.field == field) return quantity;
  }
  return kQuantities.front();
}

// The numeric fields a table shows its numbers in: the column headings, each row's teeth, the
// cells. The headings and the teeth are whole numbers of three places in both tables.
struct TableDigits {
  std::string_view column;
  std::string_view row;
  std::string_view cell;
};
// Kart speeds by driven teeth, cells in tens of rev/min.
inline constexpr TableDigits kSpeedTableDigits = {"###", "###", "####"};
// Driven teeth by driver teeth, cells the gear ratio.
inline constexpr TableDigits kRatioChartDigits = {"###", "###", "#.##"};

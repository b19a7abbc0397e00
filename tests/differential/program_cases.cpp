// The program's own number work on generated inputs, one line of results per case: the parser's
// conversion of a typed number, UpdateDerived, the solver, and the main screen and both tables
// as drawn, with every value handed to the formatter. It is built twice, on the portable Extended
// and on the x87 hardware (see hardware_extended.cpp); the two outputs must be identical. Usage:
// program_cases CASES SEED

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/field_format.h"
#include "console/program_end.h"
#include "differential/extended_cases.h"
#include "gearing/gearing.h"
#include "numbers/number_parse.h"
#include "screens/main_screen.h"
#include "screens/missing_value_solver.h"
#include "screens/program.h"
#include "screens/ratio_chart.h"
#include "screens/speed_table.h"
#include "screens/value_entry.h"
#include "support/screen_rows.h"
#include "support/scripted_platform.h"

// Every value handed to the formatter, in order: the link wraps FormatField (see CMakeLists.txt),
// so that the formatter's calls come here first and go on to the formatter itself.
std::string RealFormatField(Single value, NumericField field) __asm__(
    "__real__Z11FormatFieldB5cxx11f12NumericField");
std::string ObservedFormatField(Single value, NumericField field) __asm__(
    "__wrap__Z11FormatFieldB5cxx11f12NumericField");

struct FormatterValues {
  std::uint64_t hash = 14695981039346656037u;
  long count = 0;
};
// The linker's wrapper has no other way to hand on what it saw.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
FormatterValues formatterValues;  // of one screen
long formatterValuesInAll = 0;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

std::string ObservedFormatField(Single value, NumericField field) {
  formatterValues.hash =
      (formatterValues.hash ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211u;
  ++formatterValues.count;
  ++formatterValuesInAll;
  return RealFormatField(value, field);
}

namespace {

// A value low..high in steps of 10^-decimals (decimals 0 to 6).
float Uniform(Random& random, float low, float high, int decimals) {
  const double kUnits[] = {1, 0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001};
  const double unit = kUnits[decimals];
  const auto steps = static_cast<std::uint64_t>((high - low) / unit);
  return static_cast<float>(low + static_cast<double>(random() % (steps + 1)) * unit);
}

// A field value: mostly what a racer types, some negatives, halves and zeros, some extremes.
float FieldValue(Random& random, float low, float high, int decimals) {
  switch (random() % 20) {
    case 0:
    case 1:
      return 0;
    case 2:
      return -Uniform(random, low, high, decimals);
    case 3:
      return Uniform(random, low, high, 0) + 0.5f;
    case 4: {  // any finite single
      float value = 0;
      do value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
      while (!std::isfinite(value));
      return value;
    }
    case 5: {
      const float kExtremes[] = {FLT_MAX, -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 1e-30f, 3e37f, 1e30f};
      return kExtremes[random() % std::size(kExtremes)];
    }
    default:
      return Uniform(random, low, high, decimals);
  }
}

KartSetup RandomSetup(Random& random) {
  KartSetup setup;
  const Units kUnits[] = {Units::Metric, Units::Imperial, Units::Metric, Units::Imperial,
                          Units::Unset};
  setup.UnitSystem = kUnits[random() % std::size(kUnits)];
  const bool metric = setup.UnitSystem == Units::Metric;
  setup.TopSpeed =
      FieldValue(random, metric ? 40 : 25, metric ? 180 : 110, static_cast<int>(random() % 3));
  setup.PeakRpm = FieldValue(random, 4000, 20000, 0);
  setup.TireCircumference =
      metric ? FieldValue(random, 700, 1300, 1) : FieldValue(random, 28, 44, 2);
  setup.DriverTeeth = FieldValue(random, 8, 22, 0);
  setup.DrivenTeeth = FieldValue(random, 40, 100, 0);
  setup.GearRatio = FieldValue(random, 3, 12, 3);
  setup.Rollout = FieldValue(random, 50, 300, 3);
  return setup;
}

// A typed number: plain decimals, the digits of a single or double to more places than they
// hold, midpoints between singles written out exactly, and numbers around the limits.
std::string RandomNumberText(Random& random) {
  char text[128];
  const char* const kTypes[] = {"", "", "", "!", "#", "%", "&", "@"};
  const char* type = kTypes[random() % std::size(kTypes)];
  switch (random() % 5) {
    case 0: {
      const int decimals = static_cast<int>(random() % 8);
      const double value = Uniform(random, -30000, 30000, 3);
      std::snprintf(text, sizeof text, "%.*f%s", decimals, value, type);
      break;
    }
    case 1: {
      const int digits = Between(random, 6, 20);
      const double value = RandomDouble(random);
      std::snprintf(text, sizeof text, "%.*g%s", digits, value, type);
      break;
    }
    case 2: {  // halfway between a finite single and the next, to more or fewer digits
      const auto bits = static_cast<std::uint32_t>(random() % 0x7F7F'FFFF);
      const double midpoint = (static_cast<double>(std::bit_cast<float>(bits)) +
                               static_cast<double>(std::bit_cast<float>(bits + 1))) /
                              2;
      const int digits = Between(random, 8, 25);
      std::snprintf(text, sizeof text, "%.*e%s", digits, midpoint, type);
      break;
    }
    case 3: {
      const int digits = Between(random, 1, 19);
      const double mantissa = Uniform(random, 1, 10, 6);
      const int exponent = Between(random, -350, 320);
      std::snprintf(text, sizeof text, "%.*gE%d", digits, mantissa, exponent);
      break;
    }
    default: {
      const char* const kLimits[] = {"3.4028235E38",
                                     "3.4028236E38",
                                     "3.40282356779733E38",
                                     "3.40282357E+38",
                                     "1.4E-45",
                                     "7.006E-46",
                                     "7.0064923E-46",
                                     "1.79769E308",
                                     "1E-400",
                                     "12345678901234567890123",
                                     ".000012345678901234567"};
      std::snprintf(text, sizeof text, "%s", kLimits[random() % std::size(kLimits)]);
    }
  }
  return text;
}

std::uint32_t BitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

void PrintRecord(const KartSetup& s) {
  std::printf(" %d:%08x:%08x:%08x:%08x:%08x:%08x:%08x", static_cast<int>(s.UnitSystem),
              BitsOf(s.TopSpeed), BitsOf(s.PeakRpm), BitsOf(s.TireCircumference),
              BitsOf(s.DriverTeeth), BitsOf(s.DrivenTeeth), BitsOf(s.GearRatio), BitsOf(s.Rollout));
}

// The screen as the formatter left it, every character of every row.
void PrintScreen(const TextScreen& screen) {
  std::uint64_t hash = 14695981039346656037u;
  for (int row = 1; row <= kRows; ++row) {
    for (char c : RowText(screen, Row(row)))
      hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  }
  std::printf(" %016llx", static_cast<unsigned long long>(hash));
}

// Runs one screen of the program on the record with a key waiting for its page.
template <typename Screen>
void Draw(const KartSetup& setup, Screen screen) {
  ScriptedPlatform platform(Keys(" "));
  Program program(platform);
  program.setup = setup;
  formatterValues = {};
  try {
    screen(program);
  } catch (const ProgramEnd&) {
    std::printf(" ended");  // it waited for more than the one key
  }
  PrintRecord(program.setup);
  std::printf(" %d", platform.bells);
  PrintScreen(program.console.Screen());
  std::printf(" %ld:%016llx", formatterValues.count,
              static_cast<unsigned long long>(formatterValues.hash));
}

void RunCase(Random& random) {
  const std::string text = RandomNumberText(random);
  const NumberAnswer answer = ParseNumber(text);
  std::printf("%s %08x %d", text.c_str(), BitsOf(answer.value), static_cast<int>(answer.error));

  KartSetup setup = RandomSetup(random);
  KartSetup derived = setup;
  UpdateDerived(derived);
  PrintRecord(derived);

  // The solver wants exactly one input missing.
  Single KartSetup::*const kInputs[] = {&KartSetup::TopSpeed, &KartSetup::PeakRpm,
                                        &KartSetup::TireCircumference, &KartSetup::DriverTeeth,
                                        &KartSetup::DrivenTeeth};
  KartSetup solving = setup;
  for (Single KartSetup::*field : kInputs) {
    if (solving.*field == 0) solving.*field = Uniform(random, 1, 100, 1);
  }
  solving.*kInputs[random() % 5] = 0;
  Draw(solving, [](Program& program) {
    MissingValueSolver(program);
    DrawMainScreen(program);
  });
  Draw(setup, ShowSpeedTable);
  Draw(setup, ShowRatioChart);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s CASES SEED\n", argv[0]);
    return 2;
  }
  const long cases = std::atol(argv[1]);
  Random random(std::strtoull(argv[2], nullptr, 10));
  for (long i = 0; i < cases; ++i) RunCase(random);
  if (cases > 0 && formatterValuesInAll == 0) {
    std::fprintf(stderr, "no value reached the formatter: FormatField is not wrapped\n");
    return 1;
  }
  return 0;
}

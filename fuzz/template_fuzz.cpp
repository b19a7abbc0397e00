// The template formatter on arbitrary single values and arbitrary templates. The input is a value's
// four bytes, then the template. Checked: a formatted number is never cut (its digits give back the
// value to the precision the field shows), the output is as wide as the form chosen makes it, the
// sign is shown exactly for values below zero; a templated print writes the template with each
// field replaced by its formatted value, and refuses exactly the templates the rules call illegal.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/program_end.h"
#include "console/template.h"
#include "fuzz/fuzz_support.h"
#include "tests/support/scripted_platform.h"

namespace {

constexpr int kWidestField = 24;

// One field of the template as the rules describe it, found without the formatter's help.
struct Field {
  std::size_t start;
  NumericField shape;
};

std::vector<Field> FieldsOf(const std::string& text) {
  std::vector<Field> fields;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != '#') {
      ++i;
      continue;
    }
    Field field{i, {}};
    std::size_t j = i;
    while (j < text.size() && text[j] == '#') ++j;
    field.shape.integerPositions = static_cast<int>(j - i);
    if (j < text.size() && text[j] == '.') {
      field.shape.hasPoint = true;
      const std::size_t point = j++;
      while (j < text.size() && text[j] == '#') ++j;
      field.shape.fractionPositions = static_cast<int>(j - point - 1);
    }
    fields.push_back(field);
    i = j;
  }
  return fields;
}

void CheckField(float value, NumericField field) {
  const std::string text = FormatField(value, field);
  const int width = field.Width();
  if (!std::isfinite(value)) {
    INVARIANT(text == (std::isnan(value) ? "%NAN" : value < 0 ? "%-INF" : "%INF"));
    return;
  }
  const bool widened = text[0] == '%';
  const std::size_t e = text.find('E');
  if (!widened) INVARIANT(static_cast<int>(text.size()) == width);
  // A field without room for an exponent mantissa ("#", "#.") stays widened however wide.
  const bool mantissaHasRoom = field.integerPositions - 1 + field.fractionPositions > 0;
  if (widened && e == std::string::npos) {
    INVARIANT(static_cast<int>(text.size()) >= width + 2);
    INVARIANT(static_cast<int>(text.size()) <= width + 5 || !mantissaHasRoom);
  }
  if (e != std::string::npos) {
    INVARIANT(widened && static_cast<int>(text.size()) == 1 + width + 4);
    INVARIANT(text[e + 1] == '+' || text[e + 1] == '-');
  }
  // The number without its mark reads back as the value rounded to what the field shows.
  const std::string number = text.substr(widened ? 1 : 0);
  const std::string mantissa = number.substr(0, number.find('E'));
  INVARIANT((mantissa.find('-') != std::string::npos) == (value < 0));
  const long double shown = std::strtold(number.c_str(), nullptr);
  const long double exact = value;
  const long double magnitude = std::fabs(exact);
  // The digits come from 16 significant ones, then one rounding to the field.
  const long double slack = magnitude * 1e-15L;
  if (e == std::string::npos) {
    INVARIANT(std::fabs(shown - exact) <=
              0.5L * std::pow(10.0L, -field.fractionPositions) * 1.0001L + slack);
  } else {
    const int significant = field.integerPositions - 1 + field.fractionPositions;
    INVARIANT(std::fabs(shown - exact) <= magnitude * std::pow(10.0L, 1 - significant) + slack);
  }
}

// What a templated print writes: literal text, each field's formatted value in its place.
std::string Expected(const std::string& text, const std::vector<Field>& fields, float value) {
  std::string out = text.substr(0, fields.front().start);
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const std::size_t end = fields[k].start + static_cast<std::size_t>(fields[k].shape.Width());
    const std::size_t next = k + 1 < fields.size() ? fields[k + 1].start : text.size();
    out += FormatField(value, fields[k].shape) + text.substr(end, next - end);
  }
  return out;
}

// Everything written from the top left corner, in order (the screen holds 24 rows of output).
std::string Written(const TextScreen& screen) {
  std::string out;
  const int length = (screen.cursorRow - 1) * kColumns + screen.cursorColumn - 1;
  for (int i = 0; i < length; ++i) {
    out += static_cast<char>(screen.cells[i / kColumns][i % kColumns].character);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4 || size > 4 + 200) return 0;
  float value = 0;
  std::memcpy(&value, data, sizeof value);
  const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);
  const std::vector<Field> fields = FieldsOf(text);

  bool illegal = text.empty() || fields.empty();
  for (const Field& field : fields) {
    if (field.shape.Width() > kWidestField) {
      illegal = true;
    } else {
      CheckField(value, field.shape);
    }
  }

  ScriptedPlatform platform;
  Console console(platform);
  TemplateFormatter formatter(console);
  try {
    formatter.BeginTemplate(text);
    for (std::size_t k = 0; k < fields.size(); ++k) formatter.FormatValue(value);
    if (fields.empty()) formatter.FormatValue(value);
    formatter.EndTemplate(LineEnd::No);
  } catch (const ProgramError&) {
    INVARIANT(illegal);
    return 0;
  }
  INVARIANT(!illegal);
  CheckCursor(console.Screen());
  // Output that fills at most the 24 rows of the scroll area has not scrolled.
  const std::string expected = Expected(text, fields, value);
  if (expected.size() <= static_cast<std::size_t>(kScrollBottom) * kColumns) {
    INVARIANT(Written(console.Screen()) == expected);
  }
  return 0;
}

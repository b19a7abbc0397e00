// Numeric templates: single-precision values printed into "#" fields laid into a line of text.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/field_format.h"
#include "console/screen_places.h"
#include "numbers/numbers.h"

class Console;

enum class LineEnd { No, Yes };

class TemplateFormatter {
 public:
  explicit TemplateFormatter(Console& console) : console_(console) {}
  void BeginTemplate(std::string_view text);
  void FormatValue(Single value);
  // Takes the next field like FormatValue, but leaves it blank: blanks of the field's width.
  void BlankField();
  void EndTemplate(LineEnd lineEnd);
  // The next field's text (FormatValue or BlankField) is a place of the screen.
  void MarkNextField(ScreenPlace place) { mark_ = place; }

 private:
  // Writes the literal text before the next field (all of it when the template starts again) and
  // returns that field; FinishField then writes the literal text up to the field after it.
  NumericField StartField();
  void WriteField(std::string_view text);
  void FinishField(NumericField field);

  Console& console_;
  std::string template_;
  std::size_t scan_ = 0;
  bool fieldPending_ = false;
  std::optional<ScreenPlace> mark_;
};

// BeginTemplate, FormatValue for each value in turn, EndTemplate.
void PrintTemplated(Console& console, std::string_view text, std::span<const Single> values,
                    LineEnd lineEnd);
inline void PrintTemplated(Console& console, std::string_view text,
                           std::initializer_list<Single> values, LineEnd lineEnd) {
  PrintTemplated(console, text, std::span<const Single>(values.begin(), values.size()), lineEnd);
}

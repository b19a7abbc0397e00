#include "console/template.h"

#include "console/screen.h"

std::string FormatField(Single, NumericField field) { return std::string(field.Width(), ' '); }

void TemplateFormatter::BeginTemplate(std::string_view text) {
  template_ = text;
  scan_ = 0;
  fieldPending_ = false;
}

void TemplateFormatter::FormatValue(Single) {}

void TemplateFormatter::EndTemplate(LineEnd lineEnd) {
  if (lineEnd == LineEnd::Yes) console_.NewLine();
  template_.clear();
}

void PrintTemplated(Console& console, std::string_view text, std::span<const Single> values,
                    LineEnd lineEnd) {
  TemplateFormatter formatter(console);
  formatter.BeginTemplate(text);
  for (Single value : values) formatter.FormatValue(value);
  formatter.EndTemplate(lineEnd);
}

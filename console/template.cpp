/*
 * Fills a line template in step with its values: each value brings out its field and then the
 * literal text up to the next '#'. The scan position and pending flag carry over between calls, so
 * BeginTemplate must come first. When values outnumber fields, the template is printed again from
 * its start on the same line.
 */
#include "console/template.h"

#include "console/console.h"
#include "console/program_end.h"

void TemplateFormatter::BeginTemplate(std::string_view text) {
  template_ = text;
  scan_ = 0;
  fieldPending_ = false;
}

NumericField TemplateFormatter::StartField() {
  if (template_.empty()) throw ProgramError(kIllegalFunctionCall);
  if (!fieldPending_) {
    // The template starts again, leading literal text included.
    const std::size_t first = template_.find('#');
    // Written before the check below, so a template without '#' is shown whole and then raises the
    // error.
    console_.WriteText(std::string_view(template_).substr(0, first));
    if (first == std::string::npos) throw ProgramError(kIllegalFunctionCall);
    scan_ = first;
    fieldPending_ = true;
  }
  return FieldAt(template_, scan_);
}

void TemplateFormatter::FinishField(NumericField field) {
  scan_ += static_cast<std::size_t>(field.Width());
  const std::size_t next = template_.find('#', scan_);
  // With no further '#', next is npos and substr cuts the huge count down to the rest of the
  // template.
  console_.WriteText(std::string_view(template_).substr(scan_, next - scan_));
  fieldPending_ = next != std::string::npos;
  scan_ = fieldPending_ ? next : template_.size();
}

void TemplateFormatter::WriteField(std::string_view text) {
  if (!mark_) {
    console_.WriteText(text);
    return;
  }
  console_.BeginPlace(*mark_);
  console_.WriteText(text);
  console_.EndPlace();
  // A mark covers one field only; later fields are written plain until marked again.
  mark_.reset();
}

void TemplateFormatter::FormatValue(Single value) {
  const NumericField field = StartField();
  WriteField(FormatField(value, field));
  FinishField(field);
}

void TemplateFormatter::BlankField() {
  const NumericField field = StartField();
  WriteField(std::string(static_cast<std::size_t>(field.Width()), ' '));
  FinishField(field);
}

void TemplateFormatter::EndTemplate(LineEnd lineEnd) {
  if (lineEnd == LineEnd::Yes) console_.NewLine();
  template_.clear();
  scan_ = 0;
  fieldPending_ = false;
}

void PrintTemplated(Console& console, std::string_view text, std::span<const Single> values,
                    LineEnd lineEnd) {
  TemplateFormatter formatter(console);
  formatter.BeginTemplate(text);
  for (Single value : values) formatter.FormatValue(value);
  formatter.EndTemplate(lineEnd);
}

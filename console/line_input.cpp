#include "console/line_input.h"

#include "console/console.h"
#include "console/line_editor.h"
#include "console/text_answer.h"
#include "numbers/number_parse.h"

namespace {

// Below the answer, one row left untouched, the message, then the prompt on a fresh row. The
// messages of an earlier answer are no longer news.
void PrintFailureLines(Console& console, AnswerError error) {
  console.ForgetPlaces(PlaceKind::Message);
  console.NewLine();
  if (error == AnswerError::Overflow) console.PrintLineAs(PlaceKind::Message, "Overflow");
  if (error == AnswerError::TypeMismatch) console.PrintLineAs(PlaceKind::Message, "Type mismatch");
  console.PrintLineAs(PlaceKind::Message, "Redo from start");
}

// The question flow: prompt, "? ", the edited line, the line end, the conversion; a refused line
// is reported and the question asked again.
template <typename Convert>
auto Ask(Console& console, std::string_view prompt, WaitKind kind, Convert convert) {
  for (;;) {
    console.BeginPlace({.kind = PlaceKind::Question});
    console.WriteText(prompt);
    console.WriteText("? ");
    console.EndPlace();
    console.SetWaitKind(kind);
    const std::string line = EditLine(console);
    console.NewLine();
    auto answer = convert(line);
    if (answer.error == AnswerError::None) return answer;
    PrintFailureLines(console, answer.error);
  }
}

}  // namespace

std::string ReadText(Console& console, std::string_view prompt) {
  return Ask(console, prompt, WaitKind::TextAnswer, ParseText).text;
}

Single ReadNumber(Console& console, std::string_view prompt) {
  return Ask(console, prompt, WaitKind::NumberAnswer, ParseNumber).value;
}

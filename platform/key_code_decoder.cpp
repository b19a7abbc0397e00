#include "platform/key_code_decoder.h"

#include <cstdint>

#include "platform/escape_sequences.h"
#include "platform/key_decoding.h"
#include "text/utf8.h"

namespace {

constexpr std::chrono::milliseconds kAtOnce{0};

// A typed byte, and the rest of its UTF-8 character.
KeyPress KeyOfByte(KeyCodeSource& source, int byte, bool unicode) {
  if (byte < 0x80 || !unicode) return KeyForCharacter(static_cast<char32_t>(byte), unicode);
  Utf8Reader reader;
  Utf8Reader::Step step = reader.Start(static_cast<std::uint8_t>(byte));
  while (step == Utf8Reader::Step::NeedMore) {
    // The rest of the character is sent with its first byte; allow the escape delay for it.
    const int next = source.Next(kEscapeDelay);
    if (next == KeyCodeSource::kNothing) return kUnusedKey;  // cut off
    step =
        next > 0xFF ? Utf8Reader::Step::Invalid : reader.Continue(static_cast<std::uint8_t>(next));
    // A code that breaks the character is a key of its own.
    if (step == Utf8Reader::Step::Invalid) source.PushBack(next);
  }
  if (step == Utf8Reader::Step::Invalid) return kUnusedKey;
  return KeyForCharacter(reader.CodePoint(), unicode);
}

// After ESC [ (or ESC O): takes the rest of an unknown escape sequence; false if none followed.
// ESC [ or ESC O with more at once is a sequence the source does not know, not Alt+[ or Alt+O; it
// is taken as a whole, so its bytes do not arrive as typed characters.
bool SkipUnknownSequence(KeyCodeSource& source, bool controlSequence) {
  bool more = false;
  for (;;) {
    const int next = source.Next(kAtOnce);
    if (next == KeyCodeSource::kNothing) return more;
    const bool final = IsFinal(next);
    const bool inside = controlSequence && IsParameterOrIntermediate(next);
    if (!final && !inside) {
      source.PushBack(next);  // not part of a sequence: a key of its own
      return more;
    }
    more = true;
    if (final || !controlSequence) return true;
  }
}

}  // namespace

std::optional<KeyPress> ReadTerminalKey(KeyCodeSource& source, bool unicode) {
  const int first = source.Next(kAtOnce);
  if (first == KeyCodeSource::kNothing) return std::nullopt;
  if (first > 0xFF) return source.KeyOfCode(first);
  if (first != code::Esc) return KeyOfByte(source, first, unicode);
  // Whatever follows at once came with the Esc, which is how a terminal sends Alt with a key.
  const int next = source.Next(kAtOnce);
  if (next == KeyCodeSource::kNothing) return KeyPress::Char(code::Esc);
  if (next > 0xFF) return AltKey(source.KeyOfCode(next));
  if ((next == '[' || next == 'O') && SkipUnknownSequence(source, next == '[')) return kUnusedKey;
  return AltKey(KeyOfByte(source, next, unicode));
}

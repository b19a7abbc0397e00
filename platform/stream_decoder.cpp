/*
 * Decodes a byte stream one byte at a time, as a state machine that appends finished keys to the
 * caller's vector. Ground takes a byte that begins a key; an ESC or a UTF-8 lead byte moves to a
 * state whose method takes the bytes after it. A byte that cannot continue the pending key closes
 * that key and is then decoded again as the start of the next. A key still pending when the bytes
 * stop is settled by EndOfInput.
 */
#include "platform/stream_decoder.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/escape_sequences.h"

void StreamDecoder::Feed(std::string_view bytes, std::vector<KeyPress>& keys) {
  for (char byte : bytes) FeedByte(static_cast<std::uint8_t>(byte), keys);
}

void StreamDecoder::EndOfInput(std::vector<KeyPress>& keys) {
  switch (state_) {
    case State::Ground:
      break;
    case State::Escape:
      keys.push_back(KeyPress::Char(code::Esc));
      break;
    case State::Sequence:
    case State::Utf8:
      keys.push_back(kUnusedKey);
      break;
  }
  // Left ready for more input: the raw terminal platform also calls this when a key is cut off by
  // the delay, then goes on feeding.
  state_ = State::Ground;
  afterCr_ = false;
}

void StreamDecoder::FeedByte(std::uint8_t byte, std::vector<KeyPress>& keys) {
  // The flag lasts for one byte only: CR LF LF is two Enters, the first LF being swallowed and the
  // second a key.
  const bool lfOfCrLf = afterCr_ && byte == 0x0A && state_ == State::Ground;
  afterCr_ = false;
  if (lfOfCrLf) return;

  switch (state_) {
    case State::Ground:
      Ground(byte, keys);
      return;
    case State::Escape:
      Escape(byte, keys);
      return;
    case State::Sequence:
      Sequence(byte, keys);
      return;
    case State::Utf8:
      Utf8(byte, keys);
      return;
  }
}

void StreamDecoder::Escape(std::uint8_t byte, std::vector<KeyPress>& keys) {
  if (byte == '[' || byte == 'O') {
    state_ = State::Sequence;
    // The ESC and the introducer are kept too, because the table is compared with the whole
    // sequence.
    sequence_[0] = static_cast<char>(code::Esc);
    sequence_[1] = static_cast<char>(byte);
    sequenceLength_ = 2;
    return;
  }
  // A lone Esc; the byte after it is a key of its own.
  keys.push_back(KeyPress::Char(code::Esc));
  state_ = State::Ground;
  Ground(byte, keys);
}

void StreamDecoder::Sequence(std::uint8_t byte, std::vector<KeyPress>& keys) {
  // ESC [ [ introduces the one-letter function key sequences of the Linux console.
  const bool linuxConsoleKey = sequenceLength_ == 2 && sequence_[1] == '[' && byte == '[';
  // Bytes past the buffer are counted but not stored. ESC [ and seven more bytes make a length of
  // 9, above kMaxSequence, which FinishSequence takes as unknown.
  if (sequenceLength_ < kMaxSequence) sequence_[sequenceLength_] = static_cast<char>(byte);
  ++sequenceLength_;
  // Without the second test ESC [ [ A would end at the second [, and the A would come out as a
  // typed letter.
  if (IsParameterOrIntermediate(byte) || linuxConsoleKey) return;
  if (IsFinal(byte)) {
    FinishSequence(keys);
    return;
  }
  // Cut off by a byte that cannot belong to it: that byte starts afresh.
  keys.push_back(kUnusedKey);
  // Set before the call, since Ground may move the state on again for an ESC or a UTF-8 lead byte.
  state_ = State::Ground;
  Ground(byte, keys);
}

void StreamDecoder::Utf8(std::uint8_t byte, std::vector<KeyPress>& keys) {
  switch (utf8_.Continue(byte)) {
    case Utf8Reader::Step::NeedMore:
      return;
    case Utf8Reader::Step::Invalid:
      keys.push_back(kUnusedKey);
      state_ = State::Ground;
      // The offending byte is not lost: 0xC3 followed by A gives the unused key and then A.
      Ground(byte, keys);
      return;
    case Utf8Reader::Step::Complete:
      state_ = State::Ground;
      // Multi-byte characters are never ASCII, so only the glyphs of 128-255 get through.
      if (const auto code = TypedCharacterToCp437(utf8_.CodePoint())) {
        keys.push_back(KeyPress::Char(*code));
      } else {
        keys.push_back(kUnusedKey);
      }
      return;
  }
}

// Expects state_ to be Ground already. Control bytes without a case of their own pass as
// characters, so Ctrl+A arrives as character 1.
void StreamDecoder::Ground(std::uint8_t byte, std::vector<KeyPress>& keys) {
  switch (byte) {
    case 0x0D:
      keys.push_back(KeyPress::Char(code::Enter));
      afterCr_ = true;
      return;
    case 0x0A:
      keys.push_back(KeyPress::Char(code::Enter));
      return;
    // Terminals differ in which of the two their Backspace key sends.
    case 0x08:
    case 0x7F:
      keys.push_back(KeyPress::Char(code::Backspace));
      return;
    // Terminals send Ctrl+2 as a NUL byte.
    case 0x00:
      keys.push_back(KeyPress::ScanCode(scan::Ctrl2));
      return;
    case code::Esc:
      state_ = State::Escape;
      return;
    default:
      if (byte < 0x80) {
        keys.push_back(KeyPress::Char(byte));
      } else {
        StartUtf8(byte, keys);
      }
      return;
  }
}

void StreamDecoder::StartUtf8(std::uint8_t lead, std::vector<KeyPress>& keys) {
  // An invalid lead byte leaves the state at Ground, so the next byte starts a key of its own.
  if (utf8_.Start(lead) == Utf8Reader::Step::Invalid) {
    keys.push_back(kUnusedKey);
    return;
  }
  state_ = State::Utf8;
}

void StreamDecoder::FinishSequence(std::vector<KeyPress>& keys) {
  state_ = State::Ground;
  // Checked before the view is made, which would otherwise reach past the end of sequence_.
  if (sequenceLength_ <= kMaxSequence) {
    const std::string_view bytes(sequence_, sequenceLength_);
    const auto known =
        std::find_if(kEscapeSequences.begin(), kEscapeSequences.end(),
                     [&](const EscapeSequence& entry) { return entry.bytes == bytes; });
    if (known != kEscapeSequences.end()) {
      keys.push_back(known->key);
      return;
    }
  }
  keys.push_back(kUnusedKey);
}

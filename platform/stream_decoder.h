// Bytes of stream input to PC key presses. The decoder keeps what it has seen of an unfinished key
// (after ESC, inside an escape sequence or a UTF-8 character, a CR that may be followed by LF), so
// the same bytes give the same keys however the reads split them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "console/key.h"
#include "text/utf8.h"

class StreamDecoder {
 public:
  // Decodes the bytes; the keys they complete are appended to `keys`.
  void Feed(std::string_view bytes, std::vector<KeyPress>& keys);
  // The input has ended: a pending ESC is Esc, an unfinished sequence or character the unused key.
  void EndOfInput(std::vector<KeyPress>& keys);
  // Part of a key has been fed (an ESC, part of a sequence or of a character).
  bool Unfinished() const { return state_ != State::Ground; }

 private:
  enum class State {
    Ground,
    Escape,    // after ESC
    Sequence,  // after ESC [ or ESC O, up to the final byte
    Utf8,      // inside a multi-byte character
  };

  // One byte, handed to the method of the state the decoder is in.
  void FeedByte(std::uint8_t byte, std::vector<KeyPress>& keys);
  void Ground(std::uint8_t byte, std::vector<KeyPress>& keys);
  void Escape(std::uint8_t byte, std::vector<KeyPress>& keys);
  void Sequence(std::uint8_t byte, std::vector<KeyPress>& keys);
  void Utf8(std::uint8_t byte, std::vector<KeyPress>& keys);
  void StartUtf8(std::uint8_t lead, std::vector<KeyPress>& keys);
  void FinishSequence(std::vector<KeyPress>& keys);

  State state_ = State::Ground;
  bool afterCr_ = false;  // an LF right after CR belongs to the same Enter

  // The escape sequence so far, as far as any known one is long; longer ones match nothing.
  static constexpr std::size_t kMaxSequence = 8;
  char sequence_[kMaxSequence] = {};
  std::size_t sequenceLength_ = 0;

  Utf8Reader utf8_;
};

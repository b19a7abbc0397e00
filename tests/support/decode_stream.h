// The stream decoder given all of its input at once, up to its end: the keys the bytes make.
#pragma once

#include <string_view>
#include <vector>

#include "console/key.h"
#include "platform/stream_decoder.h"

inline std::vector<KeyPress> DecodeStream(std::string_view bytes) {
  StreamDecoder decoder;
  std::vector<KeyPress> keys;
  decoder.Feed(bytes, keys);
  decoder.EndOfInput(keys);
  return keys;
}

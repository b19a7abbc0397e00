// The stream decoder on arbitrary byte streams, read in arbitrary pieces. The input's first byte
// picks how the rest is split into reads. Checked: the same keys whatever the split; after every
// byte the keys so far begin the keys of the whole stream, so no key comes out of a partial
// sequence that later turns out otherwise; never more keys than bytes (the end adds at most one);
// no key that stream input cannot produce (Ctrl-Break, a bare line feed).

#include <algorithm>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/stream_decoder.h"
#include "tests/support/decode_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::vector<KeyPress> whole = DecodeStream(bytes);
  INVARIANT(whole.size() <= bytes.size() + 1);
  for (const KeyPress& key : whole) {
    INVARIANT(key != kCtrlBreak);
    INVARIANT(key != KeyPress::Char(10));
  }

  // Reads of 1 to 16 bytes, as the first byte's generator picks them.
  std::minstd_rand pick(data[0]);
  StreamDecoder split;
  std::vector<KeyPress> keys;
  auto checked = static_cast<std::ptrdiff_t>(0);  // keys already found to begin the whole stream's
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = std::min<std::size_t>(1 + pick() % 16, bytes.size() - at);
    split.Feed(bytes.substr(at, length), keys);
    at += length;
    INVARIANT(keys.size() <= at && keys.size() <= whole.size());
    INVARIANT(std::equal(keys.begin() + checked, keys.end(), whole.begin() + checked));
    checked = static_cast<std::ptrdiff_t>(keys.size());
  }
  split.EndOfInput(keys);
  INVARIANT(keys == whole);

  // One byte at a time.
  StreamDecoder single;
  keys.clear();
  checked = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    single.Feed(bytes.substr(at, 1), keys);
    INVARIANT(keys.size() <= at + 1 && keys.size() <= whole.size());
    INVARIANT(std::equal(keys.begin() + checked, keys.end(), whole.begin() + checked));
    checked = static_cast<std::ptrdiff_t>(keys.size());
  }
  single.EndOfInput(keys);
  INVARIANT(keys == whole);
  return 0;
}

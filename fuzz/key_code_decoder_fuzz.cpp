// The terminal's key decoder on arbitrary key code streams, in bursts: the codes of a burst come
// together, as a terminal sends one key's bytes, and bursts lie far apart. The input's first byte
// says whether the locale is UTF-8; then each byte is a code, except 0xFE, which ends a burst, and
// 0xFD, which makes the next byte a code above 255 (0xFD or 0xFE after it are those bytes as
// codes). Checked: each burst gives the keys it gives alone, so nothing of a key is left over into
// the next burst and no key comes of a cut-off sequence merged with later codes; the keys are the
// same whether a burst's codes arrive at one instant or spread over less than the escape delay;
// never more keys than codes; never a key a terminal cannot send (Ctrl-Break, character 127).

#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/key_code_decoder.h"
#include "tests/support/timed_key_code_source.h"

namespace {

constexpr std::uint8_t kBurstEnd = 0xFE;
constexpr std::uint8_t kKeyCode = 0xFD;
// Far beyond the escape delay that the source counts after every ESC of the longest input.
constexpr int kBurstGapMs = 1'000'000;

using Burst = std::vector<int>;

// The bursts one after the other, far apart; spreadMs apart within a burst.
std::vector<KeyPress> Read(const std::vector<Burst>& bursts, int spreadMs, bool unicode) {
  std::vector<TimedKeyCodeSource::Arrival> arrivals;
  int start = 0;
  for (const Burst& burst : bursts) {
    for (std::size_t i = 0; i < burst.size(); ++i) {
      arrivals.push_back({burst[i], start + static_cast<int>(i) * spreadMs});
    }
    start += kBurstGapMs;
  }
  return TimedKeyCodeSource(arrivals).ReadAll(unicode);
}

std::vector<Burst> BurstsOf(const std::uint8_t* data, std::size_t size) {
  std::vector<Burst> bursts(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == kBurstEnd) {
      bursts.emplace_back();
    } else if (data[i] == kKeyCode && i + 1 < size) {
      const std::uint8_t next = data[++i];
      bursts.back().push_back(next == kKeyCode || next == kBurstEnd ? next : 0x100 + next);
    } else {
      bursts.back().push_back(data[i]);
    }
  }
  return bursts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 2048) return 0;
  const bool unicode = (data[0] & 1) != 0;
  const std::vector<Burst> bursts = BurstsOf(data + 1, size - 1);

  const std::vector<KeyPress> keys = Read(bursts, 0, unicode);
  std::size_t codes = 0;
  std::vector<KeyPress> alone;
  for (const Burst& burst : bursts) {
    codes += burst.size();
    const std::vector<KeyPress> own = Read({burst}, 0, unicode);
    alone.insert(alone.end(), own.begin(), own.end());
    // Spread over less than the escape delay, the codes still come together.
    if (burst.size() < static_cast<std::size_t>(kEscapeDelay.count())) {
      INVARIANT(Read({burst}, 1, unicode) == own);
    }
  }
  INVARIANT(keys == alone);
  INVARIANT(keys.size() <= codes);
  for (const KeyPress& key : keys) {
    INVARIANT(key != kCtrlBreak);
    INVARIANT(key != KeyPress::Char(127));
  }
  return 0;
}

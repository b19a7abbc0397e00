// The terminal's key decoder on arbitrary key code streams, in bursts: the codes of a burst come
// together, as a terminal sends one key's bytes, and bursts lie far apart. The input's first byte
// says whether the locale is UTF-8; then each byte is a code, except 0xFE, which ends a burst, and
// 0xFD, which makes the next byte a code above 255 (0xFD or 0xFE after it are those bytes as
// codes). Checked: each burst gives the keys it gives alone, so nothing of a key is left over into
// the next burst and no key comes of a cut-off sequence merged with later codes; the keys are the
// same whether a burst's codes arrive at one instant or spread over less than the escape delay;
// never more keys than codes; never a key a terminal cannot send (Ctrl-Break, character 127).

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/key_code_decoder.h"

namespace {

constexpr std::uint8_t kBurstEnd = 0xFE;
constexpr std::uint8_t kKeyCode = 0xFD;
// Far beyond the escape delay that the source counts after every ESC of the longest input.
constexpr int kBurstGapMs = 1'000'000;

using Burst = std::vector<int>;

// Codes arriving at given times, read the way the terminal platform reads them; after an ESC the
// source has waited the escape delay for more, as curses does.
class TimedSource : public KeyCodeSource {
 public:
  struct Arrival {
    int code;
    int atMs;
  };

  int Next(std::chrono::milliseconds wait) override {
    if (arrivals_.empty() || arrivals_.front().atMs > nowMs_ + wait.count()) {
      nowMs_ += static_cast<int>(wait.count());
      return kNothing;
    }
    const Arrival arrival = arrivals_.front();
    arrivals_.pop_front();
    nowMs_ = std::max(nowMs_, arrival.atMs);
    if (arrival.code == code::Esc) nowMs_ += static_cast<int>(kEscapeDelay.count());
    return arrival.code;
  }
  void PushBack(int code) override { arrivals_.push_front({code, nowMs_}); }
  // Two codes the source knows; the rest it maps to no key of the PC.
  KeyPress KeyOfCode(int code) const override {
    if (code == 0x109) return KeyPress::Extended(scan::F1);
    if (code == 0x103) return KeyPress::Extended(scan::Up);
    return kUnusedKey;
  }

  // The bursts one after the other, far apart; spreadMs apart within a burst.
  static std::vector<KeyPress> Read(const std::vector<Burst>& bursts, int spreadMs, bool unicode) {
    TimedSource source;
    int start = 0;
    for (const Burst& burst : bursts) {
      for (std::size_t i = 0; i < burst.size(); ++i) {
        source.arrivals_.push_back({burst[i], start + static_cast<int>(i) * spreadMs});
      }
      start += kBurstGapMs;
    }
    std::vector<KeyPress> keys;
    for (;;) {
      const int before = static_cast<int>(source.arrivals_.size());
      if (const auto key = ReadTerminalKey(source, unicode)) {
        INVARIANT(static_cast<int>(source.arrivals_.size()) < before);  // it took something
        keys.push_back(*key);
      } else if (source.arrivals_.empty()) {
        return keys;
      } else {
        source.nowMs_ = std::max(source.nowMs_, source.arrivals_.front().atMs);
      }
    }
  }

 private:
  std::deque<Arrival> arrivals_;
  int nowMs_ = 0;
};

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

  const std::vector<KeyPress> keys = TimedSource::Read(bursts, 0, unicode);
  std::size_t codes = 0;
  std::vector<KeyPress> alone;
  for (const Burst& burst : bursts) {
    codes += burst.size();
    const std::vector<KeyPress> own = TimedSource::Read({burst}, 0, unicode);
    alone.insert(alone.end(), own.begin(), own.end());
    // Spread over less than the escape delay, the codes still come together.
    if (burst.size() < static_cast<std::size_t>(kEscapeDelay.count())) {
      INVARIANT(TimedSource::Read({burst}, 1, unicode) == own);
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

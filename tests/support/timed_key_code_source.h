// Key codes that arrive at given times, read as the terminal platform reads them from curses: after
// an ESC the source has already waited the escape delay for more. Shared by the key code decoder's
// unit test and its fuzz target.
#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <stdexcept>
#include <vector>

#include "platform/key_code_decoder.h"

class TimedKeyCodeSource : public KeyCodeSource {
 public:
  struct Arrival {
    int code;
    int atMs;
  };
  // Two codes above 255 the source knows by their escape sequences; the rest it maps to no key.
  static constexpr int kF1Code = 0x109;
  static constexpr int kUpCode = 0x103;

  explicit TimedKeyCodeSource(const std::vector<Arrival>& arrivals)
      : arrivals_(arrivals.begin(), arrivals.end()) {}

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
  KeyPress KeyOfCode(int code) const override {
    if (code == kF1Code) return KeyPress::ScanCode(scan::F1);
    if (code == kUpCode) return KeyPress::ScanCode(scan::Up);
    return kUnusedKey;
  }

  // What the terminal platform does: reads keys while there are any, else waits for the next code.
  // A key that takes no code would come back for ever, so it is a fault of the decoder.
  std::vector<KeyPress> ReadAll(bool unicode = true) {
    std::vector<KeyPress> keys;
    for (;;) {
      const std::size_t before = arrivals_.size();
      if (const auto key = ReadTerminalKey(*this, unicode)) {
        if (arrivals_.size() >= before) throw std::logic_error("a key read without taking a code");
        keys.push_back(*key);
      } else if (arrivals_.empty()) {
        return keys;
      } else {
        nowMs_ = std::max(nowMs_, arrivals_.front().atMs);
      }
    }
  }

 private:
  std::deque<Arrival> arrivals_;
  int nowMs_ = 0;
};

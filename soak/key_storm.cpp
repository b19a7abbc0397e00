// The key-storm soak: random keys through the whole program in-process, the invariants of
// WatchedPlatform checked after every key. The keys lean towards what a racer presses (menu keys,
// digits and number characters, editing keys, Enter), with now and then an extreme number typed in
// whole, a stray key and the break key. When a run ends (Esc at the menu, Ctrl+C at an answer) the
// next run starts with the keys that are left.
//
//   key_storm [KEYS [SEED]]    (default: a million keys, seed 1)
//
// Prints the keys taken, runs, keys per second and the most steps one key took; exits non-zero
// (through the invariant's abort) at the first violation.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string_view>
#include <vector>

#include "app/run.h"
#include "console/key.h"
#include "screens/program.h"
#include "soak/watched_platform.h"

namespace {

// Values at and beyond the edges of what a quantity can hold.
constexpr std::string_view kExtremes[] = {
    "3.4028235E38",  "-3.4028235E38", "1E38",  "1.4E-45",    "16777216",
    "16777217",      "-16777216",     "1E30",  "&HFFFFFFFF", "&H7FFFFFFF",
    "&O37777777777", "&H8000",        "1E39",  "0",          "-1",
    "0.14",          "-63.98",        "99999",
};

class KeyStorm {
 public:
  explicit KeyStorm(std::uint32_t seed) : random_(seed) {}

  // The next batch: what the racer types before the program next waits.
  void Batch(std::deque<KeyPress>& batch) {
    const int size = Pick(32) + 1;
    for (int i = 0; i < size; ++i) Type(batch);
  }

 private:
  int Pick(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
  char OneOf(std::string_view choices) {
    return choices[static_cast<std::size_t>(Pick(static_cast<int>(choices.size())))];
  }

  void Type(std::deque<KeyPress>& batch) {
    const int roll = Pick(1000);
    if (roll < 300) {
      batch.push_back(KeyPress::Char(OneOf("123456781234567890aAcChHrRmi")));
    } else if (roll < 600) {
      batch.push_back(KeyPress::Char(OneOf("0123456789.-+eEdD &%!#@")));
    } else if (roll < 750) {
      static constexpr KeyPress kEditing[] = {KeyPress::Char(8),
                                              KeyPress::ScanCode(scan::Del),
                                              KeyPress::ScanCode(scan::Left),
                                              KeyPress::ScanCode(scan::Right),
                                              KeyPress::ScanCode(scan::Home),
                                              KeyPress::ScanCode(scan::End),
                                              KeyPress::ScanCode(scan::Ins),
                                              KeyPress::Char(5),
                                              KeyPress::Char(9),
                                              KeyPress::Char(18),
                                              KeyPress::Char(20),
                                              KeyPress::Char(21),
                                              KeyPress::Char(27),
                                              KeyPress::ScanCode(scan::CtrlLeft),
                                              KeyPress::ScanCode(scan::CtrlRight)};
      batch.push_back(kEditing[Pick(std::size(kEditing))]);
    } else if (roll < 900) {
      batch.push_back(KeyPress::Char('\r'));
    } else if (roll < 920) {
      for (char c : kExtremes[Pick(std::size(kExtremes))]) batch.push_back(KeyPress::Char(c));
      batch.push_back(KeyPress::Char('\r'));
    } else if (roll < 999) {
      // Any other key, character or not, except an upper-case N (no typed text may spell "INF").
      const auto code = static_cast<std::uint8_t>(Pick(256));
      batch.push_back(code == 0 ? KeyPress::ScanCode(static_cast<std::uint8_t>(Pick(256)))
                                : KeyPress::Char(code == 'N' ? 'n' : code));
    } else {
      batch.push_back(KeyPress::Char(3));  // Ctrl+C
    }
  }

  std::mt19937 random_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t total = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1'000'000;
  const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);
  KeyStorm storm(seed);

  std::uint64_t keys = 0;
  std::uint64_t runs = 0;
  int maxSteps = 0;
  const auto start = std::chrono::steady_clock::now();
  while (keys < total) {
    const WatchedPlatform* run = nullptr;
    WatchedPlatform platform([&](std::deque<KeyPress>& batch) {
      if (keys + run->keys >= total) return false;
      storm.Batch(batch);
      return true;
    });
    run = &platform;
    Program program(platform);
    platform.Watch(program);
    const RunOutcome outcome = RunProgram(program);
    INVARIANT(platform.finished);
    INVARIANT(outcome.exitStatus == 0 && !outcome.programError);
    keys += platform.keys;
    maxSteps = std::max(maxSteps, platform.maxSteps);
    ++runs;
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf("key storm: %llu keys in %llu runs, %.2f s, %.0f keys/s\n",
              static_cast<unsigned long long>(keys), static_cast<unsigned long long>(runs),
              seconds.count(), static_cast<double>(keys) / seconds.count());
  std::printf("most steps for one key: %d\n", maxSteps);
  std::printf("every invariant held after every key\n");
  return 0;
}

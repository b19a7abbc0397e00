// The whole program, from the unit question on, on arbitrary key streams (fuzz_support.h). The
// key without a character of scan code 254, which no keyboard sends, marks where the program is
// made to wait for the next batch of keys; the rest are typed ahead. Checked after every key: the
// invariants of WatchedPlatform (screen, record, no non-finite value shown, a bounded number of
// steps); at the end: the run ended with status 0 and no program error.

#include <cstdint>
#include <deque>
#include <vector>

#include "app/run.h"
#include "fuzz/fuzz_support.h"
#include "screens/program.h"
#include "soak/watched_platform.h"

namespace {

constexpr std::uint8_t kWaitHere = 254;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1024) return 0;
  const std::vector<KeyPress> keys = KeysFromBytes({data, size});
  std::size_t next = 0;
  WatchedPlatform platform([&](std::deque<KeyPress>& batch) {
    if (next >= keys.size()) return false;
    for (; next < keys.size(); ++next) {
      if (keys[next] == KeyPress::ScanCode(kWaitHere)) {
        ++next;
        break;
      }
      batch.push_back(keys[next]);
    }
    return true;
  });
  Program program(platform);
  platform.Watch(program);
  const RunOutcome outcome = RunProgram(program);
  INVARIANT(platform.finished);
  INVARIANT(outcome.exitStatus == 0 && !outcome.programError);
  return 0;
}

#include "platform/stream_platform.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "console/console.h"
#include "console/program_end.h"
#include "platform/final_screen.h"
#include "platform/program_name.h"
#include "platform/stream_decoder.h"

namespace {

// Every byte not yet read counts as a key already typed: reading blocks only until the writer has
// sent it, and the input ends only at its true end.
class StreamPlatform : public Platform {
 public:
  StreamPlatform(int in, int out) : in_(in), out_(out) {}

  std::optional<KeyPress> TakeKey() override {
    if (!KeyWaiting()) return std::nullopt;
    return keys_[next_++];
  }

  void WaitForInput() override {
    if (!KeyWaiting()) throw ProgramEnd{0};
  }

  // Nothing is written while the program runs.
  void Show(const TextScreen& /*screen*/, WaitKind /*wait*/) override {}
  void Bell() override {}
  void Pause(std::chrono::milliseconds /*time*/) override {}

  void Finish(const TextScreen& screen) override {
    if (!finished_) lost_ = !WriteFinalScreen(out_, screen);
    finished_ = true;
  }
  bool FinalScreenLost() const override { return lost_; }

 private:
  // Decodes blocks of input until a key is waiting or the input has ended.
  bool KeyWaiting() {
    while (next_ == keys_.size() && !ended_) {
      keys_.clear();
      next_ = 0;
      ReadBlock();
    }
    return next_ < keys_.size();
  }

  void ReadBlock() {
    if (in_ < 0) Unreadable("standard input is closed");
    char block[4096];
    for (;;) {
      const ssize_t n = read(in_, block, sizeof block);
      if (n > 0) {
        decoder_.Feed(std::string_view(block, static_cast<std::size_t>(n)), keys_);
        return;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        // Standard input was left non-blocking: wait for it instead of spinning.
        pollfd fd{in_, POLLIN, 0};
        (void)poll(&fd, 1, -1);
        continue;
      }
      if (n < 0) Unreadable(std::strerror(errno));
      decoder_.EndOfInput(keys_);
      ended_ = true;
      return;
    }
  }

  // A read that fails (standard input a directory, an I/O error) is not the end of the input:
  // the program ends, and says why, with the status of a failed standard stream.
  [[noreturn]] static void Unreadable(const char* reason) {
    std::fprintf(stderr, "%s: the keys could not be read from standard input: %s\n",
                 kProgramName.data(), reason);
    throw ProgramEnd{kStandardStreamFailedStatus};
  }

  int in_, out_;
  StreamDecoder decoder_;
  std::vector<KeyPress> keys_;  // decoded from the last block, taken from next_ on
  std::size_t next_ = 0;
  bool ended_ = false;
  bool finished_ = false;
  bool lost_ = false;
};

}  // namespace

std::unique_ptr<Platform> MakeStreamPlatform(int inputFd, int outputFd) {
  return std::make_unique<StreamPlatform>(inputFd, outputFd);
}

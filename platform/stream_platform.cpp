#include "platform/stream_platform.h"

#include <unistd.h>

#include <string>

#include "console/program_end.h"
#include "console/screen.h"
#include "platform/final_screen.h"

namespace {

class StreamPlatform : public Platform {
 public:
  StreamPlatform(int in, int out) : in_(in), out_(out) {}
  std::optional<KeyPress> TakeKey() override {
    unsigned char byte;
    if (read(in_, &byte, 1) != 1) return std::nullopt;
    return KeyPress::Char(byte);
  }
  void WaitForInput() override { throw ProgramEnd{0}; }
  void Show(const TextScreen&) override {}
  void Bell() override {}
  void Pause(std::chrono::milliseconds) override {}
  void Finish(const TextScreen& screen) override {
    const std::string text = FinalScreenText(screen);
    (void)!write(out_, text.data(), text.size());
  }

 private:
  int in_, out_;
};

}  // namespace

std::unique_ptr<Platform> MakeStreamPlatform(int inputFd, int outputFd) {
  return std::make_unique<StreamPlatform>(inputFd, outputFd);
}

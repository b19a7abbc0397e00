#include "platform/stream_platform.h"

#include <unistd.h>

#include <string>

#include "console/program_end.h"
#include "console/screen.h"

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
    std::string text;
    for (int r = 1; r <= kRows; ++r) {
      std::string row = screen.RowText(Row(r));
      row.erase(row.find_last_not_of(' ') + 1);
      text += row + "\n";
    }
    (void)!write(out_, text.data(), text.size());
  }

 private:
  int in_, out_;
};

}  // namespace

std::unique_ptr<Platform> MakeStreamPlatform(int inputFd, int outputFd) {
  return std::make_unique<StreamPlatform>(inputFd, outputFd);
}

/*
 * Supplies keys from a terminal in raw mode and writes only the final screen. TakeKey and
 * WaitForInput handle signals first, then drain the terminal through decoder_ into keys_, where
 * next_ marks the first key not yet taken. A key left half sent is closed once kEscapeDelay has
 * passed since lastByte_. Finish, the destructor, the signal handling and the rescue all give the
 * terminal back through LeaveRawMode, which may therefore be called repeatedly.
 */
#include "platform/terminal/raw_keys_platform.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <vector>

#include "console/program_end.h"
#include "platform/final_screen.h"
#include "platform/key_code_decoder.h"
#include "platform/stream_decoder.h"
#include "platform/terminal/terminal_rescue.h"
#include "platform/terminal/terminal_signals.h"

namespace {

using Clock = std::chrono::steady_clock;

class RawKeysPlatform : public Platform {
 public:
  RawKeysPlatform() {
    // These modes are read once and are what LeaveRawMode puts back. On failure nothing has been
    // changed yet, so there is nothing to undo.
    if (tcgetattr(STDIN_FILENO, &userModes_) != 0) {
      throw std::system_error(errno, std::generic_category(), "cannot read the terminal's modes");
    }
    EnterRawMode();
  }
  ~RawKeysPlatform() override { LeaveRawMode(); }
  RawKeysPlatform(const RawKeysPlatform&) = delete;
  RawKeysPlatform& operator=(const RawKeysPlatform&) = delete;

  std::optional<KeyPress> TakeKey() override {
    HandleSignals();
    ReadWhatIsWaiting();
    if (next_ == keys_.size()) return std::nullopt;
    return keys_[next_++];
  }

  void WaitForInput() override {
    for (;;) {
      HandleSignals();
      ReadWhatIsWaiting();
      if (next_ < keys_.size()) return;
      // Looked at only after the keys, so those decoded before the terminal went away are still
      // delivered.
      if (closed_) throw ProgramEnd{kClosedTerminalStatus};
      // The rest of a key is sent with its first byte: wait for it only as long as the delay.
      int timeoutMs = -1;
      if (decoder_.Unfinished()) {
        const auto left = kEscapeDelay - std::chrono::duration_cast<std::chrono::milliseconds>(
                                             Clock::now() - lastByte_);
        // Were the delay 50 ms with 20 gone, this waits 30. Past the delay it is held at 0,
        // because poll() takes a negative timeout as waiting without limit.
        timeoutMs = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
      }
      pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_.ReadFd(), POLLIN, 0}};
      const int ready = poll(watched, 2, timeoutMs);
      if (ready < 0 && errno != EINTR) throw ProgramEnd{kClosedTerminalStatus};
      // Only a wait with a timeout can return 0, so a key is unfinished here. An interrupted
      // poll() gives -1 and just goes round again.
      if (ready == 0) FinishCutOffKey();
    }
  }

  // Nothing can be drawn.
  void Show(const TextScreen& /*screen*/, WaitKind /*wait*/) override {}
  void Bell() override {}

  void Pause(std::chrono::milliseconds time) override {
    signals_.Sleep(time, [this] { HandleSignals(); });
  }

  void Finish(const TextScreen& finalScreen) override {
    // A second call must not write the screen again or change lost_.
    if (finished_) return;
    finished_ = true;
    LeaveRawMode();
    lost_ = !WriteFinalScreen(STDOUT_FILENO, finalScreen);
  }
  bool FinalScreenLost() const override { return lost_; }

 private:
  void EnterRawMode() {
    // Built from the user's modes each time, so entering again after a stop gives the same result.
    // The output flags stay as the user has them.
    termios raw = userModes_;
    // As curses' raw mode: every key a byte at once, no echo, no signals from the keyboard.
    raw.c_iflag &=
        ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    // read() returns as soon as one byte is there and does not return 0 merely because none is;
    // ReadWhatIsWaiting relies on that to take 0 as the end.
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // If the modes could not be set, raw_ stays false and there is nothing to put back.
    raw_ = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
  }

  void LeaveRawMode() {
    if (raw_) tcsetattr(STDIN_FILENO, TCSANOW, &userModes_);
    raw_ = false;
  }

  // Reads every byte waiting, without waiting.
  void ReadWhatIsWaiting() {
    // Emptied only when all keys are taken; otherwise new keys are appended behind those still
    // waiting.
    if (next_ == keys_.size()) {
      keys_.clear();
      next_ = 0;
    }
    while (!closed_) {
      pollfd input = {STDIN_FILENO, POLLIN, 0};
      // The descriptor is blocking, so each read needs this check first. An error here is left for
      // the poll() in WaitForInput to judge.
      if (poll(&input, 1, 0) <= 0) break;
      char block[256];
      const ssize_t n = read(STDIN_FILENO, block, sizeof block);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        closed_ = true;  // the terminal has gone
        break;
      }
      decoder_.Feed(std::string_view(block, static_cast<std::size_t>(n)), keys_);
      lastByte_ = Clock::now();
    }
    // Tested after the reading: if the program was busy for longer than the delay, the rest of an
    // arrow key may already be waiting and must still join its ESC.
    if (decoder_.Unfinished() && Clock::now() - lastByte_ >= kEscapeDelay) FinishCutOffKey();
  }

  // No more came within the delay: a lone ESC is Esc, a cut-off sequence the unused key.
  void FinishCutOffKey() { decoder_.EndOfInput(keys_); }

  void HandleSignals() {
    signals_.Handle([this] { LeaveRawMode(); }, [this] { EnterRawMode(); });
  }

  SignalPipe signals_;
  termios userModes_ = {};
  bool raw_ = false;
  // Declared after userModes_ and raw_, which its callback uses, and registered before the
  // constructor's body enters raw mode.
  TerminalRescue rescue_{
      [](void* platform) { static_cast<RawKeysPlatform*>(platform)->LeaveRawMode(); }, this};
  StreamDecoder decoder_;
  std::vector<KeyPress> keys_;  // decoded, taken from next_ on
  std::size_t next_ = 0;
  Clock::time_point lastByte_ = Clock::now();
  bool closed_ = false;
  bool finished_ = false;
  bool lost_ = false;
};

}  // namespace

std::unique_ptr<Platform> MakeRawKeysPlatform() { return std::make_unique<RawKeysPlatform>(); }

/*
 * Joins the curses session to the program's waiting for keys and to the signals. The wait can
 * learn of a key only by reading it, so WaitForInput parks that key in pending_ for the next
 * TakeKey. Drawing and the bell go straight to session_, and a terminal that has gone away ends
 * the wait with ProgramEnd.
 */
#include "platform/terminal/terminal_platform.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <deque>

#include "console/program_end.h"
#include "platform/final_screen.h"
#include "platform/terminal/terminal_session.h"
#include "platform/terminal/terminal_signals.h"

namespace {

class TerminalPlatform : public Platform {
 public:
  explicit TerminalPlatform(const char* terminalType)
      : session_(STDIN_FILENO, STDOUT_FILENO, terminalType),
        finalScreenToStdout_(!isatty(STDOUT_FILENO)) {}

  std::optional<KeyPress> TakeKey() override {
    HandleSignals();
    // The parked key was read before whatever the session still holds, so it goes first to keep
    // the typing order.
    if (!pending_.empty()) {
      const KeyPress key = pending_.front();
      pending_.pop_front();
      return key;
    }
    return session_.ReadKey();
  }

  void WaitForInput() override {
    for (;;) {
      HandleSignals();
      // Waiting twice without taking reads nothing more, so pending_ holds at most one key.
      if (!pending_.empty()) return;
      // curses reads ahead and keeps what it read: poll() would not see those bytes.
      if (const std::optional<KeyPress> key = session_.ReadKey()) {
        pending_.push_back(*key);
        return;
      }
      session_.FollowSize();
      pollfd watched[2] = {{session_.InputFd(), POLLIN, 0}, {signals_.ReadFd(), POLLIN, 0}};
      // No timeout is needed, unlike in the raw keys platform: curses itself times the bytes that
      // follow an Esc.
      if (poll(watched, 2, -1) < 0) {
        if (errno == EINTR) continue;
        throw ProgramEnd{kClosedTerminalStatus};
      }
      const short input = watched[0].revents;
      if (input & (POLLERR | POLLHUP | POLLNVAL)) throw ProgramEnd{kClosedTerminalStatus};
      // Readable with nothing to read is the end of the input.
      int waiting = 0;
      // Without this test poll() would report the same state at once each time and the loop would
      // spin. If the ioctl fails, the input is not taken as ended.
      if ((input & POLLIN) && ioctl(session_.InputFd(), FIONREAD, &waiting) == 0 && waiting == 0) {
        throw ProgramEnd{kClosedTerminalStatus};
      }
    }
  }

  void Show(const TextScreen& screen, WaitKind /*wait*/) override { session_.Draw(screen); }
  void Bell() override { session_.Bell(); }

  void Pause(std::chrono::milliseconds time) override {
    signals_.Sleep(time, [this] { HandleSignals(); });
  }

  void Finish(const TextScreen& finalScreen) override {
    // A restored session marks the work as done, so a second call writes nothing.
    if (session_.Restored()) return;
    session_.Restore(&finalScreen);
    if (finalScreenToStdout_) lost_ = !WriteFinalScreen(STDOUT_FILENO, finalScreen);
  }
  bool FinalScreenLost() const override { return lost_; }

 private:
  void HandleSignals() {
    const PendingSignals signals =
        signals_.Handle([this] { session_.Suspend(); }, [this] { session_.Resume(); });
    // Done after any suspend and resume, so the redraw goes to a terminal that curses holds again.
    if (signals.resized) session_.FollowSize();
  }

  // Declared first: the handlers are in place before curses starts and restored after it ends.
  SignalPipe signals_;
  TerminalSession session_;
  std::deque<KeyPress> pending_;
  bool finalScreenToStdout_;
  bool lost_ = false;
};

}  // namespace

std::unique_ptr<Platform> MakeTerminalPlatform(const char* terminalType) {
  return std::make_unique<TerminalPlatform>(terminalType);
}

#pragma once
// The signals the terminal platform acts on, caught as bytes in a self-pipe: the handlers only
// write, and the wait in poll() wakes up for them.

#include <chrono>
#include <csignal>

// A signal that ends the program gives the exit status a shell gives a process killed by it; a
// terminal that has gone away counts as a hangup.
constexpr int ExitStatusOfSignal(int number) { return 128 + number; }
inline constexpr int kClosedTerminalStatus = ExitStatusOfSignal(SIGHUP);

struct PendingSignals {
  int end = 0;           // SIGTERM, SIGHUP, SIGINT or SIGQUIT: the number of the first that came
  bool stop = false;     // SIGTSTP, not followed by a SIGCONT yet
  bool resumed = false;  // SIGCONT
  bool resized = false;  // SIGWINCH
};

// Installs the handlers for its lifetime (before curses starts, so that curses leaves these
// signals alone) and restores the previous ones at the end. A signal ignored at start (nohup)
// stays ignored. One at a time per process: the handlers know only one pipe.
class SignalPipe {
 public:
  SignalPipe();
  ~SignalPipe();
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  int ReadFd() const { return readFd_; }
  // What arrived since the last call; never waits.
  PendingSignals Take();
  // Sleeps for `time`, without spinning, but wakes for each signal and calls handle (which may end
  // the program by throwing).
  template <typename Handle>
  void Sleep(std::chrono::milliseconds time, Handle handle) {
    const auto deadline = std::chrono::steady_clock::now() + time;
    for (;;) {
      handle();
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return;
      WaitForSignal(left);
    }
  }

 private:
  void WaitForSignal(std::chrono::milliseconds atMost) const;

  int readFd_ = -1, writeFd_ = -1;
  struct Saved {
    int number;
    struct sigaction action;
    bool installed;
  };
  Saved saved_[7];
};

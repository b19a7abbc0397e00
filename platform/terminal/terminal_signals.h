// The signals the terminal platform acts on, caught as bytes in a self-pipe: the handlers only
// write, and the wait in poll() wakes up for them.
#pragma once

#include <chrono>
#include <csignal>

#include "console/program_end.h"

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
  // Takes what arrived and acts on it as both terminal platforms do: a signal that ends the program
  // throws ProgramEnd with its exit status; a stop calls leave, stops the process and calls enter
  // once it continues; a SIGCONT alone calls enter, since the shell may have changed the terminal
  // while the process was stopped. Returns what arrived, for what only the caller does (a resize).
  template <typename Leave, typename Enter>
  PendingSignals Handle(Leave leave, Enter enter) {
    const PendingSignals signals = Take();
    if (signals.end != 0) throw ProgramEnd{ExitStatusOfSignal(signals.end)};
    if (signals.stop) {
      // Ctrl+Z is a key here, so this came from outside. Stopped by SIGSTOP: a SIGTSTP to a
      // process group without a shell's job control would be dropped by the kernel.
      leave();
      raise(SIGSTOP);
      enter();
    } else if (signals.resumed) {
      enter();
    }
    return signals;
  }
  // Sleeps for `time`, without spinning, but wakes for each signal and calls handle (which may end
  // the program by throwing).
  template <typename OnSignal>
  void Sleep(std::chrono::milliseconds time, OnSignal handle) {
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
  Saved saved_[7] = {};
};

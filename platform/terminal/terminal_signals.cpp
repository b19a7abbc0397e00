/*
 * Turns signals into bytes in a pipe, so that they are acted on in ordinary code and not inside a
 * handler. The constructor installs a handler that writes the signal's number; WaitForSignal
 * sleeps until a byte is there, and Take drains the pipe into flags. The handler finds the pipe
 * through one global, set before the handlers go in and cleared once the previous ones are back.
 */
#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace {

// The one piece of process-wide state a handler can reach.
volatile sig_atomic_t gWriteFd = -1;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void WriteSignalByte(int number) {
  // The interrupted code may be about to check errno, which write can change.
  const int savedErrno = errno;
  const unsigned char byte = static_cast<unsigned char>(number);
  if (gWriteFd >= 0) (void)!write(gWriteFd, &byte, 1);
  errno = savedErrno;
}

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};

}  // namespace

SignalPipe::SignalPipe() {
  int fds[2];
  // Non-blocking at both ends: a full pipe drops the byte instead of hanging the handler, and Take
  // can read until nothing is left.
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("pipe2 failed");
  readFd_ = fds[0];
  writeFd_ = fds[1];
  gWriteFd = writeFd_;
  static_assert(sizeof(kSignals) / sizeof(kSignals[0]) == sizeof(saved_) / sizeof(saved_[0]));
  for (int i = 0; i < 7; ++i) {
    Saved& saved = saved_[i];
    saved.number = kSignals[i];
    saved.installed = false;
    sigaction(saved.number, nullptr, &saved.action);
    if (saved.action.sa_handler == SIG_IGN) continue;
    struct sigaction action = {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    saved.installed = sigaction(saved.number, &action, nullptr) == 0;
  }
}

SignalPipe::~SignalPipe() {
  for (const Saved& saved : saved_) {
    if (saved.installed) sigaction(saved.number, &saved.action, nullptr);
  }
  gWriteFd = -1;
  close(readFd_);
  close(writeFd_);
}

void SignalPipe::WaitForSignal(std::chrono::milliseconds atMost) const {
  pollfd watched = {readFd_, POLLIN, 0};
  // Sleep truncates the time left to whole milliseconds: 5.7 ms comes as 5 and polls for 6, not
  // waking early.
  poll(&watched, 1, static_cast<int>(atMost.count()) + 1);
}

PendingSignals SignalPipe::Take() {
  PendingSignals pending;
  unsigned char bytes[64];
  ssize_t count = 0;
  while ((count = read(readFd_, bytes, sizeof bytes)) > 0) {
    for (ssize_t i = 0; i < count; ++i) {
      switch (bytes[i]) {
        case SIGTSTP:
          pending.stop = true;
          break;
        case SIGCONT:
          // A stop already followed by its continue needs no stopping.
          pending.stop = false;
          pending.resumed = true;
          break;
        case SIGWINCH:
          pending.resized = true;
          break;
        default:
          if (pending.end == 0) pending.end = bytes[i];
      }
    }
  }
  return pending;
}

#include "platform/terminal/terminal_rescue.h"

namespace {

// What the terminate handler can reach: it has no other way to the platform.
TerminalRescue* gInnermost = nullptr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

TerminalRescue::TerminalRescue(Restore restore, void* holder) noexcept
    : restore_(restore), holder_(holder), outer_(gInnermost) {
  gInnermost = this;
}

TerminalRescue::~TerminalRescue() {
  // Registrations end in reverse order, as the objects holding them are destroyed.
  if (gInnermost == this) gInnermost = outer_;
}

void RescueTerminal() noexcept {
  TerminalRescue* rescue = gInnermost;
  gInnermost = nullptr;  // once, even if a restore ends in terminate again
  for (; rescue != nullptr; rescue = rescue->outer_) rescue->restore_(rescue->holder_);
}

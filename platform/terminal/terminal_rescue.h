// The terminal put back on the one way out that runs no destructor: std::terminate, where an
// exception cannot be thrown for want of memory, or escapes where nothing catches it. Whatever
// holds the terminal (curses, raw mode) registers how to restore it, for as long as it holds it.
#pragma once

class TerminalRescue {
 public:
  using Restore = void (*)(void* holder);

  // Registered from here until destroyed; the innermost registration is restored first.
  TerminalRescue(Restore restore, void* holder) noexcept;
  ~TerminalRescue();
  TerminalRescue(const TerminalRescue&) = delete;
  TerminalRescue& operator=(const TerminalRescue&) = delete;

 private:
  friend void RescueTerminal() noexcept;
  Restore restore_;
  void* holder_;
  TerminalRescue* outer_;
};

// Restores the terminal through every registration (none: nothing to do), once; for the terminate
// handler, which then ends the program.
void RescueTerminal() noexcept;

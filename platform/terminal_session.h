#pragma once
// The terminal under curses: set up in the constructor, restored by Restore() or the destructor,
// whichever comes first, in the reverse order of the set-up. Shows the model and reads key codes;
// knows nothing of waiting or signals.

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "console/key.h"
#include "console/screen.h"
#include "platform/colour_mapping.h"
#include "platform/key_code_decoder.h"

struct screen;  // curses' SCREEN

// The terminal cannot be driven (an unknown terminal type, no terminal to draw on).
class TerminalUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TerminalSession : private KeyCodeSource {
 public:
  // Keys come from inputFd (a terminal); the screen is drawn on outputFd when that is a terminal,
  // else on the controlling terminal.
  TerminalSession(int inputFd, int outputFd);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  void Restore();  // idempotent
  bool Restored() const { return screen_ == nullptr; }

  // One frame; the model is kept to redraw it after a resize or a resume.
  void Draw(const TextScreen& model);
  void Redraw() { Draw(shown_); }
  void Bell();
  // The next key curses has or can read at once (waiting at most the escape delay).
  std::optional<KeyPress> ReadKey();
  // Compares the window's size with curses' idea of it, follows a change and redraws.
  void FollowSize();
  // Before and after the process stops: the terminal in the user's mode while stopped.
  void Suspend();
  void Resume();

  int InputFd() const { return inputFd_; }

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const;  // leaves the standard streams open
  };
  struct CursesEnder {
    void operator()(struct screen* curses) const;
  };

  void SetUpModes();
  void SetUpKeys();
  void SetUpColours();
  void SetUpGlyphs();
  // The terminal in the user's modes, cursor and cursor shape; curses can take it over again.
  void LeaveCurses();

  // The key codes curses reads.
  int Next(std::chrono::milliseconds wait) override;
  void PushBack(int code) override;
  KeyPress KeyOfCode(int code) const override;

  void PlaceCursor(const TextScreen& model);
  void SendCursorShape(int shape);

  int inputFd_;
  // Declared in the order of the set-up: destroyed in reverse.
  std::unique_ptr<std::FILE, FileCloser> outputFile_;  // where curses draws
  std::unique_ptr<std::FILE, FileCloser> inputFile_;
  std::unique_ptr<struct screen, CursesEnder> screen_;
  int outputFd_ = -1;

  bool unicode_ = true;
  ColourMode colourMode_ = ColourMode::Monochrome;
  std::array<wchar_t, 256> glyphs_{};
  std::map<int, KeyPress> ownKeys_;  // key codes we taught curses, for sequences terminfo lacks

  const char* cursorShapeCapability_ = nullptr;  // DECSCUSR, where terminfo has it
  int sentShape_ = -1;   // the DECSCUSR shape last sent, -1 for none or unknown
  int cursorMode_ = -1;  // curs_set state last set, -1 for unknown
  int drawnRows_ = 0, drawnColumns_ = 0;
  TextScreen shown_;
};

#pragma once
// The terminal under curses: set up in the constructor, restored by Restore() or the destructor,
// whichever comes first. Shows the model and reads keys; knows nothing of waiting or signals.

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>

#include "console/key.h"
#include "console/screen.h"
#include "platform/colour_mapping.h"

struct screen;  // curses' SCREEN

// The terminal cannot be driven (an unknown terminal type, no terminal to draw on).
class TerminalUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TerminalSession {
 public:
  // Keys come from inputFd (a terminal); the screen is drawn on outputFd when that is a terminal,
  // else on the controlling terminal.
  explicit TerminalSession(int inputFd, int outputFd);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  void Restore();  // idempotent
  bool Restored() const { return restored_; }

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
  void SetUpKeys();
  void SetUpColours();
  void SetUpGlyphs();
  // After ESC [ (or ESC O): takes the rest of an unknown escape sequence; false if none followed.
  bool SkipUnknownSequence(bool controlSequence);
  KeyPress KeyOfCode(int code) const;  // a key code of curses
  KeyPress KeyOfByte(int byte);        // a typed byte, and the rest of its UTF-8 character

  void PlaceCursor(const TextScreen& model);
  void SendCursorShape(int shape);

  int inputFd_;
  int outputFd_;  // where curses draws
  std::FILE* inputFile_ = nullptr;
  std::FILE* outputFile_ = nullptr;
  bool ownOutputFile_ = false;
  struct screen* screen_ = nullptr;
  bool restored_ = false;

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

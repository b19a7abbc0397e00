// The terminal under curses: set up in the constructor, restored by Restore() or the destructor,
// whichever comes first, in the reverse order of the set-up. Shows the model and reads key codes;
// knows nothing of waiting or signals.
#pragma once

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "console/console.h"
#include "console/key.h"
#include "platform/colour_mapping.h"
#include "platform/key_code_decoder.h"
#include "platform/terminal/terminal_rescue.h"
#include "platform/window_view.h"

struct screen;  // curses' SCREEN

// The terminal cannot be driven.
class TerminalUnavailable : public std::runtime_error {
 public:
  enum class Reason {
    UnknownType,       // no description of the terminal type (or TERM unset)
    CannotMoveCursor,  // a description without cursor addressing (dumb)
    NoTerminal,        // nothing to draw on or read from
  };
  TerminalUnavailable(Reason why, const std::string& what)
      : std::runtime_error(what), reason(why) {}
  Reason reason;
};

class TerminalSession : private KeyCodeSource {
 public:
  // Keys come from inputFd (a terminal); the screen is drawn on outputFd when that is a terminal,
  // else on the controlling terminal. terminalType names the description to drive it with;
  // nullptr takes TERM's.
  TerminalSession(int inputFd, int outputFd, const char* terminalType = nullptr);
  ~TerminalSession() override;
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Idempotent. Given the final screen, leaves it standing on a terminal without an alternate
  // screen, with the cursor shown where the program left it.
  void Restore(const TextScreen* finalScreen = nullptr);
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

  // Draw's two kinds of frame: the message that the window is too small (in the margin's
  // attribute, the cursor hidden), or the rows of the model that the window shows, and its cursor.
  void DrawMessage(const WindowView& view, std::uint8_t attribute);
  void DrawGrid(const TextScreen& model, const WindowView& view);
  void PlaceCursor(const TextScreen& model, const WindowView& view);
  void SendCursorShape(int shape);
  bool WriteToTerminal(const char* sequence);

  int inputFd_;
  // Restores the terminal where the program ends without unwinding, from the first change on.
  TerminalRescue rescue_{[](void* session) { static_cast<TerminalSession*>(session)->Restore(); },
                         this};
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
  bool hasVeryVisibleCursor_ = false;            // cvvis, the second shape without DECSCUSR
  bool hasAlternateScreen_ = false;              // smcup: leaving curses restores the user's screen
  int shownCursorRow_ = -1, shownCursorColumn_ = 0;  // on the window; -1 when hidden
  int sentShape_ = -1;   // the DECSCUSR shape last sent, -1 for none or unknown
  int cursorMode_ = -1;  // curs_set state last set, -1 for unknown
  int drawnRows_ = 0, drawnColumns_ = 0;
  TextScreen shown_;
};

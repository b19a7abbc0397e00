// The console's port: what stands in for the PC's video, keyboard and DOS services. Written in the
// console's types and called by Console, and by the run for its end (Finish). platform/ implements
// it for the terminal, for a terminal that cannot be drawn on (raw keys), for the stream (standard
// input not a terminal) and for tests; web/ for the browser.
#pragma once

#include <chrono>
#include <optional>

#include "console/key.h"

struct TextScreen;

// What the program waits for when it shows the model: a platform that offers keys of its own (the
// browser's touch keys) chooses them from this, never from the screen's words.
enum class WaitKind {
  MenuKey,       // a key of the menu
  TextAnswer,    // a text answer being typed (the unit question)
  NumberAnswer,  // a number answer being typed
  AnyKey,        // any key continues (a table, a page, a message, the break path)
  Ended,         // the program has ended: the final screen
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Takes the next key press if one is waiting; never waits.
  virtual std::optional<KeyPress> TakeKey() = 0;
  // Blocks, without spinning, until a key may be waiting. Throws ProgramEnd when the input has
  // ended (the end of stream input, SIGTERM, SIGHUP, a closed terminal).
  virtual void WaitForInput() = 0;
  // Shows the model (cells, cursor position, visibility and shape, the places of the screen) and
  // what the program waits for.
  virtual void Show(const TextScreen& screen, WaitKind wait) = 0;
  virtual void Bell() = 0;
  virtual void Pause(std::chrono::milliseconds time) = 0;
  // The program has ended with this final screen: restore the terminal, and write the final screen
  // to standard output where that is not a terminal.
  virtual void Finish(const TextScreen& finalScreen) = 0;
  // After Finish: the final screen was due on standard output but could not be written there
  // (the platform has said so on standard error).
  virtual bool FinalScreenLost() const { return false; }
};

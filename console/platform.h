#pragma once
// The console's port: what stands in for the PC's video, keyboard and DOS services. Written in the
// console's types and called by Console, and by the run for its end (Finish). platform/ implements
// it for the terminal, for a terminal that cannot be drawn on (raw keys), for the stream (standard
// input not a terminal) and for tests; web/ for the browser.

#include <chrono>
#include <optional>

#include "console/key.h"

struct TextScreen;

class Platform {
 public:
  virtual ~Platform() = default;

  // Takes the next key press if one is waiting; never waits.
  virtual std::optional<KeyPress> TakeKey() = 0;
  // Blocks, without spinning, until a key may be waiting. Throws ProgramEnd when the input has
  // ended (the end of stream input, SIGTERM, SIGHUP, a closed terminal).
  virtual void WaitForInput() = 0;
  // Shows the model: cells, cursor position, visibility and shape.
  virtual void Show(const TextScreen& screen) = 0;
  virtual void Bell() = 0;
  virtual void Pause(std::chrono::milliseconds time) = 0;
  // The program has ended with this final screen: restore the terminal, and write the final screen
  // to standard output where that is not a terminal.
  virtual void Finish(const TextScreen& finalScreen) = 0;
  // After Finish: the final screen was due on standard output but could not be written there
  // (the platform has said so on standard error).
  virtual bool FinalScreenLost() const { return false; }
};

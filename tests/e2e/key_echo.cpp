// Test-only program: the terminal platform with a screen that shows every key press it receives,
// so end-to-end tests can send keys and read the PC result. Each key is also appended to the file
// named by the first argument, one line each: "C <character>" or "S <scan code>".
// Row 25 holds a colour chart (foregrounds 0-15 on black, bright white on backgrounds 0-7, a
// blinking cell) and a few glyphs. Ins switches the cursor shape, Ctrl+G rings the bell, Ctrl+X
// throws an exception out of the loop (a failure inside, as the entry point meets it: the
// terminal must be restored, status 70). The program runs until a signal, the end of its terminal
// or that failure ends it.

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "console/console.h"
#include "console/program_end.h"
#include "platform/terminal/terminal_or_stream.h"

namespace {

std::string Describe(KeyPress key) {
  return key.HasCharacter() ? "C " + std::to_string(key.character)
                            : "S " + std::to_string(key.scanCode);
}

void DrawChart(TextScreen& screen) {
  auto put = [&](int column, std::uint8_t character, std::uint8_t attribute) {
    screen.At(Row(25), Column(column)) = {character, attribute};
  };
  for (int colour = 0; colour < 16; ++colour)
    put(1 + colour, '#', static_cast<std::uint8_t>(colour));
  for (int background = 0; background < 8; ++background) {
    put(17 + background, '#', static_cast<std::uint8_t>(background << 4 | 15));
  }
  put(25, '#', 0x8F);
  const std::uint8_t glyphs[] = {176, 177, 178, 219, 196, 179, 1, 3, 130, 127};
  int column = 27;
  for (std::uint8_t glyph : glyphs) put(column++, glyph, 15);
}

}  // namespace

int main(int argc, char** argv) {
  std::FILE* log = argc > 1 ? std::fopen(argv[1], "a") : nullptr;
  std::unique_ptr<Platform> platform = MakePlatformForStandardInput();
  Console console(*platform);
  int status = 0;
  try {
    console.SetColours(15, 0);
    console.ClearScreen();
    console.PrintLine("key_echo ready");
    DrawChart(console.Screen());
    CursorShape shape = CursorShape::Underline;
    console.ShowCursor(shape);
    for (;;) {
      const KeyPress key = console.ReadKey();
      const std::string text = Describe(key);
      console.PrintLine(text);
      if (log) {
        std::fprintf(log, "%s\n", text.c_str());
        std::fflush(log);
      }
      if (key == KeyPress::ScanCode(scan::Ins)) {
        shape = shape == CursorShape::Underline ? CursorShape::HalfBlock : CursorShape::Underline;
        console.ShowCursor(shape);
      }
      if (key == KeyPress::Char(7)) console.Beep();
      if (key == KeyPress::Char(24)) throw std::runtime_error("injected failure");
    }
  } catch (const ProgramEnd& end) {
    status = end.exitStatus;
  } catch (const std::exception& error) {
    platform.reset();  // restores the terminal, as unwinding through the entry point does
    std::fprintf(stderr, "internal error: %s\n", error.what());
    return kInternalErrorStatus;
  }
  platform->Finish(console.Screen());
  if (log) std::fclose(log);
  return status;
}

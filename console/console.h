// The 25 x 80 text screen in memory and the console operations on it. Every screen of the program
// is drawn here; the platform only shows this model and delivers key presses.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/key.h"
#include "console/platform.h"
#include "console/screen_places.h"

// 1-based screen coordinates, kept apart so a row cannot be passed where a column is wanted.
struct Row {
  int value;
  constexpr explicit Row(int v) : value(v) {}
  friend constexpr bool operator==(Row, Row) = default;
};
struct Column {
  int value;
  constexpr explicit Column(int v) : value(v) {}
  friend constexpr bool operator==(Column, Column) = default;
};

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;
inline constexpr int kScrollBottom = 24;  // the ScrollArea is rows 1 to 24
inline constexpr std::uint8_t kBlank = 32;

struct Cell {
  std::uint8_t character = kBlank;
  std::uint8_t attribute = 7;
  friend bool operator==(const Cell&, const Cell&) = default;
};

enum class CursorShape { Underline, HalfBlock };  // overwrite mode, insert mode

// Everything the rules need, as plain data: cells, cursor (whose column can be 81), attribute.
struct TextScreen {
  std::array<std::array<Cell, kColumns>, kRows> cells{};
  int cursorRow = 1;     // 1-25
  int cursorColumn = 1;  // 1-81; 81 is past the end of the row
  std::uint8_t attribute = 7;
  bool cursorVisible = false;
  CursorShape cursorShape = CursorShape::Underline;
  // Which cells hold what (screen_places.h), for a platform that shows those parts on their own.
  ScreenPlaces places;

  Cell& At(Row row, Column column) { return cells[row.value - 1][column.value - 1]; }
  const Cell& At(Row row, Column column) const { return cells[row.value - 1][column.value - 1]; }
  friend bool operator==(const TextScreen&, const TextScreen&) = default;
};

// The console operations. They work on the model and reach the platform only to take keys, to
// wait, to show the model before a wait, to sound the bell and to pause.
class Console {
 public:
  explicit Console(Platform& platform) : platform_(platform) {}

  void ClearScreen();
  void SetColours(int foreground, int background);
  void MoveCursor(Row row, Column column);
  void WriteText(std::string_view text);
  void NewLine();
  void PrintLine(std::string_view text);
  // Takes one key press if one is waiting, as its text (KeyPress::PolledText); never waits.
  std::string KeyPoll();
  // Waits for one key press of any key and discards it.
  void WaitForKey();
  void Beep();
  [[noreturn]] void EndProgram();

  // The next key press: taken at once when one is waiting; otherwise the model is shown, with what
  // the program waits for (SetWaitKind), and the key waited for. KeyPoll in a loop that blocks
  // instead of spinning: the menu loop and line input read their keys with it.
  KeyPress ReadKey();
  // What the program waits for at its next wait; set by whoever starts one.
  void SetWaitKind(WaitKind kind) { wait_ = kind; }

  // Line input's needs beyond the operations above.
  void DiscardTypedAhead();
  void ShowCursor(CursorShape shape);
  void HideCursor();
  void Present();                              // brings the platform's picture up to date
  void Pause(std::chrono::milliseconds time);  // the break path's short pause
  void SetFunctionKeyLine(bool on);
  bool FunctionKeyLine() const { return functionKeyLine_; }
  void DrawFunctionKeyLine();  // row 25 as the label line, or blank when it is off

  // The screen's places: the characters written from BeginPlace to EndPlace are one place of the
  // kind given (a place may hold others: a Value its Field); MarkPlace adds one whose cells are
  // known (a place that would start above row 1 keeps its cells from row 1 on). A Question or an
  // Answer replaces the one before it. Places keep the order they were begun in. ClearScreen
  // forgets them all; scrolling moves them with their cells.
  void BeginPlace(ScreenPlace place);
  void EndPlace();
  void MarkPlace(ScreenPlace place);
  void ForgetPlaces(PlaceKind kind);
  // WriteText and PrintLine of a text that is one place of the kind given.
  void WriteTextAs(PlaceKind kind, std::string_view text);
  void PrintLineAs(PlaceKind kind, std::string_view text);

  TextScreen& Screen() { return screen_; }
  const TextScreen& Screen() const { return screen_; }

 private:
  void PutCharacter(std::uint8_t character);
  void ScrollPlaces();
  void AddPlace(const ScreenPlace& place, std::size_t at);

  Platform& platform_;
  TextScreen screen_;
  bool functionKeyLine_ = false;
  WaitKind wait_ = WaitKind::AnyKey;
  // The places begun and not yet ended, innermost last.
  struct OpenPlace {
    ScreenPlace place;
    bool started = false;  // its first character is written: its first cell is known
    std::size_t at = 0;    // where it goes among the screen's places
  };
  std::vector<OpenPlace> openPlaces_;
};

#include "platform/terminal/terminal_session.h"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "platform/cp437.h"
#include "platform/escape_sequences.h"
#include "platform/key_decoding.h"
#include "platform/terminal/curses_abort_guard.h"
#include "platform/terminal/terminal_description.h"
#include "platform/window_view.h"

namespace {

// curses numbers terminfo's extended key names upwards from KEY_MAX; the escape sequences we teach
// it get codes far above those.
constexpr int kLastAssignedKeyCode = KEY_MAX + 1024;
constexpr int kOwnKeyCodeBase = 0x3000;
// DECSCUSR shapes: the user's default, steady block (insert), steady underline (overwrite).
constexpr int kDefaultShape = 0, kBlockShape = 2, kUnderlineShape = 4;

bool LocaleIsUtf8() {
  const std::string_view codeset = nl_langinfo(CODESET);
  return codeset == "UTF-8" || codeset == "utf8";
}

// Without a UTF-8 locale curses cannot show a single glyph beyond ASCII.
bool ChooseUtf8Locale() {
  // Only the character type: the rest of the program must not meet a decimal comma.
  std::setlocale(LC_CTYPE, "");
  if (LocaleIsUtf8()) return true;
  if (std::setlocale(LC_CTYPE, "C.UTF-8") && LocaleIsUtf8()) return true;
  std::setlocale(LC_CTYPE, "C");
  return false;
}

// A cell as curses draws it: the glyph in the look of the attribute.
cchar_t CursesCell(wchar_t glyph, std::uint8_t attribute, ColourMode mode) {
  const TerminalLook look = LookOfAttribute(attribute, mode);
  attr_t attributes = A_NORMAL;
  if (look.bold) attributes |= A_BOLD;
  if (look.dim) attributes |= A_DIM;
  if (look.blink) attributes |= A_BLINK;
  if (look.reverse) attributes |= A_REVERSE;
  const wchar_t text[2] = {look.blank ? L' ' : glyph, L'\0'};
  cchar_t cell;
  setcchar(&cell, text, attributes, static_cast<short>(look.pair), nullptr);
  return cell;
}

bool IsCapability(const char* value) {
  // curses marks a cancelled capability with the address -1.
  return value != nullptr &&
         value != reinterpret_cast<const char*>(-1) &&  // NOLINT(performance-no-int-to-ptr)
         *value != '\0';
}

// The terminal curses draws on: outputFd when that is one, else the terminal the keys come from
// (standard output is kept for the final screen).
std::FILE* OpenDrawingFile(int inputFd, int outputFd) {
  if (isatty(outputFd) && outputFd == STDOUT_FILENO) return stdout;
  int fd = -1;
  if (isatty(outputFd)) {
    fd = fcntl(outputFd, F_DUPFD_CLOEXEC, 0);
  } else {
    fd = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
      if (const char* name = ttyname(inputFd)) fd = open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    }
  }
  if (fd < 0)
    throw TerminalUnavailable(TerminalUnavailable::Reason::NoTerminal, "no terminal to draw on");
  std::FILE* file = fdopen(fd, "w");
  if (file == nullptr) {
    close(fd);
    throw TerminalUnavailable(TerminalUnavailable::Reason::NoTerminal, "no terminal to draw on");
  }
  return file;
}

std::FILE* OpenKeysFile(int inputFd) {
  if (inputFd == STDIN_FILENO) return stdin;
  const int fd = fcntl(inputFd, F_DUPFD_CLOEXEC, 0);
  std::FILE* file = fd < 0 ? nullptr : fdopen(fd, "r");
  if (file == nullptr) {
    if (fd >= 0) close(fd);
    throw TerminalUnavailable(TerminalUnavailable::Reason::NoTerminal, "cannot read the terminal");
  }
  return file;
}

}  // namespace

void TerminalSession::FileCloser::operator()(std::FILE* file) const {
  if (file != stdin && file != stdout) std::fclose(file);
}

void TerminalSession::CursesEnder::operator()(struct screen* curses) const {
  // Restore() has left curses already; this is for a set-up that failed half way.
  set_term(curses);
  if (!isendwin()) {
    curs_set(1);
    endwin();
  }
  delscreen(curses);
}

TerminalSession::TerminalSession(int inputFd, int outputFd, const char* terminalType)
    : inputFd_(inputFd) {
  unicode_ = ChooseUtf8Locale();
  outputFile_.reset(OpenDrawingFile(inputFd, outputFd));
  outputFd_ = fileno(outputFile_.get());
  inputFile_.reset(OpenKeysFile(inputFd));
  // The window's size as the terminal reports it: LINES and COLUMNS in the environment may be
  // left over from another window (curses would otherwise take them over the terminal's word).
  use_env(FALSE);
  use_tioctl(TRUE);
  errno = 0;
  bool noMemory = false;
  {
    const CursesAbortGuard guard;
    screen_.reset(newterm(terminalType, outputFile_.get(), inputFile_.get()));
    noMemory = errno == ENOMEM;
  }
  if (screen_ == nullptr) {
    // Only a type terminfo does not describe is a wrong TERM; anything else (no memory) is a
    // failure inside. Of errno only ENOMEM counts: the search through terminfo's directories
    // leaves ENOENT behind even where it finds the type.
    const TerminalDescription description = LookUpTerminalDescription(terminalType, outputFd_);
    if (description == TerminalDescription::Missing && !noMemory) {
      throw TerminalUnavailable(TerminalUnavailable::Reason::UnknownType, "unknown terminal type");
    }
    constexpr const char* kCannotSetUp = "curses cannot set up the terminal";
    if (noMemory || description == TerminalDescription::NoMemory) {
      throw std::system_error(ENOMEM, std::generic_category(), kCannotSetUp);
    }
    throw std::runtime_error(std::string(kCannotSetUp) + ", though terminfo describes its type");
  }
  set_term(screen_.get());
  // Without cursor addressing (TERM=dumb) nothing can be drawn in place.
  if (!IsCapability(tigetstr("cup"))) {
    throw TerminalUnavailable(TerminalUnavailable::Reason::CannotMoveCursor,
                              "the terminal type cannot place the cursor");
  }
  SetUpModes();
  SetUpColours();
  SetUpGlyphs();
  SetUpKeys();
  // LINES and COLUMNS in the environment can be stale; the window's size counts.
  FollowSize();
}

TerminalSession::~TerminalSession() { Restore(); }

void TerminalSession::Restore(const TextScreen* finalScreen) {
  if (Restored()) return;
  // Without an alternate screen the terminal keeps what the program drew: the final screen, with
  // the cursor shown where the program left it.
  const bool leaveStanding = finalScreen != nullptr && !hasAlternateScreen_;
  if (leaveStanding) {
    TextScreen shown = *finalScreen;
    shown.cursorVisible = true;
    Draw(shown);
  }
  // The set-up undone in reverse.
  LeaveCurses();
  if (leaveStanding && shownCursorRow_ >= 0) {
    // Leaving curses took the cursor to the start of the bottom row.
    mvcur(LINES - 1, 0, shownCursorRow_, shownCursorColumn_);
    std::fflush(outputFile_.get());
  }
  screen_.reset();
  inputFile_.reset();
  outputFile_.reset();
}

void TerminalSession::SetUpModes() {
  // raw, not cbreak: Ctrl+C, Ctrl+Z and Ctrl+\ are keys here, and no signal comes from the
  // keyboard. nonl: Enter is 13 and Ctrl+J 10.
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(static_cast<int>(kEscapeDelay.count()));
  nodelay(stdscr, TRUE);
  leaveok(stdscr, TRUE);
  cursorMode_ = curs_set(0) == ERR ? -1 : 0;
  cursorShapeCapability_ = tigetstr("Ss");
  if (!IsCapability(cursorShapeCapability_)) cursorShapeCapability_ = nullptr;
  hasVeryVisibleCursor_ = IsCapability(tigetstr("cvvis"));
  hasAlternateScreen_ = IsCapability(tigetstr("smcup"));
}

void TerminalSession::LeaveCurses() {
  curs_set(1);
  endwin();
  if (sentShape_ > 0) SendCursorShape(kDefaultShape);
  cursorMode_ = -1;
  sentShape_ = -1;
}

void TerminalSession::SetUpColours() {
  if (!has_colors() || ColoursRefused(std::getenv("NO_COLOR"))) return;
  start_color();
  // Pair 0 is left to the terminal's own colours (no cell uses it). Leaving curses then does not
  // blank the bottom row in them, which would show on a terminal without an alternate screen.
  use_default_colors();
  colourMode_ = ChooseColourMode(COLORS, COLOR_PAIRS);
  for (int attribute = 0; attribute < 0x80; ++attribute) {
    const TerminalLook look = LookOfAttribute(static_cast<std::uint8_t>(attribute), colourMode_);
    if (look.pair > 0) init_pair(static_cast<short>(look.pair), look.foreground, look.background);
  }
}

void TerminalSession::SetUpGlyphs() {
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    wchar_t glyph = L' ';
    const char32_t unicode = Cp437ToUnicode(byte);
    // Never a control character on the terminal, and nothing that takes two cells or none.
    const bool printable =
        unicode >= 0x20 && unicode != 0x7F && !(unicode >= 0x80 && unicode < 0xA0);
    if (unicode_ && printable && wcwidth(static_cast<wchar_t>(unicode)) == 1) {
      glyph = static_cast<wchar_t>(unicode);
    } else {
      const char ascii = Cp437ToAscii(byte);
      glyph = ascii >= 0x20 && ascii < 0x7F ? static_cast<wchar_t>(ascii) : L'?';
    }
    glyphs_[static_cast<std::size_t>(code)] = glyph;
  }
}

void TerminalSession::SetUpKeys() {
  // A key that terminfo binds to a single byte would hide that byte (the Linux console calls
  // Ctrl+Z "suspend"): single bytes come through as the characters they are.
  std::vector<std::string> singleBytes;
  for (int code = KEY_MIN; code <= kLastAssignedKeyCode; ++code) {
    for (int i = 0;; ++i) {
      char* bound = keybound(code, i);
      if (bound == nullptr) break;
      if (std::strlen(bound) == 1) singleBytes.emplace_back(bound);
      std::free(bound);  // NOLINT(cppcoreguidelines-no-malloc): keybound's memory is malloc's
    }
  }
  for (const std::string& bytes : singleBytes) define_key(bytes.c_str(), 0);

  // The xterm-style forms that this terminal's terminfo does not list (TERM=screen has no
  // Ctrl+Left, xterm's Home is ESC O H, not ESC [ H).
  int ownCode = kOwnKeyCodeBase;
  for (const EscapeSequence& sequence : kEscapeSequences) {
    const std::string bytes(sequence.bytes);
    if (key_defined(bytes.c_str()) != 0) continue;  // known, or clashing with a known one
    if (define_key(bytes.c_str(), ownCode) == OK) ownKeys_[ownCode++] = sequence.key;
  }
}

std::optional<KeyPress> TerminalSession::ReadKey() {
  if (Restored()) return std::nullopt;
  return ReadTerminalKey(*this, unicode_);
}

int TerminalSession::Next(std::chrono::milliseconds wait) {
  // Bytes, not wide characters: curses drops invalid UTF-8 silently, and such input must still
  // arrive as a key (the unused one), as it does in stream mode.
  wtimeout(stdscr, static_cast<int>(wait.count()));
  for (;;) {
    const int code = wgetch(stdscr);
    if (code != KEY_RESIZE) return code == ERR ? kNothing : code;
    FollowSize();
  }
}

void TerminalSession::PushBack(int code) { ungetch(code); }

KeyPress TerminalSession::KeyOfCode(int code) const {
  if (auto own = ownKeys_.find(code); own != ownKeys_.end()) return own->second;
  const char* name = keyname(code);
  return name ? KeyForKeyName(name) : kUnusedKey;
}

void TerminalSession::Draw(const TextScreen& model) {
  if (&model != &shown_) shown_ = model;
  if (Restored()) return;
  int rows = 0;
  int columns = 0;
  getmaxyx(stdscr, rows, columns);
  drawnRows_ = rows;
  drawnColumns_ = columns;
  const WindowView view = ViewForWindow(rows, columns, model);
  // What is not the grid shows the screen's background colour, not the terminal's own.
  const std::uint8_t background = model.attribute & 0x70;
  const auto marginAttribute = static_cast<std::uint8_t>(background | 0x07);
  const cchar_t margin = CursesCell(L' ', marginAttribute, colourMode_);
  for (int r = 0; r < rows; ++r) {
    const int fromColumn = view.fits && r < view.rows ? kColumns : 0;
    for (int c = fromColumn; c < columns; ++c) mvwadd_wch(stdscr, r, c, &margin);
  }
  if (view.fits) {
    DrawGrid(model, view);
  } else {
    DrawMessage(view, marginAttribute);
  }
}

void TerminalSession::DrawMessage(const WindowView& view, std::uint8_t attribute) {
  for (std::size_t line = 0; line < view.message.size(); ++line) {
    int c = 0;
    for (char character : view.message[line]) {
      const cchar_t cell = CursesCell(static_cast<wchar_t>(character), attribute, colourMode_);
      mvwadd_wch(stdscr, static_cast<int>(line), c++, &cell);
    }
  }
  leaveok(stdscr, TRUE);
  if (cursorMode_ != 0) cursorMode_ = curs_set(0) == ERR ? -1 : 0;
  shownCursorRow_ = -1;
  wrefresh(stdscr);
}

void TerminalSession::DrawGrid(const TextScreen& model, const WindowView& view) {
  for (int r = 0; r < view.rows; ++r) {
    const int row = view.firstRow - 1 + r;
    const auto& cells = model.cells[static_cast<std::size_t>(row)];
    for (int c = 0; c < kColumns; ++c) {
      const Cell& cell = cells[static_cast<std::size_t>(c)];
      const cchar_t character = CursesCell(glyphs_[cell.character], cell.attribute, colourMode_);
      // The bottom right cell of a window exactly as large as the grid reports ERR but is drawn.
      mvwadd_wch(stdscr, r, c, &character);
    }
  }
  PlaceCursor(model, view);
  wrefresh(stdscr);
  if (model.cursorVisible && cursorShapeCapability_ != nullptr) {
    SendCursorShape(model.cursorShape == CursorShape::Underline ? kUnderlineShape : kBlockShape);
  }
}

void TerminalSession::PlaceCursor(const TextScreen& model, const WindowView& view) {
  const int row = model.cursorRow - view.firstRow;  // on the window, from 0
  int mode = 0;
  shownCursorRow_ = -1;
  if (model.cursorVisible && row >= 0 && row < view.rows) {
    // Past the end of the row the cursor is shown on the last cell.
    shownCursorRow_ = row;
    shownCursorColumn_ = std::min(model.cursorColumn, kColumns) - 1;
    wmove(stdscr, shownCursorRow_, shownCursorColumn_);
    // Without DECSCUSR the two shapes are curses' normal and very visible cursor, where the
    // terminal has the latter.
    const bool veryVisible = cursorShapeCapability_ == nullptr && hasVeryVisibleCursor_ &&
                             model.cursorShape == CursorShape::HalfBlock;
    mode = veryVisible ? 2 : 1;
  }
  leaveok(stdscr, mode == 0 ? TRUE : FALSE);
  if (mode == cursorMode_) return;
  // The very visible cursor may only change how a visible one looks (screen's does).
  if (mode == 2 && cursorMode_ != 1) curs_set(1);
  cursorMode_ = curs_set(mode) == ERR ? -1 : mode;
}

void TerminalSession::SendCursorShape(int shape) {
  if (cursorShapeCapability_ == nullptr || shape == sentShape_) return;
  if (WriteToTerminal(tiparm(cursorShapeCapability_, shape))) sentShape_ = shape;
}

bool TerminalSession::WriteToTerminal(const char* sequence) {
  // Straight to the terminal after curses has flushed its frame, so the order holds.
  if (sequence == nullptr) return false;
  const std::size_t length = std::strlen(sequence);
  return write(outputFd_, sequence, length) == static_cast<ssize_t>(length);
}

void TerminalSession::Bell() {
  if (!Restored()) beep();
}

void TerminalSession::FollowSize() {
  if (Restored()) return;
  winsize size = {};
  if (ioctl(outputFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != LINES || size.ws_col != COLS)) {
    resizeterm(size.ws_row, size.ws_col);
  }
  int rows = 0;
  int columns = 0;
  getmaxyx(stdscr, rows, columns);
  if (rows != drawnRows_ || columns != drawnColumns_) Redraw();
}

void TerminalSession::Suspend() {
  if (!Restored()) LeaveCurses();
}

void TerminalSession::Resume() {
  if (Restored()) return;
  // The shell may have changed the terminal's modes while the program was stopped.
  reset_prog_mode();
  cursorMode_ = -1;
  sentShape_ = -1;
  clearok(curscr, TRUE);
  drawnRows_ = drawnColumns_ = 0;  // redraw, at the size the window has now
  FollowSize();
}

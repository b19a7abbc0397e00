#include "web/browser_platform.h"

#include <emscripten.h>

#include "console/console.h"
#include "web/browser_keys.h"
#include "web/places_json.h"
#include "web/row_markup.h"
#include "web/touch_keys.h"

// The page's side: the global SprocketPage of the page's script.
// clang-format off
EM_JS(int, PageTakeKey, (char* key, int size), {
  const event = SprocketPage.takeKey();
  if (!event) return -1;
  stringToUTF8(event.key, key, size);
  return (event.ctrl ? 1 : 0) | (event.alt ? 2 : 0) | (event.shift ? 4 : 0);
});
EM_ASYNC_JS(void, PageWaitForKey, (int atSetup), { await SprocketPage.keyArrived(atSetup !== 0); });
// Keys read back for a fresh program (a reload, a link, the last setup) are replayed without
// suspending the program between their batches, and without drawing the screens between them.
EM_JS(int, PageReplayGoesOn, (), { return SprocketPage.replayGoesOn() ? 1 : 0; });
EM_JS(int, PageReplayNext, (int atSetup), {
  return SprocketPage.replayNext(atSetup !== 0) ? 1 : 0;
});
EM_JS(void, PageShowRow, (int row, const char* markup), {
  SprocketPage.showRow(row, UTF8ToString(markup));
});
EM_JS(void, PageTouchRow, (const char* row), { SprocketPage.touchRow(UTF8ToString(row)); });
EM_JS(void, PagePlaces, (const char* places), { SprocketPage.places(UTF8ToString(places)); });
EM_JS(void, PageFrameDone, (), { SprocketPage.frameDone(); });
EM_JS(void, PageBell, (), { SprocketPage.bell(); });
EM_JS(void, PageEnded, (const char* error), { SprocketPage.ended(UTF8ToString(error)); });
EM_ASYNC_JS(void, PageWaitForRestart, (), { await SprocketPage.restartPressed(); });
// clang-format on

std::optional<KeyPress> BrowserPlatform::TakeKey() {
  char key[64];
  const int modifiers = PageTakeKey(key, sizeof key);
  if (modifiers < 0) return std::nullopt;
  return KeyForBrowserKey({key, (modifiers & 1) != 0, (modifiers & 2) != 0, (modifiers & 4) != 0});
}

void BrowserPlatform::WaitForInput() {
  // The page keeps the keys of the setup as the menu last showed it.
  const int atSetup = TouchRowFor(wait_).setupShown ? 1 : 0;
  if (PageReplayNext(atSetup) != 0) return;
  PageWaitForKey(atSetup);
}

void BrowserPlatform::Show(const TextScreen& screen, WaitKind wait) {
  wait_ = wait;
  // Only the screen after the last replayed key is drawn: the rows are diffed against what the
  // page shows, so that frame is the one the replayed keys would have left. The final screen of
  // a program that ended is always drawn.
  if (wait != WaitKind::Ended && PageReplayGoesOn() != 0) return;
  Draw(screen, wait);
}

void BrowserPlatform::Draw(const TextScreen& screen, WaitKind wait) {
  for (int row = 1; row <= kRows; ++row) {
    std::string markup = RowMarkup(screen, row);
    std::string& shown = shownRows_[static_cast<std::size_t>(row - 1)];
    if (markup == shown) continue;
    PageShowRow(row, markup.c_str());
    shown = std::move(markup);
  }
  const TouchRow& row = TouchRowFor(wait);
  if (row.name != shownTouchRow_) {
    PageTouchRow(TouchRowJson(row).c_str());
    shownTouchRow_ = row.name;
  }
  // Compared as they are, so that a frame whose places have not changed writes no JSON.
  if (screen.places != shownPlaces_) {
    PagePlaces(PlacesJson(screen.places).c_str());
    shownPlaces_ = screen.places;
  }
  PageFrameDone();
}

void BrowserPlatform::Bell() { PageBell(); }

void BrowserPlatform::Pause(std::chrono::milliseconds time) {
  emscripten_sleep(static_cast<unsigned>(time.count()));
}

void BrowserPlatform::Finish(const TextScreen& finalScreen) {
  // The program has ended: nothing more is typed, so no cursor shows.
  TextScreen shown = finalScreen;
  shown.cursorVisible = false;
  Show(shown, WaitKind::Ended);
}

void BrowserPlatform::WaitForRestart(const std::string& programError) {
  PageEnded(programError.c_str());
  PageWaitForRestart();
}

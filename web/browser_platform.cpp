#include "web/browser_platform.h"

#include <emscripten.h>

#include "console/console.h"
#include "web/browser_keys.h"
#include "web/places_json.h"
#include "web/row_markup.h"
#include "web/touch_keys.h"

// The page's side, in web/site/page.js (the global SprocketPage).
// clang-format off
EM_JS(int, PageTakeKey, (char* key, int size), {
  const event = SprocketPage.takeKey();
  if (!event) return -1;
  stringToUTF8(event.key, key, size);
  return (event.ctrl ? 1 : 0) | (event.alt ? 2 : 0) | (event.shift ? 4 : 0);
});
EM_ASYNC_JS(void, PageWaitForKey, (), { await SprocketPage.keyArrived(); });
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

void BrowserPlatform::WaitForInput() { PageWaitForKey(); }

void BrowserPlatform::Show(const TextScreen& screen, WaitKind wait) {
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
  std::string places = PlacesJson(screen.places);
  if (places != shownPlaces_) {
    PagePlaces(places.c_str());
    shownPlaces_ = std::move(places);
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

'use strict';
// The page's half of the browser platform, joined from the files before it: the program
// (sprocketmatic.js) calls the functions of SprocketPage; the page never calls into the program,
// it only wakes it.

const SprocketPage = (() => {
  function frameDone() {
    PageFigures.frameShown(PageSession.keysLeft);
  }

  // For tests and benchmarks: the program waits for a key and none is queued, or it has ended.
  function idle() {
    return PageSession.waiting() || PageEnd.waiting();
  }

  return {takeKey: PageSession.takeKey, keyArrived: PageSession.keyArrived,
          showRow: PageGrid.showRow, touchRow: PageTouchKeys.show, frameDone, bell: PageSound.bell, ended: PageEnd.ended,
          restartPressed: PageEnd.restartPressed, idle, stats: PageFigures.stats,
          get touchKeys() { return PageTouchKeys.shown; }};
})();

if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Without a service worker (a page opened over plain http from another machine) the page
      // works as long as it is online.
    });
  });
}

'use strict';
// The page's half of the browser platform, joined from the files before it: the program
// (sprocketmatic.js) calls the functions of SprocketPage; the page never calls into the program,
// it only wakes it. Before the program starts, the keys of a shared link or of the session kept
// for the tab are handed to it.

const SprocketPage = (() => {
  function showRow(row, markup) {
    PageGrid.showRow(row, markup);
    PageSpoken.rowChanged(row);
  }

  function frameDone() {
    PageShare.update();
    PageFigures.frameShown(PageSession.keysLeft);
    PageBlink.follow();
    // Replayed keys show their last screen only.
    if (!PageSession.moreToReplay) PageSpoken.frameShown();
  }

  function ended(programError) {
    PageEnd.ended(programError);
    PageShare.update();
  }

  // For tests and benchmarks: the program waits for a key and none is queued, or it has ended.
  function idle() {
    return PageSession.waiting() || PageEnd.waiting();
  }

  const linked = PageShare.keysOfLink();
  if (linked === false) {
    PageFailure.notice('The link holds something other than keys of the program.',
                     'The program starts afresh.');
  }
  const keys = linked || PageSession.storedKeys();
  if (keys) PageSession.resume(keys);

  const program = document.createElement('script');
  program.src = 'sprocketmatic.js';
  program.addEventListener('error', PageFailure.programNotLoaded);
  document.body.appendChild(program);

  return {takeKey: PageSession.takeKey, keyArrived: PageSession.keyArrived, showRow,
          touchRow: PageTouchKeys.show, frameDone, bell: PageSound.bell, ended,
          restartPressed: PageEnd.restartPressed, idle, stats: PageFigures.stats,
          get touchKeys() { return PageTouchKeys.shown; }};
})();

// Installing and working offline need a server: a page opened as a file has neither, and its
// browser would only complain of the manifest it may not read.
if (location.protocol !== 'file:') {
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.appendChild(manifest);
}
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Without a service worker (a page opened over plain http from another machine) the page
      // works as long as it is online.
    });
  });
}

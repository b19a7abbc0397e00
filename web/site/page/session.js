'use strict';
// The keys of one run of the program: the queue the program takes them from, and the wait that
// the program's request for a key turns into.

const PageSession = (() => {
  const queue = [];    // key events not yet taken by the program
  let wake = null;     // resolves the program's wait for a key
  let running = true;  // false once the program has ended

  function push(event) {
    if (!running) return;
    PageFigures.keyQueued();
    queue.push(event);
    if (wake) {
      const resume = wake;
      wake = null;
      resume();
    }
  }

  function takeKey() {
    return queue.length ? queue.shift() : null;
  }

  function keyArrived() {
    if (queue.length) return Promise.resolve();
    return new Promise((resolve) => (wake = resolve));
  }

  function stop() {
    running = false;
    queue.length = 0;
    PageFigures.forget();
  }

  function start() {
    running = true;
  }

  // The program waits for a key and none is queued.
  function waiting() {
    return wake !== null && queue.length === 0;
  }

  return {push, takeKey, keyArrived, stop, start, waiting,
          get running() { return running; },
          get keysLeft() { return queue.length; }};
})();

// The keys of one run of the program: the queue the program takes them from, the wait that the
// program's request for a key turns into, and the keys taken so far, kept (keeping.js) so that a
// reload, a restored tab or a new visit shows the screen the racer left: they are fed back to a
// fresh program batch by batch, as they arrived, since the program's screens depend on its keys
// alone and it takes what arrived together as typed ahead. The program takes the batches fed
// back without waiting between them (replayNext), and draws the screen after the last.

import * as keeping from './keeping.js';
import * as keyText from './key_text.js';

/** @typedef {import('./key_text.js').Batch} Batch */
/** @typedef {import('./key_text.js').KeyEvent} KeyEvent */

/** @type {KeyEvent[]} */
const queue = [];    // key events not yet taken by the program
/** @type {(() => void) | null} */
let wake = null;     // resolves the program's wait for a key
export let running = true;  // false once the program has ended
/** @type {string[]} */
let tokens = [];     // the text of every key of this run (keyText.token), in order
let fed = 0;         // how many of them have been given to the program's queue
let setupCount = 0;  // how many it had taken when it last waited at the menu
/** @type {Batch[]} */
let replay = [];     // batches still to be fed back, before any new key
export let replaying = false;  // until the program waits for a new key
let kept = true;     // the keeping holds every key of the run
export let setupShown = false;  // the program waits at the menu, the whole setup on the screen

function keep() {
  if (kept) return;
  kept = true;
  keeping.keep(tokens, setupCount);
}

/** @param {import('./key_text.js').RawKey} raw */
export function push(raw) {
  if (!running) return;
  const event = keyText.normalized(raw);
  // Keys that arrive while the program runs or before it first waits join the batch it will
  // take them with.
  tokens.push(keyText.token(event, !wake && tokens.length > 0));
  kept = false;
  // Typed before the program has taken what is read back: after it, as its keys are kept.
  const last = replay[replay.length - 1];
  if (last) {
    last.push(event);
    return;
  }
  fed++;
  queue.push(event);
  if (wake) {
    const resume = wake;
    wake = null;
    resume();
  }
}

/** @returns {KeyEvent | null} */
export function takeKey() {
  return queue.shift() ?? null;
}

// The program is about to wait; atSetup: at the menu, the whole setup on the screen.
/** @param {boolean} atSetup */
function waitsAt(atSetup) {
  if (atSetup) setupCount = fed - queue.length;
}

// The next batch read back, given to the program before it waits (it draws nothing between the
// batches); false when none is left.
/**
 * @param {boolean} atSetup
 * @returns {boolean}
 */
export function replayNext(atSetup) {
  waitsAt(atSetup);
  const next = replay.shift();
  if (!next) return false;
  fed += next.length;
  queue.push(...next);
  return true;
}

/**
 * @param {boolean} atSetup
 * @returns {Promise<void>}
 */
export function keyArrived(atSetup) {
  if (queue.length) return Promise.resolve();
  waitsAt(atSetup);
  replaying = false;
  keep();
  return new Promise((resolve) => (wake = resolve));
}

// Keys read back (the tab's session, a link, the last setup) for a fresh program, before its
// first frame; they count as keys of this run, kept as they were read. Written to the keeping at
// the first wait, even none: a reload then comes back to this run, not to the one before.
/** @param {import('./key_text.js').ReadKeys} keys */
export function resume(keys) {
  // As the keys they were: a key kept by an earlier page is the key the program took then.
  replay = keys.batches.map((batch) => batch.map(keyText.normalized));
  replaying = replay.length > 0;
  tokens = keys.texts.slice();
  kept = false;
}

export function stop() {
  running = false;
  queue.length = 0;
  replay = [];
  replaying = false;
  keep();
  keeping.endSession();
}

export function start() {
  running = true;
  tokens = [];
  fed = 0;
  setupCount = 0;
  kept = false;
}

// Nothing typed is lost when the tab is hidden, left or discarded while the program works on
// keys that arrived together.
window.addEventListener('pagehide', keep);
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') keep();
});

// The program waits for a key and none is queued.
export function waiting() {
  return wake !== null && queue.length === 0;
}

// The text of the setup's keys as the menu last showed it: all of them at the menu, the ones
// before the end once the program has ended.
export function setupText() {
  return tokens.slice(0, setupKeys()).join('');
}

// How many keys setupText holds.
export function setupKeys() {
  return running && setupShown ? tokens.length : setupCount;
}

// Whether the row of keys the program asked for says that the whole setup is on the screen (the
// menu).
/** @param {boolean} shown */
export function showingSetup(shown) {
  setupShown = shown;
}

// More keys read back are still to be fed to the program: it draws no screen before them.
export function moreToReplay() {
  return replay.length > 0;
}

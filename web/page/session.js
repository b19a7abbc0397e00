// The keys of one run of the program: the queue the program takes them from, the wait that the
// program's request for a key turns into, and the keys taken so far, kept for the tab
// (sessionStorage) so that a reload or a restored tab shows the screen the racer left: they are
// fed back to a fresh program batch by batch, as they arrived, since the program's screens depend
// on its keys alone and it takes what arrived together as typed ahead.

import * as keyText from './key_text.js';

/** @typedef {import('./key_text.js').Batch} Batch */
/** @typedef {import('./key_text.js').KeyEvent} KeyEvent */

const kStorageKey = 'sprocketmatic-keys';
/** @type {KeyEvent[]} */
const queue = [];    // key events not yet taken by the program
/** @type {(() => void) | null} */
let wake = null;     // resolves the program's wait for a key
export let running = true;  // false once the program has ended
/** @type {Batch[]} */
let batches = [];    // every key of this run, in the batches they arrived in
let keyCount = 0;    // the keys in them
let setupBatches = 0;  // how many of them had arrived when the program last waited at the menu
/** @type {Batch[]} */
let replay = [];     // batches still to be fed back, before any new key
export let replaying = false;  // until the program waits for a new key
let keeping = true;  // false past the size cap, or where the tab's storage is refused
let stored = true;   // sessionStorage holds the batches as they are
export let setupShown = false;  // the program waits at the menu, the whole setup on the screen

function storage() {
  try {
    return window.sessionStorage;
  } catch (error) {
    return null;  // storage refused (a privacy setting): the session is not kept
  }
}

function save() {
  stored = true;
  const store = storage();
  if (!store) return;
  try {
    if (keeping && batches.length) {
      store.setItem(kStorageKey, keyText.encode(batches));
    } else {
      store.removeItem(kStorageKey);
    }
  } catch (error) {
    keeping = false;  // full: rather no session than a shorter one that shows another screen
    try {
      store.removeItem(kStorageKey);
    } catch (ignored) {
      // Nothing more to do: the next reload starts afresh.
    }
  }
}

/** @param {import('./key_text.js').RawKey} raw */
export function push(raw) {
  if (!running) return;
  const event = keyText.normalized(raw);
  // Keys that arrive while the program runs or before it first waits join the batch it will
  // take them with.
  if (wake || batches.length === 0) {
    batches.push([event]);
  } else {
    batches[batches.length - 1].push(event);
  }
  if (++keyCount > keyText.kMaxKeys) keeping = false;
  stored = false;
  // Typed before the program has taken what is read back: after it, as its keys are kept.
  const last = replay[replay.length - 1];
  if (last) {
    last.push(event);
    return;
  }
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
  if (atSetup) setupBatches = batches.length - replay.length;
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
  queue.push(...next);
  return true;
}

// Whether batches read back are still to be given to the program: it draws no screen before them.
export function replayGoesOn() {
  return replay.length > 0;
}

/**
 * @param {boolean} atSetup
 * @returns {Promise<void>}
 */
export function keyArrived(atSetup) {
  if (queue.length) return Promise.resolve();
  waitsAt(atSetup);
  replaying = false;
  if (!stored) save();
  return new Promise((resolve) => (wake = resolve));
}

// Batches read back (from the tab's storage or a link) for a fresh program, before its first
// frame; they count as keys of this run.
/** @param {Batch[]} keys */
export function resume(keys) {
  // As the keys they were: a key kept by an earlier page is the key the program took then.
  replay = keys.map((batch) => batch.map(keyText.normalized));
  replaying = replay.length > 0;
  batches = keys.map((batch) => batch.slice());
  keyCount = batches.reduce((sum, batch) => sum + batch.length, 0);
  stored = false;
}

// A reload, a step back or forward, or a tab the browser discarded and restored comes back to the
// session; a new visit (an address typed or opened) starts afresh.
function comingBack() {
  // Chromium's, not yet in the DOM's types.
  if (/** @type {{wasDiscarded?: boolean}} */ (document).wasDiscarded) return true;
  const entries = performance.getEntriesByType ? performance.getEntriesByType('navigation') : [];
  const navigation = /** @type {PerformanceNavigationTiming | undefined} */ (entries[0]);
  return navigation === undefined || navigation.type !== 'navigate';
}

export function storedKeys() {
  const store = storage();
  if (!store) return null;
  try {
    if (!comingBack()) {
      store.removeItem(kStorageKey);  // or a reload would bring back the visit before
      return null;
    }
    return keyText.decode(store.getItem(kStorageKey));
  } catch (error) {
    return null;
  }
}

export function stop() {
  running = false;
  queue.length = 0;
  replay = [];
  replaying = false;
  // The end of the program is the end of the session: a reload starts afresh.
  const store = storage();
  try {
    if (store) store.removeItem(kStorageKey);
  } catch (error) {
    // The next reload replays the ended run, which ends again: nothing lost.
  }
}

export function start() {
  running = true;
  batches = [];
  keyCount = 0;
  setupBatches = 0;
  keeping = true;
  stored = true;
}

// The program waits for a key and none is queued.
export function waiting() {
  return wake !== null && queue.length === 0;
}

// The keys of the setup as the menu last showed it: all of them at the menu, the ones before
// the end once the program has ended.
export function setupKeys() {
  return batches.slice(0, running && setupShown ? batches.length : setupBatches);
}

// Whether the row of keys the program asked for says that the whole setup is on the screen (the
// menu).
/** @param {boolean} shown */
export function showingSetup(shown) {
  setupShown = shown;
}

// More keys read back are still to be fed to the program.
export function moreToReplay() {
  return replay.length > 0;
}

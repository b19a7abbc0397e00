// The touch keys: the row of keys the program sends for what it waits for (a table of the C++
// side), shown on a touch screen. They act without taking the focus, so that the phone's own
// keyboard stays open while they are tapped.

import {element} from './dom.js';
import * as grid from './grid.js';
import * as keyboard from './keyboard.js';
import * as session from './session.js';

/**
 * A touch key: what it shows (its label, and on the menu's keys a caption, what it does), the key
 * it sends ('' for the key that opens the phone's keyboard), its name in words, and whether it
 * ends the program.
 * @typedef {{label: string, key: string, words: string, caption: string, ends: boolean}} TouchKey
 */
/**
 * A row of touch keys, as the program sends it for what it waits for: its name, its layout, whether
 * the whole setup is on the screen (the menu), and its groups of keys.
 * @typedef {{name: string, layout: string, setup: boolean, groups: TouchKey[][]}} TouchRow
 */

const touch = element('touch', HTMLElement);
const kGroupClasses = ['main', 'editing'];

// A row that has just changed takes no tap for a moment: a second tap meant for the key that
// was there (a quick double tap on Enter) would land on another action. In the test build the row
// carries the class settling meanwhile, so that a test taps once the racer could.
const kSettleMs = 300;
let settledAt = 0;  // performance.now() from which the row takes taps
let settleTimer = 0;
function settle() {
  settledAt = performance.now() + kSettleMs;
  if (!TEST_BUILD) return;
  touch.classList.add('settling');
  clearTimeout(settleTimer);
  settleTimer = setTimeout(() => touch.classList.remove('settling'), kSettleMs);
}

// The key that ends the program asks once: the first tap turns it into a question for a few
// seconds, a second tap (once the key has settled) ends the program. The keyboard's Esc does not
// ask.
const kAskingMs = 4000;
const kAsking = 'Tap again to quit';
/** @type {HTMLButtonElement | null} */
let asking = null;  // the ending key while it asks
let askingTimer = 0;
function stopAsking() {
  if (!asking) return;
  asking.classList.remove('asking');
  caption(asking).textContent = asking.dataset.caption || '';
  asking.setAttribute('aria-label', asking.dataset.words || '');
  asking = null;
  clearTimeout(askingTimer);
}
/** @param {HTMLButtonElement} b */
function ask(b) {
  asking = b;
  b.classList.add('asking');
  caption(b).textContent = kAsking;
  b.setAttribute('aria-label', b.dataset.words + ': ' + kAsking.toLowerCase());
  askingTimer = setTimeout(stopAsking, kAskingMs);
  settle();
}
/** @param {HTMLButtonElement} b */
function caption(b) {
  return /** @type {HTMLElement} */ (b.querySelector('.caption'));
}

/**
 * @param {HTMLButtonElement} b
 * @param {TouchKey} k
 */
function pressed(b, k) {
  if (performance.now() < settledAt) return;
  if (k.ends && asking !== b) {
    stopAsking();
    ask(b);
    return;
  }
  stopAsking();
  if (k.key === '') {
    keyboard.openPhoneKeyboard();
  } else {
    session.push({key: k.key});
  }
}

/** @param {TouchKey} k */
function button(k) {
  const b = document.createElement('button');
  b.type = 'button';
  if (k.caption) {
    // The key's character, then what it does: "7 Speed table".
    const label = document.createElement('span');
    label.className = 'label';
    label.textContent = k.label;
    const words = document.createElement('span');
    words.className = 'caption';
    words.textContent = k.caption;
    b.append(label, ' ', words);
    b.dataset.caption = k.caption;
  } else {
    b.textContent = k.label;
  }
  // Named by its words: a glyph, or a caption under the label, is not read as one name.
  b.dataset.words = k.words;
  b.setAttribute('aria-label', k.words);
  // The key it sends, for the tests to find it by (the test build alone).
  if (TEST_BUILD) {
    if (k.key === '') {
      b.dataset.keyboard = '1';
    } else {
      b.dataset.key = k.key;
    }
  }
  if (k.ends) b.classList.add('ends');
  b.addEventListener('click', () => pressed(b, k));
  // Pressed, a button would take the focus from the typing box and close the phone's keyboard.
  b.addEventListener('mousedown', (e) => e.preventDefault());
  return b;
}

/**
 * @param {TouchKey[]} keys
 * @param {string} className
 */
function group(keys, className) {
  const div = document.createElement('div');
  div.className = 'keys ' + className;
  for (const k of keys) div.appendChild(button(k));
  return div;
}

/** @param {TouchRow} row */
export function show(row) {
  stopAsking();
  touch.dataset.layout = row.layout;
  touch.classList.toggle('captioned', row.groups.some((keys) => keys.some((k) => k.caption)));
  touch.replaceChildren();
  row.groups.forEach((keys, n) => touch.appendChild(group(keys, kGroupClasses[n])));
  settle();
  // Another row of keys may take another height below the grid.
  if (!touch.hidden) grid.layout();
}

const coarsePointer = window.matchMedia('(pointer: coarse)');
let wanted = false;  // a touch screen: the keys show whenever the program runs
/** @param {boolean} on */
function use(on) {
  wanted = on;
  touch.hidden = !on || !session.running;
  grid.layout();
}
// The keys show or hide again as the program ends or starts again.
export function refresh() {
  use(wanted);
}
coarsePointer.addEventListener('change', () => use(coarsePointer.matches));
window.addEventListener('touchstart', () => wanted || use(true), {passive: true});
use(coarsePointer.matches);


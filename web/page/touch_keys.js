// The touch keys: the row of keys the program sends for what it waits for (a table of the C++
// side), shown on a touch screen. They act without taking the focus, so that the phone's own
// keyboard stays open while they are tapped.

import {element} from './dom.js';
import * as grid from './grid.js';
import * as keyboard from './keyboard.js';
import * as session from './session.js';

/**
 * A touch key: what it shows, the key it sends ('' for the key that opens the phone's keyboard)
 * and what it does, in words.
 * @typedef {{label: string, key: string, words: string}} TouchKey
 */
/**
 * A row of touch keys, as the program sends it for what it waits for: its name, its layout, whether
 * the whole setup is on the screen (the menu), and its groups of keys.
 * @typedef {{name: string, layout: string, setup: boolean, groups: TouchKey[][]}} TouchRow
 */

const touch = element('touch', HTMLElement);
const kGroupClasses = ['main', 'editing'];

export let rowShown = '';  // the name of the row shown ('' before the first frame)

/** @param {TouchKey} k */
function button(k) {
  const b = document.createElement('button');
  b.type = 'button';
  b.textContent = k.label;
  if (k.words !== k.label) b.setAttribute('aria-label', k.words);
  if (k.key === '') {
    b.dataset.keyboard = '1';
    b.addEventListener('click', keyboard.openPhoneKeyboard);
  } else {
    b.dataset.key = k.key;
    b.addEventListener('click', () => session.push({key: k.key}));
  }
  // Pressed, a button would take the focus from the typing box and close the phone's keyboard.
  b.addEventListener('mousedown', (e) => e.preventDefault());
  return b;
}

/** @param {TouchRow} row */
export function show(row) {
  rowShown = row.name;
  touch.dataset.layout = row.layout;
  touch.replaceChildren();
  row.groups.forEach((keys, n) => {
    const group = document.createElement('div');
    group.className = 'keys ' + kGroupClasses[n];
    for (const k of keys) group.appendChild(button(k));
    touch.appendChild(group);
  });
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


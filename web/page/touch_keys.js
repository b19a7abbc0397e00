// The touch keys: the row of keys the program sends for what it waits for (a table of the C++
// side), shown on a touch screen. They act without taking the focus, so that the phone's own
// keyboard stays open while they are tapped.

import * as grid from './grid.js';
import * as keyboard from './keyboard.js';
import * as session from './session.js';

const touch = document.getElementById('touch');
const kGroupClasses = ['main', 'editing'];

export let rowShown = '';  // the name of the row shown ('' before the first frame)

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

// The row: {name, layout, groups: [[{label, key, words}, ...], ...]}.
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


// The Tips fold under the grid, whose note lies over the top of the page: it closes as a racer
// expects, by its own Close button, by Esc, or by a tap beside it, and neither that Esc nor that
// tap does anything else (the program never gets the Esc, a key beneath never takes the tap).

import {element} from './dom.js';

const fold = element('phone-note', HTMLDetailsElement);

function close() {
  fold.open = false;
}

element('phone-note-close', HTMLButtonElement).addEventListener('click', close);

// Both listen on the window's way down, before the keyboard's and the keys' own listeners.
window.addEventListener('keydown', (e) => {
  if (!fold.open || e.key !== 'Escape') return;
  e.preventDefault();
  e.stopImmediatePropagation();
  close();
}, true);
window.addEventListener('click', (e) => {
  if (!fold.open || (e.target instanceof Node && fold.contains(e.target))) return;
  e.preventDefault();
  e.stopImmediatePropagation();
  close();
}, true);

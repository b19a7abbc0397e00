// What a screen reader announces (a polite live region): what a sighted racer reads as it changes.
// A new screen (a table, a page, the main screen) is announced by its heading and the line
// being asked; otherwise the rows that changed: the prompt and the answer line, a message
// ("Redo from start"), a solved value.

import {element} from './dom.js';
import * as grid from './grid.js';

const kNewScreenRows = 12;  // this many rows changed at once: another screen
const kHeadingRows = 2;
const kMostLines = 4;
const live = element('spoken', HTMLElement);
/** @type {Set<number>} */
const changed = new Set();

/** @param {number} row  1 to 25 */
function rowText(row) {
  return (grid.rows[row - 1].textContent ?? '').replace(/\s+/g, ' ').trim();
}
// A row worth reading: one with a letter or a digit, not a border or a blank.
/** @param {string} text */
function readable(text) {
  return /[A-Za-z0-9]/.test(text);
}

/** @param {number} row  1 to 25 */
export function rowChanged(row) {
  changed.add(row);
}

export function frameShown() {
  if (changed.size === 0) return;
  const numbers = [...changed].sort((a, b) => a - b);
  changed.clear();
  let lines;
  if (numbers.length >= kNewScreenRows) {
    const cursor = grid.cursor();
    const cursorRow = cursor ? cursor.row : 0;
    // The first rows of the new screen that changed (a banner that stays is not news).
    const heading = numbers.filter((row) => readable(rowText(row))).slice(0, kHeadingRows);
    if (cursorRow && !heading.includes(cursorRow)) heading.push(cursorRow);
    lines = heading.map(rowText);
  } else {
    lines = numbers.map(rowText).filter(readable).slice(0, kMostLines);
  }
  if (lines.length) live.textContent = lines.join('. ');
}


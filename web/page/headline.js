// The headline values of the setup on the main screen (top speed, gear ratio, rollout), as the
// grid shows them: the grid's own text at the places the program reports for them (from a
// value's digits to the end of its unit), never a number formatted again by the page.

import * as grid from './grid.js';

const kColumns = 80;

/** @typedef {import('./notebook_entries.js').Headline} Headline */
/** @typedef {{kind: string, row: number, column: number, length: number}} Place */

/** @type {Place[]} */
let places = [];

/**
 * The places of the screen the program reported with its last frame.
 * @param {Place[]} shown
 */
export function placesShown(shown) {
  places = shown;
}

/**
 * The grid's text of `length` cells from row, column on, in reading order (past column 80 it
 * goes on at column 1 of the next row).
 * @param {number} row
 * @param {number} column
 * @param {number} length
 */
function textAt(row, column, length) {
  let text = '';
  let r = row;
  let c = column;
  while (text.length < length && r <= grid.rows.length) {
    const line = grid.rows[r - 1].textContent || '';
    const take = Math.min(length - text.length, kColumns - c + 1);
    text += line.slice(c - 1, c - 1 + take).padEnd(take, ' ');
    r++;
    c = 1;
  }
  return text;
}

/**
 * The cells from `from` up to the end of `to` (both places), as one text.
 * @param {Place} from
 * @param {Place} to
 */
function textFromTo(from, to) {
  const start = (from.row - 1) * kColumns + from.column - 1;
  const end = (to.row - 1) * kColumns + to.column - 1 + to.length;
  return textAt(from.row, from.column, end - start);
}

// The status values in the order the main screen lists them: the headline ones are these.
const kHeadlineValues = {topSpeed: 0, gearRatio: 5, rollout: 6};
const kStatusValues = 7;

/**
 * The headline values on the screen now, or null where the screen does not show the setup's
 * values.
 * @returns {Headline | null}
 */
export function shown() {
  /** @type {{value: Place, field: Place}[]} */
  const values = [];
  places.forEach((place, n) => {
    const next = places[n + 1];
    if (place.kind === 'value' && next && next.kind === 'field') {
      values.push({value: place, field: next});
    }
  });
  if (values.length !== kStatusValues) return null;
  /** @param {number} n */
  const text = (n) => textFromTo(values[n].field, values[n].value).trim();
  return {topSpeed: text(kHeadlineValues.topSpeed), gearRatio: text(kHeadlineValues.gearRatio),
          rollout: text(kHeadlineValues.rollout)};
}


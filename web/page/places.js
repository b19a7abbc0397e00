// The places of the screen, as the program reported them with its last frame (web/places_json.cpp):
// which cells hold a value (named by the quantity it holds) and its field, the question, the
// answer, a message, a page's text, a table's titles, headings and cells. What the page shows apart
// from the grid (the large print, the notebook's values) reads the grid's own characters at them,
// and never searches the screen's words.

import * as grid from './grid.js';
import {kColumns} from './program_rules.js';

/**
 * A place: its kind ("value", "field", "question", "cell", ...), its first cell and how many
 * cells it holds in reading order; a value also has the name of the quantity it holds
 * ("top_speed", "peak_rpm", "tire_circumference", "driver_teeth", "driven_teeth", "gear_ratio",
 * "rollout"); a table's headings and cells have their row and column in it and whether they are
 * the setup's own.
 * @typedef {{kind: string, row: number, column: number, length: number, name?: string,
 *            tableRow?: number, tableColumn?: number, current?: boolean}} Place
 */

/** @type {Place[]} */
let shown = [];

/** @param {string} json  the screen's places, [{kind, row, column, length, ...}, ...] */
export function show(json) {
  shown = JSON.parse(json);
}

/**
 * The places of that kind, in the order the program marked them.
 * @param {string} kind
 */
export function ofKind(kind) {
  return shown.filter((place) => place.kind === kind);
}

/**
 * The value place holding the quantity of that name, wherever the screen shows it.
 * @param {string} name  "top_speed", "gear_ratio", ...
 * @returns {Place | undefined}
 */
export function valueNamed(name) {
  return shown.find((place) => place.kind === 'value' && place.name === name);
}

/** @returns {string[]} the rows' characters, row 1 to 25 */
export function gridTexts() {
  return grid.rows.map((row) => row.textContent || '');
}

/**
 * The characters of a place's cells in reading order: past column 80 on the next row.
 * @param {string[]} texts  the rows
 * @param {Place} place
 */
export function textAt(texts, place) {
  let text = '';
  let row = place.row;
  let column = place.column;
  let left = place.length;
  while (left > 0 && row <= texts.length) {
    const taken = Math.min(left, kColumns + 1 - column);
    text += texts[row - 1].substr(column - 1, taken);
    left -= taken;
    row++;
    column = 1;
  }
  return text;
}

/**
 * Where b starts, in cells from where a starts.
 * @param {{row: number, column: number}} a
 * @param {{row: number, column: number}} b
 */
export function offset(a, b) {
  return (b.row - a.row) * kColumns + (b.column - a.column);
}

/**
 * The field of the value place: the place of its digits, inside it.
 * @param {Place} value
 * @returns {Place | undefined}
 */
export function fieldOf(value) {
  return ofKind('field').find((f) => offset(value, f) >= 0 && offset(value, f) < value.length);
}

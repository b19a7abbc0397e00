// The large print: what the racer needs now in type of 14 px or more, below the grid and its keys
// wherever the grid's own type is smaller (a phone held upright): the values at the main screen,
// the question and the answer being typed, a table or a chart as a table, a page's lines. It shows
// the grid's own characters at the places the program names (SprocketPage.places), never a text
// of its own, and never searches the screen's words. Where the grid is large enough it is out of
// sight but stays in the page, so that assistive technology finds the tables as tables.

import {element} from './dom.js';
import * as grid from './grid.js';
import {fieldOf, gridTexts, offset, ofKind, textAt} from './places.js';

const kLargestGridToHelp = 14;      // px of the grid's font below which the large print shows
const kTypeSizes = [20, 18, 16, 14];  // px tried, largest first, until the view fits its room
const kLeastRoom = 40;              // px of height below which there is no room to show it
const kTableSize = 16;              // px: a table or a page scrolls, in this type
const kSmallestWithExtras = 16;     // px: the values beside a question only in this type or larger
const kProseLine = 60;              // characters: a page's line this long goes on in the next

const kCurrentNote = 'current-setup';  // the words that describe the setup's own row and column

const view = element('large', HTMLElement);
const stage = element('stage', HTMLElement);

/** @typedef {import('./places.js').Place} Place */

let stale = true;  // places or rows changed since the view was drawn

// The program reported other places of the screen (places.js has them).
export function placesChanged() {
  stale = true;
}

export function rowChanged() {
  stale = true;
}

// After each frame: the view follows the grid.
export function frameShown() {
  if (!stale) return;
  stale = false;
  draw();
  fit();
  if (view.dataset.mode === 'table') showCurrentColumn();
}

// ---- drawing

/**
 * @template {keyof HTMLElementTagNameMap} K
 * @param {K} tag
 * @param {string} [className]
 * @param {string} [text]
 * @returns {HTMLElementTagNameMap[K]}
 */
function make(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

/**
 * In the site's test build only, names the place an element shows (row, column, length) in its
 * data-at, which the tests compare with the grid; the shipped build compiles this to nothing.
 * @param {HTMLElement} e
 * @param {Place} place
 */
function showing(e, place) {
  if (TEST_BUILD) e.dataset.at = [place.row, place.column, place.length].join(',');
}

/**
 * An element showing the text at a place, trimmed of the field's blanks.
 * @template {keyof HTMLElementTagNameMap} K
 * @param {K} tag
 * @param {string} className
 * @param {string[]} texts
 * @param {Place} place
 * @returns {HTMLElementTagNameMap[K]}
 */
function placed(tag, className, texts, place) {
  const e = make(tag, className, textAt(texts, place).trim());
  showing(e, place);
  return e;
}

/**
 * @param {string[]} texts
 * @param {string} kind
 * @param {string} className
 */
function drawLines(texts, kind, className) {
  return ofKind(kind).map((p) => placed('p', className, texts, p));
}

// A page's lines, in paragraphs: a line that fills most of its row goes on into the next, as
// prose the page's author wrapped at the screen's edge; a shorter line (an address, a list) ends
// its paragraph.
/** @param {string[]} texts */
function drawText(texts) {
  const paragraphs = [];
  /** @type {HTMLParagraphElement | null} */
  let open = null;
  for (const line of ofKind('text')) {
    if (!open) {
      open = make('p', 'lp-text');
      paragraphs.push(open);
    } else {
      open.append(' ');
    }
    open.append(placed('span', '', texts, line));
    if (line.length < kProseLine) open = null;
  }
  return paragraphs;
}

// A value: its name and "=", its field, its unit, in columns.
/** @param {string[]} texts */
function drawValues(texts) {
  const list = make('div', 'lp-values');
  for (const value of ofKind('value')) {
    const text = textAt(texts, value);
    const field = fieldOf(value);
    const row = make('p', 'lp-value');
    showing(row, value);
    if (field) {
      const start = offset(value, field);
      row.append(make('span', 'lp-name', text.slice(0, start).trim()), ' ',
                 make('span', 'lp-field', text.substr(start, field.length).trim()), ' ',
                 make('span', 'lp-unit', text.slice(start + field.length).trim()));
    } else {
      row.textContent = text.trim();
    }
    list.append(row);
  }
  return list;
}

// The question being asked and the answer being typed, the cursor where the grid has it.
/** @param {string[]} texts */
function drawQuestion(texts) {
  const line = make('p', 'lp-question');
  const question = ofKind('question')[0];
  const answer = ofKind('answer')[0];
  if (question) line.append(placed('span', 'lp-prompt', texts, question), ' ');
  if (answer) {
    const typed = textAt(texts, answer);
    const shown = make('span', 'lp-answer');
    showing(shown, answer);
    const cursor = grid.cursor();
    const at = cursor ? offset(answer, cursor) : -1;
    if (cursor && at >= 0 && at <= typed.length) {
      const mark = make('span', 'lp-cursor ' + cursor.shape, typed[at] || ' ');
      shown.append(typed.slice(0, at), mark, typed.slice(at + 1));
    } else {
      shown.textContent = typed;
    }
    line.append(shown);
  }
  return line;
}

// The heading of the setup's own row or column, for the eye and for assistive technology.
/** @param {HTMLTableCellElement} th */
function markCurrent(th) {
  th.setAttribute('aria-current', 'true');
  th.setAttribute('aria-describedby', kCurrentNote);
}

// A table or a chart: its title and what its columns are above it (kept in sight as the table
// scrolls sideways), what its rows are over the row headings, its column headings, a row for each
// row heading with its cells; the setup's own row and column marked.
/** @param {string[]} texts */
function drawTable(texts) {
  const titles = make('div', 'lp-titles');
  titles.id = 'lp-titles';
  for (const title of [...ofKind('title'), ...ofKind('columns-title')]) {
    titles.append(placed('p', '', texts, title));
  }
  const table = make('table', 'lp-table');
  table.setAttribute('aria-labelledby', titles.id);

  const head = make('thead');
  const rowsTitle = ofKind('rows-title')[0];
  const headings = ofKind('column-heading');
  const top = make('tr');
  top.append(rowsTitle ? placed('th', 'lp-corner', texts, rowsTitle) : make('td', 'lp-corner'));
  const currentColumn = headings.find((h) => h.current);
  for (const heading of headings) {
    const th = placed('th', '', texts, heading);
    th.scope = 'col';
    if (heading.current) markCurrent(th);
    top.append(th);
  }
  head.append(top);
  table.append(head);

  const body = make('tbody');
  const cells = ofKind('cell');
  for (const heading of ofKind('row-heading')) {
    const tr = make('tr');
    if (heading.current) tr.className = 'lp-current';
    const th = placed('th', '', texts, heading);
    th.scope = 'row';
    if (heading.current) markCurrent(th);
    tr.append(th);
    for (const cell of cells.filter((c) => c.tableRow === heading.tableRow)) {
      const td = placed('td', '', texts, cell);
      if (currentColumn && cell.tableColumn === currentColumn.tableColumn) {
        td.classList.add('lp-current-column');
      }
      tr.append(td);
    }
    body.append(tr);
  }
  table.append(body);
  return [titles, table];
}

// What the screen holds decides what is shown: a table, else a question, else a page, else the
// values (with a command's message above them).
function draw() {
  const texts = gridTexts();
  /** @type {HTMLElement[]} */
  const parts = [];
  let mode = '';
  if (ofKind('cell').length) {
    mode = 'table';
    parts.push(...drawTable(texts));
  } else if (ofKind('question').length) {
    mode = 'question';
    parts.push(...drawLines(texts, 'title', 'lp-title'), ...drawLines(texts, 'message', 'lp-message'),
               drawQuestion(texts));
    // The values beside the question, where there is room for them too.
    if (ofKind('value').length) {
      const values = drawValues(texts);
      values.classList.add('lp-extra');
      parts.push(values);
    }
  } else if (ofKind('text').length) {
    mode = 'text';
    parts.push(...drawText(texts));
  } else if (ofKind('value').length || ofKind('message').length) {
    mode = 'values';
    parts.push(...drawLines(texts, 'message', 'lp-message'), drawValues(texts));
  }
  view.replaceChildren(...parts);
  view.dataset.mode = mode;
}

// A table opens scrolled to the setup's own column.
// The columns snap to the edge of the row headings, so that the first one beside them is whole.
function showCurrentColumn() {
  const corner = view.querySelector('thead .lp-corner');
  const current = view.querySelector('thead th[aria-current]');
  if (!corner || !current) return;
  const cornerWidth = corner.getBoundingClientRect().width;
  view.style.scrollPaddingLeft = cornerWidth + 'px';
  // Where an element's left edge is in the view's scrolled content.
  const viewLeft = view.getBoundingClientRect().left - view.scrollLeft;
  const leftOf = (/** @type {Element} */ e) => e.getBoundingClientRect().left - viewLeft;
  const box = current.getBoundingClientRect();
  // Centred on it, as far as the table goes: a column cut short is the last, not the first.
  const wanted = Math.min(leftOf(current) + box.width / 2 - view.clientWidth / 2,
                          view.scrollWidth - view.clientWidth);
  let left = 0;
  for (const heading of view.querySelectorAll('thead th[scope="col"]')) {
    const edge = leftOf(heading) - cornerWidth;
    if (edge <= wanted) left = edge;
  }
  view.scrollLeft = left;
}

// ---- showing

// Shown where the grid's type is small and the view has room below it, in the largest type that
// fits the room without scrolling (a table or a page scrolls, in 16 px). The values stand in
// columns, or where these do not fit, flow two to a line where two fit; beside a question they go
// before the question's type would be below 16 px.
function fit() {
  const cell = parseFloat(getComputedStyle(grid.screen).fontSize);
  const wanted = view.dataset.mode !== '' && cell < kLargestGridToHelp &&
      !stage.classList.contains('side');
  view.classList.toggle('aside', !wanted);
  if (!wanted || view.clientHeight < kLeastRoom) {
    view.classList.add('aside');
    return;
  }
  if (view.dataset.mode === 'table' || view.dataset.mode === 'text') {
    view.style.setProperty('--large', kTableSize + 'px');
    return;
  }
  const fits = () => view.scrollHeight <= view.clientHeight && view.scrollWidth <= view.clientWidth;
  const extras = [...view.querySelectorAll('.lp-extra')].filter(
      /** @returns {e is HTMLElement} */ (e) => e instanceof HTMLElement);
  const values = [...view.querySelectorAll('.lp-values')];
  for (const withExtras of extras.length ? [true, false] : [false]) {
    for (const extra of extras) extra.hidden = !withExtras;
    for (const flow of [false, true]) {
      for (const list of values) list.classList.toggle('flow', flow);
      for (const size of kTypeSizes) {
        if (withExtras && size < kSmallestWithExtras) break;
        view.style.setProperty('--large', size + 'px');
        if (fits()) return;
      }
    }
  }
}

// The grid and its keys (the stage) follow the window and the wait: the view follows them. Its own
// size is not watched, which fitting changes. A new size of the stage is fitted in the next frame,
// once for however many sizes came: fitting within the observer's callback changes the layout while
// the browser is still reporting sizes, which it counts as a loop and reports as an error on the
// window (failure.js would then say the page stopped working).
let fitAsked = false;
let stageWidth = -1;
let stageHeight = -1;
/** @param {ResizeObserverEntry[]} entries */
function stageResized(entries) {
  const box = entries[entries.length - 1].contentRect;
  if (box.width === stageWidth && box.height === stageHeight) return;
  stageWidth = box.width;
  stageHeight = box.height;
  if (fitAsked) return;
  fitAsked = true;
  requestAnimationFrame(() => {
    fitAsked = false;
    fit();
  });
}
if (typeof ResizeObserver === 'function') new ResizeObserver(stageResized).observe(stage);
window.addEventListener('resize', fit);

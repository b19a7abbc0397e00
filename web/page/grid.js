// The program's grid of rows (25 x 80), and its scaling: the whole grid in the window, in its shape, with the
// touch keys below it or, on a phone held sideways, beside it.

import {element} from './dom.js';
import {kColumns, kRows} from './program_rules.js';

const kPageMargin = 14;           // the body's padding and the grid's border, both sides
const kGap = 6;                   // between the grid and the touch keys
const kSidePanelMinimum = 230;    // px, the narrowest panel of keys: two captioned keys a line
const kStackedKeysHeight = 352;  // px, the menu's keys two a line and the ending key's line
const kShortPanelMinimum = 244;   // px, five 44 px keys a line: the keypad and the line keys
const kEndLineHeight = 50;        // px kept for the line under the ended program
const kGridMinimumHeight = 100;   // px, however much the keys take
const kSmallestCell = 4;          // px of font size
const kTurnHintBelow = 600;       // px of width under which an upright phone is told to turn
const kProbeSize = 100;           // px of font size the cell width is measured at
const kFontStep = 0.1;            // px: font sizes are set in these steps
const kFitAttempts = 12;          // font sizes tried against the rendered grid

export const screen = element('screen', HTMLElement);
// A row's height per pixel of font size, as style.css sets it.
const kLineHeight = Number(getComputedStyle(screen).getPropertyValue('--row-height'));
if (!(kLineHeight > 0)) throw new Error('style.css sets no --row-height for the grid');
const stage = element('stage', HTMLElement);
const touch = element('touch', HTMLElement);
const turnHint = element('turn-hint', HTMLElement);
const endLine = element('end-line', HTMLElement);
const links = element('links', HTMLElement);

/** @type {HTMLDivElement[]} */
export const rows = [];
for (let r = 0; r < kRows; r++) {
  const row = document.createElement('div');
  row.className = 'row';
  row.textContent = ' '.repeat(kColumns);  // blank, but as wide as the program's rows
  screen.appendChild(row);
  rows.push(row);
}

/**
 * @param {number} row  1 to 25
 * @param {string} markup
 */
export function showRow(row, markup) {
  rows[row - 1].innerHTML = markup;
}

/** @returns {{row: number, column: number, shape: string} | null} where the cursor shows */
export function cursor() {
  const shown = screen.querySelector('.cur');
  const row = shown && /** @type {HTMLDivElement | null} */ (shown.parentElement);
  if (!shown || !row) return null;
  let column = 1;
  for (let n = row.firstChild; n && n !== shown; n = n.nextSibling) {
    column += (n.textContent || '').length;
  }
  return {row: rows.indexOf(row) + 1, column, shape: shown.classList.contains('b') ? 'b' : 'u'};
}

// The width of a cell per pixel of font size, measured in the grid's font.
function measureCellWidth() {
  const probe = document.createElement('span');
  probe.textContent = 'M'.repeat(kColumns);
  probe.style.cssText = 'position:fixed;left:0;top:0;visibility:hidden;white-space:pre;' +
      'font-size:' + kProbeSize + 'px';
  probe.style.fontFamily = getComputedStyle(screen).fontFamily;
  document.body.appendChild(probe);
  const width = probe.getBoundingClientRect().width / kColumns / kProbeSize;
  probe.remove();
  return width;
}
// Measured again only when the window or the font changes, not for every row of touch keys.
/** @type {number | null} */
let measuredCell = null;
function cellWidth() {
  if (measuredCell === null) measuredCell = measureCellWidth();
  return measuredCell;
}

// Sets the font size predicted, then checks what the engine renders at it and corrects it
// until the rows fit, and the page with them: WebKit draws glyphs at a whole font size, so a
// grid sized by the measurement at kProbeSize can come out a few pixels too wide. The largest
// size that fits is found between the first that fits and the last that did not. The page's
// height is held to the window's unless the grid is at its least height.
/**
 * @param {number} size  px of font size predicted
 * @param {number} gridWidth  px for the rows
 * @param {number} gridHeight  px for the rows
 * @param {boolean} holdHeight
 */
function fit(size, gridWidth, gridHeight, holdHeight) {
  const root = document.documentElement;
  // Font sizes are counted in kFontSteps.
  const steps = (/** @type {number} */ px) => Math.floor(px / kFontStep + 1e-6);
  const apply = (/** @type {number} */ step) =>
      screen.style.setProperty('--cell', (step * kFontStep).toFixed(1) + 'px');
  const least = steps(kSmallestCell);
  let step = Math.max(least, steps(size));
  let fits = null;   // the largest size known to fit
  let spills = null; // the smallest size known not to
  for (let attempt = 0; attempt < kFitAttempts; attempt++) {
    apply(step);
    const first = rows[0].getBoundingClientRect();
    const last = rows[kRows - 1].getBoundingClientRect();
    const over = Math.max(first.width / gridWidth, (last.bottom - first.top) / gridHeight);
    const outside = root.scrollWidth > root.clientWidth ||
        (holdHeight && root.scrollHeight > root.clientHeight);
    if (over <= 1 && !outside) {
      fits = step;
      if (spills === null) return;  // as predicted
    } else {
      spills = step;
      if (step <= least) return;
    }
    if (fits === null) {
      step = Math.max(least, Math.min(step - 1, steps(step * kFontStep / over)));
    } else if (spills - fits > 1) {
      step = Math.floor((fits + spills) / 2);
    } else {
      break;
    }
  }
  apply(fits === null ? least : fits);
}

export function layout() {
  const clientWidth = document.documentElement.clientWidth;
  fitToWindow();
  // A scrollbar of the layout before, gone with this one, has given the page more width.
  if (document.documentElement.clientWidth !== clientWidth) fitToWindow();
}
function fitToWindow() {
  const width = document.documentElement.clientWidth - kPageMargin;
  const linksHeight = links.getBoundingClientRect().height;
  const height = document.documentElement.clientHeight - kPageMargin - linksHeight;
  const cell = cellWidth();
  const touchShown = !touch.hidden;
  const landscape = window.innerWidth > window.innerHeight;
  // Held sideways, the keys go beside the grid (below, they would leave it too short).
  const side = touchShown && landscape;
  stage.classList.toggle('side', side);
  // Out of the page's flow before the grid is fitted, which holds the page to the window.
  links.classList.toggle('under-grid', side);
  links.style.top = side ? '0' : '';
  // Shown first, so that the grid is fitted with it in the page.
  turnHint.hidden = !(touchShown && !landscape && window.innerWidth < kTurnHintBelow);
  let gridWidth, gridHeight;  // px for the rows, inside the grid's border
  let holdHeight = true;
  if (side) {
    // The panel is the same for every row of keys, so that the grid keeps its size and place:
    // what the grid, as high as the window, leaves of the width, and at least what the keys
    // need. In a window too short for the menu's keys two a line (or an answer's keys one group
    // above the other), the menu's keys stand three a line and the keypad and the line keys side
    // by side. The keys have the whole height: the line under the grid is under it alone.
    const keysHeight = height + linksHeight;
    const short = keysHeight < kStackedKeysHeight;
    const leftover = width - kColumns * cell * height / (kRows * kLineHeight) - kGap;
    const panel = Math.floor(Math.max(short ? kShortPanelMinimum : kSidePanelMinimum, leftover));
    touch.classList.toggle('short', short);
    touch.style.width = panel + 'px';
    gridWidth = width - panel - kGap;
    gridHeight = height;
    // Where the keys alone are taller than the window, the page scrolls whatever the grid's
    // size: the grid keeps its fit to the height instead of shrinking to nothing.
    holdHeight = touch.getBoundingClientRect().height <= keysHeight;
  } else {
    touch.classList.remove('short');
    touch.style.width = '';
    const below = touchShown ? touch.getBoundingClientRect().height + kGap : 0;
    const reserve = (endLine.hidden ? 0 : kEndLineHeight) + below;
    gridWidth = width;
    holdHeight = height - reserve >= kGridMinimumHeight;
    gridHeight = Math.max(height - reserve, kGridMinimumHeight);
  }
  const size = Math.min(gridWidth / (kColumns * cell), gridHeight / (kRows * kLineHeight));
  fit(size, gridWidth, gridHeight, holdHeight);
  placeLinks(side);
}

// Held sideways, the line under the grid (Share and the others) lies under the grid alone, in the
// room the layout left there, and not under the keys beside it, which may reach lower.
/** @param {boolean} side */
function placeLinks(side) {
  if (!side) {
    links.style.left = links.style.top = links.style.width = '';
    return;
  }
  const grid = screen.getBoundingClientRect();
  links.style.left = grid.left + window.scrollX + 'px';
  links.style.top = grid.bottom + window.scrollY + 'px';
  links.style.width = grid.width + 'px';
}
function remeasure() {
  measuredCell = null;
  layout();
}
window.addEventListener('resize', remeasure);
if (document.fonts) document.fonts.ready.then(remeasure);


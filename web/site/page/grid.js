'use strict';
// The 25 x 80 grid of rows, and its scaling: the whole grid in the window, in its shape, with the
// touch keys below it or, on a phone held sideways, beside it.

const PageGrid = (() => {
  const kRows = 25;
  const kColumns = 80;
  const kLineHeight = 1.2;          // a row's height per pixel of font size (style.css)
  const kPageMargin = 14;           // the body's padding and the grid's border, both sides
  const kGap = 6;                   // between the grid and the touch keys
  const kSidePanelBelow = 1000;     // px of width under which the keys go beside the grid
  const kSidePanelShare = 0.2;      // the keys' share of the width beside the grid
  const kSidePanelMinimum = 150;    // px, the narrowest panel of keys
  const kEndLineHeight = 50;        // px kept for the line under the ended program
  const kGridMinimumHeight = 100;   // px, however much the keys take
  const kSmallestCell = 4;          // px of font size
  const kTurnHintBelow = 600;       // px of width under which an upright phone is told to turn
  const kProbeSize = 100;           // px of font size the cell width is measured at

  const screen = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const touch = document.getElementById('touch');
  const turnHint = document.getElementById('turn-hint');
  const endLine = document.getElementById('end-line');

  const rows = [];
  for (let r = 0; r < kRows; r++) {
    const row = document.createElement('div');
    row.className = 'row';
    screen.appendChild(row);
    rows.push(row);
  }

  function showRow(row, markup) {
    rows[row - 1].innerHTML = markup;
  }

  // The width of a cell per pixel of font size, measured in the grid's font.
  function cellWidth() {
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

  function layout() {
    const width = window.innerWidth - kPageMargin;
    const height = window.innerHeight - kPageMargin;
    const cell = cellWidth();
    const touchShown = !touch.hidden;
    const landscape = window.innerWidth > window.innerHeight;
    const side = touchShown && landscape && width < kSidePanelBelow;
    stage.classList.toggle('side', side);
    let size;
    if (side) {
      const panel = Math.max(kSidePanelMinimum, width * kSidePanelShare);
      touch.style.width = panel + 'px';  // the same for every row of keys: the grid stays put
      size = Math.min((width - panel - kGap) / (kColumns * cell),
                      height / (kRows * kLineHeight));
    } else {
      touch.style.width = '';
      const below = touchShown ? touch.getBoundingClientRect().height + kGap : 0;
      const reserve = (endLine.hidden ? 0 : kEndLineHeight) + below;
      size = Math.min(width / (kColumns * cell),
                      Math.max(height - reserve, kGridMinimumHeight) / (kRows * kLineHeight));
    }
    screen.style.setProperty('--cell', Math.max(kSmallestCell, Math.floor(size * 10) / 10) + 'px');
    turnHint.hidden = !(touchShown && !landscape && window.innerWidth < kTurnHintBelow);
  }
  window.addEventListener('resize', layout);
  if (document.fonts) document.fonts.ready.then(layout);

  return {screen, showRow, layout};
})();

'use strict';
// The page's half of the browser platform: the 25 rows, the key queue the program takes keys
// from, the touch keys, the bell, the end of the program. The program (sprocketmatic.js) calls
// the functions of SprocketPage; the page never calls into the program, it only wakes it.

const SprocketPage = (() => {
  const kRows = 25;
  const screen = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const touch = document.getElementById('touch');
  const typing = document.getElementById('typing');
  const turnHint = document.getElementById('turn-hint');
  const endLine = document.getElementById('end-line');
  const endText = document.getElementById('end-text');
  const restartButton = document.getElementById('restart');

  const rows = [];
  for (let r = 0; r < kRows; r++) {
    const row = document.createElement('div');
    row.className = 'row';
    screen.appendChild(row);
    rows.push(row);
  }

  const queue = [];    // key events not yet taken by the program
  let wake = null;     // resolves the program's wait for a key
  let restart = null;  // resolves the program's wait for the restart button
  let running = true;  // false once the program has ended
  let touchKeys = '';  // the row of touch keys shown ('' before the first frame)

  // Figures for the benchmarks and the tests: when the first frame was shown, and how long each
  // key took to reach the rows.
  const stats = {frames: 0, bells: 0, keyToFrame: [], keyToPaint: []};
  let keyTime = null;
  function record(figures, value) {
    if (figures.length >= 1000) figures.shift();  // the latest keys are enough
    figures.push(value);
  }

  function push(event) {
    if (!running) return;
    if (keyTime === null) keyTime = performance.now();
    queue.push(event);
    if (wake) {
      const resume = wake;
      wake = null;
      resume();
    }
  }

  // ---- the physical keyboard

  // Keys that are no key press of their own, or that belong to the browser or the system.
  const kNotForTheProgram = new Set([
    'Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'Super', 'Hyper', 'Fn', 'FnLock',
    'CapsLock', 'NumLock', 'ScrollLock', 'Symbol', 'SymbolLock', 'Dead', 'Process', 'Compose',
    'Unidentified', 'PrintScreen', 'ContextMenu', 'Power', 'WakeUp', 'Eject',
  ]);
  const kSystemPrefixes = ['Audio', 'Media', 'Browser', 'Launch', 'Volume', 'Brightness', 'Zoom'];

  function selectionInPage() {
    const selection = window.getSelection();
    return selection !== null && !selection.isCollapsed && selection.toString() !== '';
  }

  // The browser's shortcuts that a user needs keep working: reload, zoom, switching tabs, and
  // copying selected text.
  function forTheBrowser(e) {
    const k = e.key;
    if (kNotForTheProgram.has(k) || kSystemPrefixes.some((p) => k.startsWith(p))) return true;
    if (e.metaKey || e.isComposing) return true;
    if (k === 'F5') return true;
    if (!e.ctrlKey || e.altKey) return false;
    if (k === 'r' || k === 'R') return true;
    if (['+', '-', '=', '_', '0'].includes(k)) return true;
    if (k === 'Tab' || k === 'PageUp' || k === 'PageDown') return true;
    if (k.length === 1 && k >= '1' && k <= '9') return true;
    if ((k === 'c' || k === 'C' || k === 'Insert') && selectionInPage()) return true;
    return false;
  }

  window.addEventListener('keydown', (e) => {
    if (!running || forTheBrowser(e)) return;
    if (e.target === restartButton) return;
    e.preventDefault();
    push({key: e.key, ctrl: e.ctrlKey, alt: e.altKey, shift: e.shiftKey});
  });

  // ---- the phone's own keyboard: text arrives as input, not as identified keys

  typing.addEventListener('beforeinput', (e) => {
    if (e.inputType === 'deleteContentBackward') {
      e.preventDefault();
      push({key: 'Backspace'});
    } else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') {
      e.preventDefault();
      push({key: 'Enter'});
    }
  });
  typing.addEventListener('input', (e) => {
    if (e.isComposing) return;
    for (const character of typing.value) push({key: character});
    typing.value = '';
  });
  typing.addEventListener('compositionend', () => {
    for (const character of typing.value) push({key: character});
    typing.value = '';
  });

  // ---- touch keys, per state of the program

  const kKeyboardKey = {label: 'abc', title: 'Phone keyboard', keyboard: true};
  const kLineKeys = [
    {label: '⌫', key: 'Backspace', title: 'Backspace'},
    {label: 'Enter', key: 'Enter'},
    {label: 'Esc', key: 'Escape', title: 'Esc (erase the line)'},
    kKeyboardKey,
  ];
  const kTouchRows = {
    menu: [...'12345678'].map((c) => ({label: c, key: c}))
        .concat([...'ACHR'].map((c) => ({label: c, key: c.toLowerCase()})))
        .concat([{label: 'Esc', key: 'Escape', title: 'Esc (quit)'}]),
    units: [{label: 'm', key: 'm', title: 'millimetres'}, {label: 'i', key: 'i', title: 'inches'}]
        .concat(kLineKeys),
    answer: [...'7894561230'].map((c) => ({label: c, key: c}))
        .concat([{label: '.', key: '.'}, {label: '-', key: '-'}, {label: 'E', key: 'E'}])
        .concat(kLineKeys),
    continue: [{label: 'Continue', key: 'Enter', wide: true}],
  };

  function showTouchKeys(name) {
    if (name === touchKeys) return;
    touchKeys = name;
    touch.replaceChildren();
    for (const k of kTouchRows[name] || []) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = k.label;
      if (k.title) button.title = k.title;
      if (k.wide) button.className = 'wide';
      if (k.keyboard) {
        button.dataset.keyboard = '1';
        button.addEventListener('click', () => typing.focus());
      } else {
        button.dataset.key = k.key;
        button.addEventListener('click', () => push({key: k.key}));
      }
      touch.appendChild(button);
    }
    // Another row of keys may take another height below the grid.
    if (!touch.hidden) layout();
  }

  const coarsePointer = window.matchMedia('(pointer: coarse)');
  let touchWanted = false;  // a touch screen: the keys show whenever the program runs
  function useTouchKeys(on) {
    touchWanted = on;
    touch.hidden = !on || !running;
    layout();
  }
  coarsePointer.addEventListener('change', () => useTouchKeys(coarsePointer.matches));
  window.addEventListener('touchstart', () => touchWanted || useTouchKeys(true), {passive: true});

  // ---- scaling: the whole grid in the window, in its shape

  // The width of a cell per pixel of font size, measured in the grid's font.
  function cellWidth() {
    const probe = document.createElement('span');
    probe.textContent = 'M'.repeat(80);
    probe.style.cssText = 'position:fixed;left:0;top:0;visibility:hidden;white-space:pre;' +
        'font-size:100px';
    probe.style.fontFamily = getComputedStyle(screen).fontFamily;
    document.body.appendChild(probe);
    const width = probe.getBoundingClientRect().width / 80 / 100;
    probe.remove();
    return width;
  }

  function layout() {
    const width = window.innerWidth - 14;
    const height = window.innerHeight - 14;
    const cell = cellWidth();
    const touchShown = !touch.hidden;
    const landscape = window.innerWidth > window.innerHeight;
    const side = touchShown && landscape && width < 1000;
    stage.classList.toggle('side', side);
    let size;
    if (side) {
      const panel = Math.max(150, width * 0.2);
      touch.style.width = panel + 'px';  // the same for every row of keys: the grid stays put
      size = Math.min((width - panel - 6) / (80 * cell), height / (25 * 1.2));
    } else {
      touch.style.width = '';
      const below = touchShown ? touch.getBoundingClientRect().height + 6 : 0;
      const reserve = (endLine.hidden ? 0 : 50) + below;
      size = Math.min(width / (80 * cell), Math.max(height - reserve, 100) / (25 * 1.2));
    }
    screen.style.setProperty('--cell', Math.max(4, Math.floor(size * 10) / 10) + 'px');
    turnHint.hidden = !(touchShown && !landscape && window.innerWidth < 600);
  }
  window.addEventListener('resize', layout);
  if (document.fonts) document.fonts.ready.then(layout);

  // ---- the program's side

  function takeKey() {
    return queue.length ? queue.shift() : null;
  }

  function keyArrived() {
    if (queue.length) return Promise.resolve();
    return new Promise((resolve) => (wake = resolve));
  }

  function showRow(row, markup) {
    rows[row - 1].innerHTML = markup;
  }

  function frameDone(touchName) {
    if (stats.frames++ === 0) performance.mark('sprocket-first-frame');
    showTouchKeys(touchName);
    if (keyTime !== null && queue.length === 0) {
      const start = keyTime;
      keyTime = null;
      record(stats.keyToFrame, performance.now() - start);
      requestAnimationFrame(() => record(stats.keyToPaint, performance.now() - start));
    }
  }

  let audio = null;
  function bell() {
    stats.bells++;
    screen.classList.add('bell');
    setTimeout(() => screen.classList.remove('bell'), 150);
    try {
      audio = audio || new AudioContext();
      const tone = audio.createOscillator();
      const gain = audio.createGain();
      tone.type = 'square';
      tone.frequency.value = 800;
      gain.gain.value = 0.05;
      tone.connect(gain).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.12);
    } catch (error) {
      // No sound where Web Audio is missing: the flash still shows the bell.
    }
  }

  function ended(programError) {
    running = false;
    queue.length = 0;
    keyTime = null;
    endText.textContent = programError
        ? 'The program has ended: ' + programError + '.'
        : 'The program has ended.';
    endLine.hidden = false;
    screen.classList.add('ended');
    useTouchKeys(touchWanted);
  }

  function restartPressed() {
    return new Promise((resolve) => (restart = resolve));
  }

  restartButton.addEventListener('click', () => {
    if (running || !restart) return;
    endLine.hidden = true;
    screen.classList.remove('ended');
    running = true;
    const resume = restart;
    restart = null;
    useTouchKeys(touchWanted);
    resume();
  });

  // For tests and benchmarks: the program waits for a key and none is queued, or it has ended.
  function idle() {
    return (wake !== null && queue.length === 0) || restart !== null;
  }

  useTouchKeys(coarsePointer.matches);
  return {takeKey, keyArrived, showRow, frameDone, bell, ended, restartPressed, idle, stats,
          get touchKeys() { return touchKeys; }};
})();

if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Without a service worker (a page opened over plain http from another machine) the page
      // works as long as it is online.
    });
  });
}

'use strict';
// The touch keys: a row of keys for what the program waits for, shown on a touch screen.

const PageTouchKeys = (() => {
  const touch = document.getElementById('touch');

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

  let shown = '';  // the row of touch keys shown ('' before the first frame)

  function show(name) {
    if (name === shown) return;
    shown = name;
    touch.replaceChildren();
    for (const k of kTouchRows[name] || []) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = k.label;
      if (k.title) button.title = k.title;
      if (k.wide) button.className = 'wide';
      if (k.keyboard) {
        button.dataset.keyboard = '1';
        button.addEventListener('click', PageKeyboard.openPhoneKeyboard);
      } else {
        button.dataset.key = k.key;
        button.addEventListener('click', () => PageSession.push({key: k.key}));
      }
      touch.appendChild(button);
    }
    // Another row of keys may take another height below the grid.
    if (!touch.hidden) PageGrid.layout();
  }

  const coarsePointer = window.matchMedia('(pointer: coarse)');
  let wanted = false;  // a touch screen: the keys show whenever the program runs
  function use(on) {
    wanted = on;
    touch.hidden = !on || !PageSession.running;
    PageGrid.layout();
  }
  // The keys show or hide again as the program ends or starts again.
  function refresh() {
    use(wanted);
  }
  coarsePointer.addEventListener('change', () => use(coarsePointer.matches));
  window.addEventListener('touchstart', () => wanted || use(true), {passive: true});
  use(coarsePointer.matches);

  return {show, refresh, get shown() { return shown; }};
})();

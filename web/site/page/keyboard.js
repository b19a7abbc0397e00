'use strict';
// The physical keyboard and the phone's own keyboard (text typed into the hidden typing box);
// the browser's and the system's shortcuts are left alone.

const PageKeyboard = (() => {
  const typing = document.getElementById('typing');
  const restartButton = document.getElementById('restart');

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
    if (!PageSession.running || forTheBrowser(e)) return;
    if (e.target === restartButton) return;
    e.preventDefault();
    PageSession.push({key: e.key, ctrl: e.ctrlKey, alt: e.altKey, shift: e.shiftKey});
  });

  // The phone's own keyboard: text arrives as input, not as identified keys.
  typing.addEventListener('beforeinput', (e) => {
    if (e.inputType === 'deleteContentBackward') {
      e.preventDefault();
      PageSession.push({key: 'Backspace'});
    } else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') {
      e.preventDefault();
      PageSession.push({key: 'Enter'});
    }
  });
  function takeTyped() {
    for (const character of typing.value) PageSession.push({key: character});
    typing.value = '';
  }
  typing.addEventListener('input', (e) => {
    if (!e.isComposing) takeTyped();
  });
  typing.addEventListener('compositionend', takeTyped);

  function openPhoneKeyboard() {
    typing.focus();
  }

  return {openPhoneKeyboard};
})();

// The physical keyboard, the phone's own keyboard (text typed into the hidden typing box) and
// pasted text; the browser's and the system's shortcuts are left alone. Ctrl and Alt with a letter
// are read from the key's place (e.code), so that they are the same keys on every layout (Ctrl+C
// on a Cyrillic layout, Option+A on a Mac); characters come from what the key types (e.key).

import {element} from './dom.js';
import * as keyText from './key_text.js';
import * as session from './session.js';

const typing = element('typing', HTMLInputElement);
const restartButton = element('restart', HTMLButtonElement);

// Keys that are no key press of their own, or that belong to the browser or the system.
const kNotForTheProgram = new Set([
  'Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'Super', 'Hyper', 'Fn', 'FnLock',
  'CapsLock', 'NumLock', 'ScrollLock', 'Symbol', 'SymbolLock', 'Dead', 'Process', 'Compose',
  'Unidentified', 'PrintScreen', 'ContextMenu', 'Power', 'WakeUp', 'Eject',
]);
const kSystemPrefixes = ['Audio', 'Media', 'Browser', 'Launch', 'Volume', 'Brightness', 'Zoom'];

// A Mac reloads with Cmd+R, so Ctrl+R is the program's there.
// (navigator.userAgentData is Chromium's, not yet in the DOM's types.)
const agentData = /** @type {{userAgentData?: {platform: string}}} */ (navigator).userAgentData;
const kMac = /Mac|iPhone|iPad|iPod/.test(
    (agentData && agentData.platform) || navigator.platform || '');

// The letter of a letter key by its place on the keyboard ('c' for the key KeyC), or null.
/** @param {KeyboardEvent} e */
function letterAt(e) {
  const match = /^Key([A-Z])$/.exec(e.code || '');
  if (!match) return null;
  return e.shiftKey ? match[1] : match[1].toLowerCase();
}

/**
 * What the program receives for the event.
 * @param {KeyboardEvent} e
 * @returns {import('./key_text.js').RawKey}
 */
function keyOf(e) {
  const typed = {key: e.key, ctrl: e.ctrlKey, alt: e.altKey, shift: e.shiftKey};
  // Ctrl or Alt with a letter: the letter of the key's place, unless it is AltGr's character.
  if ((e.ctrlKey || e.altKey) && !keyText.isAltGr(typed)) typed.key = letterAt(e) || e.key;
  return typed;
}

function selectionInPage() {
  const selection = window.getSelection();
  return selection !== null && !selection.isCollapsed && selection.toString() !== '';
}

// The browser's shortcuts that a user needs keep working: reload, zoom, switching tabs, and
// copying selected text.
/** @param {KeyboardEvent} e */
function forTheBrowser(e) {
  if (kNotForTheProgram.has(e.key) || kSystemPrefixes.some((p) => e.key.startsWith(p))) {
    return true;
  }
  if (e.metaKey || e.isComposing) return true;
  if (e.key === 'F5') return true;
  if (!e.ctrlKey || e.altKey) return false;
  const k = keyOf(e).key;
  if ((k === 'r' || k === 'R') && !kMac) return true;
  if (['+', '-', '=', '_', '0'].includes(k)) return true;
  if (k === 'Tab' || k === 'PageUp' || k === 'PageDown') return true;
  if (k.length === 1 && k >= '1' && k <= '9') return true;
  if ((k === 'c' || k === 'C' || k === 'Insert') && selectionInPage()) return true;
  return false;
}

// While a panel of the page is open over the grid (the notebook), what is typed is the panel's.
function panelOpen() {
  return document.querySelector('dialog[open]') !== null;
}

window.addEventListener('keydown', (e) => {
  if (!session.running || forTheBrowser(e) || panelOpen()) return;
  if (e.target === restartButton) return;
  e.preventDefault();
  session.push(keyOf(e));
});

// Pasted text arrives together, as typed ahead; a line break is Enter and a tab is Tab, as in
// stream mode (any other control code is a key that no command uses).
const kTextKeys = new Map([['\n', 'Enter'], ['\t', 'Tab']]);
/** @param {string} text */
function pushText(text) {
  for (const character of text.replace(/\r\n?/g, '\n')) {
    session.push({key: kTextKeys.get(character) || character});
  }
}
window.addEventListener('paste', (e) => {
  const clipboard = /** @type {ClipboardEvent} */ (e).clipboardData;
  if (!session.running || !clipboard || panelOpen()) return;
  e.preventDefault();
  pushText(clipboard.getData('text/plain'));
});

// The phone's own keyboard: text arrives as input, not as identified keys.
typing.addEventListener('beforeinput', (e) => {
  if (e.inputType === 'deleteContentBackward') {
    e.preventDefault();
    session.push({key: 'Backspace'});
  } else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') {
    e.preventDefault();
    session.push({key: 'Enter'});
  }
});
function takeTyped() {
  pushText(typing.value);
  typing.value = '';
}
typing.addEventListener('input', (e) => {
  if (!/** @type {InputEvent} */ (e).isComposing) takeTyped();
});
typing.addEventListener('compositionend', takeTyped);

export function openPhoneKeyboard() {
  typing.focus();
}


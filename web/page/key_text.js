// Keys as text, for everything the page keeps or shares (the tab's session, the site's last setup,
// links, the notebook): one token a key, a character as itself or a name in braces
// ("i{Enter}410{Enter}", "{Ctrl+c}"); a key that arrived together with the one before it (typed
// ahead, pasted) follows a '~'. Text read back is data: decode() is the one check of it, keys of
// the program's keyboard only, and at most kMaxKeys of them.

/**
 * A key press as the program receives it: a character or a key's name, and its modifiers.
 * @typedef {{key: string, ctrl: boolean, alt: boolean, shift: boolean}} KeyEvent
 */
/**
 * A key press as the page reads it from an event or a touch key: modifiers left out are up.
 * @typedef {{key: string, ctrl?: boolean, alt?: boolean, shift?: boolean}} RawKey
 */
/**
 * Keys that arrived together (typed ahead, pasted), in order.
 * @typedef {KeyEvent[]} Batch
 */

import {kKeyNames} from './program_rules.js';

// The most keys the page keeps or reads back in one setup, session or link, whatever their names.
export const kMaxKeys = 10000;
// The names of the keys the program knows, and the page's name for any other key.
const kNames = new Set([...kKeyNames, 'Unidentified']);
/** @type {[('ctrl' | 'alt' | 'shift'), string][]} */
const kModifiers = [['ctrl', 'Ctrl+'], ['alt', 'Alt+'], ['shift', 'Shift+']];
const kMarks = new Set(['{', '}', '~']);  // characters written in braces
// The longest text of one key ('~{Ctrl+Alt+Shift+Unidentified}'): a longer text than kMaxKeys of
// them is refused before it is read.
const kLongestKey = 2 + kModifiers.map(([, text]) => text).join('').length +
    Math.max(...[...kNames].map((name) => name.length)) + 1;

/**
 * One character (code point) that is not a control code.
 * @param {unknown} key
 * @returns {key is string}
 */
function isCharacter(key) {
  if (typeof key !== 'string' || key.length === 0 || key.length > 2) return false;
  const code = /** @type {number} */ (key.codePointAt(0));
  if (key.length !== (code > 0xffff ? 2 : 1)) return false;  // one code point, not two
  return code >= 0x20 && code !== 0x7f && !(code >= 0xd800 && code <= 0xdfff);
}

/**
 * Ctrl and Alt together with a character are AltGr on many layouts: the key is the character it
 * typed, with no modifier (not the Ctrl or Alt form of a letter).
 * @param {RawKey} event
 */
export function isAltGr(event) {
  return !!event.ctrl && !!event.alt && isCharacter(event.key);
}

/**
 * The event as the program receives it: a character or a name it knows (any other name is the
 * unused key, 'Unidentified'); AltGr's character alone; Shift matters to named keys only.
 * @param {RawKey} event
 * @returns {KeyEvent}
 */
export function normalized(event) {
  const character = isCharacter(event.key);
  const key = character || kNames.has(event.key) ? event.key : 'Unidentified';
  const altGr = isAltGr(event);
  return {key, ctrl: !altGr && !!event.ctrl, alt: !altGr && !!event.alt,
          shift: !character && !!event.shift};
}

/**
 * The text of one key; joined, it arrived together with the key before it.
 * @param {KeyEvent} event
 */
export function token(event, joined = false) {
  const mark = joined ? '~' : '';
  const modifiers = (event.ctrl ? 'Ctrl+' : '') + (event.alt ? 'Alt+' : '') +
      (event.shift ? 'Shift+' : '');
  if (!modifiers && isCharacter(event.key) && !kMarks.has(event.key)) return mark + event.key;
  return mark + '{' + modifiers + event.key + '}';
}

/**
 * Keys read back: their batches, and the text of each key in order, as it was read.
 * @typedef {{batches: Batch[], texts: string[]}} ReadKeys
 */
/** @type {ReadKeys} */
export const kNoKeys = Object.freeze({batches: [], texts: []});

/**
 * The keys of the text (decode's check), with the text of each; null for anything but keys.
 * @param {unknown} text
 * @returns {ReadKeys | null}
 */
export function readKeys(text) {
  /** @type {string[]} */
  const texts = [];
  const batches = decode(text, texts);
  return batches && {batches, texts};
}

/**
 * The batches of the text, or null when it holds anything but keys, or more than kMaxKeys keys.
 * Given `texts`, the text of each key (its '~' with it) is added to it, as token() would give it
 * or in another form of the same key.
 * @param {unknown} text
 * @param {string[] | null} texts
 * @returns {Batch[] | null}
 */
export function decode(text, texts = null) {
  if (typeof text !== 'string' || text.length > kMaxKeys * kLongestKey) return null;
  /** @type {Batch[]} */
  const batches = [];
  let keys = 0;
  let joined = false;
  let i = 0;
  let start = 0;  // where the text of the key being read starts
  while (i < text.length) {
    if (!joined) start = i;
    if (text[i] === '~') {
      if (joined || batches.length === 0) return null;
      joined = true;
      i++;
      continue;
    }
    /** @type {KeyEvent} */
    let event;
    if (text[i] === '{') {
      let at = i + 1;
      event = {key: '', ctrl: false, alt: false, shift: false};
      for (const [flag, prefix] of kModifiers) {
        if (text.startsWith(prefix, at) && at + prefix.length < text.length) {
          event[flag] = true;
          at += prefix.length;
        }
      }
      // One character ('{}}' is '}'), or a name up to the brace.
      const code = text.codePointAt(at);
      const first = code === undefined ? '' : String.fromCodePoint(code);
      const close = text[at + first.length] === '}' ? at + first.length : text.indexOf('}', at);
      if (close < 0) return null;
      const inner = text.slice(at, close);
      if (!isCharacter(inner) && !kNames.has(inner)) return null;
      event.key = inner;
      i = close + 1;
    } else {
      const code = /** @type {number} */ (text.codePointAt(i));
      const character = text.slice(i, code > 0xffff ? i + 2 : i + 1);
      if (!isCharacter(character) || kMarks.has(character)) return null;
      event = {key: character, ctrl: false, alt: false, shift: false};
      i += character.length;
    }
    if (++keys > kMaxKeys) return null;
    if (texts) texts.push(text.slice(start, i));
    if (joined) {
      batches[batches.length - 1].push(event);
    } else {
      batches.push([event]);
    }
    joined = false;
  }
  return joined ? null : batches;
}


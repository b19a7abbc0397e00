// What the page keeps of the racer's keys: the tab's session (sessionStorage), which a reload
// replays, and the site's last setup (localStorage: the keys up to the last menu), which a new
// visit replays. Where storage is refused, full or holds something other than keys, the page
// works on without it and says so once.

import * as failure from './failure.js';
import * as keyText from './key_text.js';
import {KeptKeys, Trouble} from './kept_keys.js';

const tabSession = new KeptKeys('sessionStorage', 'sprocketmatic-session', 'sprocketmatic-keys');
const lastSetup = new KeptKeys('localStorage', 'sprocketmatic-setup');
let noted = false;

/** @typedef {import('./kept_keys.js').TroubleName | 'tooMany'} NoteName */
/** @typedef {import('./key_text.js').ReadKeys} ReadKeys */

/** @type {Record<NoteName, [string, string]>} */
const kNotes = {
  [Trouble.refused]: ['This browser keeps nothing for the page (its storage is refused).',
                      'The program works, but a reload or a new visit starts afresh.'],
  [Trouble.full]: ['This browser\'s storage for the page is full: the setup is not kept.',
                   'The program works, but a reload or a new visit may start afresh.'],
  // Left aside, a tab's session gives way to the site's last setup: the note does not say which.
  [Trouble.notKeys]: ['What this browser kept for the page is not a setup of the program.',
                      'It is left aside; the program works without it.'],
  tooMany: ['This session is past ' + keyText.kMaxKeys.toLocaleString('en') +
                ' keys, more than the page keeps.',
            'The program works, but a reload or a new visit will not bring it back.'],
};

// One note for everything the page could not keep or read back: the first reason.
/** @param {NoteName | null} trouble */
function note(trouble) {
  if (noted || trouble === null) return;
  noted = true;
  failure.notice(...kNotes[trouble]);
}

// The keys kept in a record, or null; what cannot be read is noted and left aside.
/**
 * @param {KeptKeys} record
 * @returns {ReadKeys | null}
 */
function readBack(record) {
  const kept = record.read();
  if (kept.trouble) {
    note(kept.trouble);
    return null;
  }
  if (kept.text === null) return null;
  const keys = keyText.readKeys(kept.text);
  if (keys === null) note(Trouble.notKeys);
  return keys;
}

// A reload, a step back or forward, or a tab the browser discarded and restored comes back to the
// tab's session; a new visit (an address typed or opened, the home-screen icon) does not.
function comingBack() {
  // Chromium's, not yet in the DOM's types.
  if (/** @type {{wasDiscarded?: boolean}} */ (document).wasDiscarded) return true;
  const entries = performance.getEntriesByType ? performance.getEntriesByType('navigation') : [];
  const navigation = /** @type {PerformanceNavigationTiming | undefined} */ (entries[0]);
  return navigation === undefined || navigation.type !== 'navigate';
}

// The tab's session when the page comes back to it (no keys for a session with none yet), or
// null where the tab keeps none.
/** @returns {ReadKeys | null} */
export function tabSessionKeys() {
  return comingBack() ? readBack(tabSession) : null;
}

// The site's last setup, or null.
/** @returns {ReadKeys | null} */
export function lastSetupKeys() {
  return readBack(lastSetup);
}

// Keeps the session's keys (keyText.token of each) and, of them, the `setupCount` up to the last
// menu as the last setup; only what changed since the last call is written.
/**
 * @param {string[]} tokens
 * @param {number} setupCount
 */
export function keep(tokens, setupCount) {
  if (tokens.length > keyText.kMaxKeys) {
    tabSession.remove();
    note('tooMany');
  } else {
    note(tabSession.write(tokens, tokens.length));
  }
  if (setupCount > keyText.kMaxKeys) {
    lastSetup.remove();
    note('tooMany');
  } else if (setupCount > 0) {
    note(lastSetup.write(tokens, setupCount));
  }
}

// The program has ended: the tab holds no session, and a reload opens on the last setup.
export function endSession() {
  tabSession.remove();
}

// Reopening a notebook entry: the page is loaded again with the entry in the tab's storage, and
// the load replays its keys, as it replays a link's; the entry is kept for the check of its
// values once they are on the screen.

import * as entries from './notebook_entries.js';
import * as keyText from './key_text.js';

/** @typedef {import('./notebook_entries.js').Entry} Entry */

const kStorageKey = 'sprocketmatic-notebook-reopen';

/** @type {Entry | null} */
let reopened = null;  // the entry this load replays, until taken

/**
 * Loads the page again to replay the entry; false where the tab's storage refuses it.
 * @param {Entry} entry
 */
export function reopen(entry) {
  try {
    sessionStorage.setItem(kStorageKey, JSON.stringify(entry));
  } catch (error) {
    return false;
  }
  location.reload();
  return true;
}

/**
 * The keys of the entry this load is to reopen (forgotten by the tab), or null.
 * @returns {import('./key_text.js').ReadKeys | null}
 */
export function keysToReopen() {
  let text = null;
  try {
    text = sessionStorage.getItem(kStorageKey);
    sessionStorage.removeItem(kStorageKey);
  } catch (error) {
    return null;
  }
  if (!text) return null;
  try {
    reopened = entries.checkedEntry(JSON.parse(text));
  } catch (error) {
    return null;
  }
  return reopened && keyText.readKeys(reopened.keys);
}

// The entry this load reopened, once (null after, or for a load that reopened none).
export function takeReopened() {
  const entry = reopened;
  reopened = null;
  return entry;
}
